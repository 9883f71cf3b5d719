/*
 * Plays a hold-up led by one leader with several gunmen, who also appear in other rooms with
 * simpler behaviour. In the two scene rooms both kinds do nothing until the level exit is open.
 * The leader's step carries the scene: it holds the player, starts dialogues 0 to 3 by scene_state
 * and hands control back at state 4. It reaches the gunmen by writing their wait_steps, which each
 * counts down before raising its gun. Shooting is separate and hangs only on fire_enabled.
 */
#include "Software/Code/scenes/story_actors/SceneGunmen.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kWakeY = 448;
constexpr double kSceneTurnStep = 8;
constexpr double kHeldTrackStep = 5;
constexpr double kRaiseFrameStep = 0.15;
constexpr double kRaisedFrame = 3;
constexpr double kGunmanShotDelay = 20;
constexpr double kGunmanMuzzleReach = 26;
constexpr double kGunmanCasingReach = 5;
constexpr double kGunmanAmmo = 12;
constexpr double kFirstShotSpread = 15;
// State 4, one above this, means that the last dialogue has been started.
constexpr double kLastDialogue = 3;
constexpr double kOpeningLastFrame = 6;
constexpr double kOpeningFrameStep = 0.25;
// Also the frame step for the disarmed player's animation, which the leader's step moves by hand.
constexpr double kTalkImageSpeed = 0.15;
constexpr double kDisarmedLastFrame = 19;
constexpr double kLeaderOpening = ToIndex(SpriteId::sprite_1335);
constexpr double kLeaderTalking = ToIndex(SpriteId::sprite_1336);
constexpr double kLeaderAtRest = ToIndex(SpriteId::sprite_1390);
constexpr double kPlayerDisarmed = ToIndex(SpriteId::sprite_1337);
constexpr double kPlayerHandedBack = ToIndex(SpriteId::sprPreviewInspector);
constexpr double kCasingSprite = ToIndex(SpriteId::sprite_309);

bool gunmen_scene_room()
{
    const int32_t room = current_room();
    return room == ToIndex(RoomId::room_58) || room == ToIndex(RoomId::room_313);
}
bool gunmen_exit_open() { return global_number(GlobalSlot::level_exit_open) == 1; }
double gunmen_direction_to(GMLInstance* from, double x, double y)
{
    return gml::point_direction(get(from, Builtin::x), get(from, Builtin::y), x, y);
}
void gunmen_turn_toward(GMLInstance* self, double x, double y, double step)
{
    set(self, Builtin::image_angle,
        angle_turn_towards(get(self, Builtin::image_angle), gunmen_direction_to(self, x, y), step));
}
void gunmen_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
// The player, when it stands below the wake line.
GMLInstance* player_below_wake_line()
{
    // Strictly below: a player at exactly 448 is not returned, and callers treat that like having
    // no player.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    return player != nullptr && get(player, Builtin::y) > kWakeY ? player : nullptr;
}

void gunman_scene_blocks(GMLInstance* self)
{
    if (GMLInstance* player = player_below_wake_line())
        gunmen_turn_toward(self, get(player, Builtin::x), get(player, Builtin::y), kSceneTurnStep);
    // The count drops before the test, so a gunman given 2 raises its gun at once. Given 1 it
    // would pass from 1 to 0 and miss the trigger; 0 means that no count is running.
    if (get(self, VariableId::wait_steps) > 0) set(self, VariableId::wait_steps, get(self, VariableId::wait_steps) - 1);
    if (get(self, VariableId::wait_steps) == 1) set(self, VariableId::trigger_mode, 1);
    // trigger_mode stays 1 after the count has ended, so the frame keeps rising to 3, in about 20
    // steps.
    if (get(self, VariableId::trigger_mode) == 1 && get(self, Builtin::image_index) < kRaisedFrame)
        gunmen_add(self, Builtin::image_index, kRaiseFrameStep);
}

