/*
 * Runs one conversation from instance variables: page says where it stands, advance_delay when the
 * next press counts, portrait_frame how far the speaker's animation has come. Create, a room edge
 * and each page turn restart the delay, Step counts it down, and the press handler does nothing
 * until it reaches 0. An accepted press then goes to dialogue_next_page or, on the last page, to
 * dialogue_last_page, which destroys the controller and may change the music. Create and Step both
 * end the dialogue while skip is held, and room 211 has a page on which presses and skipping are
 * both refused.
 */
#include "Software/Code/scenes/cutscenes/DialogueController.h"

#include "Software/Code/kit/dialogue/DialoguePages.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "engine/core/TxString.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kDialogueDelay = 10;
// Added once a step, so the portrait reaches its next whole frame after about 7 steps (1 / 0.15).
constexpr double kDialogueFrameSpeed = 0.15;
// Steps of held skip after which dialogues end.
constexpr double kDialogueSkipSteps = 60;
constexpr int32_t kDialogueHoldRoom = ToIndex(RoomId::room_211);
constexpr int32_t kDialogueNoSkipRoom = ToIndex(RoomId::room_79);
// Room 211's page 1: the portrait that takes over and its animation's end.
constexpr double kDialogueSwitchPortrait = ToIndex(SpriteId::sprite_3196);
constexpr double kDialogueSwitchFrameStep = 0.15;
// Step adds 0.15 only while the frame is below 7, so from 0 the animation takes 47 steps and rests
// at about 7.05, just past this value.
constexpr double kDialogueSwitchLastFrame = 7;
constexpr int32_t kDialogueSwitchSound = ToIndex(SoundId::sound_131);
constexpr int32_t kDialogueAnnounceSound = ToIndex(SoundId::sound_27);
constexpr const char* kDialogueAnnounceLine = "Here's Dale Corwin!";
constexpr const char* kDialogueClosingLine = "DALE?";
constexpr double kDialogueClosingPortrait = ToIndex(SpriteId::sprite_1688);
constexpr const char* kDialogueClosingTrack = "\\Ashfall.mp3";
constexpr const char* kDialogueSilentUpper = "...";

// The comparison is strict: a count of 60 does not skip yet, 61 does. Create and Step both ask
// here, so the two exempt rooms hold for a dialogue that is starting as well as for one already
// running.
bool dialogue_skip_held()
{
    const int32_t room = current_room();
    return global_number(GlobalSlot::skip_hold_steps) > kDialogueSkipSteps && room != kDialogueHoldRoom &&
           room != kDialogueNoSkipRoom;
}

// While this is true the press handler returns early and Step only plays the switch animation. As
// skipping is off in the same room, these handlers then neither turn the page nor end the
// dialogue.
bool dialogue_held_on_switch(GMLInstance* self)
{
    return current_room() == kDialogueHoldRoom && get(self, VariableId::page) == 1;
}

// The music of the closing line: stopped, silenced, the new track started
// and silenced again, so that it starts unheard.
void dialogue_closing_music(GMLInstance* self)
{
    Value ignored, silent(0.0), track(qwv2::progress::track_path(kDialogueClosingTrack));
    music_stop(ignored.out());
    set_music_volume_relative(ignored.out(), self, self, silent.get());
    music_change_track(self, self, track.get());
    set_music_volume_relative(ignored.out(), self, self, silent.get());
}

void dialogue_next_page(GMLInstance* self)
{
    const double page = get(self, VariableId::page) + 1;
    set(self, VariableId::page, page);
    // The portrait goes into the game controller's variables as well as this instance's own. The
    // frame restarts at 0 because Step plays the switch animation from there up to its last frame.
    if (page == 1 && current_room() == kDialogueHoldRoom) {
        if (GMLInstance* game = first_instance(ObjectId::objGameController)) {
            set(game, VariableId::portrait, kDialogueSwitchPortrait);
            set(game, VariableId::portrait_shown, kDialogueSwitchPortrait);
        }
        set(self, VariableId::portrait, kDialogueSwitchPortrait);
        play_sound(kDialogueSwitchSound);
        set(self, VariableId::portrait_frame, 0);
    }
    set(self, VariableId::advance_delay, kDialogueDelay);
    // Tests the page just turned to. The line would make no sound on page 0, since Create has no
    // such test.
    if (qwv2::dialogue::page_text_is(self, VariableId::line_top, page, kDialogueAnnounceLine))
        play_sound(kDialogueAnnounceSound);
}

void dialogue_last_page(GMLInstance* self)
{
    // page and line_top are still read from self after this call, so the code relies on the
    // instance staying readable until the handler returns.
    gml::instance_destroy(self);
    if (!qwv2::dialogue::page_text_is(self, VariableId::line_top, get(self, VariableId::page), kDialogueClosingLine))
        return;
    GMLInstance* game = first_instance(ObjectId::objGameController);
    // The line alone is not enough: the music changes only if the game controller also shows the
    // closing portrait at that moment.
    if (game != nullptr && get(game, VariableId::portrait) == kDialogueClosingPortrait) dialogue_closing_music(self);
}

}  // namespace

void objDialogueController_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::advance_delay, kDialogueDelay);
    set(self, VariableId::page, 0);
    set(self, VariableId::portrait_frame, 0);
    set(self, VariableId::portrait_frame_speed, kDialogueFrameSpeed);
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { set(player, VariableId::anim_counter, 0); });
    if (dialogue_skip_held()) gml::instance_destroy(self);
}

void objDialogueController_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::advance_delay) > 0) return;
    if (dialogue_held_on_switch(self)) return;
    // With last_page 2, two accepted presses lead to pages 1 and 2 and the third ends the
    // dialogue; with last_page 0 the first one ends it.
    if (get(self, VariableId::page) < get(self, VariableId::last_page)) dialogue_next_page(self);
    else dialogue_last_page(self);
}

void objDialogueController_RoomEdge(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::advance_delay, kDialogueDelay);
}

void objDialogueController_Step(GMLInstance* self, GMLInstance*)
{
    if (dialogue_skip_held()) gml::instance_destroy(self);
    const double delay = get(self, VariableId::advance_delay);
    // Counted before the hold test below, so the delay runs down on the held page too.
    if (delay > 0) set(self, VariableId::advance_delay, delay - 1);
    if (dialogue_held_on_switch(self)) {
        const double frame = get(self, VariableId::portrait_frame);
        if (frame < kDialogueSwitchLastFrame) set(self, VariableId::portrait_frame, frame + kDialogueSwitchFrameStep);
        return;
    }
    const double page = get(self, VariableId::page);
    const TxString* bottom = qwv2::dialogue::page_text(self, VariableId::line_bottom, page);
    // A page of "..." above an empty lower line is silence, so the portrait rests on frame 0. If
    // there is no lower text at all (null), the page counts as spoken and the portrait moves.
    if (qwv2::dialogue::page_text_is(self, VariableId::line_top, page, kDialogueSilentUpper) && bottom != nullptr &&
        bottom->Length() == 0) {
        set(self, VariableId::portrait_frame, 0);
    } else {
        set(self, VariableId::portrait_frame,
            get(self, VariableId::portrait_frame) + get(self, VariableId::portrait_frame_speed));
    }
}
