/*
 * Records that a level of a three-room set was completed, and awards the achievement when the set
 * is full. The current room is turned into an index, which picks the mark to set; the marks are
 * then tested together and written back to their file.
 */
#include "Software/Code/results/Achievement11Check.h"

#include <iterator>

#include "Software/Code/progress/files/ProgressFile.h"
#include "Software/Code/results/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;

// One level in its two variants; either room counts for the same mark.
struct Achievement11Room {
    RoomId normal;
    RoomId hard;
};
// The rooms, in the order of their marks.
constexpr Achievement11Room kAchievement11Rooms[] = {
    {RoomId::room_69, RoomId::room_315}, {RoomId::room_131, RoomId::room_358}, {RoomId::room_133, RoomId::room_360}};
constexpr double kAchievement11 = 11;

// The mark of the current room, -1 outside the set.
int32_t achievement11_mark()
{
    const int32_t room = current_room();
    for (size_t i = 0; i < std::size(kAchievement11Rooms); ++i) {
        const Achievement11Room& set = kAchievement11Rooms[i];
        // The row number is the mark's index: room_358 is the hard room of row 1, so it gives 1.
        if (room == ToIndex(set.normal) || room == ToIndex(set.hard)) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

gml::GMLValue* achievement11_check(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    const int32_t mark = achievement11_mark();
    if (mark >= 0) {
        // Set before the loop below, so that the visit completing the set is counted: marks 1, 0,
        // 1 in room_131 become 1, 1, 1 and earn the award.
        gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::achievement11_marks, mark), 1.0);
        bool all = true;
        for (int32_t i = 0; i < static_cast<int32_t>(std::size(kAchievement11Rooms)); ++i)
            all = all && qwv2::progress::progress_number(GlobalSlot::achievement11_marks, i) != 0.0;
        if (all) {
            Value ignored, number(kAchievement11);
            achievement_unlock(ignored.out(), self, other, number.get());
        }
        // Runs for a room of the set even when its mark was already 1. The name must be one that
        // progress_file knows, since its result is dereferenced directly.
        qwv2::progress::progress_file_rewrite(self, *qwv2::progress::progress_file("achievements\\achievement11"));
    }
    return gml::value_init_real(result, 0.0);
}
