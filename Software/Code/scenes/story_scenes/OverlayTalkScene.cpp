/*
 * Drives the scene from one number, trigger_mode, which also picks the next dialogue. After the
 * walk-in, a step that finds no dialogue running starts one and counts the state up, so state 3
 * means dialogue 2 has been started. State 6 belongs to the reveal and has no dialogue of its own,
 * which is why the later states start the dialogue one below their number. State 10 asks for the
 * level exit.
 */
#include "Software/Code/scenes/story_scenes/OverlayTalkScene.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SpeakerCamera.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::dialogue_running;

constexpr double kOverlayWalkInEnd = 224.0;
constexpr double kOverlayGrey = 8421504.0;
constexpr double kOverlayFadeStep = 0.05;
constexpr double kOverlayRevealFrames = 17.0;
constexpr double kOverlayRevealStep = 0.2;
constexpr double kOverlayTalkStep = 0.1;
constexpr double kOverlayFadeHold = 12.5;

// The speaker key is the dialogue controller's sprite: the actor, this
// controller (which also animates) and the player.
constexpr qwv2::story::SpeakerRow kOverlaySpeakers[] = {
    {SpriteId::sprite_525, ObjectId::objSceneAnimatedProp1565},
};
constexpr qwv2::story::SpeakerRow kOverlayPlayerSpeaker[] = {
    {SpriteId::sprite_2082, ObjectId::objPlayerParent},
};

double overlay_state(GMLInstance* self) { return get(self, VariableId::trigger_mode); }
void overlay_set_state(GMLInstance* self, double state) { set(self, VariableId::trigger_mode, state); }

void overlay_speaker_camera(GMLInstance* self)
{
    const std::optional<double> key = qwv2::story::speaker_key(qwv2::story::SpeakerKey::DialogueSprite);
    if (!key) return;
    qwv2::story::follow_speaker(self, *key, kOverlaySpeakers);
    // Sprite 2808 is this controller's own key and stands in neither speaker table, because here
    // the frame has to move along with the camera. Any other speaker puts the frame back to 0.
    if (*key == ToIndex(SpriteId::sprite_2808)) {
        qwv2::player::camera_follow(self, get(self, Builtin::x), get(self, Builtin::y));
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kOverlayTalkStep);
    } else {
        set(self, Builtin::image_index, 0.0);
    }
    qwv2::story::follow_speaker(self, *key, kOverlayPlayerSpeaker);
}

void overlay_reveal(GMLInstance* self)
{
    // Called in each step of state 6 with no dialogue running: the actor's frame climbs by 0.2 and
    // the function returns, about 85 steps from frame 0 to 17. Without an actor the staging
    // follows at once.
    GMLInstance* actor = first_instance(ObjectId::objSceneAnimatedProp1565);
    if (actor != nullptr && get(actor, Builtin::image_index) < kOverlayRevealFrames) {
        set(actor, Builtin::image_index, get(actor, Builtin::image_index) + kOverlayRevealStep);
        return;
    }
    create(0.0, 0.0, ObjectId::objDarknessOverlay);
    play_sound(ToIndex(SoundId::sound_28));
    qwv2::story::change_track(self, "\\Feathers.mp3");
    with_object(ObjectId::objSceneShadeGradient, [](GMLInstance* overlay) { gml::instance_destroy(overlay); });
    // Leaving state 6 keeps the staging from happening twice. The caller tests the states above 6
    // next, so dialogue 6 can start in this same step.
    overlay_set_state(self, 7);
}

}  // namespace

void objOverlayTalkScene_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    overlay_set_state(self, 0);
    set(self, VariableId::fade, 0.0);
}

void objOverlayTalkScene_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = qwv2::story::scene_player();
    // The return keeps the fade and dialogue 0 waiting until the player reaches x 224. With no
    // player the walk is skipped and the dialogues begin.
    if (overlay_state(self) == 0.0 && player != nullptr && get(player, Builtin::x) < kOverlayWalkInEnd) {
        qwv2::story::freeze_player_facing(0.0);
        qwv2::story::move_player(player, 1.0, 0.0);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
        qwv2::story::add_to(player, VariableId::step_cycle, 0.2);
        qwv2::player::camera_follow(self, get(self, Builtin::x) - 32.0, get(self, Builtin::y));
        return;
    }
    if (overlay_state(self) < 6.0) {
        // The colour uses fade before it grows, so the first step here gives pure white. At 0.05 a
        // step grey is reached after about 20 steps; at 0.5 each colour channel is about 191,
        // midway between 255 and 128.
        const double fade = get(self, VariableId::fade);
        if (GMLInstance* overlay = first_instance(ObjectId::objSceneShadeGradient))
            set(overlay, VariableId::flash_level, merge_colour(gml::script::kWhite, kOverlayGrey, fade));
        if (fade < 1.0) set(self, VariableId::fade, fade + kOverlayFadeStep);
        if (!dialogue_running()) {
            qwv2::player::start_dialogue(self, overlay_state(self));
            overlay_set_state(self, overlay_state(self) + 1.0);
        }
    }
    if (overlay_state(self) == 6.0 && !dialogue_running()) overlay_reveal(self);
    if (overlay_state(self) > 6.0 && overlay_state(self) < 10.0 && !dialogue_running()) {
        qwv2::player::start_dialogue(self, overlay_state(self) - 1.0);
        overlay_set_state(self, overlay_state(self) + 1.0);
    }
    // State 10 is set as dialogue 8 starts, so the exit waits for that last dialogue to close.
    if (overlay_state(self) == 10.0 && !dialogue_running()) {
        qwv2::progress::request_level_exit(ToIndex(RoomId::room_67), true, "\\Ashfall.mp3");
        set_global(GlobalSlot::act_next_room, ToIndex(RoomId::room_233));
        if (GMLInstance* controller = qwv2::progress::level_controller())
            qwv2::story::add_to(controller, VariableId::fade_level, kOverlayFadeHold);
    }
    if (dialogue_running()) overlay_speaker_camera(self);
}
