/*
 * Runs a playable character whose sprite_index doubles as its state: the step helpers compare it
 * with known poses to end the firing loop, swap automatic and idle poses, finish the phone call
 * and start a reload. They run in a fixed order before the shared step frame, because one helper
 * may change the sprite that the next one tests. Alarm1 starts the phone call and takes control
 * away; the step gives it back when the dialogue pose is done. The mouse handlers act only with
 * control and no cooldown, apart from silencing the firing loop.
 */
#include "Software/Code/characters/playable_characters/PlayerGunner.h"

#include <cmath>

#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "Software/Code/characters/player_behaviour/GunnerFirearm.h"
#include "Software/Code/characters/player_behaviour/SharpTurn.h"
#include "Software/Code/characters/playable_characters/DialoguePose.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerState.h"
#include "Software/Code/characters/playable_characters/PlayerStepFrame.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kGunnerNoGun = ToIndex(SpriteId::sprWeaponChooser);
constexpr double kGunnerAutomatic = ToIndex(SpriteId::sprWeaponFlamethrower);
constexpr double kGunnerFiring = ToIndex(SpriteId::sprite_537);
constexpr double kGunnerIdle = ToIndex(SpriteId::sprite_3872);
constexpr double kGunnerPhoneCall = ToIndex(SpriteId::sprite_1277);
constexpr double kGunnerTurningPose = ToIndex(SpriteId::sprite_3083);
constexpr double kGunnerTurningLegs = ToIndex(SpriteId::sprite_3084);
constexpr double kGunnerLegs = ToIndex(SpriteId::sprite_541);
// Added once per step, so each idle image lasts eight steps.
constexpr double kGunnerIdleStep = 0.125;
constexpr double kGunnerNoShot = -1234.0;
constexpr double kGunnerPlayedNumber = 11.0;
constexpr int32_t kGunnerFireLoop = ToIndex(SoundId::sound_112);
constexpr int32_t kGunnerFireLoopEnd = ToIndex(SoundId::sound_142);
// The crate's mask while the right press tests it: twice as wide, three
// times as tall.
constexpr double kGunnerCrateXScale = 2.0;
constexpr double kGunnerCrateYScale = 3.0;

// The weapons whose empty gun starts a reload by itself, in test order.
struct GunnerReloadStart {
    SpriteId armed, reload;
};
// Any armed sprite not listed here gets no automatic reload from gunner_start_reload.
constexpr GunnerReloadStart kGunnerReloadStarts[] = {{SpriteId::sprWeaponShotgun, SpriteId::sprite_1263},
                                                     {SpriteId::sprWeaponSniperRifle, SpriteId::sprite_1264},
                                                     {SpriteId::sprWeaponMachineGun, SpriteId::sprite_1262}};

// How many scene dialogues the phone call plays, by room.
struct GunnerCall {
    RoomId room;
    double dialogues;
};
constexpr GunnerCall kGunnerCalls[] = {
    {RoomId::room_50, 2}, {RoomId::room_337, 2}, {RoomId::room_121, 3}, {RoomId::room_357, 3}, {RoomId::room_201, 5}};

constexpr int32_t kGunnerSpared[] = {ToIndex(ObjectId::objEnemyGunnerSweepExemptA),
                                     ToIndex(ObjectId::objEnemyGunnerSweepExemptB)};
// The turn animation follows the camera step.
void gunner_turn(GMLInstance* self, GMLInstance*) { sharp_turn_step(self); }
constexpr qwv2::player::CharacterFrame kGunnerFrame{.sparedObjects = kGunnerSpared, .afterCommon = gunner_turn};

// Takes the sound function as an argument, since play and stop have the same form, and drops the
// result.
void gunner_sound(GMLValue* (*call)(GMLValue*, const GMLValue*), int32_t sound)
{
    Value index(sound), ignored;
    call(ignored.out(), index);
}

bool gunner_showing(GMLInstance* self, double sprite) { return get(self, Builtin::sprite_index) == sprite; }

