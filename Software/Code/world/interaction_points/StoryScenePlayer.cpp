/*
 * Runs a scripted scene as a state machine whose state is the sprite: opening pose, press pose,
 * finale pose. The step picks the work for the current pose, the press starts one run of the press
 * pose, and the animation end stops it and decides from press_count what follows. One timer serves
 * every wait and is counted down inside the step, while image_speed 0 marks a pose at rest. The
 * opening and finale frames are advanced by hand, so only the press pose uses image_speed.
 */
#include "Software/Code/world/interaction_points/StoryScenePlayer.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The create does not set the sprite, so the object has to start with this one for the opening to
// run.
constexpr double kSceneOpeningPose = ToIndex(SpriteId::sprite_3245);
constexpr double kScenePressPose = ToIndex(SpriteId::sprite_3207);
constexpr double kSceneFinalePose = ToIndex(SpriteId::sprite_3206);
constexpr double kSceneFirstWait = 60;
// Used three times: before the first press, after each press, and between the fourth pose's end
// and the finale.
constexpr double kScenePressWait = 100;
constexpr double kScenePoseStep = 0.15;
constexpr double kSceneThrowFrame = 2;
constexpr double kSceneOpeningLastFrame = 5;
constexpr double kSceneFinaleLastFrame = 6;
constexpr double kScenePresses = 4;
constexpr double kSceneSecondDialoguePress = 2;
constexpr double kSceneShakeStep = 0.025;
constexpr double kSceneShakeTop = 8;
// At the top shake of 8 the music is down to 1 - 8 * 0.08 = 0.36 of its level.
constexpr double kSceneMusicPerShake = 0.08;
constexpr double kSceneMarkerBob = 4;
constexpr double kSceneMarkerStep = 4;
constexpr double kSceneNextCharacterX = 352;
constexpr double kSceneNextCharacterY = 372;
constexpr double kSceneNextCharacterVariant = 5;
constexpr double kScenePlayerTileDepth = 3;

double scene_var(GMLInstance* self, VariableId v) { return get(self, v); }
double scene_var(GMLInstance* self, Builtin v) { return get(self, v); }

void scene_play(SoundId sound)
{
    Value index(ToIndex(sound)), ignored;
    gml::sound_play(ignored.out(), index);
}

void scene_stop(SoundId sound)
{
    Value index(ToIndex(sound)), ignored;
    gml::sound_stop(ignored.out(), index);
}

void scene_music_level(GMLInstance* self, double fraction)
{
    Value level(fraction), ignored;
    set_music_volume_relative(ignored.out(), self, self, level.get());
}

void scene_flash()
{
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) set(controller, VariableId::flash, 1.0);
}

void scene_follow(GMLInstance* self, GMLInstance* other, double x, double y)
{
    Value px(x), py(y), ignored;
    camera_follow_point(ignored.out(), self, other, px.get(), py.get());
}

// The countdown; true while it was still running.
bool scene_waiting(GMLInstance* self)
{
    // Stops at exactly 0 and stays there, which scene_ready_for_press relies on.
    const double timer = scene_var(self, VariableId::timer);
    if (timer <= 0) return false;
    set(self, VariableId::timer, timer - 1);
    return true;
}

// The item tossed up from the scene player's hand.
void scene_throw_item(GMLInstance* self)
{
    const double made =
        create(scene_var(self, Builtin::x) - 8, scene_var(self, Builtin::y) - 16, ObjectId::objDroppedSceneItem);
    set(self, VariableId::spawned, made);
    if (GMLInstance* item = instance_of(made)) {
        set(item, Builtin::direction, 88 + gml::random_real(4));
        set(item, Builtin::speed, 4.0);
    }
    scene_play(SoundId::sound_11);
}

