// The checks of achievements 9 to 13, each with a flag array mirrored in its
// progress file.
#include <cmath>
#include <span>

#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::VariableId;

constexpr int32_t kFlagNone = -1;

// A room of a check and the entry it marks (kFlagNone: the entry comes from
// elsewhere).
struct FlagRoom {
    RoomId room;
    int32_t entry;
};

constexpr FlagRoom kCharacterClearRooms[] = {
    {RoomId::rmFirstLevelRoom, kFlagNone}, {RoomId::rmCharacterChoiceA, kFlagNone},
    {RoomId::room_89, kFlagNone},          {RoomId::room_115, kFlagNone},
    {RoomId::room_311, kFlagNone},         {RoomId::rmCharacterChoiceB, kFlagNone},
    {RoomId::room_323, kFlagNone},         {RoomId::room_338, kFlagNone},
};
constexpr FlagRoom kStyleClearRooms[] = {
    {RoomId::room_125, kFlagNone}, {RoomId::room_224, kFlagNone}, {RoomId::room_372, kFlagNone}};
constexpr FlagRoom kLoadoutClearRooms[] = {
    {RoomId::room_69, kFlagNone},  {RoomId::room_131, kFlagNone}, {RoomId::room_133, kFlagNone},
    {RoomId::room_315, kFlagNone}, {RoomId::room_358, kFlagNone}, {RoomId::room_360, kFlagNone},
};
// One room gives entry 0, two rooms each give entries 1 and 2.
constexpr FlagRoom kNoKillClearRooms[] = {
    {RoomId::room_139, 0}, {RoomId::room_124, 1}, {RoomId::room_354, 1}, {RoomId::room_110, 2}, {RoomId::room_321, 2},
};

// The playable characters in the order of their entries.
constexpr ObjectId kClearCharacters[] = {ObjectId::objPlayerRoller, ObjectId::objPlayerSleeper,
                                         ObjectId::objPlayerWithPartner, ObjectId::objAkimboPlayer};

struct FlagCheck {
    const char* file;
    double achievement;
};
constexpr FlagCheck kCharacterClearCheck{"achievements\\achievement9", 9};
constexpr FlagCheck kStyleClearCheck{"achievements\\achievement10", 10};
constexpr FlagCheck kLoadoutClearCheck{"achievements\\achievement11", 11};
constexpr FlagCheck kNoKillClearCheck{"achievements\\achievement12", 12};
constexpr FlagCheck kPictureCheck{"achievements\\achievement13", 13};

// The room's entry in the table; false when the room is not in it.
bool flag_room(std::span<const FlagRoom> rooms, int32_t& entry)
{
    const int32_t room = current_room();
    for (const FlagRoom& r : rooms) {
        if (room != ToIndex(r.room)) continue;
        entry = r.entry;
        return true;
    }
    return false;
}

// Marks the entry (nothing for one outside the array), awards the
// achievement when every entry is set, then rewrites the file whether or not
// anything changed.
void flag_mark_and_save(gml::GMLInstance* self, gml::GMLInstance* other, const FlagCheck& check, int32_t entry)
{
    const qwv2::progress::ProgressFileSpec& file = *qwv2::progress::progress_file(check.file);
    if (entry >= 0 && entry < file.lines) gml::value_set_real(qwv2::progress::progress_element(file.global, entry), 1);
    bool all = true;
    set(self, VariableId::i, 0);
    for (int32_t i = 0; i < file.lines; ++i) {
        if (qwv2::progress::progress_number(file.global, i) == 0.0) all = false;
        set(self, VariableId::i, i + 1);
    }
    if (all) {
        Value ignored, number(check.achievement);
        achievement_unlock(ignored.out(), self, other, number.get());
    }
    qwv2::progress::progress_file_rewrite(self, file);
}

// The entry of a chosen value (style or loadout): its whole part, or none
// when it is not a number or is negative.
int32_t flag_choice_entry(GlobalSlot choice)
{
    const double value = std::trunc(global_number(choice));
    return std::isfinite(value) && value >= 0 && value < 1e6 ? static_cast<int32_t>(value) : kFlagNone;
}

}  // namespace

void achievement9_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    int32_t entry = kFlagNone;
    if (!flag_room(kCharacterClearRooms, entry)) return;
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const double character = get(player, Builtin::object_index);
    for (size_t i = 0; i < std::size(kClearCharacters); ++i)
        if (character == ToIndex(kClearCharacters[i])) entry = static_cast<int32_t>(i);
    flag_mark_and_save(self, other, kCharacterClearCheck, entry);
}

void achievement10_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    int32_t entry = kFlagNone;
    if (!flag_room(kStyleClearRooms, entry)) return;
    flag_mark_and_save(self, other, kStyleClearCheck, flag_choice_entry(GlobalSlot::style_index));
}

void achievement11_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    int32_t entry = kFlagNone;
    if (!flag_room(kLoadoutClearRooms, entry)) return;
    flag_mark_and_save(self, other, kLoadoutClearCheck, flag_choice_entry(GlobalSlot::loadout_index));
}

void achievement12_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    int32_t entry = kFlagNone;
    if (!flag_room(kNoKillClearRooms, entry)) return;
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || get(player, VariableId::kill_count) != 0.0) return;
    flag_mark_and_save(self, other, kNoKillClearCheck, entry);
}

void achievement13_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    flag_mark_and_save(self, other, kPictureCheck, kFlagNone);
}
