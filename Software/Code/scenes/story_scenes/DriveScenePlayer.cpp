/*
 * Plays a driving scene in which the road scrolls and the player sprite ends up almost still in
 * front of it. The sprite crosses the screen, falls back to the left third while the road's speed
 * settles, and then a chain of dialogues runs to the exit. scene_state carries the progress from
 * the approach to the dialogues, and background 0's scroll speed is shared by the approach, the
 * streaks and the traffic. The sprite itself tells which half is playing: the first look gives
 * exhaust, the second gives traffic.
 */
#include "Software/Code/scenes/story_scenes/DriveScenePlayer.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include <cmath>

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kDriveSpeed = 18;
constexpr double kDriveStartX = -1800;
constexpr double kDriveFrameSpeed = 0.5;
constexpr double kDriveFirstDelay = 200;
constexpr double kDriveSecondDelay = 110;
// From x -1800 at 18 pixels a step this line is reached after 50 moves.
constexpr double kDriveFirstTrackX = -900;
constexpr double kDriveFirstLook = ToIndex(SpriteId::sprite_1756);
constexpr double kDriveSecondLook = ToIndex(SpriteId::sprite_1888);
constexpr double kDriveFirstRoad = ToIndex(BackgroundId::background_50);
constexpr double kDriveSecondRoad = ToIndex(BackgroundId::background_53);
constexpr double kDriveSecondRoadSpeed = -12;
constexpr int32_t kDriveCueSound = ToIndex(SoundId::sound_7);
constexpr int32_t kDriveSwitchSound = ToIndex(SoundId::sound_28);
constexpr double kDriveExitRoom = ToIndex(RoomId::room_102);
constexpr const char* kDriveFirstTrack = "\\Hectic.mp3";
constexpr const char* kDriveCueTrack = "\\Screenglow.mp3";
constexpr const char* kDriveSecondTrack = "\\Feathers.mp3";
constexpr const char* kDriveExitTrack = "\\Intermezzo.mp3";
constexpr double kDriveCueLine = 6;
constexpr double kDriveStreakAbove = 7;
// Scroll speeds are negative because the road moves left; the more negative, the faster.
constexpr double kDriveTopScroll = -24;
constexpr double kDriveScrollGain = 0.25;
constexpr double kDriveScrollEase = 0.135;
// The exact opposite of the starting hspeed of 18, so at this speed the two cancel and the sprite
// holds its place.
constexpr double kDriveSettledScroll = -18;
constexpr double kDriveStillScroll = -1;
constexpr double kDriveEaseShare = 0.05;
constexpr double kDriveWanderStep = 0.1;
constexpr double kDriveTrafficGone = -64;
constexpr double kDriveTrafficEntry = 24;
constexpr double kDriveGlowBand = 48;
constexpr double kDriveGlowWidth = 480;
// Colours are in blue, green, red order, so 0x00FFFF is full green and red, which is yellow.
constexpr double kDriveYellow = 0x00FFFF;
constexpr double kDriveGrey = 0x808080;
constexpr double kDriveBlack = 0;
constexpr double kDriveWhite = 0xFFFFFF;
constexpr double kDriveFlashFade = 0.1;

// The scene's stages (scene_state); from the first dialogue on, the stage
// less one is the number of the next dialogue.
constexpr double kDriveArriving = 0;
constexpr double kDriveSettled = 1;
constexpr double kDriveFirstDialogue = 2;
// Stage 8 starts dialogue 7 and moves to stage 9, where the end of that dialogue leads to the
// exit.
constexpr double kDriveLastDialogue = 9;

// round(random(n)) == 2: one chance in n.
bool drive_chance(double n) { return gml::round_real(gml::random_real(n)) == 2.0; }

double drive_scroll() { return gml::room_array_number(gml::kBackgroundHSpeed, 0); }
void drive_set_scroll(double speed) { gml::room_array_set(gml::kBackgroundHSpeed, 0, speed); }
double drive_room_width() { return gml::value_number(&gml::room_width_global()); }
double drive_room_height() { return gml::value_number(&gml::room_height_global()); }

void drive_change_track(GMLInstance* self, const char* file)
{
    Value track(qwv2::progress::track_path(file));
    music_change_track(self, self, track);
}

void drive_stop_music()
{
    Value ignored;
    music_stop(ignored.out());
}