// Each call does one step's work and returns: the wait, the start of the dialogue, then one frame
// advance at a time.
void scene_opening(GMLInstance* self, GMLInstance* other)
{
    if (scene_waiting(self)) return;
    // used keeps dialogue 0 from starting again once it has ended.
    if (scene_var(self, VariableId::used) == 0) {
        qwv2::interaction::start_dialogue(self, other, 0);
        set(self, VariableId::used, 1.0);
        return;
    }
    if (qwv2::interaction::dialogue_running()) return;
    const double frame = scene_var(self, Builtin::image_index);
    if (frame < kSceneOpeningLastFrame) {
        const double next = frame + kScenePoseStep;
        set(self, Builtin::image_index, next);
        // True only on the step that crosses frame 2, so one item is thrown: 1.95 to 2.10 passes,
        // while 2.10 to 2.25 does not.
        if (next >= kSceneThrowFrame && next - kScenePoseStep < kSceneThrowFrame) scene_throw_item(self);
        return;
    }
    set(self, Builtin::sprite_index, kScenePressPose);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::timer, kScenePressWait);
}

// The finale pose to frame 6, then the hand-over; true once the scene
// player is gone.
bool scene_finale(GMLInstance* self)
{
    // The wait has to be tested first. This also runs during the press pose, and its countdown is
    // what brings the timer to 0 between presses; with the sprite tested first, the next press
    // would never be accepted.
    if (scene_waiting(self) || scene_var(self, Builtin::sprite_index) != kSceneFinalePose) return false;
    const double frame = scene_var(self, Builtin::image_index);
    if (frame < kSceneFinaleLastFrame) {
        set(self, Builtin::image_index, frame + kScenePoseStep);
        return false;
    }
    scene_play(SoundId::sound_132);
    scene_flash();
    // Set before the character is created, so its create event already finds the new variant.
    set_global(GlobalSlot::character_variant, kSceneNextCharacterVariant);
    create(kSceneNextCharacterX, kSceneNextCharacterY, ObjectId::objPlayableCharacter1347);
    // Opens the flash seat: state 1 shows its marker and lets its press through, and that press
    // looks for the character created just above.
    if (GMLInstance* seat = first_instance(ObjectId::objFlashSeat)) set(seat, VariableId::state, 1.0);
    gml::instance_destroy(self);
    return true;
}

// Before the fourth press the view's centre is kept; during the fourth
// press's pose the shake rises, the music falls and the view is held.
void scene_build_up(GMLInstance* self, GMLInstance* other)
{
    // The centre is stored anew on each step until the count reaches 4, so the hold uses the last
    // view before the fourth press. A view at x 100 and 400 wide gives 300.
    if (scene_var(self, VariableId::press_count) != kScenePresses) {
        set(self, VariableId::point_x,
            gml::room_array_number(gml::kViewXView, 0) + gml::room_array_number(gml::kViewWView, 0) / 2);
        set(self, VariableId::point_y,
            gml::room_array_number(gml::kViewYView, 0) + gml::room_array_number(gml::kViewHView, 0) / 2);
        return;
    }
    double shake = scene_var(self, VariableId::shake_level);
    // The shake leaves 0 in this same step, so the sound is started once.
    if (shake == 0) scene_play(SoundId::sound_130);
    // Reaching 8 by 0.025 a step takes 320 steps; if the pose ends sooner, the rise ends with it.
    if (shake < kSceneShakeTop) {
        shake += kSceneShakeStep;
        set(self, VariableId::shake_level, shake);
    }
    scene_music_level(self, 1 - shake * kSceneMusicPerShake);
    set_global(GlobalSlot::screen_shake, shake);
    Value px(scene_var(self, VariableId::point_x)), py(scene_var(self, VariableId::point_y)), ignored;
    camera_centre_on_point(ignored.out(), self, other, px.get(), py.get());
}

// Shared by the draw and the press, so the markers show under the same conditions in which a press
// counts.
bool scene_ready_for_press(GMLInstance* self)
{
    return scene_var(self, VariableId::timer) == 0 && scene_var(self, Builtin::image_speed) == 0 &&
           !qwv2::interaction::dialogue_running();
}

}  // namespace

