/*
 * Runs the broadcast scene as a chain of states kept in scene_state, with one helper for each
 * state and Step calling the helpers in story order. A helper returns at once unless its state is
 * current, and it alone moves the scene on from there. As each helper reads the state afresh, a
 * state set by one can be acted on by the next in the same step. The timer field serves both the
 * opening pan and the closing wait, and track_started keeps the cue from playing twice, whichever
 * of its two callers comes first.
 */
#include "Software/Code/scenes/story_scenes/BroadcastViewer.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/scenes/story_scenes/SceneDialogueLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/ObjectVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kBroadcastWait = 160;
constexpr double kBroadcastPanTo = 160;
constexpr double kBroadcastSitting = ToIndex(SpriteId::sprite_3514);
constexpr double kBroadcastTurning = ToIndex(SpriteId::sprite_3521);
constexpr double kBroadcastTurnLinePair = 11;
constexpr double kBroadcastFrameStep = 0.15;
constexpr double kBroadcastTurnHeld = 2;
constexpr double kBroadcastDeviceHeldFrom = 4;
constexpr double kBroadcastTurnEnd = 9;
constexpr double kBroadcastPropEnd = 24;
// One past the last dialogue: the test is "below 12", so dialogue 11 is the last one started.
constexpr double kBroadcastLastDialogue = 12;
constexpr double kBroadcastCardWait = 120;
constexpr double kBroadcastCardStart = 2;
constexpr int32_t kBroadcastCueSound = ToIndex(SoundId::sound_7);
constexpr int32_t kBroadcastFlashSound = ToIndex(SoundId::sound_28);
constexpr const char* kBroadcastCueLine = "WE ARE INTERRUPTING THE PROGRAM";
constexpr const char* kBroadcastCueTrack = "\\Screenglow.mp3";
constexpr const char* kBroadcastCardTrack = "\\BloodAndBone.mp3";

enum BroadcastState : int {
    kBroadcastPanning = 0,
    kBroadcastListening = 1,
    kBroadcastTurningToDevice = 2,
    kBroadcastPropPlaying = 3,
    kBroadcastDialogues = 4,
    kBroadcastCardWaiting = 5,
    kBroadcastOver = 6,
};

bool broadcast_in(GMLInstance* self, BroadcastState state)
{
    return get(self, VariableId::scene_state) == static_cast<double>(state);
}
void broadcast_to(GMLInstance* self, BroadcastState state)
{
    set(self, VariableId::scene_state, static_cast<double>(state));
}
void broadcast_add(GMLInstance* self, Builtin variable, double amount)
{
    set(self, variable, get(self, variable) + amount);
}

void broadcast_track(GMLInstance* self, const char* file)
{
    Value track(qwv2::progress::track_path(file));
    music_change_track(self, self, track);
}

void broadcast_cue(GMLInstance* self)
{
    play_sound(kBroadcastCueSound);
    broadcast_track(self, kBroadcastCueTrack);
    set(self, VariableId::track_started, 1);
}

void broadcast_pan_and_wait(GMLInstance* self)
{
    if (!broadcast_in(self, kBroadcastPanning)) return;
    const double left = gml::room_array_number(gml::kViewXView, 0);
    // One pixel a step, and in this state alone. A view that starts at 0 reaches 160 in just the
    // 160 steps of the wait, before dialogue 0 starts.
    if (left < kBroadcastPanTo) gml::room_array_set(gml::kViewXView, 0, left + 1);
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    qwv2::player::start_dialogue(self, 0);
    broadcast_to(self, kBroadcastListening);
}

void broadcast_listen(GMLInstance* self)
{
    if (!broadcast_in(self, kBroadcastListening)) return;
    GMLInstance* dialogue = first_instance(ObjectId::objDialogueController);
    // A dialogue that is already gone counts as having reached the turn, so one that closes before
    // line pair 11 can't hold the scene here. The sitting sprite is needed too, and Create doesn't
    // set it: the character must enter the scene with it.
    const bool atTurn = dialogue == nullptr || get(dialogue, VariableId::selection) == kBroadcastTurnLinePair;
    if (atTurn && get(self, Builtin::sprite_index) == kBroadcastSitting) {
        set(self, Builtin::sprite_index, kBroadcastTurning);
        set(self, Builtin::image_index, 0);
        broadcast_to(self, kBroadcastTurningToDevice);
    }
}