void drive_speed_streaks()
{
    // On a road faster than 7 pixels a step, about every second step makes a streak at the right
    // edge at a random height.
    if (std::abs(drive_scroll()) > kDriveStreakAbove && gml::round_real(gml::random_real(1)) > 0)
        create(drive_room_width(), gml::random_real(drive_room_height()), ObjectId::objSpeedStreak);
}

void drive_exhaust(GMLInstance* self)
{
    // The exhaust belongs to the first look and stops with the change of sprite.
    if (get(self, Builtin::sprite_index) != kDriveFirstLook || !drive_chance(8)) return;
    const double made = create(get(self, Builtin::x) - 20, get(self, Builtin::y) - 12 + gml::random_real(6),
                               ObjectId::objScrollDriftPuff);
    set(self, VariableId::created_instance, made);
    GMLInstance* puff = instance_of(made);
    // Each puff gets its own speed from 4 to 8, and the next line moves it on by a random part of
    // one step, so the puffs do not all start from the same point.
    if (puff == nullptr) return;
    set(puff, Builtin::hspeed, gml::random_real(4) + 4);
    set(puff, Builtin::x, get(puff, Builtin::x) + gml::random_real(get(puff, Builtin::hspeed)));
}

// The traffic pieces, moved with the road and gone past the left edge.
constexpr ObjectId kDriveTraffic[] = {ObjectId::object_1115, ObjectId::object_1117, ObjectId::objRandomFrameProp};

void drive_traffic(GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) != kDriveSecondLook) return;
    const double entry = drive_room_width() + kDriveTrafficEntry;
    if (drive_chance(24)) {
        Value a(ToIndex(ObjectId::object_1115)), b(ToIndex(ObjectId::object_1117)), picked;
        // The second object is passed twice, so it is picked two times in three.
        gml::choose_3(picked.out(), a, b, b);
        set(self, VariableId::created_instance,
            create(entry, gml::random_real(drive_room_height()), static_cast<int32_t>(picked.Number())));
    }
    // At most one of these exists at a time. It enters either at y 0 to 32 or at y 160 to 256,
    // which leaves the middle of the road free of it.
    if (drive_chance(128) && !exists(ObjectId::objRandomFrameProp)) {
        const double y = choose(gml::random_real(32), gml::random_real(96) + 160);
        const double made = create(entry, y, ObjectId::objRandomFrameProp);
        set(self, VariableId::created_instance, made);
        if (GMLInstance* piece = instance_of(made)) set(piece, Builtin::image_angle, gml::random_real(40) - 20);
    }
    const double scroll = drive_scroll();
    for (ObjectId object : kDriveTraffic) {
        // The pieces are moved by the road's speed to keep in step with it. At -12 in a room 480
        // wide, a piece entering at 504 passes -64 on its 48th move and is destroyed.
        with_object(object, [scroll](GMLInstance* piece) {
            set(piece, Builtin::x, get(piece, Builtin::x) + scroll);
            if (get(piece, Builtin::x) < kDriveTrafficGone) gml::instance_destroy(piece);
        });
    }
}

// Brings the sprite in, in three parts: the run across on hspeed alone, the fall back from beyond
// the right edge as the road speeds up, and the settling near the left third. The built-in hspeed
// of 18 keeps acting until the first dialogue, so each move here adds to it.
void drive_approach(GMLInstance* self)
{
    // Stopping hspeed and returning before the scroll is added to x must go together: each
    // balances the other, and with one alone the sprite would slide off.
    if (get(self, VariableId::scene_state) >= kDriveFirstDialogue) {
        set(self, Builtin::hspeed, 0);
        return;
    }
    const double width = drive_room_width();
    double x = get(self, Builtin::x);
    // The road gains 0.25 a step down to -24. Up to -18 the sprite still drifts right; beyond that
    // it falls back, at -24 by 6 pixels a step.
    if (x > width) {
        if (drive_scroll() > kDriveTopScroll) drive_set_scroll(drive_scroll() - kDriveScrollGain);
        set(self, Builtin::x, x + drive_scroll());
        return;
    }
    // During the first run across, a road this slow must not reach the code below, which would set
    // it straight to -18 and mark the scene as settled.
    if (drive_scroll() >= kDriveStillScroll) return;
    x += drive_scroll();
    set(self, Builtin::x, x);
    // In the left half the road slows by 0.135 a step, so from -24 it needs 45 steps to reach -18.
    if (std::abs(drive_scroll()) > -kDriveSettledScroll && x < width * 0.5)
        drive_set_scroll(drive_scroll() + kDriveScrollEase);
    // The easing can overshoot; this sets exactly -18, which the equality test further down
    // depends on.
    if (drive_scroll() > kDriveSettledScroll) drive_set_scroll(kDriveSettledScroll);
    const double third = width / 3;
    if (x < third) {
        // Left of the third, 5 percent of the gap is made up in each step: in a room 480 wide, x
        // 140 is 20 short of 160 and moves 1 to the right.
        const double y = get(self, Builtin::y);
        set(self, Builtin::x, x + gml::point_distance(x, y, third, y) * kDriveEaseShare);
    }
    if (drive_scroll() == kDriveSettledScroll && get(self, VariableId::scene_state) == kDriveArriving)
        set(self, VariableId::scene_state, kDriveSettled);
}

