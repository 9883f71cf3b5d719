/*
 * Decides when several achievements are earned and passes them to achievement_unlock. Four checks
 * share one routine that wants a whole unlock array filled, each with its own row of settings; the
 * other two depend on the current room and a global. Nothing here remembers an award, so a
 * condition that still holds is passed on again, and achievement_unlock keeps its flag from being
 * set twice.
 */
#include "Software/Code/results/AchievementChecks.h"

#include <iterator>

#include "Software/Code/progress/files/ProgressFile.h"
#include "Software/Code/results/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::VariableId;

void all_set_award(gml::GMLInstance* self, gml::GMLInstance* other, double number)
{
    Value ignored, n(number);
    achievement_unlock(ignored.out(), self, other, n.get());
}

// An unlock array that earns its achievement once every entry is non-zero.
struct AllSetCheck {
    GlobalSlot unlocks;
    // Entries 0 to entries - 1 are tested.
    int32_t entries;
    double achievement;
};
// Read as array, entry count, achievement number: four entries of crew_unlocks earn achievement 5.
constexpr AllSetCheck kMaskUnlocksCheck{GlobalSlot::crew_unlocks, 4, 5};
constexpr AllSetCheck kWeaponUnlocksCheck{GlobalSlot::weapon_unlocks, 5, 6};
constexpr AllSetCheck kLoadoutUnlocksCheck{GlobalSlot::viper_unlocks, 3, 7};
constexpr AllSetCheck kStyleUnlocksCheck{GlobalSlot::heir_unlocks, 3, 8};

// Works through self's check_flag and i, so both are overwritten for the caller. With four entries
// 1, 0, 1, 1 the flag drops to 0 at the second, the loop still runs on, i ends at 4 and nothing is
// awarded.
void all_set_check(gml::GMLInstance* self, gml::GMLInstance* other, const AllSetCheck& check)
{
    set(self, VariableId::check_flag, 1);
    set(self, VariableId::i, 0);
    for (int32_t i = 0; i < check.entries; ++i) {
        if (qwv2::progress::progress_number(check.unlocks, i) == 0.0) set(self, VariableId::check_flag, 0);
        set(self, VariableId::i, i + 1);
    }
    // The flag is read back from self, so it must not be changed between the loop and this test.
    if (get(self, VariableId::check_flag) == 1.0) all_set_award(self, other, check.achievement);
}

bool all_set_in_room(std::initializer_list<RoomId> rooms)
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
    if (!all_set_in_room({RoomId::room_58, RoomId::room_313, RoomId::room_62, RoomId::room_314})) return;
    const double hits = global_number(GlobalSlot::reactive_hits) + 1;
    set_global(GlobalSlot::reactive_hits, hits);
    // Equality makes the award fire on one hit only: the count going from 4 to 5 triggers it, and
    // 6 no longer does. The global must therefore rise in whole steps.
    if (hits == kReactiveHitsAward) all_set_award(self, other, 4);
}

void achievement5_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    all_set_check(self, other, kMaskUnlocksCheck);
}

void achievement6_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    all_set_check(self, other, kWeaponUnlocksCheck);
}

void achievement7_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    all_set_check(self, other, kLoadoutUnlocksCheck);
}

void achievement8_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    all_set_check(self, other, kStyleUnlocksCheck);
}

void achievement22_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The flag must be exactly 1, and it is read only in these two rooms.
    if (all_set_in_room({RoomId::room_58, RoomId::room_313}) && global_number(GlobalSlot::no_shot_fired) == 1.0)
        all_set_award(self, other, 22);
}
