/*
 * Stages a talk with a guard that can end in gunfire, and does nothing until the room has no
 * enemies left. While scene_state is below 6 a player close to the guard is held and talked to; in
 * state 6 the player is walked off, gets control back and finds the exit open. State 7 arms the
 * guard, and coming close again sets off one volley, after which state 8 keeps it from firing. The
 * sprite matters as much as the state, since both rising and shooting are steered by which sprite
 * is shown.
 */
#include "Software/Code/scenes/story_talkers/ArmedGuardTalker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_armed_guard_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kWalkAway = 6;
constexpr double kReady = 7;
constexpr double kShot = 8;
constexpr double kShotSpeed = 12;

// Downed enemies count as well, so the scene waits until both kinds are gone.
bool room_clear() { return count_of(ObjectId::objEnemyParent) + count_of(ObjectId::objEnemyDowned) == 0; }

StrictRect near_zone(const gml::GMLInstance* self)
{
    // Both zones are tested strictly, so a player exactly level with the guard or exactly 64 below
    // it is outside.
    return {x_of(self) - 32, x_of(self) + 32, y_of(self), y_of(self) + 64};
}

StrictRect firing_zone(const gml::GMLInstance* self)
{
    return {x_of(self) - 16, x_of(self) + 16, y_of(self), y_of(self) + 56};
}

void unbar_nearest_door(gml::GMLInstance* self)
{
    // This runs on each step of a clear room, so the nearest door stays passable; without such a
    // door nothing happens.
    Value nearest, x(x_of(self)), y(y_of(self)), door(ToIndex(ObjectId::objBarredSwingDoor));
    gml::instance_nearest(nearest.out(), x, y, door);
    if (gml::GMLInstance* d = instance_of(nearest.Number())) set(d, Builtin::solid, 0);
}

void rise_and_turn(gml::GMLInstance* self, gml::GMLInstance* p)
{
    // The sprite's angle is 90 more than the direction it faces: a player straight below is at
    // 270, which gives 360, and fire_at_player takes the 90 off again for its bullets.
    const double toward = gml::point_direction(x_of(self), y_of(self), x_of(p), y_of(p)) + 90;
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), toward, 10));
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_1890)) return;
    const double frame = get(self, Builtin::image_index);
    // From frame 0 the rise takes about 15 steps of 0.2. Firing starts only from sprite 1889, so a
    // guard that has not risen cannot shoot.
    if (frame < 3) {
        set(self, Builtin::image_index, frame + 0.2);
    } else {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1889));
        set(self, Builtin::image_speed, 0.2);
    }
}

void talk_with(gml::GMLInstance* self, gml::GMLInstance* p)
{
    set_first_player_control(0);
    face_player_toward(p, x_of(self), y_of(self));
    if (dialogue_running()) return;
    // The items are handed out between two dialogues, and this has to come before
    // start_next_dialogue, which works on the same state.
    if (get(self, VariableId::scene_state) == 1) {
        with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* i) {
            if (get(i, Builtin::object_index) != ToIndex(ObjectId::objPlayerWithPartner)) spawn_items_for_sprite(i);
        });
    }
    start_next_dialogue(self, talk(), VariableId::scene_state, 0);
}

void walk_away(gml::GMLInstance* self, gml::GMLInstance* p)
{
    // The player ends outside both zones: with the guard at y 100 the walk stops at 176, while the
    // firing zone ends at 156. The shot therefore waits until the player comes back.
    if (y_of(p) < y_of(self) + 76) {
        set(p, Builtin::y, y_of(p) + 1);
        set(p, Builtin::image_index, get(p, Builtin::image_index) + 0.1 + 0.2);
        return;
    }
    set_first_player_control(1);
    set_global(GlobalSlot::level_exit_open, 1);
    set(self, VariableId::scene_state, kReady);
}

void fire_at_player(gml::GMLInstance* self)
{
    // Changing the sprite here limits the volley to one: on later steps the sprite is 1892 and
    // only the block below runs.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1889)) {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1892));
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
        play_sound(ToIndex(SoundId::sound_18));
        const double d = get(self, Builtin::image_angle) - 90;
        // The three bullets share one starting point, direction and speed, and linked_instance
        // ends up with the id of the last.
        for (int shot = 0; shot < 3; ++shot) {
            const double bullet = create(x_of(self) + gml::lengthdir_x(20, d), y_of(self) + gml::lengthdir_y(20, d),
                                         ObjectId::objEnemyBullet);
            set(self, VariableId::linked_instance, bullet);
            set_direction(bullet, d);
            set_speed(bullet, kShotSpeed);
            set_image_angle(bullet, direction_of(bullet));
        }
    }
    // The first frame advance falls in the same step as the shot. These frames move only while the
    // player is inside the firing zone, since the step calls this function only then.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1892)) {
        const double frame = get(self, Builtin::image_index);
        if (frame < 1) {
            set(self, Builtin::image_index, frame + 0.2);
        } else {
            set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1889));
            set(self, VariableId::scene_state, kShot);
        }
    }
}

}  // namespace talk_armed_guard_talker

void objArmedGuardTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_armed_guard_talker;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::aim_direction, 0);
}

void objArmedGuardTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_armed_guard_talker;
    if (!room_clear()) return;
    unbar_nearest_door(self);
    // The exit is held shut on each step of the talk. Doing so from state 6 on would undo the
    // opening made in walk_away.
    if (get(self, VariableId::scene_state) < kWalkAway) {
        set_global(GlobalSlot::level_exit_open, 0);
        set_global(GlobalSlot::exit_objective_enabled, 1);
    }
    gml::GMLInstance* p = player();
    if (p == nullptr) return;  // the scene waits for its player
    if (strictly_inside(near_zone(self), x_of(p), y_of(p))) {
        // Rising and turning do not depend on the state, so the guard keeps turning toward a near
        // player after the talk too.
        rise_and_turn(self, p);
        if (get(self, VariableId::scene_state) < kWalkAway) talk_with(self, p);
    }
    if (get(self, VariableId::scene_state) == kWalkAway && !dialogue_running()) walk_away(self, p);
    if (get(self, VariableId::scene_state) == kReady && strictly_inside(firing_zone(self), x_of(p), y_of(p)))
        fire_at_player(self);
}

void objArmedGuardTalker_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_armed_guard_talker;
    qwv2::props::draw_sprite_with_shadow(qwv2::props::self_sprite_draw(self));
    if (!room_clear() || get(self, VariableId::scene_state) != 0) return;
    const double phase = get(self, VariableId::aim_direction);
    // aim_direction serves as the phase of the prompt, which swings between y + 34 and y + 30 and
    // takes 90 draws for one swing.
    draw_marker_sprite(1, x_of(self), y_of(self) + 32 + gml::lengthdir_x(2, phase), 0);
    set(self, VariableId::aim_direction, phase + 4);
}
