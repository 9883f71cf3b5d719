/*
 * Runs the results screen's steps and presses: it sends out drifters, counts the table rows up one
 * after another, and carries out the exit. tally_stage moves from row to row, then to all counted
 * and grade shown; exit_requested goes from 0 to 1 when leaving is asked for and to 2 once the
 * exit has run. The first press after counting reveals the grade, and the next starts the curtain,
 * whose angle the step lowers to 0 before the room changes. The draw code reads the same two
 * fields and the angle.
 */
#include <iterator>

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "Software/Code/menus/results/ScoreTargetCheck.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::results::kResultsRowTable;

constexpr double kDrifterGap = 25;
constexpr double kDrifterSpeed = 0.333;
constexpr double kDrifterPause = 50;
constexpr double kCurtainStep = 5;
constexpr double kTimeRowSteps = 180;
constexpr double kTimeRowFinish = 1000;
constexpr double kGradeSound = ToIndex(SoundId::sound_12);

// The continue rooms the exit handles apart.
constexpr double kCharacterChoiceRoom = ToIndex(RoomId::rmCharacterChoiceA);
constexpr double kLevelCardRoom = ToIndex(RoomId::room_5);
constexpr double kActCardRoom = ToIndex(RoomId::rmActTitle);
constexpr double kSceneCardRoom = ToIndex(RoomId::rmSceneTitleCard);
constexpr double kAfterSceneCardRoom = ToIndex(RoomId::room_65);
constexpr double kPausedExitRoom = ToIndex(RoomId::room_212);
constexpr double kUnlockRoom = ToIndex(RoomId::rmUnlock);

struct ActRoom {
    const char* act;
    double room;
};
constexpr ActRoom kActRooms[] = {{"PROLOGUE", ToIndex(RoomId::rmFirstLevelEntryRoom)},
                                 {"ASCENT", ToIndex(RoomId::room_84)},
                                 {"PEAK", ToIndex(RoomId::room_116)},
                                 {"DESCENT", ToIndex(RoomId::room_78)}};

bool accept_held(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value held;
    gml::mouse_check_button(held.get(), self, other, Value(0));
    return held.Number() != 0;
}

void drifters(gml::GMLInstance* self)
{
    // The timer starts at 0, so the first pair appears at once. Each later pair follows 51 steps
    // after the last: 50 to count down and one to create.
    if (get(self, VariableId::drifter_timer) > 0) {
        set(self, VariableId::drifter_timer, get(self, VariableId::drifter_timer) - 1);
        return;
    }
    const double cx = value_number(&gml::room_width_global()) / 2;
    const double y = value_number(&gml::room_height_global()) / 2;
    for (double side : {-1.0, 1.0}) {
        const double id = create(cx + side * kDrifterGap, y, ObjectId::objResultsDrifter);
        set(self, VariableId::last_created, id);
        // The instance is looked up by its id, and the speed is set only if it is found. Each of
        // the pair moves away from the centre.
        if (gml::GMLInstance* drifter = instance_of(id)) set(drifter, Builtin::hspeed, side * kDrifterSpeed);
    }
    set(self, VariableId::drifter_timer, kDrifterPause);
}

// The step of a score row: bigger steps while far below the target.
double count_towards(double shown, double target)
{
    // Each test sees the result of the one before. From 0 towards 3000 this adds 100, 50 and 20,
    // and the caller adds 10 more, 180 in all. Each gap tested is larger than the amount added, so
    // the target is never passed.
    if (target - shown > 2000) shown += 100;
    if (target - shown > 500) shown += 50;
    if (target - shown > 100) shown += 20;
    return shown;
}

void count_rows(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const bool delayOver = get(self, VariableId::start_delay) == 0;
    for (int row = 0; row < qwv2::results::kResultsRows; ++row) {
        // The stage is read again for each row, so when one row finishes the next can start in the
        // same step. Row 0 also waits for the start delay, which holds back all the others.
        if (get(self, VariableId::tally_stage) != row || (row == 0 && !delayOver)) continue;
        const VariableId shownId = kResultsRowTable[row].shown;
        const double target = global_number(kResultsRowTable[row].target);
        double shown = get(self, shownId);
        if (shown < target) {
            bool done = false;
            if (row == qwv2::results::kTimeRow) {
                // A time target of 90000 climbs by 500 a step and jumps to the end once 1000 or
                // less remains. A target of 1000 or less is shown in one step.
                if (target - shown > kTimeRowFinish) shown += target / kTimeRowSteps;
                else done = true;
            } else {
                shown = count_towards(shown, target);
                if (target - shown > 10) shown += 10;
                else done = true;
            }
            // Holding accept completes the current row at once, and since the loop goes on, the
            // remaining rows as well. Rows whose target is 0 or below take the other branch and
            // stay at 0.
            if (done || accept_held(self, other)) {
                shown = target;
                set(self, VariableId::tally_stage, row + 1);
            }
            set(self, shownId, shown);
        } else {
            set(self, VariableId::tally_stage, row + 1);
        }
    }
    // Summed from the shown values, so the level score climbs together with the rows.
    double sum = 0;
    for (int row = 0; row < qwv2::results::kTimeRow; ++row) sum += get(self, kResultsRowTable[row].shown);
    set(self, VariableId::level_score, sum);
}

