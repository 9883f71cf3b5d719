/*
 * Takes a snapshot of the instance's draw state and replaces its angle in that copy only, so
 * image_angle itself stays unchanged. A sprite that fails sprite_drawable draws neither shadow nor
 * figure.
 */
#include "Software/Code/kit/handlers/DirectionShadowDraw.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "runekiln/lib/script/ScriptAccess.h"

void shadow_by_direction_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    if (!qwv2::props::sprite_drawable(self, own.sprite)) return;
    own.angle = gml::script::get(self, gml::script::Builtin::direction);
    qwv2::props::draw_sprite_with_shadow(own);
}
