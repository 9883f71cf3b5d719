/*
 * Handles two scene items. The stage item is simple: its press removes it and moves the staged
 * talk point on. The dialogue pickup is a sequence that its press starts and its step carries
 * through: pick-up pose, a wait for the first dialogue, the second dialogue, then release of the
 * player and the item's own end. The item must stay alive until then, because its state holds the
 * place in the sequence.
 */
#include "Software/Code/world/interaction_points/SceneItemPickups.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;

constexpr int32_t kSceneItemSound = ToIndex(SoundId::sndFinalCue);
constexpr double kPickUpPose = ToIndex(SpriteId::sprFinalUseAnim);
constexpr double kAfterPose = ToIndex(SpriteId::sprFinalAfterUse);
constexpr double kPickUpFrameStep = 0.15;
constexpr double kSceneItemBobStep = 4;
constexpr double kVanishFrame = 4;
constexpr double kStagedTalkStage = 2;

// The sequence of the dialogue pickup.
constexpr double kWaiting = 0;
// The later stages count upward from here, and the press refuses a state above kWaiting, so the
// sequence cannot be started twice.
constexpr double kPickingUp = 1;
constexpr double kFirstDialogue = 2;
constexpr double kSecondDialogue = 3;

}  // namespace

void stage_item_pickup_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::dir, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360));
}

void stage_item_pickup_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_own_sprite(self);
    if (!player_exists()) return;
    qwv2::draw::draw_swinging_marker(self, {.frame = 2,
                                            .x = get(self, Builtin::x) + 16,
                                            .y = get(self, Builtin::y),
                                            .amplitude = 2,
                                            .swing = qwv2::draw::Swing::Across,
                                            .step = kSceneItemBobStep});
}

void stage_item_pickup_press(GMLInstance* self, GMLInstance*)
{
    if (!qwv2::characters::player_meets(self, MaskTest{7, 7, 0, 0})) return;
    gml::instance_destroy(self);
    // Without a staged talk point in the room the item is still taken and the sound still plays.
    if (GMLInstance* staged = first_instance(ObjectId::objStagedTalkPoint))
        set(staged, VariableId::state, kStagedTalkStage);
    play_sound(kSceneItemSound);
}

void dialogue_pickup_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    // While the player is near, the shift is 1 plus a swing of -1 to 1, so the body moves between
    // its resting place (dir 90) and 2 pixels below it (dir 270).
    const bool near = qwv2::characters::player_meets(self, MaskTest{3, 3, 0, 0});
    if (near) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kPickUpFrameStep);
        set(self, VariableId::shift_y, gml::lengthdir_y(1, get(self, VariableId::dir)) + 1);
    } else {
        set(self, VariableId::shift_y, 0.0);
    }
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.y += get(self, VariableId::shift_y);
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::dir, get(self, VariableId::dir) + kSceneItemBobStep);
}

void dialogue_pickup_press(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::state) > kWaiting) return;
    if (!qwv2::characters::player_meets(self, MaskTest{5, 5, 0, 0})) return;
    // The first dialogue starts together with the pose, so the two run side by side and the step
    // later waits for both to end.
    qwv2::interaction::start_dialogue(self, other, 0);
    if (GMLInstance* player = qwv2::characters::first_player()) {
        set(player, VariableId::in_control, 0.0);
        set(player, VariableId::dir,
            gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                                 get(self, Builtin::y)));
        set(player, VariableId::face_cursor, 0.0);
        set(player, Builtin::sprite_index, kPickUpPose);
        set(player, VariableId::legs_frame, 0.0);
        set(player, Builtin::image_index, 0.0);
    }
    set(self, VariableId::state, kPickingUp);
}

void dialogue_pickup_step(GMLInstance* self, GMLInstance* other)
{
    // The sequence reads and steers the player; without one it waits.
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    if (get(self, VariableId::state) == kPickingUp) {
        const double frame = get(player, Builtin::image_index);
        // The frame is moved by hand up to the pose's last one, and the sequence goes on from the
        // step after that is reached.
        if (frame < qwv2::props::sprite_frames(get(player, Builtin::sprite_index)) - 1)
            set(player, Builtin::image_index, frame + kPickUpFrameStep);
        else set(self, VariableId::state, kFirstDialogue);
        // Reads the frame again after the advance. In steps of 0.15 it first passes 4 on the 27th
        // step, at 4.05, so the pose needs at least five frames for the item to vanish. The item
        // is only hidden, since its step still has the dialogues to run, and the visible test
        // keeps the sound to one play.
        if (get(player, Builtin::image_index) > kVanishFrame && get(self, Builtin::visible) == 1.0) {
            set(self, Builtin::visible, 0.0);
            play_sound(kSceneItemSound);
        }
    }
    // These are separate tests, not an else chain, so a dialogue that ended during the pose lets
    // the second one start in the same step the pose ends.
    if (get(self, VariableId::state) == kFirstDialogue && !qwv2::interaction::dialogue_running()) {
        qwv2::interaction::start_dialogue(self, other, 1);
        set(self, VariableId::state, kSecondDialogue);
    }
    // Can be reached in the same step that started the second dialogue, so the sequence relies on
    // dialogue_running() being true as soon as start_dialogue returns.
    if (get(self, VariableId::state) == kSecondDialogue && !qwv2::interaction::dialogue_running()) {
        set(player, VariableId::in_control, 1.0);
        set(player, VariableId::face_cursor, 1.0);
        set(player, Builtin::sprite_index, kAfterPose);
        gml::instance_destroy(self);
    }
}
