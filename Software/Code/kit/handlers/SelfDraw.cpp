/*
 * Builds the draw from the caller's current state and submits it unchanged.
 */
#include "Software/Code/kit/handlers/SelfDraw.h"

#include "Software/Code/base/InstanceEffects.h"

void draw_self_handler(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
}