// Matches act_title against the table by exact text. If no entry fits, act_room keeps its earlier
// value.
void set_act_room()
{
    const GMLValue* act = global(GlobalSlot::act_title);
    for (const ActRoom& entry : kActRooms)
        if (gml::value_string_equals(TxString(entry.act), act)) set_global(GlobalSlot::act_room, entry.room);
}

void leave(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const bool unlock = get(self, qwv2::results::kUnlockPending) == 1;
    const bool anyUnlock = get(self, qwv2::results::kUnlockPending) != 0;
    Value ignored;
    // Without an unlock the old music ends here, before a new track may be started below.
    if (!anyUnlock) music_stop(ignored.out());
    const double continueRoom = global_number(GlobalSlot::continue_room);
    // The character choice room is replaced by the level card room. The result is stored on the
    // instance before room_music_file runs with that instance as self, so this order should be
    // kept.
    const double destination = continueRoom == kCharacterChoiceRoom ? kLevelCardRoom : continueRoom;
    set(self, VariableId::destination_room, destination);
    if (continueRoom == kActCardRoom) set_act_room();
    // Before a scene card no track is started here, and with an unlock the change is left for
    // later.
    if (continueRoom != kSceneCardRoom && !unlock) {
        Value track;
        room_music_file(track.out(), self, other);
        gml::value_set(slot(self, VariableId::track_name), track.get());
        music_change_track(self, other, slot(self, VariableId::track_name));
    }
    if (unlock) {
        // The track the unlock screen starts when it ends: the table's answer
        // replaces what the global holds (released), not written over it.
        Value track;
        room_music_file(track.out(), self, other);
        gml::value_set(global(GlobalSlot::level_track), track.get());
    }
    // The scene card is entered now, and continue_room is moved on to the room that comes after
    // it.
    if (destination == kSceneCardRoom) set_global(GlobalSlot::continue_room, kAfterSceneCardRoom);
    if (destination == kPausedExitRoom) gml::sleep(ignored.out(), Value(1000));
    if (!anyUnlock) {
        gml::room_goto(ignored.out(), Value(destination));
    } else {
        // The unlock room is a detour, so the real destination is kept in a global for the way out
        // of it.
        set_global(GlobalSlot::room_after_unlock, destination);
        gml::room_goto(ignored.out(), Value(kUnlockRoom));
    }
}

}  // namespace

namespace qwv2::results {

void results_tally_step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    drifters(self);
    count_rows(self, other);
    if (get(self, VariableId::exit_requested) != 1) return;
    // From a fully open 180 the curtain needs 36 steps to close, and the exit runs in the step
    // after that. Counting and drifters carry on meanwhile.
    if (get(self, VariableId::curtain_angle) > 0) {
        set(self, VariableId::curtain_angle, get(self, VariableId::curtain_angle) - kCurtainStep);
        return;
    }
    // The screen leaves once: a later step of this instance (the room change
    // is only recorded) must not run the exit again.
    set(self, VariableId::exit_requested, 2);
    leave(self, other);
}

}  // namespace qwv2::results

void objResultsScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (get(self, VariableId::start_delay) > 0)
        set(self, VariableId::start_delay, get(self, VariableId::start_delay) - 1);
    // The table is drawn before the tally moves, so the surface shows the values reached in the
    // previous step.
    qwv2::results::results_table_draw(self);
    qwv2::results::results_tally_step(self, other);
}

void objResultsScreen_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double stage = get(self, VariableId::tally_stage);
    // Presses during the count do nothing here; count_rows checks for a held accept by itself.
    if (stage < qwv2::results::kAllCounted) return;
    Value ignored;
    if (stage == qwv2::results::kAllCounted) {
        set(self, VariableId::grade_flash, 1);
        set(self, VariableId::tally_stage, qwv2::results::kGradeShown);
        score_target_achievement_check(ignored.out(), self, other);
        play_sound(static_cast<int32_t>(kGradeSound));
        // Ends the event so that one press cannot both reveal the grade and leave.
        return;
    }
    // Once the screen is closing a press grants and saves nothing again.
    if (get(self, VariableId::exit_requested) != 0) return;
    // The award runs before the exit is requested, because the curtain's music fade and leave()
    // both depend on the unlock flag it may set.
    results_unlock_award(ignored.out(), self, other);
    set(self, VariableId::exit_requested, 1);
}