void gunman_fire(GMLInstance* self)
{
    // The delay may be a fraction, which is why the test is for above 0: 3.4 falls to -0.6 over
    // four steps and the fifth fires. A delay of 20 puts shots 21 steps apart.
    if (get(self, VariableId::attack_delay) > 0) {
        set(self, VariableId::attack_delay, get(self, VariableId::attack_delay) - 1);
        return;
    }
    play_sound(ToIndex(SoundId::sound_18));
    set(self, VariableId::ammo, get(self, VariableId::ammo) - 1);
    set(self, VariableId::shake_level, 3);
    set(self, VariableId::attack_delay, kGunmanShotDelay);
    set_global(GlobalSlot::screen_shake, 6);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double angle = get(self, Builtin::image_angle);
    // The bullet starts 26 pixels ahead along the gunman's angle, flies within 6 degrees of it and
    // has a speed from 12 to 16.
    const double bullet = create(x + gml::lengthdir_x(kGunmanMuzzleReach, angle),
                                 y + gml::lengthdir_y(kGunmanMuzzleReach, angle), ObjectId::objEnemyBullet);
    set(self, VariableId::linked_instance, bullet);
    if (GMLInstance* shot = instance_of(bullet)) {
        const double direction = angle - 6 + gml::random_real(12);
        set(shot, Builtin::direction, direction);
        set(shot, Builtin::speed, 12 + gml::random_real(4));
        set(shot, Builtin::image_angle, direction);
    }
    const double yscale = get(self, Builtin::image_yscale);
    // The sign of yscale picks the side for the casing. At angle 0 and yscale 1 it flies off
    // between -110 and -80 degrees, which is down; at yscale -1 between 70 and 100, which is up.
    const double side = angle - yscale * 5;
    // linked_instance is overwritten, so after a shot it names the casing and not the bullet.
    const double casing = create(x + gml::lengthdir_x(kGunmanCasingReach, side),
                                 y + gml::lengthdir_y(kGunmanCasingReach, side), ObjectId::objEjectedCasing);
    set(self, VariableId::linked_instance, casing);
    if (GMLInstance* shell = instance_of(casing)) {
        set(shell, Builtin::sprite_index, kCasingSprite);
        set(shell, Builtin::image_angle, angle);
        set(shell, Builtin::direction, angle - yscale * 90 - 20 + gml::random_real(30));
        set(shell, Builtin::speed, 1 + gml::random_real(3));
    }
    set(self, VariableId::after_shot_steps, 20);
}

bool leader_talking() { return qwv2::characters::dialogue_running(); }
void leader_say(GMLInstance* self, double number)
{
    qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(), number);
}

}  // namespace

void objSceneGunman_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::wait_steps, 0);
    set(self, VariableId::trigger_mode, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::attack_delay, gml::random_real(kFirstShotSpread));
    set(self, VariableId::ammo, kGunmanAmmo);
    set(self, VariableId::fire_enabled, 0);
}

void objSceneGunman_RoomStart(GMLInstance* self, GMLInstance*)
{
    // In other rooms the visibility set by the room is left alone.
    if (gunmen_scene_room()) set(self, Builtin::visible, gunmen_exit_open() ? 1 : 0);
}

void objSceneGunman_Step(GMLInstance* self, GMLInstance*)
{
    if (gunmen_scene_room()) {
        if (!gunmen_exit_open()) return;
        gunman_scene_blocks(self);
    }
    const int32_t room = current_room();
    if (room == ToIndex(RoomId::room_81)) set(self, Builtin::image_angle, gunmen_direction_to(self, 204, 344));
    if (room == ToIndex(RoomId::room_231)) {
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
            // While the player has no control the gunman follows it at up to 5 degrees a step;
            // otherwise it is set straight to face a fixed point.
            if (get(player, VariableId::control_enabled) != 1)
                gunmen_turn_toward(self, get(player, Builtin::x), get(player, Builtin::y), kHeldTrackStep);
            else set(self, Builtin::image_angle, gunmen_direction_to(self, 236, 128));
        }
    }
    if (get(self, VariableId::fire_enabled) == 1) gunman_fire(self);
}

