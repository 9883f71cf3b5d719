/*
 * Draws a door over its own offset shadow, and sets up one door kind at rest with its origin
 * moved.
 */
#include "Software/Code/world/level_objects/DoorDraw.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

void door_draw(GMLInstance* self, GMLInstance*)
{
    Value sprite(get(self, Builtin::sprite_index)), frame(get(self, Builtin::image_index));
    // The offset is not turned with image_angle, so the shadow falls the same way however far the
    // door has swung: a door at 100, 200 has it at 102, 203.
    Value x(get(self, Builtin::x) + 2.0), y(get(self, Builtin::y) + 3.0);
    Value xscale(get(self, Builtin::image_xscale)), yscale(get(self, Builtin::image_yscale));
    Value angle(get(self, Builtin::image_angle)), black(0.0), half(0.5);
    gml::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, black, half);
    // Drawn last so the door covers its shadow.
    gml::instance_default_draw(self);
}

void plain_door_c_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::swing_speed, 0.0);
    set(self, Builtin::x, get(self, Builtin::x) + 5.0);
    set(self, VariableId::pushed, 0.0);
}
