/*
 * Supplies parts of a character's step and of its contact with enemies. exit_walk moves a
 * persistent character on during a pending room change and tells the caller whether it did.
 * set_front_probe leaves an offset in two globals that enemy_touches_player reads, so it has to
 * run before the touch tests that rely on it. hand_to_combat passes an enemy on to
 * player_step_combat.
 */
#include "Software/Code/player_objects/PlayerStepFrame.h"

#include <cmath>

#include "Software/Code/player_behaviour/ContactKill.h"
#include "Software/Code/player_objects/PlayerObjectSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kExitWalkFrameStep = 0.15;
constexpr double kExitWalkLegsStep = 0.4;
constexpr double kFrontProbeLength = 12.0;

}  // namespace

bool exit_walk(GMLInstance* self, ExitWalkAnimation animation)
{
    if (persistent_of(self) != 1.0 || room_change_pending() != 1.0) return false;
    const double dx = get(self, VariableId::step_dx), dy = get(self, VariableId::step_dy);
    if (place_free_at(self, get(self, Builtin::x) + dx, get(self, Builtin::y)))
        set(self, Builtin::x, get(self, Builtin::x) + dx);
    // Tested from the x just written, and apart from it, so a character blocked on one axis still
    // slides along the other.
    if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y) + dy))
        set(self, Builtin::y, get(self, Builtin::y) + dy);
    // With a non-zero image_speed the runtime advances the frame itself, and a manual step would
    // add to that.
    const bool still = get(self, Builtin::image_speed) == 0.0;
    if (animation == ExitWalkAnimation::Always) {
        if (still) set(self, Builtin::image_index, get(self, Builtin::image_index) + kExitWalkFrameStep);
        set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kExitWalkLegsStep);
    } else if (still && (std::fabs(dx) > 0.0 || std::fabs(dy) > 0.0)) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kExitWalkFrameStep);
        set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kExitWalkLegsStep);
    }
    return true;
}

void set_front_probe(GMLInstance* self)
{
    const double facing = get(self, VariableId::face_direction);
    set_global(GlobalSlot::front_probe_dx, gml::lengthdir_x(kFrontProbeLength, facing));
    set_global(GlobalSlot::front_probe_dy, gml::lengthdir_y(kFrontProbeLength, facing));
}

bool enemy_touches_player(GMLInstance* enemy)
{
    const double x = get(enemy, Builtin::x), y = get(enemy, Builtin::y);
    if (place_meeting_at(enemy, x, y, ObjectId::objPlayerParent)) return true;
    // Moving the enemy back by the offset equals moving the player forward by it: facing 0 gives
    // (12, 0), so an enemy at x 112 is tested at 100.
    return place_meeting_at(enemy, x - global_number(GlobalSlot::front_probe_dx),
                            y - global_number(GlobalSlot::front_probe_dy), ObjectId::objPlayerParent);
}

void hand_to_combat(GMLInstance* enemy, GMLInstance* character)
{
    Value object(get(enemy, Builtin::object_index)), unused(0.0), ignored;
    // The enemy goes in as self, because the fling direction is measured from other to self.
    player_step_combat(ignored.out(), enemy, character, object, unused, unused, unused, unused, unused);
}

}  // namespace qwv2::player