bool gunner_left_held(GMLInstance* self)
{
    Value held;
    gml::mouse_check_button(held.out(), self, self, Value(kMbLeft));
    return held.Number() > 0.0;
}

// Must run before gunner_idle, which can replace the automatic pose with the idle one; the pose
// test below would then fail and the loop would not be ended in that step.
void gunner_fire_loop(GMLInstance* self)
{
    if (!gunner_showing(self, kGunnerFiring) && !gunner_showing(self, kGunnerAutomatic)) return;
    // Both branches below clear this flag, so the end sound plays once per loop and not on each
    // step after the release.
    if (get(self, VariableId::fire_loop_on) != 1.0) return;
    if (!gunner_left_held(self)) {
        set(self, VariableId::fire_loop_on, 0.0);
        gunner_sound(gml::sound_play, kGunnerFireLoopEnd);
        gunner_sound(gml::sound_stop, kGunnerFireLoop);
    } else if (get(self, VariableId::ammo) <= 0.0) {
        set(self, VariableId::fire_loop_on, 0.0);
        gunner_sound(gml::sound_stop, kGunnerFireLoop);
        gunner_sound(gml::sound_play, kGunnerFireLoopEnd);
    }
}

void gunner_idle(GMLInstance* self)
{
    // The absolute values keep opposite speeds from cancelling: 3 and -3 sum to 6, which is
    // moving, where a plain sum would give 0.
    const bool standing =
        std::fabs(get(self, VariableId::move_vspeed)) + std::fabs(get(self, VariableId::move_hspeed)) == 0.0;
    // A swap made here passes the next test at once, so the idle animation already advances in the
    // same step.
    if (gunner_showing(self, kGunnerAutomatic) && standing) set(self, Builtin::sprite_index, kGunnerIdle);
    if (!gunner_showing(self, kGunnerIdle)) return;
    if (standing) set(self, Builtin::image_index, get(self, Builtin::image_index) + kGunnerIdleStep);
    else set(self, Builtin::sprite_index, kGunnerAutomatic);
}

void gunner_start_reload(GMLInstance* self)
{
    // Needs an empty gun and something in reserve: ammo 0 with reserve 5 goes on, ammo 0 with
    // reserve 0 does not.
    if (get(self, VariableId::ammo) != 0.0 || global_number(GlobalSlot::reserve_ammo) <= 0.0) return;
    for (const GunnerReloadStart& start : kGunnerReloadStarts) {
        // Once a reload sprite is set, the armed sprite no longer shows, so the next step does not
        // start the same reload again. The image_speed of 0 stops the built-in animation from
        // advancing it.
        if (!gunner_showing(self, ToIndex(start.armed))) continue;
        set(self, Builtin::sprite_index, ToIndex(start.reload));
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, 0.0);
        return;
    }
}

// A full crate within its enlarged mask takes the right press.
bool gunner_crate_takes_press()
{
    bool taken = false;
    // A return inside the callback skips only the current crate; the others are still tested.
    // Crates past image 0 do not count as full.
    with_object(ObjectId::objAmmoCrate, [&taken](GMLInstance* crate) {
        if (get(crate, Builtin::image_index) > 0.0) return;
        set(crate, Builtin::image_xscale, kGunnerCrateXScale);
        set(crate, Builtin::image_yscale, kGunnerCrateYScale);
        // The overlap has to be tested while the mask is enlarged. Both scales are set to 1
        // afterwards, whether or not the player was in reach.
        if (place_meeting_at(crate, get(crate, Builtin::x), get(crate, Builtin::y), ObjectId::objPlayerParent)) {
            set_global(GlobalSlot::space_action_taken, 1.0);
            taken = true;
        }
        set(crate, Builtin::image_xscale, 1.0);
        set(crate, Builtin::image_yscale, 1.0);
    });
    return taken;
}

}  // namespace

