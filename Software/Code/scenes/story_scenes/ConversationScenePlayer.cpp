/*
 * Runs a two-part conversation from its static opening to the exit request. Create blocks while it
 * draws the static, then Step goes through three phases: the camera scroll while wait_steps is 1,
 * the first run of dialogues, and the second run with its pause, scene turn and exit. trigger_mode
 * holds the number of the next dialogue and so also chooses between the two runs. In the first run
 * the dialogue controller's portrait decides who animates and where the camera goes.
 */
#include "Software/Code/scenes/story_scenes/ConversationScenePlayer.h"

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/kit/draw/StaticOverlay.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/LevelCountersReset.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/SceneHold.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneRoomPlayer.h"
#include "Software/Code/scenes/story_scenes/SpeakerCamera.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::dialogue_running;

constexpr int kConversationNoiseFrames = 45;
constexpr double kConversationNoiseWidth = 480.0;
constexpr double kConversationNoiseHeight = 256.0;
// 1000 / 60 in whole milliseconds.
constexpr int kConversationNoiseMs = 1000 / 60;
constexpr double kConversationFootMargin = 8.0;
constexpr double kConversationTileLayer = 999.0;
constexpr double kConversationPause = 200.0;
constexpr double kConversationSpeakerRise = 80.0;
constexpr double kConversationTurnRise = 60.0;
constexpr double kConversationPanShare = 2.5;
constexpr double kConversationTalkSpeed = 0.15;
// First number of the second run: the first run starts dialogue 13 when trigger_mode is 13 and
// leaves it at 14.
constexpr double kConversationFirstRun = 14.0;
// One past the last dialogue played: 24 starts while trigger_mode is 24, which then becomes 25 and
// opens the way to the exit.
constexpr double kConversationLastDialogue = 25.0;
constexpr double kConversationTurnFrame = 11.0;
constexpr double kConversationTurnStep = 0.1;
constexpr double kConversationWandererFloor = 224.0;
constexpr double kConversationExitNoise = 60.0;
constexpr double kConversationExitFadeHold = 8.0;
constexpr double kConversationFullLight = 180.0;

double conversation_state(GMLInstance* self) { return get(self, VariableId::trigger_mode); }

void conversation_music_stop(GMLInstance* self)
{
    Value ignored;
    stop_all_music(ignored.out(), self, self);
}

// Addresses the tiles by their depth, 999. Create shows them and the scene turn hides them.
void conversation_tile_layer(bool show)
{
    Value depth(kConversationTileLayer), ignored;
    if (show) gml::tile_layer_show(ignored.out(), depth);
    else gml::tile_layer_hide(ignored.out(), depth);
}

template <class Each>
void conversation_each(ObjectId object, Each each)
{
    with_object(object, each);
}

void conversation_stop_animation(ObjectId object)
{
    conversation_each(object, [](GMLInstance* i) { set(i, Builtin::image_speed, 0.0); });
}

// A pan toward a speaker: the camera's corner to (its x - camera_width /
// 2.5, its y - rise).
void conversation_pan_to(GMLInstance* panner, GMLInstance* speaker, double rise)
{
    // Without a speaker the camera is left where it is.
    if (speaker == nullptr) return;
    // Dividing by 2.5 puts the speaker left of the centre. With x 300 and a camera 400 wide the
    // corner goes to 300 - 160 = 140, so the speaker stands 160 pixels into the view.
    qwv2::story::scene_camera_pan(
        panner, get(speaker, Builtin::x) - global_number(GlobalSlot::camera_width) / kConversationPanShare,
        get(speaker, Builtin::y) - rise);
}

// Raises the camera 1 pixel a step until its top is no lower than 80 pixels above the other
// speaker. Clearing wait_steps then lets Step go on to the dialogues; if that speaker does not
// exist, the opening ends at once.
void conversation_opening_scroll(GMLInstance* self)
{
    GMLInstance* other = first_instance(ObjectId::objSceneSpriteShuffleProp);
    const double top = global_number(GlobalSlot::camera_top);
    if (other != nullptr && top > get(other, Builtin::y) - kConversationSpeakerRise)
        set_global(GlobalSlot::camera_top, top - 1.0);
    else set(self, VariableId::wait_steps, 0.0);
}

