/*
 * Runs a scripted scene as three states held in scene_state: talking, ending and leaving. Step
 * tests them in that order and reads scene_state afresh each time, so a state set by one block is
 * acted on by the next in the same step. Talking pans view 0 in and starts the dialogues one by
 * one, ending waits and plays the character's frames, and leaving drifts the view after the room
 * change is requested. The view's position lives in the room arrays, which the blocks read and
 * write in place of a copy of their own.
 */
#include "Software/Code/scenes/story_scenes/GatheringPlayer.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/SceneDialogueLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/ObjectVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kGatheringViewStart = -480;
constexpr double kGatheringPanStep = 2;
constexpr double kGatheringDialogues = 25;
constexpr double kGatheringWait = 100;
constexpr double kGatheringLastFrame = 17;
constexpr double kGatheringWakeFrame = 8;
constexpr double kGatheringFrameStep = 0.1;
constexpr double kGatheringAnchorSpeed = 0.3;
constexpr double kGatheringLastFigureSpeed = 0.5;
constexpr double kGatheringExitRoom = ToIndex(RoomId::room_7);
constexpr const char* kGatheringTrack = "\\Sensor.mp3";
constexpr const char* kGatheringCueLine = "YOU DON'T CARE WHAT HAPPENS TO";
constexpr double kGatheringCueFrame = 2;
constexpr double kGatheringFadeSlowdown = 14;
// At a gain of 0.05 a step this speed is reached after about 120 steps.
constexpr double kGatheringDriftMost = 6;
constexpr double kGatheringDriftGain = 0.05;
constexpr double kGatheringTalkStep = 0.05;
// A talking figure counts up by 0.05 and returns to 0 from 1.45 or above, so it shows frames 0 and
// 1 in turn.
constexpr double kGatheringTalkLast = 1.45;
constexpr double kGatheringPointRight = 32;
constexpr double kGatheringTurnedShift = 64;

constexpr double kGatheringTalking = 0;
constexpr double kGatheringEnding = 1;
constexpr double kGatheringLeaving = 2;

// The flash cues: the dialogue number after the increment, the figure and
// its new frame.
struct GatheringCue {
    // Counts the dialogues started: 4 is matched as dialogue 3 starts, and 25 as dialogue 24, the
    // last, does.
    double selection;
    ObjectId figure;
    double frame;
};
constexpr GatheringCue kGatheringCues[] = {
    {4, ObjectId::objGatheringFigureG, 1},  {6, ObjectId::objGatheringFigureE, 1},
    {8, ObjectId::objGatheringFigureB, 1},  {12, ObjectId::objGatheringFigureH, 2},
    {14, ObjectId::objGatheringFigureF, 1}, {18, ObjectId::objGatheringFigureA, 2},
    {20, ObjectId::objGatheringFigureI, 2}, {25, ObjectId::objGatheringFigureD, 2},
};

// The speakers, tested in this order (the sprite 3096 row twice).
struct GatheringSpeaker {
    SpriteId portrait;
    ObjectId figure;
    // False leaves the figure's frame alone, such as the 1 a cue gave it, so its speech just draws
    // the view.
    bool talks;
};
constexpr GatheringSpeaker kGatheringSpeakers[] = {
    {SpriteId::sprite_1271, ObjectId::objGatheringFigureA, true},
    {SpriteId::sprite_449, ObjectId::objGatheringFigureB, false},
    {SpriteId::sprite_1671, ObjectId::objGatheringFigureI, true},
    {SpriteId::sprite_2082, ObjectId::objGatheringFigureH, true},
    {SpriteId::sprite_3096, ObjectId::objGatheringFigureD, true},
    {SpriteId::sprite_3096, ObjectId::objGatheringFigureD, true},
    {SpriteId::sprite_3559, ObjectId::objGatheringFigureF, false},
    {SpriteId::sprite_532, ObjectId::objGatheringFigureE, false},
    {SpriteId::sprite_3558, ObjectId::objGatheringFigureG, false},
    {SpriteId::sprite_525, ObjectId::objGatheringPlayer, false},
};

double gathering_view() { return gml::room_array_number(gml::kViewXView, 0); }
void gathering_set_view(double left) { gml::room_array_set(gml::kViewXView, 0, left); }

void gathering_flash()
{
    if (GMLInstance* controller = qwv2::progress::level_controller())
        set(controller, object_variables::objGameController::flash_level, 1);
}

void gathering_set_frame(ObjectId figure, double frame)
{
    if (GMLInstance* instance = first_instance(figure)) set(instance, Builtin::image_index, frame);
}

void gathering_talk(GMLInstance* self)
{
    // From -480 at 2 a step the pan takes 240 steps. The step that reaches 0 sets pan_done but
    // starts no dialogue; that waits for the next step.
    if (get(self, VariableId::pan_done) == 0 && gathering_view() < 0) {
        gathering_set_view(gathering_view() + kGatheringPanStep);
        if (gathering_view() >= 0) set(self, VariableId::pan_done, 1);
    } else if (get(self, VariableId::selection) < get(self, VariableId::talk_count)) {
        if (!qwv2::player::dialogue_running()) {
            qwv2::player::start_dialogue(self, get(self, VariableId::selection));
            // Raised when the dialogue starts, not when it ends, so each cue below fires once, as
            // its dialogue opens.
            const double next = get(self, VariableId::selection) + 1;
            set(self, VariableId::selection, next);
            for (const GatheringCue& cue : kGatheringCues) {
                if (cue.selection != next) continue;
                gathering_flash();
                gathering_set_frame(cue.figure, cue.frame);
            }
        }
    } else if (!qwv2::player::dialogue_running()) {
        set(self, VariableId::timer, kGatheringWait);
        set(self, VariableId::scene_state, kGatheringEnding);
    }
    // Tested in each talking step, because the wanted line may come up after its dialogue has
    // started. Setting the frame to 2 makes the test for 0 fail from then on, so the flash does
    // not repeat while the line stays up.
    GMLInstance* figureC = first_instance(ObjectId::objGatheringFigureC);
    if (figureC != nullptr && get(figureC, Builtin::image_index) == 0 &&
        qwv2::story::dialogue_first_line_is(kGatheringCueLine)) {
        gathering_flash();
        set(figureC, Builtin::image_index, kGatheringCueFrame);
    }
}

