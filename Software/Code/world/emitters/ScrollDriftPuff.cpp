/*
 * Moves a puff whose animation rate and bobbing are both derived from its current speed, so
 * friction fades the two together. The background's scroll is added straight to x, outside the
 * speed, and goes on carrying the puff once it has stopped. The random starting `base_angle` keeps
 * puffs made together from bobbing in step.
 */
#include "Software/Code/world/emitters/ScrollDriftPuff.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kScrollPuffFriction = 0.1;
// Degrees a step: one full bob takes 36 steps.
constexpr double kScrollPuffBobStep = 10.0;
constexpr double kScrollPuffGoneLeftOf = -12.0;

}  // namespace

void scroll_drift_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({static_cast<double>(ToIndex(SpriteId::sprite_1758)),
                                static_cast<double>(ToIndex(SpriteId::sprite_1759)),
                                static_cast<double>(ToIndex(SpriteId::sprite_1760))}));
    set(self, Builtin::image_speed, 1.0);
    qwv2::props::set_friction(self, kScrollPuffFriction);
    set(self, VariableId::base_angle, gml::random_real(360.0));
    set(self, Builtin::image_index, gml::random_real(100.0));
}

void scroll_drift_puff_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::x, get(self, Builtin::x) + gml::room_array_number(gml::kBackgroundHSpeed, 0));
    // One reading feeds both effects. At speed 2 the image speed is 1 and the bob moves y by at
    // most 0.6 pixels in a step; at speed 0 both are 0.
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_speed, speed * 0.5);
    set(self, Builtin::y, get(self, Builtin::y) + gml::lengthdir_y(speed * 0.3, get(self, VariableId::base_angle)));
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + kScrollPuffBobStep);
}

void scroll_drift_puff_outside_room(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The outside-room event also fires past the other edges, so a puff that left by the top,
    // bottom or right fails this test and lives on.
    if (get(self, Builtin::x) < kScrollPuffGoneLeftOf) gml::instance_destroy(self);
}