// Runs on each step while trigger_mode is below 14. It starts the next dialogue as soon as none is
// running, stills both speakers, then sets the one whose portrait is showing moving again.
void conversation_first_run(GMLInstance* self)
{
    // The direction is written again on each step, so the wanderers keep heading down until they
    // pass y 224 and are removed. The scene turn later waits until none is left.
    conversation_each(ObjectId::objBouncingWanderer, [](GMLInstance* wanderer) {
        set(wanderer, Builtin::direction, 270.0);
        if (get(wanderer, Builtin::y) > kConversationWandererFloor) gml::instance_destroy(wanderer);
    });
    if (!dialogue_running()) {
        qwv2::player::start_dialogue(self, conversation_state(self));
        set(self, VariableId::trigger_mode, conversation_state(self) + 1.0);
    }
    conversation_each(ObjectId::object_312, [](GMLInstance* prop) {
        if (qwv2::story::chance_in(60.0)) set(prop, Builtin::image_speed, 0.0);
    });
    // Both sides are stopped before the portrait is read, so whoever spoke last does not go on
    // talking when the portrait changes.
    GMLInstance* other = first_instance(ObjectId::objSceneSpriteShuffleProp);
    if (other != nullptr) set(other, Builtin::image_speed, 0.0);
    // Sprite 529 must play to its end, because the animation end event is what places object_323
    // and moves on to sprite 531. Stopping it here would hold the character in that sprite.
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_529)) set(self, Builtin::image_speed, 0.0);
    conversation_stop_animation(ObjectId::object_323);
    const std::optional<double> portrait = qwv2::story::speaker_key(qwv2::story::SpeakerKey::ControllerPortrait);
    // With no portrait to read, everyone stays still and the camera is not moved.
    if (!portrait) return;
    // These three portraits belong to the other speaker and the two below to the player character.
    // Any other portrait leaves both still.
    if (*portrait == ToIndex(SpriteId::sprite_499) || *portrait == ToIndex(SpriteId::sprite_501) ||
        *portrait == ToIndex(SpriteId::sprite_527)) {
        conversation_pan_to(self, other, kConversationSpeakerRise);
        if (other != nullptr) set(other, Builtin::image_speed, kConversationTalkSpeed);
    }
    if (*portrait == ToIndex(SpriteId::sprite_500) || *portrait == ToIndex(SpriteId::sprite_524)) {
        conversation_pan_to(self, first_instance(ObjectId::objConversationScenePlayer), kConversationSpeakerRise);
        set(self, Builtin::image_speed, kConversationTalkSpeed);
        // object_323, which the animation end event places on the player character, moves and
        // stops along with it.
        conversation_each(ObjectId::object_323,
                          [](GMLInstance* i) { set(i, Builtin::image_speed, kConversationTalkSpeed); });
    }
}

void conversation_set_sprite_all(ObjectId object, SpriteId sprite)
{
    conversation_each(object, [sprite](GMLInstance* i) { set(i, Builtin::sprite_index, ToIndex(sprite)); });
}
void conversation_destroy_all(ObjectId object)
{
    conversation_each(object, [](GMLInstance* i) { gml::instance_destroy(i); });
}

