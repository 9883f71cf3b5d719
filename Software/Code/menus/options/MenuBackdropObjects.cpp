/*
 * Gives each drifter a random speed, frame, size, mirroring and starting phase when it is created,
 * then on each step advances the phase and destroys the figure once it has left the room on the
 * right. The horizontal movement itself comes from the built-in hspeed, so the step does not
 * change x.
 */
#include "Software/Code/menus/options/MenuBackdropObjects.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The scale is negative for a mirrored figure, so its absolute value is needed: 100 pixels at
// scale -0.9 give 90.
double figure_sprite_width(gml::GMLInstance* self)
{
    Value width;
    gml::sprite_get_width(width.out(), Value(get(self, Builtin::sprite_index)));
    return width.Number() * std::fabs(get(self, Builtin::image_xscale));
}

double figure_room_width() { return gml::value_number(&gml::room_width_global()); }

// random(1) below 0.5: an even chance.
double figure_mirror() { return gml::random_real(1) < 0.5 ? -1 : 1; }

}  // namespace

void objOptionsDrifter_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::hspeed, 0.5 + gml::random_real(0.2));
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, std::floor(gml::random_real(3)));
    // Size and mirroring are drawn separately for each axis, so a figure can be flipped on one,
    // both or neither.
    const double xscale = 0.9 + gml::random_real(0.2);
    const double yscale = 0.9 + gml::random_real(0.2);
    set(self, Builtin::image_xscale, xscale * figure_mirror());
    set(self, Builtin::image_yscale, yscale * figure_mirror());
    set(self, VariableId::options_wobble_phase, gml::random_real(360));
}

void objOptionsDrifter_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::options_wobble_phase, get(self, VariableId::options_wobble_phase) + 2);
    // With a room 400 wide and a figure 90 wide, it goes once x is above 445.
    if (get(self, Builtin::x) > figure_room_width() + figure_sprite_width(self) / 2) gml::instance_destroy(self);
}