// Lets the sprite sway slowly round its starting height. A new target within 5 pixels of home_y is
// drawn at random moments, and y follows at 0.1 a step.
void drive_wander(GMLInstance* self)
{
    if (drive_chance(30)) set(self, VariableId::target_y, get(self, VariableId::home_y) - 5 + gml::random_real(10));
    const double target = get(self, VariableId::target_y);
    // Close to the target both this test and the next one hold, so the step up and the step down
    // cancel and the sprite rests.
    if (get(self, Builtin::y) > target - kDriveWanderStep)
        set(self, Builtin::y, get(self, Builtin::y) - kDriveWanderStep);
    if (get(self, Builtin::y) < target + kDriveWanderStep)
        set(self, Builtin::y, get(self, Builtin::y) + kDriveWanderStep);
}

// The dialogue controller's line being shown (0 without a dialogue).
double drive_line_shown()
{
    GMLInstance* controller = first_instance(ObjectId::objDialogueController);
    return controller != nullptr ? get(controller, VariableId::line_index) : 0;
}

// Switches the scene to its second half, with new music, road and sprite and a full white flash.
// Changing the sprite is also what keeps it from running twice, since the caller tests for the
// first look.
void drive_second_look(GMLInstance* self)
{
    drive_stop_music();
    drive_change_track(self, kDriveSecondTrack);
    set(self, VariableId::overlay_level, 1);
    play_sound(kDriveSwitchSound);
    set(self, Builtin::sprite_index, kDriveSecondLook);
    // Replacing background 0 also ends the coloured glow in the draw event, which is drawn for the
    // first road only.
    gml::room_array_set(gml::kBackgroundIndex, 0, kDriveSecondRoad);
    drive_set_scroll(kDriveSecondRoadSpeed);
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objRestartPromptDrawer);
}

// Starts dialogue 0 after the first delay, plays the cue within it, changes the look when it ends,
// and then runs dialogues 1 to 7.
void drive_dialogues(GMLInstance* self)
{
    const double state = get(self, VariableId::scene_state);
    if (state == kDriveSettled) {
        if (get(self, VariableId::delay) > 0) {
            set(self, VariableId::delay, get(self, VariableId::delay) - 1);
        } else {
            qwv2::player::start_dialogue(self, 0);
            set(self, VariableId::scene_state, kDriveFirstDialogue);
            set(self, VariableId::delay, kDriveSecondDelay);
        }
    }
    // The stage is read again because the block above may have just started dialogue 0.
    // dialogue_running must already be true at that point, or the second look would come in the
    // same step.
    const double now = get(self, VariableId::scene_state);
    if (now >= kDriveFirstDialogue && now < kDriveLastDialogue) {
        const bool talking = qwv2::player::dialogue_running();
        // The cue plays once, when dialogue 0 reaches line index 6. If the dialogue ends before
        // that line, the cue is passed over.
        if (talking && now == kDriveFirstDialogue && drive_line_shown() >= kDriveCueLine &&
            get(self, VariableId::cue_played) == 0) {
            set(self, VariableId::cue_played, 1);
            play_sound(kDriveCueSound);
            drive_stop_music();
            drive_change_track(self, kDriveCueTrack);
        }
        if (!talking) {
            if (get(self, Builtin::sprite_index) == kDriveFirstLook) drive_second_look(self);
            // The delay of 110 is used up before dialogue 1 and not set again, so dialogues 2 to 7
            // follow without a pause.
            if (get(self, VariableId::delay) > 0) {
                set(self, VariableId::delay, get(self, VariableId::delay) - 1);
            } else {
                // Stage 2 starts dialogue 1 and becomes 3, and so on up to stage 8, which starts
                // dialogue 7.
                qwv2::player::start_dialogue(self, now - 1);
                set(self, VariableId::scene_state, now + 1);
            }
        }
    }
    if (get(self, VariableId::scene_state) == kDriveLastDialogue && !qwv2::player::dialogue_running())
        qwv2::progress::request_level_exit(kDriveExitRoom, true, kDriveExitTrack);
}

