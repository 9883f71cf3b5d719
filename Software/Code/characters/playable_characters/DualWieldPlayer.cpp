/*
 * Drives a character through two pieces of state: its sprite, which tells the pose, and its style,
 * which decides what the input handlers, the contact sweep and the overlay do. Creation picks the
 * style, and each step runs the scripted scenes, the guns and then either the roll or the shared
 * step frame, but not both. The roll itself is the shared one, started by the space handler and
 * moved on by the step handler, which also counts its cooldown down. The chosen style is shared
 * with later creations through the global chosen_style.
 */
#include "Software/Code/characters/playable_characters/DualWieldPlayer.h"

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/kit/draw/FrameOverlays.h"
#include "Software/Code/characters/player_behaviour/SpaceAction.h"
#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/playable_characters/DodgeRoll.h"
#include "Software/Code/characters/playable_characters/PlayerSleeper.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"
#include "Software/Code/characters/playable_characters/TwinGuns.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/kit/draw/FrameOverlayOffsets.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::SweepGoesOn;

constexpr double kDualUnarmed = ToIndex(SpriteId::sprPreviewHeir);
constexpr double kDualArmed = ToIndex(SpriteId::sprStyleLineage);
constexpr double kDualReload = ToIndex(SpriteId::sprite_2435);
constexpr double kDualRoll = ToIndex(SpriteId::sprite_2346);
constexpr double kDualStyleScene = ToIndex(SpriteId::sprite_2739);
constexpr double kDualSeatScene = ToIndex(SpriteId::sprite_3215);
constexpr double kDualFinisherSprite = ToIndex(SpriteId::sprite_2943);
constexpr double kDualFinisherVictim = ToIndex(SpriteId::sprite_1769);
constexpr double kDualSceneStep = 0.2;
constexpr double kDualStyleSceneEnd = 9.0;
constexpr double kDualSeatSceneEnd = 11.0;
constexpr double kDualSeatFrame = 7.0;
constexpr double kDualThrowSpread = 45.0;
constexpr double kDualThrowSpeed = 2.0;
// Above the frame 16 at which the roll phase stops advancing, so the test in the bullet handler
// holds for the whole roll, recovery included.
constexpr double kDualRollBulletProof = 19.0;
constexpr double kDualPlayedNumber = 13.0;
constexpr int32_t kDualThrowSound = ToIndex(SoundId::sndFinalCue);

// The style the character takes.
constexpr double kDualStylePlain = 0.0;
constexpr double kDualStyleFinisher = 1.0;
constexpr double kDualStyleOverlay = 3.0;
constexpr double kDualStyleUnarmed = 4.0;

// The rooms (and the style screen) in which the character is plain.
constexpr qwv2::choice::RoomSet kDualPlainRooms{RoomId::room_56, RoomId::room_170, RoomId::room_211, RoomId::room_212};

double dual_style(GMLInstance* self) { return get(self, VariableId::style); }
bool dual_showing(GMLInstance* self, double sprite) { return get(self, Builtin::sprite_index) == sprite; }

// Each guns thrown away: 45 degrees to either side of the facing, speed 2.
void dual_throw_guns(GMLInstance* self)
{
    set(self, Builtin::sprite_index, kDualUnarmed);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    // Read once, so both guns are thrown relative to the same facing: at 90 degrees they leave at
    // 45 and 135.
    const double facing = get(self, VariableId::face_direction);
    for (double side : {-kDualThrowSpread, kDualThrowSpread}) {
        // Both guns start at the character's own position and part only through their directions;
        // new_instance is left holding the second one.
        const double gun = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEmptyDualGun);
        set(self, VariableId::new_instance, gun);
        set_direction(gun, facing + side);
        set_speed(gun, kDualThrowSpeed);
    }
    play_sound(kDualThrowSound);
}

void dual_scene_animations(GMLInstance* self)
{
    if (dual_showing(self, kDualStyleScene)) {
        const double frame = get(self, Builtin::image_index);
        // At 0.2 a step the scene lasts about 45 steps from frame 0.
        if (frame < kDualStyleSceneEnd) {
            set(self, Builtin::image_index, frame + kDualSceneStep);
        } else {
            set(self, Builtin::sprite_index, kDualUnarmed);
            set(self, VariableId::style, kDualStyleOverlay);
            // Stored globally as well as on the instance, because creation reads chosen_style: a
            // character created later takes style 3 too, except where the plain style is forced.
            set_global(GlobalSlot::chosen_style, kDualStyleOverlay);
        }
    }
    if (!dual_showing(self, kDualSeatScene)) return;
    const double frame = get(self, Builtin::image_index);
    if (frame < kDualSeatSceneEnd) {
        set(self, Builtin::image_index, frame + kDualSceneStep);
    } else {
        set(self, Builtin::sprite_index, kDualUnarmed);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::legs_frame, 0.0);
    }
    // Uses the frame after the advance above. In the step that ends the scene the frame has just
    // been put back to 0, so that step leaves the seats alone.
    if (get(self, Builtin::image_index) <= kDualSeatFrame) return;
    // Only seats still at frame 0 are changed, so repeating this in each remaining step of the
    // scene has no further effect on them.
    with_object(ObjectId::objClickableSceneObject, [](GMLInstance* seat) {
        if (get(seat, Builtin::image_index) == 0.0) set(seat, Builtin::image_index, 1.0);
    });
}

