#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

#include "Software/Code/base/InstanceEffects.h"

namespace {

constexpr double kShadowedSelfOffset = 1.0;

}  // namespace

void draw_self_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, kShadowedSelfOffset);
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
}
