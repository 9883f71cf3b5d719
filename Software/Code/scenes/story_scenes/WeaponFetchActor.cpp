/*
 * Drives one actor through numbered states in scene_state: it waits and walks in (0 and 1), turns
 * (2), waits for a press (3), animates (4), fetches a weapon (5), starts its way out (6) and
 * follows it until it is destroyed (7). The press handler is what ends state 3, and it also takes
 * the player's control away; fetch_walk_out gives that back much later, when the companion reaches
 * its last sprite. The first and middle stages rely on the shared fetch helpers, which work on the
 * same instance.
 */
#include "Software/Code/scenes/story_scenes/WeaponFetchActor.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/draw/SceneActorDraw.h"
#include "Software/Code/kit/characters/WeaponFetchMoves.h"
#include "Software/Code/kit/draw/FrameOverlayOffsets.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kFetchStartWait = 30;
// The walk in drifts up toward y 304.
constexpr qwv2::story::FetchWalkDrift kFetchDrift = {.towardY = 304, .step = -0.5, .angle = 22.5};
constexpr double kFetchFaceDown = 270;
constexpr double kFetchTurnStep = 10;
constexpr double kFetchFrameStep = 0.15;
constexpr double kFetchFastLegsStep = 0.3;
constexpr double kFetchExitX = 864;
constexpr double kFetchExitSpeed = 3;
constexpr double kFetchCharacter = 3;
constexpr double kFetchLegs = ToIndex(SpriteId::sprite_76);
constexpr double kFetchAddressed = ToIndex(SpriteId::sprite_1453);
constexpr double kFetchHolding = ToIndex(SpriteId::sprite_2711);
constexpr double kFetchCompanionLast = ToIndex(SpriteId::sprite_2713);
constexpr double kFetchPlayerPose = ToIndex(SpriteId::sprite_2739);
constexpr int32_t kFetchAddressSound = ToIndex(SoundId::sound_4);
constexpr const char* kFetchTrack = "\\VenomDrip.mp3";

double f_get(GMLInstance* self, Builtin b) { return get(self, b); }
void f_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
void f_add(GMLInstance* self, VariableId v, double amount) { set(self, v, get(self, v) + amount); }
double f_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void f_to(GMLInstance* self, double state) { set(self, VariableId::scene_state, state); }
GMLInstance* fetch_player() { return first_instance(ObjectId::objPlayerParent); }

void fetch_weapon(GMLInstance* self)
{
    // The timer has to run out first; after that fetch_nearest_weapon is called on each step until
    // it returns true.
    if (get(self, VariableId::timer) > 0) {
        f_add(self, VariableId::timer, -1);
    } else if (qwv2::story::fetch_nearest_weapon(self, ObjectId::objFetchedWeapon, kFetchHolding)) {
        f_to(self, 6);
    }
    // This is checked after the countdown, so the track changes on the one step that takes the
    // timer from 2 to 1, shortly before the actor sets off.
    if (get(self, VariableId::timer) == 1) {
        Value track(qwv2::progress::track_path(kFetchTrack));
        music_change_track(self, self, track);
    }
}

void fetch_leave(GMLInstance* self)
{
    // The route is started once, as the state moves on to 7 right away. From then on
    // fetch_walk_out turns the body along it and looks for its end.
    grid_path_to(self, get(self, VariableId::grid_path), kFetchExitX, 0, kFetchExitSpeed);
    set(self, Builtin::solid, 0);
    f_to(self, 7);
    // The character is changed both in the global and on the player instance, and the player's
    // alarm 0 is set to go off after one step.
    set_global(GlobalSlot::character, kFetchCharacter);
    if (GMLInstance* player = fetch_player()) {
        gml::instance_alarm_set_steps(player->alarms, 0, 1);
        set(player, VariableId::character, kFetchCharacter);
    }
}

void fetch_walk_out(GMLInstance* self)
{
    GMLInstance* companion = first_instance(ObjectId::objWeaponFetchCompanion);
    GMLInstance* player = fetch_player();
    // The companion can show its last sprite for many steps, so control_returned keeps the
    // hand-back and the start of the chase to a single time.
    if (companion != nullptr && f_get(companion, Builtin::sprite_index) == kFetchCompanionLast &&
        get(self, VariableId::control_returned) == 0) {
        set(self, VariableId::control_returned, 1);
        if (player != nullptr) {
            set(player, VariableId::control_enabled, 1);
            set(player, VariableId::aim_enabled, 1);
            // The position is read once, so each marked enemy is sent to the point where the
            // player stands at this moment.
            const double px = f_get(player, Builtin::x), py = f_get(player, Builtin::y);
            with_object(ObjectId::objEnemyParent, [px, py](GMLInstance* enemy) {
                if (get(enemy, VariableId::scene_chaser) == 1)
                    grid_path_start_default(enemy, get(enemy, VariableId::grid_path), px, py);
            });
        }
    }
    // The legs run at twice the rate of the body, 0.3 against 0.15 frames a step.
    f_add(self, Builtin::image_index, kFetchFrameStep);
    f_add(self, VariableId::legs_frame, kFetchFastLegsStep);
    set(self, Builtin::image_angle, f_get(self, Builtin::direction));
    // At the top edge, or where its route to it ended one stride short.
    if (f_get(self, Builtin::y) == 0 || qwv2::story::fetch_route_ended_at(self, kFetchExitX, 0, kFetchExitSpeed))
        gml::instance_destroy(self);
}

}  // namespace