// Style 1: an enemy of the common kind coming head-on (its direction opposite
// the character's facing, both to the nearest 45 degrees) is finished with
// the character; the special kinds are knocked down; the rest fight.
SweepGoesOn dual_finisher_touch(GMLInstance* enemy, GMLInstance* character)
{
    const auto object = static_cast<int32_t>(get(enemy, Builtin::object_index));
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const double facing = get(player, VariableId::face_direction);
    // With the character facing 90 degrees, an enemy moving at 270 comes head-on, while one moving
    // at 90 is going the same way.
    const bool headOn = qwv2::player::meets_head_on(get(enemy, Builtin::direction), facing);
    if (object_parent(object) == ToIndex(ObjectId::objEnemyCommonKindParent) && headOn) {
        // The finisher is created and filled while both the character and the enemy still exist,
        // since it takes its place and angle from one and its ammo and victim position from the
        // other.
        const double finisher = create(get(player, Builtin::x), get(player, Builtin::y), ObjectId::objFacingFinisher);
        set(enemy, VariableId::new_instance, finisher);
        GMLInstance* made = instance_of(finisher);
        set(made, Builtin::sprite_index, kDualFinisherSprite);
        set_image_angle(finisher, facing);
        set(made, VariableId::body_sprite, kDualFinisherVictim);
        set(made, VariableId::ammo, get(enemy, VariableId::ammo));
        set(made, VariableId::victim_x, get(enemy, Builtin::x));
        set(made, VariableId::victim_y, get(enemy, Builtin::y));
        // Compares the exact object, so other instances under objPlayerParent survive, those of
        // child objects of objDualWieldPlayer included.
        with_object(ObjectId::objPlayerParent, [](GMLInstance* side) {
            if (get(side, Builtin::object_index) == ToIndex(ObjectId::objDualWieldPlayer)) gml::instance_destroy(side);
        });
        gml::instance_destroy(enemy);
        // The enemy and the character have both just been destroyed, so the sweep must not go on
        // to further enemies with them.
        return SweepGoesOn::Stop;
    }
    // Reached only when the finisher did not apply: a head-on enemy under the common parent is
    // finished even if it is one of these two kinds.
    if (object == ToIndex(ObjectId::objEnemySweepExemptB) || object == ToIndex(ObjectId::objEnemySweepExemptA))
        qwv2::player::knock_down_with_blows(enemy, character);
    else qwv2::player::hand_to_combat(enemy, character);
    return SweepGoesOn::Yes;
}

constexpr int32_t kDualSpared[] = {ToIndex(ObjectId::objEnemySweepExemptB), ToIndex(ObjectId::objEnemySweepExemptA)};
constexpr int32_t kDualClassParents[] = {ToIndex(ObjectId::objEnemyCommonKindParent)};
constexpr int32_t kDualClassObjects[] = {ToIndex(ObjectId::objEnemyClassExempt)};
// Used for every style except 1. Giving no touch function leaves the default contact handling in
// place for the kinds that are not spared.
constexpr qwv2::player::CharacterFrame kDualSweepA{
    .sparedObjects = kDualSpared, .sparedClassParents = kDualClassParents, .sparedClassObjects = kDualClassObjects};
// Lists no spared kinds, because the touch function sorts the enemies itself.
constexpr qwv2::player::CharacterFrame kDualSweepB{.touch = dual_finisher_touch};

}  // namespace

void objDualWieldPlayer_Create(GMLInstance* self, GMLInstance* other)
{
    qwv2::player::standard_create(self, other);
    for (VariableId zero : {VariableId::roll_cooldown, VariableId::roll_dx, VariableId::roll_dy}) set(self, zero, 0.0);
    // In these places the style is 0 whatever chosen_style holds, which also makes the roll
    // available there.
    const bool plain = exists(ObjectId::objStyleSelect) || kDualPlainRooms.Has(current_room());
    set(self, VariableId::style, plain ? kDualStylePlain : global_number(GlobalSlot::chosen_style));
    for (VariableId zero : {VariableId::gun_spread, VariableId::layer_frame, VariableId::aim_offset,
                            VariableId::spare_magazines, VariableId::ammo})
        set(self, zero, 0.0);
    // The offsets are worked out for the starting sprite, and base_sprite records which sprite
    // they belong to, so that the draw hook can tell when they are out of date.
    if (dual_style(self) == kDualStyleOverlay) {
        frame_overlay_offsets(self);
        set(self, VariableId::base_sprite, get(self, Builtin::sprite_index));
    }
    Value number(kDualPlayedNumber), ignored;
    persistent_number_set(ignored.out(), number);
}

