#include "Software/Code/kit/draw/DrawMarkerSprite.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptColours.h"

void draw_marker_sprite(double frame, double x, double y, double angle)
{
    // Through the props' sprite draw, so that a draw recording sees the marker.
    qwv2::props::draw_sprite_with(
        {.sprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprInteractPreviewMarker),
         .frame = frame,
         .x = x,
         .y = y,
         .angle = angle,
         .colour = gml::script::kWhite});
}