void drive_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

}  // namespace

void objDriveScenePlayer_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_state, kDriveArriving);
    set(self, VariableId::delay, kDriveFirstDelay);
    set(self, VariableId::home_y, get(self, Builtin::y));
    set(self, VariableId::target_y, get(self, Builtin::y));
    set(self, VariableId::dir, 0);
    set(self, VariableId::overlay_level, 1);
    set(self, VariableId::track_started, 0);
    set(self, VariableId::cue_played, 0);
    set(self, VariableId::arrival_x, get(self, Builtin::y));
    set(self, VariableId::arrival_y, 0);
    set(self, Builtin::hspeed, kDriveSpeed);
    set(self, Builtin::x, kDriveStartX);
    set(self, Builtin::image_speed, kDriveFrameSpeed);
}

void objDriveScenePlayer_Step(GMLInstance* self, GMLInstance*)
{
    drive_speed_streaks();
    // track_started is needed because x stays beyond this line for the rest of the scene and the
    // track would otherwise be started again on each step.
    if (get(self, Builtin::x) >= kDriveFirstTrackX && get(self, VariableId::track_started) == 0) {
        drive_change_track(self, kDriveFirstTrack);
        set(self, VariableId::track_started, 1);
    }
    drive_exhaust(self);
    drive_traffic(self);
    // The approach comes before the dialogues, so a road that settles in this step already begins
    // the first delay in the same step.
    drive_approach(self);
    drive_wander(self);
    drive_dialogues(self);
}

void objDriveScenePlayer_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    const double height = drive_room_height();
    if (gml::room_array_number(gml::kBackgroundIndex, 0) == kDriveFirstRoad) {
        // Blend mode 1 adds colours, so black leaves the picture as it is and the bands fade out
        // toward the middle. Mode 0 afterwards restores normal drawing.
        drive_blend(1);
        // The share swings between 0 and 1 over 360 draws, as dir grows by 1 each time: dir 0
        // gives 1, all grey, and dir 180 gives 0, all yellow.
        const double tint =
            merge_colour(kDriveYellow, kDriveGrey, gml::lengthdir_x(0.5, get(self, VariableId::dir)) + 0.5);
        set(self, VariableId::tint, tint);
        Value zero(0), width(kDriveGlowWidth), band(kDriveGlowBand), bottom(height - kDriveGlowBand), full(height);
        Value glow(tint), black(kDriveBlack), filled(0);
        // The glow colour is on the upper corners here and on the lower corners in the next call,
        // so both bands are brightest at the screen's edge.
        gml::draw_rectangle_colour(zero, zero, width, band, glow, glow, black, black, filled);
        gml::draw_rectangle_colour(zero, bottom, width, full, black, black, glow, glow, filled);
        drive_blend(0);
    }
    set(self, VariableId::dir, get(self, VariableId::dir) + 1);
    const double flash = get(self, VariableId::overlay_level);
    // An added grey from white to black makes the flash: level 1 whites out the picture, 0.5 adds
    // half, and at 0.1 less a draw it is gone after about ten draws.
    if (flash > 0) {
        gml::draw_set_colour(Value(merge_colour(kDriveBlack, kDriveWhite, flash)));
        drive_blend(1);
        Value zero(0), width(drive_room_width()), full(height), filled(0);
        gml::draw_rectangle(zero, zero, width, full, filled);
        drive_blend(0);
        set(self, VariableId::overlay_level, flash - kDriveFlashFade);
    }
}