void objSceneGunmanLeader_RoomStart(GMLInstance* self, GMLInstance*)
{
    if (!gunmen_scene_room()) return;
    if (!gunmen_exit_open()) {
        set(self, Builtin::visible, 0);
        return;
    }
    set(self, Builtin::visible, 1);
    // The gunmen and the leader face the point beside the reference prop;
    // without one they keep their placed angles.
    if (GMLInstance* point = first_instance(ObjectId::objProximityDoor)) {
        const double px = get(point, Builtin::x) + 32, py = get(point, Builtin::y);
        with_object(ObjectId::objSceneGunman, [px, py](GMLInstance* gunman) {
            set(gunman, Builtin::image_angle, gunmen_direction_to(gunman, px, py));
        });
        set(self, Builtin::image_angle, gunmen_direction_to(self, px, py));
    }
    // Only visibility changes here; whether the props are solid is left as it was.
    with_object(ObjectId::objToggleWall, [](GMLInstance* prop) { set(prop, Builtin::visible, 1); });
}

void objSceneGunmanLeader_Step(GMLInstance* self, GMLInstance*)
{
    if (gunmen_scene_room() && !gunmen_exit_open()) return;
    GMLInstance* player = player_below_wake_line();
    // A player above the wake line halts the whole scene, including the next dialogue and the
    // handover, until it comes down again.
    if (player == nullptr) return;
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // Repeated in each step up to the start of dialogue 2. It must end before state 4, or it would
    // take back the control given there.
    if (get(self, VariableId::scene_state) < 3) {
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::aim_direction,
            gml::point_direction(px, py, get(self, Builtin::x), get(self, Builtin::y)));
    }
    gunmen_turn_toward(self, px, py, kSceneTurnStep);
    if (get(self, Builtin::sprite_index) == kLeaderOpening) {
        if (get(self, Builtin::image_index) < kOpeningLastFrame)
            gunmen_add(self, Builtin::image_index, kOpeningFrameStep);
        // Dialogues 0 and 1 wait for the opening animation to reach frame 6, 24 steps from frame
        // 0.
        if (get(self, Builtin::image_index) >= kOpeningLastFrame && get(self, VariableId::scene_state) < 2 &&
            !leader_talking()) {
            const double state = get(self, VariableId::scene_state);
            leader_say(self, state);
            if (state == 1) {
                // The items are spawned before the sprite is replaced, so the call still sees the
                // sprite the player came with.
                with_object(ObjectId::objPlayerParent, [](GMLInstance* p) { spawn_items_for_sprite(p); });
                set(player, Builtin::sprite_index, kPlayerDisarmed);
                set(player, Builtin::image_index, 0);
            }
            set(self, VariableId::scene_state, state + 1);
        }
    }
    const double state = get(self, VariableId::scene_state);
    // Handles dialogues 2 and 3. It follows a possible start in the same step, so a dialogue just
    // begun must already count as running to hold it back.
    if (state >= 2 && !leader_talking() && state < 4) {
        if (state == 2)
            with_object(ObjectId::objSceneGunman, [](GMLInstance* gunman) {
                set(gunman, VariableId::wait_steps, gml::round_real(gml::random_real(30)) + 2);
            });
        set(self, Builtin::sprite_index, kLeaderTalking);
        set(self, Builtin::image_speed, kTalkImageSpeed);
        leader_say(self, state);
        set(self, VariableId::scene_state, state + 1);
    }
    if (get(self, VariableId::scene_state) == kLastDialogue + 1 && !leader_talking()) {
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
        // The rest pose is set again in each later step, but the player only while its control is
        // off; without this test its sprite would be forced back every step.
        if (get(player, VariableId::control_enabled) == 0) {
            set(player, VariableId::control_enabled, 1);
            set(player, Builtin::sprite_index, kPlayerHandedBack);
        }
        set(self, Builtin::sprite_index, kLeaderAtRest);
        set(self, Builtin::image_index, 0);
    }
    // Ends at frame 19, or earlier when the handover changes the sprite.
    if (get(player, Builtin::sprite_index) == kPlayerDisarmed && get(player, Builtin::image_index) < kDisarmedLastFrame)
        gunmen_add(player, Builtin::image_index, kTalkImageSpeed);
}
