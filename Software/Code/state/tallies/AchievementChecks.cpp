/*
 * Counts or tests progress towards two achievements, each limited to its own rooms. The count
 * lives in a global, and neither function records here that the award was given.
 */
#include "Software/Code/state/tallies/AchievementChecks.h"

#include <initializer_list>

#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;

void room_check_award(gml::GMLInstance* self, gml::GMLInstance* other, double number)
{
    Value ignored, n(number);
    achievement_unlock(ignored.out(), self, other, n.get());
}

bool room_check_in(std::initializer_list<RoomId> rooms)
{
    const int32_t room = current_room();
    for (RoomId r : rooms)
        if (room == ToIndex(r)) return true;
    return false;
}

constexpr double kReactiveHitsAward = 5;

}  // namespace

void achievement4_count(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!room_check_in({RoomId::room_58, RoomId::room_313, RoomId::room_62, RoomId::room_314})) return;
    const double hits = global_number(GlobalSlot::reactive_hits) + 1;
    set_global(GlobalSlot::reactive_hits, hits);
    // Equality ties the award to the call that reaches the goal: a stored 4 becomes 5 and awards,
    // the next call stores 6 and does not. A >= test would repeat the unlock on every later hit.
    if (hits == kReactiveHitsAward) room_check_award(self, other, 4);
}

void achievement22_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (room_check_in({RoomId::room_58, RoomId::room_313}) && global_number(GlobalSlot::no_shot_fired) == 1.0)
        room_check_award(self, other, 22);
}
