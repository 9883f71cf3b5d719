/*
 * Draws the marker by passing the caller's frame, position and angle straight to draw_sprite_ext,
 * and hands back a real 0.
 */
#include "Software/Code/dialogue_cutscenes/MarkerSprite.h"

#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

gml::GMLValue* draw_marker_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                  const gml::GMLValue* frame, const gml::GMLValue* x, const gml::GMLValue* y,
                                  const gml::GMLValue* angle)
{
    using gml::script::Value;
    // One scale value serves both axes, so the arrow cannot be stretched out of proportion.
    const Value sprite(qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprInteractPreviewMarker)), scale(1);
    gml::draw_sprite_ext(sprite, frame, x, y, scale, scale, angle, Value(gml::script::kWhite), Value(1));
    return gml::value_init_real(result, 0.0);
}