void objPlayerGunner_Create(GMLInstance* self, GMLInstance* other)
{
    set(self, VariableId::weapon_holstered, 0.0);
    // The holster flag is set before this call and is there for it to read; last_shot and
    // fire_loop_on are set after it, so their values here are the ones that stand.
    qwv2::player::standard_create(self, other);
    set(self, VariableId::last_shot, kGunnerNoShot);
    enemy_ammo_by_sprite(self);
    set(self, VariableId::fire_loop_on, 0.0);
    Value number(kGunnerPlayedNumber), ignored;
    persistent_number_set(ignored.out(), number);
}

void objPlayerGunner_Step(GMLInstance* self, GMLInstance* other)
{
    gunner_fire_loop(self);
    gunner_idle(self);
    // The dialogue step is called only while the phone call pose shows. Its true result ends the
    // call: the character returns without a gun, able to move and aim.
    if (gunner_showing(self, kGunnerPhoneCall) && qwv2::player::dialogue_pose_step(self)) {
        set(self, Builtin::sprite_index, kGunnerNoGun);
        set(self, VariableId::has_control, 1.0);
        set(self, VariableId::can_aim, 1.0);
    }
    // Placed before reload_step, so a reload started here is already showing when that runs in the
    // same step.
    gunner_start_reload(self);
    // The reload reads nothing the frame's first steps write.
    reload_step(self);
    qwv2::player::character_step_frame(self, other, kGunnerFrame);
}

void objPlayerGunner_Draw(GMLInstance* self, GMLInstance*)
{
    double legs = kGunnerLegs;
    // These writes must come before the draw, which takes the legs' angle from move_direction and
    // the body's y scale from body_flip. A face_direction of 90 turns the legs to 90 as well. If
    // can_aim is 1, the draw then turns the body to the cursor while the legs keep the copied
    // angle.
    if (gunner_showing(self, kGunnerTurningPose)) {
        legs = kGunnerTurningLegs;
        set(self, VariableId::body_flip, 1.0);
        set(self, VariableId::move_direction, get(self, VariableId::face_direction));
    }
    qwv2::player::draw_glow_legs_and_body(self, legs, qwv2::player::BodyYScale::FlipOnly);
}

void objPlayerGunner_Alarm1(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::has_control, 0.0);
    set(self, Builtin::sprite_index, kGunnerPhoneCall);
    set(self, Builtin::image_index, 0.0);
    // A room that is not in the table leaves dialogue_count as it was.
    const int32_t room = current_room();
    for (const GunnerCall& call : kGunnerCalls)
        if (room == ToIndex(call.room)) set(self, VariableId::dialogue_count, call.dialogues);
}

void objPlayerGunner_GlobalLeftHeld(GMLInstance* self, GMLInstance* other)
{
    // This event repeats while the button is down, so the cooldown sets the pace of the attacks.
    if (get(self, VariableId::attack_cooldown) > 0.0 || exists(ObjectId::objHoldMarker)) return;
    if (get(self, VariableId::has_control) != 1.0) return;
    Value ignored;
    player_attack_chain(ignored.out(), self, other);
}

void objPlayerGunner_GlobalRightPress(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::attack_cooldown) > 0.0 || exists(ObjectId::objHoldMarker)) return;
    // Comes before the control test, so a press without control still silences the loop. The
    // fire_loop_on flag is left unchanged.
    gunner_sound(gml::sound_stop, kGunnerFireLoop);
    if (get(self, VariableId::has_control) != 1.0) return;
    // Cleared before the crate test, which raises it to 1 only when a crate takes the press; a
    // value from an earlier press cannot linger.
    set_global(GlobalSlot::space_action_taken, 0.0);
    const bool noShots = get(self, VariableId::ammo) + global_number(GlobalSlot::reserve_ammo) <= 0.0;
    // The crate test stands last because it has effects of its own: it runs only with no shots
    // left and the weapon not holstered. With ammo 0 and reserve 5 the sum is 5, so the press goes
    // straight to the pose toggle.
    if (noShots && get(self, VariableId::weapon_holstered) == 0.0 && gunner_crate_takes_press()) return;
    weapon_pose_toggle(self);
}