void objDualWieldPlayer_Step(GMLInstance* self, GMLInstance* other)
{
    dual_scene_animations(self);
    // Runs after the scene animations, so it sees the pose that a scene ending in this step has
    // just set.
    if (qwv2::player::twin_guns_empty(self, qwv2::player::kDualWieldGuns) == qwv2::player::EmptyGuns::Spent)
        dual_throw_guns(self);
    qwv2::player::twin_guns_reload_step(self, qwv2::player::kDualWieldGuns);
    // Returning here skips both the cooldown and the shared frame. The return also covers the step
    // in which the roll ends, so the 30 steps of cooldown start counting in the step after it.
    if (dual_showing(self, kDualRoll)) {
        qwv2::player::dodge_roll_phase(self, other);
        return;
    }
    if (get(self, VariableId::roll_cooldown) > 0.0)
        set(self, VariableId::roll_cooldown, get(self, VariableId::roll_cooldown) - 1.0);
    // Style is read at each step, so the switch to style 3 at the end of the style scene takes
    // effect without a new creation.
    qwv2::player::character_step_frame(self, other, dual_style(self) == kDualStyleFinisher ? kDualSweepB : kDualSweepA);
}

void objDualWieldPlayer_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::player::draw_twin_guns(self, qwv2::player::kDualWieldGuns);
}

void objDualWieldPlayer_KeyPressSpace(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::has_control) == 0.0 || exists(ObjectId::objDialogueController)) return;
    Value unused(0.0), ignored;
    player_space_action(ignored.out(), self, other, unused, unused);
    // Styles other than 0 get the shared space action but leave before the probes and the roll.
    if (global_number(GlobalSlot::space_action_taken) != 0.0 || dual_style(self) != kDualStylePlain) return;
    qwv2::player::space_key_probes();
    if (global_number(GlobalSlot::space_action_taken) != 0.0) return;
    // Unlike the plain space handler of the roll, a press while busy is recorded by setting
    // passive to 1. It comes after the probes, so a nearby object can still take the key during a
    // roll cooldown.
    if (qwv2::player::dodge_roll_busy(self, kDualRoll)) {
        set(self, VariableId::passive, 1.0);
        return;
    }
    qwv2::player::dodge_roll_start(self, other, kDualRoll);
}

void objDualWieldPlayer_GlobalLeftHeld(GMLInstance* self, GMLInstance* other)
{
    // The held-button event repeats for as long as the button is down, so the cooldown is what
    // spaces the attacks.
    if (get(self, VariableId::attack_cooldown) > 0.0 || dual_style(self) == kDualStyleUnarmed) return;
    if (get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_attack_chain(ignored.out(), self, other);
}

void objDualWieldPlayer_GlobalRightPress(GMLInstance* self, GMLInstance* other)
{
    const double style = dual_style(self);
    if (style == kDualStyleFinisher || style == kDualStyleUnarmed) return;
    // The style test alone would let an armed character through, so the two gun poses are refused
    // by sprite.
    if (dual_showing(self, kDualArmed) || dual_showing(self, kDualReload)) return;
    if (get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_pick_up_or_throw(ignored.out(), self, other);
}

void objDualWieldPlayer_BulletHit(GMLInstance* self, GMLInstance* other)
{
    // The hit is simply dropped: nothing is stored, so a bullet met during the roll has no later
    // effect through this handler.
    if (dual_showing(self, kDualRoll) && get(self, Builtin::image_index) < kDualRollBulletProof) return;
    player_bullet_hit(self, other);
}

namespace qwv2::player {

void dual_wield_overlay_offsets(GMLInstance* self)
{
    if (dual_style(self) != kDualStyleOverlay) return;
    // The offsets depend on the pose, so they are worked out again only when the sprite differs
    // from the one recorded in base_sprite. The record is updated with them; without that, each
    // call would recompute.
    if (dual_showing(self, get(self, VariableId::base_sprite))) {
        set(self, VariableId::passive, 1.0);
        return;
    }
    frame_overlay_offsets(self);
    set(self, VariableId::base_sprite, get(self, Builtin::sprite_index));
}

void dual_wield_overlay(GMLInstance* self)
{
    // Other styles draw nothing here, so the hook can be called whatever the style is.
    if (dual_style(self) == kDualStyleOverlay) draw_frame_overlay_fixed(self);
}

}  // namespace qwv2::player
