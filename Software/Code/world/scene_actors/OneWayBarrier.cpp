/*
 * Decides each step whether a barrier is solid from the side the player stands on. Both step
 * functions compare positions along one axis and hand the two answers to guard, which writes
 * solid; they differ in the axis, the side variable and what happens once sequence_done is 1.
 */
#include "Software/Code/world/scene_actors/OneWayBarrier.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// Solid when `blocked` (the player on the guarded side), passable while the
// player overlaps it; a side of 0 leaves the solidity to the overlap alone.
void guard(GMLInstance* self, double side, bool blockedAbove, bool blockedBelow)
{
    if (side > 0) set(self, Builtin::solid, blockedAbove ? 1.0 : 0.0);
    if (side < 0) set(self, Builtin::solid, blockedBelow ? 1.0 : 0.0);
    // Comes last so that an overlap overrides the side rule.
    if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent))
        set(self, Builtin::solid, 0.0);
}

}  // namespace

void one_way_barrier_step(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::sequence_done) == 1) gml::instance_destroy(self);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double x = get(self, Builtin::x);
    // Without a player the two values are equal and both comparisons come out false.
    const double px = player != nullptr ? get(player, Builtin::x) : x;
    guard(self, get(self, VariableId::one_way), px > x, x > px);
}

void vertical_barrier_step(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::sequence_done) == 1) {
        const int32_t room = current_room();
        if (room == ToIndex(RoomId::room_195) || room == ToIndex(RoomId::room_363))
            set(self, VariableId::effect_triggered, 1.0);
        else gml::instance_destroy(self);
    }
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double y = get(self, Builtin::y);
    const double py = player != nullptr ? get(player, Builtin::y) : y;
    // With the barrier at y 200 and block_side 1, a player at 230 makes it solid and one at 170
    // does not.
    guard(self, get(self, VariableId::block_side), py > y, py < y);
}