void story_scene_player_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::timer, kSceneFirstWait);
    set(self, VariableId::press_count, 0.0);
    Value depth(kScenePlayerTileDepth), ignored;
    gml::tile_layer_show(ignored.out(), depth);
    set(self, VariableId::used, 0.0);
    set(self, VariableId::shake_level, 0.0);
}

// Moves the scene on first, then the camera, which follows the focus object during dialogue and
// the scene player otherwise.
void story_scene_player_step(GMLInstance* self, GMLInstance* other)
{
    if (scene_var(self, Builtin::sprite_index) == kSceneOpeningPose) scene_opening(self, other);
    else if (scene_finale(self)) return;
    if (qwv2::interaction::dialogue_running()) {
        if (GMLInstance* focus = first_instance(ObjectId::objCameraFocus))
            scene_follow(self, other, get(focus, Builtin::x), get(focus, Builtin::y));
    } else {
        scene_follow(self, other, scene_var(self, Builtin::x), scene_var(self, Builtin::y));
    }
    // Kept after the follow, so that in the fourth pose the centring on the stored point is the
    // last camera call of the step.
    if (scene_var(self, Builtin::sprite_index) == kScenePressPose) scene_build_up(self, other);
}

void story_scene_player_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::interaction::draw_shadow_and_body(self);
    if (scene_var(self, VariableId::press_count) >= kScenePresses || !scene_ready_for_press(self)) return;
    with_object(ObjectId::objPressSpot, [](GMLInstance* spot) {
        const double dir = get(spot, VariableId::dir);
        // The horizontal part of the angle is used as a vertical offset of up to 4 pixels; at 4
        // degrees a draw, one full bob takes 90 draws.
        draw_marker_sprite(3, get(spot, Builtin::x), get(spot, Builtin::y) + gml::lengthdir_x(kSceneMarkerBob, dir), 0);
        set(spot, VariableId::dir, dir + kSceneMarkerStep);
    });
}

// Setting the timer and image_speed together closes scene_ready_for_press at once, so a quick
// second press is not counted.
void story_scene_player_press(GMLInstance* self, GMLInstance*)
{
    if (scene_var(self, Builtin::sprite_index) != kScenePressPose || !scene_ready_for_press(self)) return;
    set(self, VariableId::timer, kScenePressWait);
    set(self, Builtin::image_speed, kScenePoseStep);
    set(self, VariableId::press_count, scene_var(self, VariableId::press_count) + 1);
}

void story_scene_player_animation_end(GMLInstance* self, GMLInstance* other)
{
    // Must be tested before the sprite changes below: it limits the pose to one run per press and
    // leaves the finale pose with speed 0, to be stepped by hand.
    if (scene_var(self, Builtin::sprite_index) == kScenePressPose) set(self, Builtin::image_speed, 0.0);
    const double presses = scene_var(self, VariableId::press_count);
    if (presses == kSceneSecondDialoguePress) qwv2::interaction::start_dialogue(self, other, 1);
    if (presses != kScenePresses) return;
    scene_play(SoundId::sound_129);
    scene_stop(SoundId::sound_130);
    // Brings the music back to its full relative level after the build-up lowered it.
    scene_music_level(self, 1);
    scene_flash();
    create(0, 0, ObjectId::objRestartController);
    set(self, Builtin::sprite_index, kSceneFinalePose);
    if (GMLInstance* spot = first_instance(ObjectId::objPressSpot)) set(spot, Builtin::image_index, 1.0);
    if (GMLInstance* prop = first_instance(ObjectId::objFinaleProp)) set(prop, Builtin::image_index, 1.0);
    // Destroys every door pusher, whereas the spot and the prop above are changed on the first
    // instance alone.
    with_object(ObjectId::objDoorPusher, [](GMLInstance* pusher) { gml::instance_destroy(pusher); });
    set(self, VariableId::timer, kScenePressWait);
}
