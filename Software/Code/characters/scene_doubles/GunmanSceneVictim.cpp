/*
 * Runs a scripted shooting from the step of one instance, which also steers the gunman and finally
 * asks the game controller for a room change. The state passes from talking to turning, to the
 * last line and to the shot, and is reread before each handler, so a finished phase can lead into
 * the next within one step. dialogue_index carries over from the talk to the turn, and countdown
 * serves first as the opening wait and later as the exit wait. The bullet test belongs to no state
 * and runs on every step.
 */
#include "Software/Code/characters/scene_doubles/GunmanSceneVictim.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kGunmanWait = 30.0;
constexpr double kGunmanExitWait = 100.0;
// Also the number of the last line: when the talk ends dialogue_index is 2, and the turn starts
// that dialogue.
constexpr double kGunmanOpeningLines = 2.0;
constexpr double kGunmanIdleSprite = ToIndex(SpriteId::sprite_3567);
constexpr double kGunmanAimSprite = ToIndex(SpriteId::sprite_75);
constexpr double kGunmanTurn = 5.0;
constexpr double kGunmanVictimStep = 0.15;
constexpr double kGunmanVictimFrame = 14.0;
constexpr double kGunmanHitFrame = 15.0;
constexpr double kGunmanHitPush = 1.0;
constexpr double kGunmanHitFriction = 0.1;
constexpr int32_t kGunmanShotSound = ToIndex(SoundId::sound_69);
constexpr double kGunmanShake = 2.0;
constexpr double kGunmanMuzzle = 20.0;
constexpr double kGunmanSpread = 6.0;
constexpr double kGunmanBulletSpeed = 16.0;
constexpr double kGunmanShellAhead = 16.0;
constexpr double kGunmanShellSprite = ToIndex(SpriteId::sprite_309);
constexpr double kGunmanShellSpread = 30.0;
constexpr double kGunmanShellSpeedSpread = 3.0;
constexpr double kGunmanGlow = 12.0;
constexpr double kGunmanExitRoom = ToIndex(RoomId::room_182);
constexpr double kGunmanNextRoom = ToIndex(RoomId::room_299);
// The doubled backslash is a single character in the string, so the name handed to track_path
// begins with a separator.
constexpr const char* kGunmanNextTrack = "\\CalmBreathing.mp3";
constexpr double kGunmanTransitionHold = 13.0;

constexpr double kGunmanTalking = 0, kGunmanTurning = 1, kGunmanLastLine = 2, kGunmanShot = 3;

void gunman_scene_talk(GMLInstance* self)
{
    if (qwv2::player::count_down(self)) return;
    if (qwv2::player::dialogue_running()) return;
    const double line = get(self, VariableId::dialogue_index);
    if (line < kGunmanOpeningLines) {
        qwv2::player::start_dialogue(self, line);
        set(self, VariableId::dialogue_index, line + 1.0);
    } else {
        set(self, VariableId::state, kGunmanTurning);
    }
}

void gunman_scene_turn(GMLInstance* self)
{
    // Without a gunman in the room the scene stays in this state, since nothing else here moves it
    // on.
    GMLInstance* gunman = first_instance(ObjectId::objSceneGunman2099);
    if (gunman == nullptr || qwv2::player::dialogue_running()) return;
    // Only the idle sprite is exchanged; a gunman showing any other sprite keeps it.
    if (get(gunman, Builtin::sprite_index) == kGunmanIdleSprite) set(gunman, Builtin::sprite_index, kGunmanAimSprite);
    // Worked out anew on each call, so the aim follows if either of the two moves.
    const double toward = gml::point_direction(get(gunman, Builtin::x), get(gunman, Builtin::y), get(self, Builtin::x),
                                               get(self, Builtin::y));
    // An exact comparison: the last dialogue starts only when the turn has landed on this very
    // angle, in the step after it gets there.
    if (get(gunman, Builtin::image_angle) == toward) {
        qwv2::player::start_dialogue(self, get(self, VariableId::dialogue_index));
        set(self, VariableId::state, kGunmanLastLine);
    } else {
        qwv2::player::turn_image_angle(gunman, toward, kGunmanTurn);
    }
}

