#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

#include "Software/Code/base/InstanceEffects.h"

namespace {

constexpr double kShadowAlpha = 0.5;

void draw_shadowed(gml::GMLInstance* self, double dx, double dy)
{
    const qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::SpriteDraw shadow = own;
    shadow.x += dx;
    shadow.y += dy;
    shadow.colour = 0.0;
    shadow.alpha = kShadowAlpha;
    qwv2::props::draw_sprite_with(shadow);
    qwv2::props::draw_sprite_with(own);
}

}  // namespace

void draw_self_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance*) { draw_shadowed(self, 1.0, 1.0); }
void draw_door_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance*) { draw_shadowed(self, 2.0, 3.0); }
