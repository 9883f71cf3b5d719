/*
 * Runs a scripted scene as a numbered state machine: scene_state starts at 0, a stage moves it on
 * by calling go, and 15 is the last. The step looks the actors up afresh, then tests the stages in
 * rising order, mostly with separate ifs, so a stage that ends can hand over to the next within
 * the same step. What the stages share sits on the controller instance: scene_state, timer,
 * music_level and scroll_speed. A stage with a countdown relies on the stage before it to have set
 * timer. The dialogue stages hold until dialogue_running turns false.
 */
#include "Software/Code/world/scene_actors/GunmanScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/world/scene_actors/SceneCalls.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::characters::dialogue_running;
using qwv2::characters::pull_camera;
using qwv2::level_objects::start_part;

namespace {

// Both walkers advance 2 pixels at a time, so one can stop a pixel past this mark: from 434 it
// goes to 436. A test for arrival must therefore use >= and not equality.
constexpr double kMarkX = 435;
constexpr double kShotSpeed = 12;

// Instance pointers meant for one step: gunman_scene_step fills them anew each time, and a lookup
// that finds nothing leaves null. Past its early returns the player, door and companion are set;
// game may still be null, so code that uses it tests it first.
struct Cast {
    GMLInstance* player;
    GMLInstance* door;
    GMLInstance* companion;
    GMLInstance* gunman;
    GMLInstance* game;
};

double st(GMLInstance* self) { return get(self, VariableId::scene_state); }
void go(GMLInstance* self, double s) { set(self, VariableId::scene_state, s); }
double x_of(GMLInstance* i) { return get(i, Builtin::x); }
double y_of(GMLInstance* i) { return get(i, Builtin::y); }
void add(GMLInstance* i, Builtin b, double d) { set(i, b, get(i, b) + d); }
void add(GMLInstance* i, VariableId v, double d) { set(i, v, get(i, v) + d); }
// Turns false once image_index reaches the last frame, not past it: with 8 frames that is at 7. A
// stage that stops adding to image_index there holds the last frame instead of wrapping round to
// the first.
bool frames_left(GMLInstance* i)
{
    return get(i, Builtin::image_index) < qwv2::props::sprite_frames(get(i, Builtin::sprite_index)) - 1;
}

void music_fraction(GMLInstance* self, double fraction)
{
    Value f(fraction), ignored;
    set_music_volume_relative(ignored.out(), self, self, f);
}

// The speaker is read from the game controller's second_sprite; with a sprite other than these
// two, or without a controller, the camera is not pulled. The player needs no null test because
// the step has already returned without one.
void camera_on_speaker(GMLInstance* self, const Cast& c)
{
    if (c.game == nullptr) return;
    const double speaker = get(c.game, VariableId::second_sprite);
    if (speaker == ToIndex(SpriteId::sprite_1881) && c.companion != nullptr)
        pull_camera(self, x_of(c.companion), y_of(c.companion));
    if (speaker == ToIndex(SpriteId::sprite_452)) pull_camera(self, x_of(c.player), y_of(c.player));
}

// Makes the bullet 20 pixels from the gunman along his facing, so at angle 180 it starts 20 to the
// left at the same height. Its id is kept in the controller's new_inst, which a second shot
// overwrites. The result can be null, so a caller that sets more on the bullet must test it.
GMLInstance* fire(GMLInstance* self, GMLInstance* gunman)
{
    const double angle = get(gunman, Builtin::image_angle);
    const double id = create(x_of(gunman) + gml::lengthdir_x(20, angle), y_of(gunman) + gml::lengthdir_y(20, angle),
                             ObjectId::objEnemyBullet);
    set(self, VariableId::new_inst, id);
    GMLInstance* bullet = instance_of(id);
    if (bullet != nullptr) {
        set(bullet, Builtin::direction, angle);
        set(bullet, Builtin::speed, kShotSpeed);
    }
    return bullet;
}

// One walker's move toward x 435 and its y band; whether it moved.
bool walk(GMLInstance* walker, double bandY, bool player)
{
    // The old position is kept so that the result tells whether anything changed; walk_in advances
    // the walking frames on that alone.
    const double lastX = x_of(walker), lastY = y_of(walker);
    // The player's facing is held in dir, the companion's in image_angle.
    const auto face = [walker, player](double angle) {
        if (player) set(walker, VariableId::dir, angle);
        else set(walker, Builtin::image_angle, angle);
    };
    if (x_of(walker) < kMarkX) {
        face(0);
        add(walker, Builtin::x, 2);
    }
    // The band reaches 1 pixel to either side of bandY and the move is 1 pixel, so a walker cannot
    // hop back and forth across it: for 300, a y of 302 goes to 301 and stays. This facing is set
    // after the horizontal one and wins while both moves happen.
    if (y_of(walker) > bandY + 1) {
        face(45);
        add(walker, Builtin::y, -1);
    }
    if (y_of(walker) < bandY - 1) {
        face(-45);
        add(walker, Builtin::y, 1);
    }
    return x_of(walker) != lastX || y_of(walker) != lastY;
}

void entry(GMLInstance* self, const Cast& c)
{
    // The exists test keeps this from making another fighter on each step spent waiting for the
    // two to clear the door.
    if (!exists(ObjectId::objSceneFighter)) create(x_of(c.player), y_of(c.player), ObjectId::objSceneFighter);
    GMLInstance* fighter = first_instance(ObjectId::objSceneFighter);
    const double doorX = x_of(c.door);
    if (!(x_of(c.player) > doorX + 8) || fighter == nullptr || !(x_of(fighter) > doorX + 8)) return;
    set(c.player, VariableId::active, 0.0);
    set(c.player, VariableId::aim_follow, 0.0);
    set(c.player, VariableId::dir, 0.0);
    // Position, facing, sprite and frame are copied to the walker before the fighter is destroyed,
    // so the figure carries on from the same pose.
    with_object(ObjectId::objSceneFighter, [](GMLInstance* f) {
        const double id = create(x_of(f), y_of(f), ObjectId::objCompanionWalker);
        set(f, VariableId::new_inst, id);
        if (GMLInstance* walker = instance_of(id)) {
            set(walker, Builtin::image_angle, get(f, VariableId::dir));
            set(walker, Builtin::sprite_index, get(f, Builtin::sprite_index));
            set(walker, Builtin::image_index, get(f, Builtin::image_index));
        }
        gml::instance_destroy(f);
    });
    go(self, 1);
}

void walk_in(GMLInstance* self, const Cast& c)
{
    if (c.companion == nullptr) return;
    if (walk(c.player, 300, true)) {
        add(c.player, VariableId::legs_index, 0.25);
        add(c.player, Builtin::image_index, 0.15);
    }
    if (walk(c.companion, 240, false)) add(c.companion, Builtin::image_index, 0.15);
    // The camera aims halfway between the two in height: y 270 once they stand at 300 and 240.
    pull_camera(self, x_of(c.player), (y_of(c.player) + y_of(c.companion)) * 0.5);
    // The test is on x alone: a walker still outside its y band when both have reached the mark
    // stops there, since no later stage calls walk.
    if (x_of(c.player) >= kMarkX && x_of(c.companion) >= kMarkX) {
        set(c.companion, Builtin::sprite_index, ToIndex(SpriteId::sprite_2887));
        set(c.companion, Builtin::image_index, 0.0);
        go(self, 2);
    }
}

// Takes the cast non-const because the gunman may be made here and is then stored in it. Once the
// dialogue is over, early returns split the stage into walking, turning and firing, and the next
// phase is reached when the one before has nothing left to do.
void gunman_comes_in(GMLInstance* self, Cast& c)
{
    if (dialogue_running()) {
        camera_on_speaker(self, c);
        return;
    }
    // He is made 12 pixels left of the door, and at 1 pixel a step he needs 44 steps to reach 32
    // pixels right of it.
    if (!exists(ObjectId::objSceneGunman1702))
        create(x_of(c.door) - 12, y_of(c.door) + 16, ObjectId::objSceneGunman1702);
    c.gunman = first_instance(ObjectId::objSceneGunman1702);
    if (c.gunman == nullptr) return;
    set(c.player, VariableId::dir, angle_turn_towards(get(c.player, VariableId::dir), 180, 5));
    set(c.companion, Builtin::image_angle, angle_turn_towards(get(c.companion, Builtin::image_angle), 180, 5));
    pull_camera(self, x_of(c.gunman) + 96, y_of(c.gunman));
    if (x_of(c.gunman) < x_of(c.door) + 32) {
        add(c.gunman, Builtin::x, 1);
        add(c.gunman, Builtin::image_index, 0.1);
        return;
    }
    set(c.gunman, Builtin::image_index, 0.0);
    const double toward = gml::point_direction(x_of(c.gunman), y_of(c.gunman), x_of(c.companion), y_of(c.companion));
    set(c.gunman, Builtin::image_angle, angle_turn_towards(get(c.gunman, Builtin::image_angle), toward, 5));
    // The comparison is exact, so the shot waits until the turn lands on the target angle itself.
    // Neither figure may move during the turn, or the target angle would shift with it.
    if (get(c.gunman, Builtin::image_angle) != toward) return;
    play_sound(ToIndex(SoundId::sound_114));
    if (GMLInstance* bullet = fire(self, c.gunman))
        set(bullet, Builtin::image_angle, get(c.gunman, Builtin::image_angle));
    set(c.gunman, Builtin::sprite_index, ToIndex(SpriteId::sprite_2362));
    set(c.gunman, Builtin::image_index, 0.0);
    go(self, 9);
}

// Runs three things in sequence: the sprite plays to its last frame, the gunman turns to the
// player, then the timer of 30 set by stage 10 counts down. The timer does not fall until the aim
// matches, and the player's own turn, toward 175, happens within that countdown.
void face_the_player(GMLInstance* self, const Cast& c)
{
    pull_camera(self, x_of(c.gunman) + 96, y_of(c.gunman));
    if (frames_left(c.gunman)) {
        add(c.gunman, Builtin::image_index, 0.15);
        return;
    }
    const double toward = gml::point_direction(x_of(c.gunman), y_of(c.gunman), x_of(c.player), y_of(c.player));
    set(c.gunman, Builtin::image_angle, angle_turn_towards(get(c.gunman, Builtin::image_angle), toward, 5));
    if (get(c.gunman, Builtin::image_angle) != toward) return;
    const double timer = get(self, VariableId::timer);
    if (timer > 0) {
        set(c.player, VariableId::dir, angle_turn_towards(get(c.player, VariableId::dir), 175, 10));
        set(self, VariableId::timer, timer - 1);
    } else {
        start_part(self, 7);
        go(self, 12);
    }
}

void drop_gun(GMLInstance* self, const Cast& c)
{
    if (frames_left(c.gunman)) {
        add(c.gunman, Builtin::image_index, 0.25);
        return;
    }
    pull_camera(self, x_of(c.player), y_of(c.player));
    // The 60 steps set by stage 12 begin after the firing sprite has reached its last frame,
    // because the early return above leaves the timer alone.
    const double timer = get(self, VariableId::timer);
    if (timer > 0) {
        set(self, VariableId::timer, timer - 1);
        return;
    }
    // The function runs on the gunman, so new_inst here is the gunman's and not the controller's.
    with_object(ObjectId::objSceneGunman1702, [](GMLInstance* gunman) {
        set(gunman, Builtin::sprite_index, ToIndex(SpriteId::sprite_2922));
        set(gunman, Builtin::image_index, 0.0);
        const double id = create(x_of(gunman) + 12, y_of(gunman) + 8, ObjectId::objDroppedSceneGun);
        set(gunman, VariableId::new_inst, id);
        if (GMLInstance* gun = instance_of(id)) {
            set(gun, Builtin::direction, -45.0);
            set(gun, Builtin::speed, 1.5);
            // At a speed of 1.5 with 0.15 taken off each step, the gun slides down and to the
            // right for about 10 steps before it stops.
            qwv2::props::set_friction(gun, 0.15);
        }
        set(gunman, Builtin::image_angle, 0.0);
    });
    go(self, 14);
}

// Lasts a single step: it moves on to 15 itself, and walk_off follows in the same step. It leaves
// music_level alone, so walk_off raises the new track from the level the fade-out ended on.
void level_end(GMLInstance* self, const Cast& c)
{
    Value track("\\Ashfall.mp3");
    music_change_track(self, self, track);
    music_fraction(self, 0);
    if (c.game != nullptr) {
        set(c.game, VariableId::transition_on, 1.0);
        set(c.game, VariableId::transition_to_room, 1.0);
        set(c.game, VariableId::transition_music, 0.0);
        set(c.game, VariableId::transition_room, ToIndex(RoomId::room_67));
    }
    set_global(GlobalSlot::next_room, ToIndex(RoomId::room_240));
    set(self, VariableId::timer, 120.0);
    go(self, 15);
}

void walk_off(GMLInstance* self, const Cast& c)
{
    add(c.gunman, Builtin::x, 0.5);
    add(c.gunman, Builtin::image_index, 0.1);
    const double timer = get(self, VariableId::timer);
    if (timer > 0) {
        set(self, VariableId::timer, timer - 1);
    } else {
        // scroll_speed begins at -12 and gains 0.01 a step, so after the timer of 120 runs out the
        // view stays put for about 1200 steps more and then drifts right, a little faster each
        // step.
        const double speed = get(self, VariableId::scroll_speed) + 0.01;
        set(self, VariableId::scroll_speed, speed);
        if (speed > 0) gml::room_array_set(gml::kViewXView, 0, gml::room_array_number(gml::kViewXView, 0) + speed);
    }
    // The level is applied before it is raised. At 0.003 a step a rise from 0 to full takes about
    // 334 steps, with the last one capped at 1.
    double fade = get(self, VariableId::music_level);
    music_fraction(self, fade);
    fade = fade < 0.997 ? fade + 0.003 : 1;
    set(self, VariableId::music_level, fade);
    if (c.game != nullptr) add(c.game, VariableId::transition_timer, 14.5);
}

}  // namespace