// The shot, made by the gunman: its bullet, its shell casing and its glow.
void gunman_fire(GMLInstance* gunman)
{
    play_sound(kGunmanShotSound);
    set_global(GlobalSlot::screen_shake, kGunmanShake);
    const double x = get(gunman, Builtin::x), y = get(gunman, Builtin::y);
    const double angle = get(gunman, Builtin::image_angle);
    // The bullet starts 20 pixels in front of the gunman along his angle. Its direction is then
    // spread by up to 3 degrees either way: at angle 180 it flies between 177 and 183.
    const double bullet = create(x + gml::lengthdir_x(kGunmanMuzzle, angle), y + gml::lengthdir_y(kGunmanMuzzle, angle),
                                 ObjectId::objEnemyBullet);
    set(gunman, VariableId::new_instance, bullet);
    if (GMLInstance* shot = instance_of(bullet)) {
        set(shot, Builtin::direction, angle - kGunmanSpread / 2.0 + gml::random_real(kGunmanSpread));
        set(shot, Builtin::speed, kGunmanBulletSpeed);
        set(shot, Builtin::image_angle, get(shot, Builtin::direction));
    }
    // The sign of the vertical scale says which way up the gunman is drawn, so the casing leaves
    // on the matching side. At angle 0 and scale 1 it starts 4 degrees below the line of aim and
    // flies between -110 and -80, down the screen; at scale -1 it flies between 70 and 100, up the
    // screen.
    const double yscale = get(gunman, Builtin::image_yscale);
    const double side = angle - yscale * 4.0;
    const double casing = create(x + gml::lengthdir_x(kGunmanShellAhead, side),
                                 y + gml::lengthdir_y(kGunmanShellAhead, side), ObjectId::objShellCasing);
    set(gunman, VariableId::new_instance, casing);
    if (GMLInstance* shell = instance_of(casing)) {
        set(shell, Builtin::sprite_index, kGunmanShellSprite);
        set(shell, Builtin::image_angle, angle);
        set(shell, Builtin::direction, angle - yscale * 90.0 - 20.0 + gml::random_real(kGunmanShellSpread));
        set(shell, Builtin::speed, 1.0 + gml::random_real(kGunmanShellSpeedSpread));
    }
    set(gunman, VariableId::glow_size, kGunmanGlow);
}

// Waits for dialogue 2 to end, then plays this object's own frames before the gunman fires. From
// frame 0 that is 94 steps of 0.15, ending at about 14.1.
void gunman_scene_last_line(GMLInstance* self)
{
    if (qwv2::player::dialogue_running()) return;
    const double frame = get(self, Builtin::image_index);
    if (frame < kGunmanVictimFrame) {
        set(self, Builtin::image_index, frame + kGunmanVictimStep);
        return;
    }
    set(self, VariableId::state, kGunmanShot);
    set(self, VariableId::countdown, kGunmanExitWait);
    // Reached once, because the state has already changed. The gunman is passed as the acting
    // instance, so the shot's position, angle and glow are his, not the victim's.
    with_object(ObjectId::objSceneGunman2099, gunman_fire);
}

// Runs after the state handlers and does not look at the state, so an enemy bullet from any source
// counts as the hit, even during the talk.
void gunman_scene_bullet_hit(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (!place_meeting_at(self, x, y, ObjectId::objEnemyBullet)) return;
    // Called twice at the same point for a double burst.
    spawn_hit_particles(x, y);
    spawn_hit_particles(x, y);
    set(self, Builtin::image_index, kGunmanHitFrame);
    // The push is to the right whatever the bullet's direction, and friction 0.1 wears a speed of
    // 1 down in about ten steps.
    qwv2::props::set_hspeed(self, kGunmanHitPush);
    qwv2::props::set_friction(self, kGunmanHitFriction);
    // Removes every enemy bullet, not only the one that touched, so the next step finds none and
    // the hit is not repeated.
    with_object(ObjectId::objEnemyBullet, [](GMLInstance* bullet) { gml::instance_destroy(bullet); });
}

// Once the wait is over this runs on every step. The exit is requested only while
// room_change_pending is 0, but 13 is added to transition_timer each time. With no controller
// nothing is done and the next step tries again.
void gunman_scene_exit(GMLInstance* self)
{
    if (qwv2::player::count_down(self)) return;
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller == nullptr) return;
    if (get(controller, VariableId::room_change_pending) == 0.0) {
        qwv2::progress::request_level_exit(kGunmanExitRoom, false, nullptr);
        // Written after the request, so these two values stand over any that the request itself
        // puts in the globals.
        set_global(GlobalSlot::next_scene_room, kGunmanNextRoom);
        gml::value_set_string(global(GlobalSlot::next_scene_track),
                              TxString(qwv2::progress::track_path(kGunmanNextTrack).c_str()));
    }
    set(controller, VariableId::transition_timer,
        get(controller, VariableId::transition_timer) + kGunmanTransitionHold);
}

}  // namespace

void objGunmanSceneVictim_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::state, kGunmanTalking);
    set(self, VariableId::dialogue_index, 0.0);
    set(self, VariableId::countdown, kGunmanWait);
}

void objGunmanSceneVictim_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == kGunmanTalking) gunman_scene_talk(self);
    if (get(self, VariableId::state) == kGunmanTurning) gunman_scene_turn(self);
    if (get(self, VariableId::state) == kGunmanLastLine) gunman_scene_last_line(self);
    // Placed after the shot handler, so a bullet made in this step is already tested in it.
    gunman_scene_bullet_hit(self);
    if (get(self, VariableId::state) == kGunmanShot) gunman_scene_exit(self);
}