// The scene turn, with the object-315 instance as the acting instance.
void conversation_turn(GMLInstance* turner)
{
    // This new wanderer also marks the turn as done: the caller makes the turn only while no
    // objBouncingWanderer exists. Without it the whole change would run again on the next step.
    create(get(turner, Builtin::x), get(turner, Builtin::y) - 12.0, ObjectId::objBouncingWanderer);
    if (GMLInstance* screen = first_instance(ObjectId::objLightingOverlay)) {
        set(screen, VariableId::screen_flash, 1.0);
        set(screen, VariableId::surface_flag, 1.0);
    }
    conversation_tile_layer(false);
    play_sound(ToIndex(SoundId::sound_28));
    qwv2::story::stop_sound(SoundId::sound_30);
    // The old music is stopped before the new track is asked for.
    conversation_music_stop(turner);
    qwv2::story::change_track(turner, "\\Feathers.mp3");
    conversation_each(ObjectId::object_322, [](GMLInstance* i) { set(i, Builtin::visible, 1.0); });
    // The second run holds the player character's image_speed at 0, so sprite 517 does not play to
    // an end, where the animation end event could swap it for another.
    conversation_set_sprite_all(ObjectId::objConversationScenePlayer, SpriteId::sprite_517);
    conversation_set_sprite_all(ObjectId::object_314, SpriteId::sprite_520);
    conversation_set_sprite_all(ObjectId::objSceneSpriteShuffleProp, SpriteId::sprite_519);
    conversation_set_sprite_all(ObjectId::object_318, SpriteId::sprite_518);
    conversation_set_sprite_all(ObjectId::object_317, SpriteId::sprite_515);
    conversation_destroy_all(ObjectId::object_312);
    conversation_destroy_all(ObjectId::object_319);
    conversation_set_sprite_all(ObjectId::object_316, SpriteId::sprite_523);
    conversation_set_sprite_all(ObjectId::object_311, SpriteId::sprite_522);
    conversation_destroy_all(ObjectId::object_323);
}

// Called once, guarded by arrival_state, which it sets to 1. The controller gets the fade, the
// target room and the track; the next scene goes into the scene_room global whether or not a
// controller exists.
void conversation_exit(GMLInstance* self)
{
    play_sound(ToIndex(SoundId::sound_31));
    GMLInstance* controller = qwv2::progress::level_controller();
    if (controller != nullptr) {
        set(controller, VariableId::fade_mode, 1.0);
        set(controller, VariableId::keep_temp_save, 1.0);
        set(controller, VariableId::static_time, kConversationExitNoise);
        set(controller, VariableId::music_fade_on_exit, 1.0);
        set(controller, VariableId::target_room, ToIndex(RoomId::room_80));
    }
    Value sceneRoom, track;
    // The value from room_scene_title is stored in scene_room, so it serves here as the next scene
    // to play.
    room_scene_title(sceneRoom.out(), self, self);
    gml::value_set(global(GlobalSlot::scene_room), sceneRoom.get());
    room_music_file(track.out(), self, self);
    if (controller != nullptr) gml::value_set(slot(controller, VariableId::room_change_track), track.get());
    conversation_music_stop(self);
    set(self, VariableId::arrival_state, 1.0);
}

// Step calls this only when no dialogue is running, so the pause, the turner's animation and its
// camera pan all happen in the gaps between dialogues.
void conversation_second_run(GMLInstance* self)
{
    // The timer starts at 200 and is not filled again, so the pause falls between dialogues 13 and
    // 14. The later ones follow each other with no such wait.
    const double wait = get(self, VariableId::conversation_wait_timer);
    if (wait > 0.0) {
        set(self, VariableId::conversation_wait_timer, wait - 1.0);
    } else if (conversation_state(self) < kConversationLastDialogue) {
        qwv2::player::start_dialogue(self, conversation_state(self));
        set(self, VariableId::trigger_mode, conversation_state(self) + 1.0);
    } else if (get(self, VariableId::arrival_state) == 0.0) {
        conversation_exit(self);
    } else if (GMLInstance* controller = qwv2::progress::level_controller()) {
        // After the exit has been asked for, the controller's fade_level is raised by 8 on each
        // further step.
        qwv2::story::add_to(controller, VariableId::fade_level, kConversationExitFadeHold);
    }
    set(self, Builtin::image_speed, 0.0);
    GMLInstance* speaker = first_instance(ObjectId::objConversationScenePlayer);
    conversation_each(ObjectId::objLightSourceProp, [speaker](GMLInstance* turner) {
        const double frame = get(turner, Builtin::image_index);
        // At 0.1 a step, going from frame 0 to frame 11 takes about 110 steps, which fits inside
        // the 200-step pause, so the scene has turned before dialogue 14 if no wanderer is left
        // over.
        if (frame < kConversationTurnFrame) set(turner, Builtin::image_index, frame + kConversationTurnStep);
        else if (!exists(ObjectId::objBouncingWanderer)) conversation_turn(turner);
        // The pan is made with the turner as the acting instance but aims at the player character,
        // 60 pixels below the top of the view.
        conversation_pan_to(turner, speaker, kConversationTurnRise);
        conversation_stop_animation(ObjectId::object_323);
    });
}

}  // namespace

