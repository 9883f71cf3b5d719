/*
 * Runs a scene trigger that can be used once, with its progress held in state and in its own image
 * frame. A press needs frame 1 and a state other than 1; it saves the unlock at once and sets
 * state to 1, which makes the step play the animation. The cue partway through sets the frame to
 * 0, so later presses find the trigger spent even after state returns to 0. The file helpers write
 * the flags, read them back and compare.
 */
#include "Software/Code/menus/main_menu/FinalSceneTrigger.h"

#include <cstdint>
#include <string>

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "Software/Code/scenes/story_scenes/SceneHold.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "engine/core/TxString.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Lines run from 0 to 26, so the secret level's flag is the last one. Raising that index means
// raising this count too, or the flag would not reach the file.
constexpr uint32_t kFinalSceneLevelLines = 27;
constexpr uint32_t kFinalSceneSecretLevel = 26;
constexpr double kFinalSceneAchievement = 23;
// At this rate the cue at frame 3 comes after about 20 steps and the end at frame 8 after about
// 54.
constexpr double kFinalSceneAnimStep = 0.15;
constexpr double kFinalSceneLastFrame = 8;
constexpr double kFinalSceneCueFrame = 3;
constexpr double kFinalSceneActorMode = 7;
constexpr double kFinalSceneFadeSteps = 180;
constexpr int kFinalSceneRoomEndPauseMs = 1000;

double final_scene_frame(GMLInstance* instance) { return get(instance, Builtin::image_index); }

// The flag's text as the level file holds it: string() of the number.
std::string final_scene_flag_text(GlobalSlot flags, uint32_t line)
{
    Value text;
    // Writing and checking both convert through this function, so an unchanged flag compares equal
    // character for character. A value without text counts as an empty line in both.
    gml::string(text.out(), gml::value_element_get(global(flags), line));
    const TxString* chars = gml::value_text(text.get());
    return chars != nullptr ? std::string(chars->CStr()) : std::string();
}

// Writes the 27 lines into the file through the instance's file and i;
// false when no handle was free.
bool final_scene_write_lines(GMLInstance* self, const std::string& path, GlobalSlot flags)
{
    Value name(path), handle, ignored;
    gml::file_text_open_write(handle.out(), name);
    if (handle.Undefined()) return false;
    set(self, VariableId::file, handle.Number());
    // The counter lives in the instance, not in a local, and is left at 27 when the loop ends.
    for (set(self, VariableId::i, 0); get(self, VariableId::i) < kFinalSceneLevelLines;
         set(self, VariableId::i, get(self, VariableId::i) + 1)) {
        Value line(final_scene_flag_text(flags, static_cast<uint32_t>(get(self, VariableId::i))));
        gml::file_text_write_string(ignored.out(), slot(self, VariableId::file), line);
        gml::file_text_writeln(ignored.out(), slot(self, VariableId::file));
    }
    // Closed before returning, because the caller reads the same file back straight away.
    gml::file_text_close(ignored.out(), slot(self, VariableId::file));
    return true;
}

// Whether the file holds the 27 lines as written, and nothing after them.
bool final_scene_lines_held(const std::string& path, GlobalSlot flags)
{
    Value name(path), handle, ignored, end;
    gml::file_text_open_read(handle.out(), name);
    if (handle.Undefined()) return false;
    bool whole = true;
    // A mismatch ends the loop through whole instead of returning, so the handle is still closed
    // below.
    for (uint32_t line = 0; line < kFinalSceneLevelLines && whole; ++line) {
        Value text;
        gml::file_text_read_string(text.out(), handle);
        const TxString* chars = gml::value_text(text.get());
        whole = chars != nullptr && std::string(chars->CStr()) == final_scene_flag_text(flags, line);
        gml::file_text_readln(ignored.out(), handle);
    }
    // After 27 lines the reader must stand at the end of the file; a copy with a 28th line is
    // rejected although the first 27 match.
    gml::file_text_eof(end.out(), handle);
    gml::file_text_close(ignored.out(), handle);
    return whole && end.Number() == 1;
}

void final_scene_delete(const std::string& path)
{
    Value name(path), ignored;
    gml::file_delete(ignored.out(), name);
}

void final_scene_take_player(GMLInstance* self, GMLInstance* player)
{
    set(player, VariableId::active, 0);
    set(player, VariableId::input_enabled, 0);
    // Turns the player towards a point 9 left of and 12 below the trigger's origin. For a trigger
    // at (100, 50) that point is (91, 62).
    if (GMLInstance* first = first_instance(ObjectId::objPlayerParent))
        set(player, VariableId::angle,
            gml::point_direction(get(first, Builtin::x), get(first, Builtin::y), get(self, Builtin::x) - 9,
                                 get(self, Builtin::y) + 12));
    set(player, Builtin::image_index, 0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprFinalUseAnim));
    set(player, VariableId::anim_counter, 0);
    set(self, VariableId::state, 1);
}