void objWeaponFetchActor_Create(GMLInstance* self, GMLInstance*)
{
    f_to(self, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, VariableId::timer, kFetchStartWait);
    set(self, VariableId::wave, 0);
    Value path;
    // The id of this new path is kept in grid_path, which fetch_leave later uses for the way out.
    gml::path_add(path.out());
    set(self, VariableId::grid_path, path.Number());
    set(self, VariableId::music_level, 1);
    set(self, VariableId::control_returned, 0);
}

void objWeaponFetchActor_Step(GMLInstance* self, GMLInstance*)
{
    // The state is read again before each block, so the step that takes the weapon also runs
    // fetch_leave and the first fetch_walk_out. State 3 has no block here: it lasts until the
    // player's press.
    if (f_state(self) == 0) qwv2::story::fetch_wait_for_player(self);
    if (f_state(self) == 1) qwv2::story::fetch_walk_in(self, kFetchDrift);
    if (f_state(self) == 2) {
        set(self, Builtin::image_angle,
            angle_turn_towards(f_get(self, Builtin::image_angle), kFetchFaceDown, kFetchTurnStep));
        set(self, Builtin::image_index, 0);
        set(self, VariableId::legs_frame, 0);
        // The angle has to match exactly before the state moves on: from 180 that is nine turns of
        // 10 degrees. The prompt is drawn only from then on.
        if (f_get(self, Builtin::image_angle) == kFetchFaceDown) f_to(self, 3);
    }
    // The helper is asked on each step of state 4, and the targets get their state 1 when it
    // answers true.
    if (f_state(self) == 4 && qwv2::story::fetch_shared_animation(self)) {
        with_object(ObjectId::objWakeableTarget,
                    [](GMLInstance* attacker) { set(attacker, VariableId::scene_state, 1); });
    }
    if (f_state(self) == 5) fetch_weapon(self);
    if (f_state(self) == 6) fetch_leave(self);
    if (f_state(self) == 7) fetch_walk_out(self);
}

void objWeaponFetchActor_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::story::draw_legs_under_body(self, kFetchLegs, get(self, VariableId::legs_frame));
    if (f_state(self) != 3) return;
    const double wave = get(self, VariableId::wave);
    // lengthdir_x(2, wave) swings between 2 and -2, so the prompt moves between y + 18 and y + 14.
    // At 4 degrees a draw, one swing takes 90 draws.
    draw_marker_sprite(1, f_get(self, Builtin::x), f_get(self, Builtin::y) + 16 + gml::lengthdir_x(2, wave), 0);
    set(self, VariableId::wave, wave + 4);
}

void objWeaponFetchActor_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // An accepted press moves the state to 4, so further presses during the scene end here.
    if (f_state(self) != 3) return;
    const double x = f_get(self, Builtin::x), y = f_get(self, Builtin::y);
    if (!place_meeting_at(self, x, y + 8, ObjectId::objPlayerParent)) return;
    set(self, Builtin::sprite_index, kFetchAddressed);
    set(self, Builtin::image_index, 0);
    const double tossed = create(x - 6, y + 6, ObjectId::objTossedWeapon);
    set(self, VariableId::last_created, tossed);
    // Direction 225 sends the item down and to the left; speed 3 with friction 0.2 lets it come to
    // rest in about 15 steps.
    if (GMLInstance* item = instance_of(tossed)) {
        set(item, Builtin::direction, 225);
        set(item, Builtin::speed, 3);
        qwv2::props::set_friction(item, 0.2);
    }
    f_to(self, 4);
    // The companion gets its state 4 in the same press as the actor, so the two enter the shared
    // animation together.
    if (GMLInstance* companion = first_instance(ObjectId::objWeaponFetchCompanion))
        set(companion, VariableId::scene_state, 4);
    Value ignored;
    music_stop(ignored.out());
    play_sound(kFetchAddressSound);
    // Control and aim stay off until fetch_walk_out turns them on again. The player's wave
    // variable receives the direction from the player to the actor.
    if (GMLInstance* player = fetch_player()) {
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::aim_enabled, 0);
        set(player, VariableId::wave, gml::point_direction(f_get(player, Builtin::x), f_get(player, Builtin::y), x, y));
        set(player, Builtin::image_index, 0);
        set(player, Builtin::sprite_index, kFetchPlayerPose);
    }
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { frame_overlay_offsets_reset(player); });
}