void broadcast_turn(GMLInstance* self)
{
    if (!broadcast_in(self, kBroadcastTurningToDevice)) return;
    if (qwv2::player::dialogue_running()) {
        // While the dialogue runs, the turn stops once its frame is no longer below 2: steps of
        // 0.15 from 0 give 1.95, then 2.1, and that frame holds until the dialogue ends.
        if (get(self, Builtin::image_index) < kBroadcastTurnHeld)
            broadcast_add(self, Builtin::image_index, kBroadcastFrameStep);
        return;
    }
    if (get(self, Builtin::image_index) < kBroadcastTurnEnd) {
        // From here to the end of the turn the device is put back to frame 0 on each step, not
        // just once.
        if (get(self, Builtin::image_index) > kBroadcastDeviceHeldFrom) {
            if (GMLInstance* device = first_instance(ObjectId::objLargeElectronicDevice)) {
                set(device, Builtin::image_speed, 0);
                set(device, Builtin::image_index, 0);
            }
            // Starts the cue if Step has not met the cue line by now. The turn can't reach 9
            // without steps above 4, so track_started is 1 by the time it ends.
            if (get(self, VariableId::track_started) == 0) broadcast_cue(self);
        }
        broadcast_add(self, Builtin::image_index, kBroadcastFrameStep);
        return;
    }
    set(self, Builtin::sprite_index, kBroadcastSitting);
    broadcast_to(self, kBroadcastPropPlaying);
    set(self, Builtin::image_index, 0);
}

void broadcast_prop(GMLInstance* self)
{
    if (!broadcast_in(self, kBroadcastPropPlaying)) return;
    GMLInstance* prop = first_instance(ObjectId::objBroadcastProp);
    // Without a prop the wait is over at once and the sound and flash follow directly. With one,
    // 24 frames at 0.15 take about 160 steps from frame 0.
    if (prop != nullptr && get(prop, Builtin::image_index) < kBroadcastPropEnd) {
        broadcast_add(prop, Builtin::image_index, kBroadcastFrameStep);
        return;
    }
    Value ignored;
    music_stop(ignored.out());
    play_sound(kBroadcastFlashSound);
    if (GMLInstance* controller = qwv2::progress::level_controller())
        set(controller, object_variables::objGameController::flash_level, 1);
    broadcast_to(self, kBroadcastDialogues);
}

void broadcast_dialogues(GMLInstance* self)
{
    if (!broadcast_in(self, kBroadcastDialogues) || qwv2::player::dialogue_running()) return;
    // On this object selection is the number of the next dialogue; on the dialogue controller
    // broadcast_listen compares the field of that name with a line pair.
    const double next = get(self, VariableId::selection);
    if (next < kBroadcastLastDialogue) {
        qwv2::player::start_dialogue(self, next);
        set(self, VariableId::selection, next + 1);
        return;
    }
    // Reached when dialogue 11 has ended and selection is 12. broadcast_card still runs in this
    // step and takes the timer from 120 to 119, so the card starts 120 steps after this one.
    broadcast_to(self, kBroadcastCardWaiting);
    set(self, VariableId::timer, kBroadcastCardWait);
}

void broadcast_card(GMLInstance* self)
{
    if (!broadcast_in(self, kBroadcastCardWaiting)) return;
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    if (GMLInstance* card = first_instance(ObjectId::objSceneFilmBurn))
        set(card, VariableId::burn_phase, kBroadcastCardStart);
    broadcast_track(self, kBroadcastCardTrack);
    // No helper tests for this state, so the burn and the track are started once. A room without
    // the film burn still gets the track.
    broadcast_to(self, kBroadcastOver);
}

}  // namespace

void objBroadcastViewer_Create(GMLInstance* self, GMLInstance*)
{
    // The image_speed of 0 set below stops GameMaker's own animation, so the frame limits are
    // reached only by the helpers' steps of 0.15.
    broadcast_to(self, kBroadcastPanning);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::selection, 1);
    set(self, VariableId::timer, kBroadcastWait);
    set(self, VariableId::track_started, 0);
}

void objBroadcastViewer_Step(GMLInstance* self, GMLInstance*)
{
    broadcast_pan_and_wait(self);
    if (get(self, VariableId::track_started) == 0 && qwv2::story::dialogue_first_line_is(kBroadcastCueLine))
        broadcast_cue(self);
    broadcast_listen(self);
    broadcast_turn(self);
    broadcast_prop(self);
    broadcast_dialogues(self);
    broadcast_card(self);
}