void final_scene_unlock(GMLInstance* self)
{
    Value number(kFinalSceneAchievement), ignored;
    achievement_unlock(ignored.out(), self, self, number);
    // The flag array and the file name must come from the same difficulty, or one mode's progress
    // would be written over the other's.
    const bool hard = global_number(GlobalSlot::hard_mode) != 0;
    const GlobalSlot flags = hard ? GlobalSlot::levels_hard : GlobalSlot::levels_normal;
    // Set in memory before the file is replaced, since the file is written from this array.
    gml::value_set_real(qwv2::progress::progress_element(flags, kFinalSceneSecretLevel), 1);
    ending_flag(self, 0, 1);
    qwv2::front::level_file_replace(self, hard ? "hardlevels.dat" : "levels.dat", flags);
}

void final_scene_cue(GMLInstance* self)
{
    set(self, Builtin::image_index, 0);
    // Create resets this to 0, so it tells whether the cue has been given in this visit.
    set_global(GlobalSlot::final_scene_cue, 1);
    play_sound(ToIndex(SoundId::sndFinalCue));
    if (GMLInstance* actor = first_instance(ObjectId::objFinalSceneActor)) {
        set(actor, VariableId::counter, 0);
        set(actor, VariableId::choice, 0);
        set(actor, VariableId::mode, kFinalSceneActorMode);
    }
}

void final_scene_animate(GMLInstance* self)
{
    // Moves the animation on, or at the last frame returns control and ends state 1. The cue test
    // below looks at the frame after this advance.
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        if (final_scene_frame(player) < kFinalSceneLastFrame) {
            set(player, Builtin::image_index, final_scene_frame(player) + kFinalSceneAnimStep);
        } else {
            set(player, VariableId::active, 1);
            set(player, VariableId::input_enabled, 1);
            set(player, Builtin::sprite_index, ToIndex(SpriteId::sprFinalAfterUse));
            set(self, VariableId::state, 0);
        }
    }
    GMLInstance* user = first_instance(ObjectId::objFinalScenePlayer);
    if (user == nullptr) return;
    const double frame = final_scene_frame(user);
    // The frame moves in fractions and may never equal 3, so the test looks for the step that
    // crosses it. A frame of 3.1 passes because 3.1 - 0.15 is 2.95; the following 3.25 gives 3.1
    // and does not.
    if (frame >= kFinalSceneCueFrame && frame - kFinalSceneAnimStep < kFinalSceneCueFrame) final_scene_cue(self);
}

}  // namespace

void qwv2::front::level_file_replace(GMLInstance* self, const char* file, GlobalSlot flags)
{
    const std::string path = qwv2::progress::progress_path(file);
    const std::string beside = path + ".new";
    // The copy is written and verified before the real file is touched, because opening a text
    // file for writing empties it.
    if (!final_scene_write_lines(self, beside, flags) || !final_scene_lines_held(beside, flags)) {
        final_scene_delete(beside);
        return;
    }
    // A rewrite that falls short keeps the whole copy beside it.
    if (final_scene_write_lines(self, path, flags) && final_scene_lines_held(path, flags)) final_scene_delete(beside);
}

void objFinalSceneTrigger_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::state, 0);
    set_global(GlobalSlot::final_scene_cue, 0);
}

void objFinalSceneTrigger_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == 1 || final_scene_frame(self) != 1) return;
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprFinalTriggerMask));
    // The trigger's mask is swapped just for this overlap test and put back afterwards, whether or
    // not the player was there.
    if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) + 8, ObjectId::objFinalScenePlayer)) {
        if (GMLInstance* player = first_instance(ObjectId::objFinalScenePlayer)) final_scene_take_player(self, player);
        // Unlocked on the press, not at the end of the animation, so leaving the room midway does
        // not lose it.
        final_scene_unlock(self);
    }
    set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
}

void objFinalSceneTrigger_Step(GMLInstance* self, GMLInstance*)
{
    // Must come before the controller check, which returns early; the animation does not depend on
    // a controller.
    if (get(self, VariableId::state) == 1) final_scene_animate(self);
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    const double timer = get(controller, VariableId::exit_timer);
    // The music level follows the timer in its last 180 steps: 90 gives 0.5. Both bounds are
    // exclusive, so the level stays strictly between 0 and 1 here.
    if (timer > 0 && timer < kFinalSceneFadeSteps && get(controller, VariableId::chosen) == 1)
        qwv2::story::music_level(self, timer / kFinalSceneFadeSteps);
}

void objFinalSceneTrigger_RoomEnd(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::resumed_from_pause) == 1) return;
    // The hold comes first, so the new track starts only after the pause.
    qwv2::story::scene_hold_sleep(kFinalSceneRoomEndPauseMs);
    qwv2::story::change_track(self, "\\Intermezzo.mp3");
}