void gunman_scene_create(GMLInstance* self, GMLInstance*)
{
    go(self, 0);
    set(self, VariableId::music_level, 1.0);
    set(self, VariableId::scroll_speed, -12.0);
}

void gunman_scene_step(GMLInstance* self, GMLInstance*)
{
    Cast c{first_instance(ObjectId::objPlayerParent), first_instance(ObjectId::objSwingDoorB),
           first_instance(ObjectId::objCompanionWalker), first_instance(ObjectId::objSceneGunman1702),
           first_instance(ObjectId::objGameController)};
    if (c.player == nullptr || c.door == nullptr) return;
    if (st(self) == 0) entry(self, c);
    // Read again because entry may just have made the walker; with the earlier null the step would
    // end here and walk_in would start a step later.
    c.companion = first_instance(ObjectId::objCompanionWalker);
    if (c.companion == nullptr) return;
    if (st(self) == 1) walk_in(self, c);
    if (st(self) == 2) {
        // At 0.1 a step from frame 0, the sprite takes about 70 steps to reach frame 7, where part
        // 0 starts.
        if (get(c.companion, Builtin::image_index) < 7) {
            add(c.companion, Builtin::image_index, 0.1);
        } else {
            start_part(self, 0);
            go(self, 3);
        }
    }
    // One branch serves five stages: stage 3 starts part 1, and so on until stage 7 starts part 5
    // and moves to 8. The sprite plays on from frame 7 to 12 between parts 0 and 1; after that the
    // frame test is already met, so the later parts follow as soon as the dialogue stops.
    if (st(self) >= 3 && st(self) < 8) {
        if (dialogue_running()) {
            camera_on_speaker(self, c);
        } else if (get(c.companion, Builtin::image_index) < 12) {
            add(c.companion, Builtin::image_index, 0.1);
        } else if (!dialogue_running()) {
            start_part(self, st(self) - 2);
            go(self, st(self) + 1);
        }
    }
    if (st(self) == 8) gunman_comes_in(self, c);
    c.gunman = first_instance(ObjectId::objSceneGunman1702);
    // Stages 9 to 15 use the gunman without testing him, so they all sit inside this null check.
    if (c.gunman != nullptr) {
        if (st(self) == 9) {
            if (frames_left(c.gunman)) {
                add(c.gunman, Builtin::image_index, 0.25);
            } else {
                set(c.gunman, Builtin::sprite_index, ToIndex(SpriteId::sprite_2918));
                set(c.gunman, Builtin::image_index, 0.0);
                go(self, 10);
                set(self, VariableId::timer, 40.0);
            }
        }
        if (st(self) == 10) {
            const double toward =
                gml::point_direction(x_of(c.player), y_of(c.player), x_of(c.companion), y_of(c.companion));
            set(c.player, VariableId::dir, angle_turn_towards(get(c.player, VariableId::dir), toward, 5));
            pull_camera(self, x_of(c.player), y_of(c.player));
            // The timer of 40 takes 40 steps to run down, and the step after that starts part 6.
            const double timer = get(self, VariableId::timer);
            if (timer > 0) {
                set(self, VariableId::timer, timer - 1);
            } else {
                start_part(self, 6);
                go(self, 11);
                set(self, VariableId::timer, 30.0);
            }
        }
        if (st(self) == 11 && !dialogue_running()) face_the_player(self, c);
        // Waits for part 7 to end. Both bullets leave from the same point at the same angle and
        // speed.
        if (st(self) == 12 && !dialogue_running()) {
            play_sound(ToIndex(SoundId::sound_114));
            fire(self, c.gunman);
            fire(self, c.gunman);
            set(c.gunman, Builtin::sprite_index, ToIndex(SpriteId::sprite_2362));
            set(c.gunman, Builtin::image_index, 0.0);
            go(self, 13);
            set(self, VariableId::timer, 60.0);
        }
        if (st(self) == 13) drop_gun(self, c);
        if (st(self) == 14) level_end(self, c);
        if (st(self) == 15) walk_off(self, c);
    }
    // From the gunman's arrival until stage 14 the music loses 0.005 a step, so full volume is
    // gone after about 200 steps. Stages 14 and 15 are left out because walk_off raises the level
    // then, and the two changes would work against each other.
    if (exists(ObjectId::objSceneGunman1702) && st(self) < 14) {
        double fade = get(self, VariableId::music_level);
        if (fade > 0) set(self, VariableId::music_level, fade -= 0.005);
        music_fraction(self, fade);
    }
}
