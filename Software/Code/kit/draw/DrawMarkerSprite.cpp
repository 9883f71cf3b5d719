#include "Software/Code/kit/draw/DrawMarkerSprite.h"

#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

void draw_marker_sprite(double frame, double x, double y, double angle)
{
    using gml::script::Value;
    Value sprite(qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprInteractPreviewMarker)), subimage(frame), px(x),
        py(y);
    Value scale(1.0), turn(angle), colour(gml::script::kWhite), alpha(1.0);
    gml::draw_sprite_ext(sprite, subimage, px, py, scale, scale, turn, colour, alpha);
}