// The wait loses its first step at once, because Step calls this in the same step that set the
// timer to 100. After the wait the frames rise by 0.1 a step, so a climb from 0 to 17 takes about
// 170 steps.
void gathering_end(GMLInstance* self)
{
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    const double frame = get(self, Builtin::image_index);
    if (frame < kGatheringLastFrame) {
        set(self, Builtin::image_index, frame + kGatheringFrameStep);
        const double now = get(self, Builtin::image_index);
        // Holds in the step that crosses frame 8, for example from 7.95 to 8.05, so the two speeds
        // are set at the crossing and not again in later steps.
        if (now >= kGatheringWakeFrame && now - kGatheringFrameStep < kGatheringWakeFrame) {
            if (GMLInstance* anchor = first_instance(ObjectId::objGatheringAnchor))
                set(anchor, Builtin::image_speed, kGatheringAnchorSpeed);
            if (GMLInstance* last = first_instance(ObjectId::objGatheringFigureJ))
                set(last, Builtin::image_speed, kGatheringLastFigureSpeed);
        }
        set(self, VariableId::camera_target_x, gathering_view());
        return;
    }
    // Without a controller no room change is requested, yet the state still moves on and the view
    // drifts.
    if (GMLInstance* controller = qwv2::progress::level_controller()) {
        set(controller, VariableId::fade_mode, 1);
        set(controller, VariableId::room_change_direct, 1);
        set(controller, VariableId::room_change_target, kGatheringExitRoom);
        set(controller, VariableId::music_fade_on_exit, 1);
        gml::value_set_string(slot(controller, VariableId::room_change_track),
                              TxString(qwv2::progress::track_path(kGatheringTrack).c_str()));
    }
    set(self, VariableId::scene_state, kGatheringLeaving);
}

// The drift starts from the camera_target_x that gathering_end kept equal to the view, so the view
// does not jump when this state begins.
void gathering_leave(GMLInstance* self)
{
    if (GMLInstance* controller = qwv2::progress::level_controller())
        set(controller, VariableId::fade_angle, get(controller, VariableId::fade_angle) + kGatheringFadeSlowdown);
    // The speed rises before it is added, so the view moves 0.05, 0.1 and 0.15 in the first three
    // steps.
    if (get(self, VariableId::camera_speed) < kGatheringDriftMost)
        set(self, VariableId::camera_speed, get(self, VariableId::camera_speed) + kGatheringDriftGain);
    const double target = get(self, VariableId::camera_target_x) + get(self, VariableId::camera_speed);
    set(self, VariableId::camera_target_x, target);
    gathering_set_view(target);
}

void gathering_follow_speaker(GMLInstance* self)
{
    GMLInstance* controller = qwv2::progress::level_controller();
    // The portrait counts just while a dialogue runs, so a value left over from the last one moves
    // nothing.
    if (controller == nullptr || !qwv2::player::dialogue_running()) return;
    const double portrait = get(controller, VariableId::portrait_sprite);
    GMLInstance* anchor = first_instance(ObjectId::objGatheringAnchor);
    const double shift = kGatheringTurnedShift * global_number(GlobalSlot::view_turn_mode);
    // The loop does not stop at a match, so the portrait with two rows advances its figure by 0.1
    // a step and calls camera_follow twice.
    for (const GatheringSpeaker& row : kGatheringSpeakers) {
        if (portrait != ToIndex(row.portrait)) continue;
        GMLInstance* figure = first_instance(row.figure);
        if (figure == nullptr) continue;
        if (row.talks) {
            // A cue's frame 2 is also above the limit, so a talking figure drops from it to 0 as
            // soon as its portrait is up.
            const double frame = get(figure, Builtin::image_index);
            set(figure, Builtin::image_index, frame < kGatheringTalkLast ? frame + kGatheringTalkStep : 0);
        }
        // Without the anchor the figures still talk, but the view is not moved.
        if (anchor == nullptr) continue;
        // With the anchor at x 100 and the figure at 300, the midpoint is 200 and the result 232;
        // a view_turn_mode of 1 takes off 64 and gives 168.
        const double x = (get(anchor, Builtin::x) + get(figure, Builtin::x)) * 0.5 + kGatheringPointRight - shift;
        const double y = (get(anchor, Builtin::y) + get(figure, Builtin::y)) * 0.5;
        qwv2::player::camera_follow(self, x, y);
    }
}

}  // namespace

void objGatheringPlayer_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, kGatheringTalking);
    set(self, VariableId::selection, 0);
    set(self, VariableId::talk_count, kGatheringDialogues);
    set(self, VariableId::camera_speed, 0);
    set(self, VariableId::pan_done, 0);
    // Step adds to the view's position from wherever it stands, so the start of the pan has to be
    // set here.
    gathering_set_view(kGatheringViewStart);
}

void objGatheringPlayer_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::scene_state) == kGatheringTalking) gathering_talk(self);
    if (get(self, VariableId::scene_state) == kGatheringEnding) gathering_end(self);
    if (get(self, VariableId::scene_state) == kGatheringLeaving) gathering_leave(self);
    gathering_follow_speaker(self);
}