void objConversationScenePlayer_Create(GMLInstance* self, GMLInstance*)
{
    play_sound(ToIndex(SoundId::sound_31));
    Value ignored;
    level_counters_reset(ignored.out(), self, self);
    set(self, VariableId::static_time, kConversationNoiseFrames);
    qwv2::story::stop_sound(SoundId::sndSceneCue);
    qwv2::story::scene_hold_begin();
    // The whole loop runs inside the create event, so the game does not step or draw by itself
    // meanwhile. Each pass must therefore set the projection, draw the static, present the picture
    // and sleep. 45 passes of 16 ms make at least 720 ms.
    for (int frame = 0; frame < kConversationNoiseFrames; ++frame) {
        Value zero(0.0), width(kConversationNoiseWidth), height(kConversationNoiseHeight);
        gml::d3d_set_projection_ortho(zero, zero, width, height, zero);
        static_overlay_draw(ignored.out(), self, self);
        qwv2::story::scene_hold_present();
        qwv2::story::scene_hold_sleep(kConversationNoiseMs);
    }
    qwv2::story::stop_sound(SoundId::sound_31);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::trigger_mode, 0.0);
    // Centres the view: a room 640 wide with a camera 400 wide gives 320 - 200 = 120.
    set_global(GlobalSlot::camera_left,
               gml::value_number(&gml::room_width_global()) / 2.0 - global_number(GlobalSlot::camera_width) / 2.0);
    // Leaves 8 pixels of the room below the view. With a room 600 high and a camera 240 high the
    // top is 352, and the view ends at 592.
    set_global(GlobalSlot::camera_top, gml::value_number(&gml::room_height_global()) -
                                           global_number(GlobalSlot::camera_height) - kConversationFootMargin);
    set(self, VariableId::wait_steps, 1.0);
    conversation_tile_layer(true);
    qwv2::story::change_track(self, "\\StudioHills.mp3");
    set(self, VariableId::conversation_wait_timer, kConversationPause);
    // The light is set one step later by alarm 0, which does nothing if there is no level
    // controller.
    qwv2::props::set_alarm(self, 0, 1);
    set(self, VariableId::arrival_state, 0.0);
}

void objConversationScenePlayer_Alarm0(GMLInstance*, GMLInstance*)
{
    if (GMLInstance* controller = qwv2::progress::level_controller())
        set(controller, VariableId::fade_level, kConversationFullLight);
}

void objConversationScenePlayer_Step(GMLInstance* self, GMLInstance*)
{
    // While the opening scroll runs, no dialogue can start.
    if (get(self, VariableId::wait_steps) == 1.0) {
        conversation_opening_scroll(self);
        return;
    }
    if (conversation_state(self) < kConversationFirstRun) {
        conversation_first_run(self);
        return;
    }
    // Dialogue 13 starts with trigger_mode already moved to 14, so it plays under this line, and
    // Step leaves the scene alone until it ends.
    if (!dialogue_running()) conversation_second_run(self);
}

void objConversationScenePlayer_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    const double sprite = get(self, Builtin::sprite_index);
    // The run of sprite 529 leads once to sprite 531, with object_323 set at an offset of (3, 10)
    // and turned 15 degrees.
    if (sprite == ToIndex(SpriteId::sprite_529)) {
        const double made = create(get(self, Builtin::x) + 3.0, get(self, Builtin::y) + 10.0, ObjectId::object_323);
        set(self, VariableId::spawned, made);
        set_image_angle(made, 15.0);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_531));
        return;
    }
    // Sprite 531 is kept from here on; the random choice below would replace it.
    if (sprite == ToIndex(SpriteId::sprite_531)) return;
    if (qwv2::story::chance_in(3.0)) {
        Value a(ToIndex(SpriteId::sprite_496)), b(ToIndex(SpriteId::sprite_497)), c(ToIndex(SpriteId::sprite_498));
        Value chosen;
        // The draw may return the sprite already in use, so a successful chance does not have to
        // show a change.
        gml::choose_3(chosen.out(), a, b, c);
        set(self, Builtin::sprite_index, chosen.Number());
    }
}
