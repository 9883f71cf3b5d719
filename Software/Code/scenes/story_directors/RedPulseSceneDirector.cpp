/*
 * Plays a scripted scene as a state machine over scene_state, 0 to 10, with wait_steps as the one
 * countdown its stages share: a stage that counts relies on the value loaded before it was
 * entered. Step tests the states in rising order, so a finished stage can hand over to the next
 * within one step. State 5 arms alarm 0, which starts the looping sound and sets red_pulse_on;
 * Draw, the room events and the random shakes all depend on that flag.
 */
#include "Software/Code/scenes/story_directors/RedPulseSceneDirector.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "Software/Code/state/music/HudMusic.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace talk_red_pulse_scene_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kNear = 64;
constexpr double kAqua = 16776960;
constexpr double kBlack = 0;

gml::GMLInstance* actor(ObjectId object) { return first_instance(object); }

// The camera between the armed figure and the player; false without them.
bool midpoint_camera(gml::GMLInstance* self)
{
    gml::GMLInstance* figure = actor(ObjectId::objRedPulseWalkerFigure);
    gml::GMLInstance* p = player();
    if (figure == nullptr || p == nullptr) return false;
    pull_camera(self, (x_of(figure) + x_of(p)) / 2, (y_of(figure) + y_of(p)) / 2);
    return true;
}

// wait_steps above 0: one less and false; at 0: true (the stage's action).
bool count_down(gml::GMLInstance* self)
{
    // A wait of n gives n false answers and then true: loaded with 5, the action comes on the
    // sixth call. The value then stays at 0, so further calls are true at once until a new wait is
    // loaded.
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return false;
    }
    return true;
}

void loop_sound(int32_t sound)
{
    Value s(sound), ignored;
    gml::sound_loop(ignored.out(), s);
}

// Animates only; the caller moves the walker. The frame advances at a fixed rate, while legs sets
// the rate of step_cycle.
void advance_walk(gml::GMLInstance* walker, double legs)
{
    set(walker, Builtin::image_index, get(walker, Builtin::image_index) + 0.15);
    set(walker, VariableId::step_cycle, get(walker, VariableId::step_cycle) + legs);
}

void turn(gml::GMLInstance* i, double target)
{
    set(i, Builtin::image_angle, angle_turn_towards(get(i, Builtin::image_angle), target, 10));
}

void stage_0(gml::GMLInstance* self)
{
    gml::GMLInstance* victim = actor(ObjectId::objSceneWalkerVictim);
    gml::GMLInstance* p = player();
    gml::GMLInstance* figure = actor(ObjectId::objRedPulseWalkerFigure);
    // All three are checked before anything changes, so a missing actor cannot leave the player
    // held without a dialogue.
    if (victim == nullptr || p == nullptr || figure == nullptr) return;
    if (gml::point_distance(x_of(victim), y_of(victim), x_of(p), y_of(p)) >= kNear) return;
    set_first_player_control(0);
    face_player_toward(p, x_of(figure), y_of(figure));
    start_talk(self, 0);
    set(self, VariableId::scene_state, 1);
}

void stage_1(gml::GMLInstance* self)
{
    // The 60 steps loaded by Create are not touched while the dialogue runs; they start to count
    // once it has closed and the shooter exists.
    if (dialogue_running()) {
        midpoint_camera(self);
        return;
    }
    gml::GMLInstance* shooter = actor(ObjectId::objSceneShooter);
    if (shooter == nullptr) return;
    pull_camera(self, x_of(shooter), y_of(shooter));
    if (!count_down(self)) return;
    set(shooter, VariableId::trigger_mode, 1);
    set(self, VariableId::wait_steps, 60);
    set(self, VariableId::scene_state, 2);
}

// Runs once, because it moves the state to 8 itself. The three actors are used without a null test
// here, so the caller must have checked them, as stage_7 does.
void strike(gml::GMLInstance* self, gml::GMLInstance* victim, gml::GMLInstance* struck, gml::GMLInstance* device)
{
    set(device, VariableId::trigger_mode, 1);
    play_sound(ToIndex(SoundId::sound_107));
    // The particles come from every instance of the victim object, while the pose and speed below
    // go only to the instance passed in.
    with_object(ObjectId::objSceneWalkerVictim, [](gml::GMLInstance* v) { spawn_hit_particles(x_of(v), y_of(v), v); });
    set(victim, Builtin::sprite_index, ToIndex(SpriteId::sprite_3081));
    set(victim, Builtin::image_angle, 180);
    set(victim, Builtin::direction, 270);
    set(victim, Builtin::speed, 2.5);
    // Friction takes its value off the speed each step, so 2.5 at 0.15 runs out after about 17
    // steps unless something else changes it.
    qwv2::props::set_friction(victim, 0.15);
    set(victim, Builtin::image_index, 0);
    qwv2::props::set_alarm(victim, 0, 15);
    set(struck, Builtin::sprite_index, ToIndex(SpriteId::sprite_3073));
    // Taken from a point 24 px right of the device. The figure's angle faces back to that point
    // and its direction leads away from it. For a figure straight below, point_direction gives
    // 270, so the angle becomes 90 and the direction -90, which is the same heading as 270.
    const double away = gml::point_direction(x_of(device) + 24, y_of(device), x_of(struck), y_of(struck)) - 180;
    set(struck, Builtin::image_angle, away);
    set(struck, Builtin::direction, away - 180);
    set(struck, Builtin::speed, 3);
    set(struck, Builtin::image_index, 0);
    set(self, VariableId::scene_state, 8);
    set(self, VariableId::wait_steps, 180);
}

// Walks both figures on separate paths, each down first and then right, until they stand close
// enough for the strike. Every branch works from the current position, so no progress has to be
// stored.
void stage_7(gml::GMLInstance* self)
{
    gml::GMLInstance* victim = actor(ObjectId::objSceneWalkerVictim);
    gml::GMLInstance* struck = actor(ObjectId::objRedPulseStruckFigure);
    gml::GMLInstance* device = actor(ObjectId::objRedPulseDevice);
    if (victim == nullptr || struck == nullptr || device == nullptr) return;
    pull_camera(self, x_of(victim), y_of(victim));
    // The victim's order is down to y 256, right to 29 px past the device, then a turn to 90. The
    // exact comparison with 90 holds the strike back until the turn has landed on its target; the
    // last branch keeps turning until then.
    if (y_of(victim) < 256) {
        turn(victim, 270);
        advance_walk(victim, 0.3);
        set(victim, Builtin::y, y_of(victim) + 1);
    } else if (x_of(victim) < x_of(device) + 29) {
        set(victim, Builtin::x, x_of(victim) + 2);
        turn(victim, 0);
        advance_walk(victim, 0.3);
    } else if (get(victim, Builtin::image_angle) == 90 &&
               gml::point_distance(x_of(victim), y_of(victim), x_of(struck), y_of(struck)) < kNear) {
        // The 5 steps loaded on entry count only while the victim faces 90 and the struck figure
        // is near. With the victim at device x + 29, y 256 and the other at x + 15, y 288, they
        // are about 35 px apart, inside the 64 px limit.
        if (count_down(self)) strike(self, victim, struck, device);
    } else {
        turn(victim, 90);
    }
    // strike() may just have moved the state to 8. Without this return the struck figure, already
    // thrown, would still be walked and turned in the same step.
    if (get(self, VariableId::scene_state) != 7) return;
    if (y_of(struck) < 288) {
        turn(struck, 270);
        set(struck, Builtin::y, y_of(struck) + 1);
        advance_walk(struck, 0.3);
    } else if (x_of(struck) < x_of(device) + 15) {
        set(struck, Builtin::x, x_of(struck) + 2);
        advance_walk(struck, 0.3);
        turn(struck, 0);
    }
}

// Called on each step of state 9 until the figure arrives, and then ends that state itself.
void figure_walks_to_victim(gml::GMLInstance* figure, gml::GMLInstance* victim)
{
    // The sprite doubles as a once-only flag: the weapon is dropped while 3051 is shown, and the
    // change to 3079 keeps later calls out of this block.
    if (get(figure, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3051)) {
        const double gun = create(x_of(figure), y_of(figure), ObjectId::objDroppedWeapon);
        set(figure, VariableId::linked_instance, gun);
        if (gml::GMLInstance* g = instance_of(gun)) {
            set(g, Builtin::direction, 180);
            set(g, Builtin::speed, 2);
            qwv2::props::set_friction(g, 0.15);
        }
        set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_3079));
        set(figure, Builtin::image_index, 0);
    }
    // The walk ends on x alone, 16 px short of the victim: for a victim at x 200 it stops at the
    // first x of 184 or more. The downward step is added only while the figure is higher, and
    // tilts it by 22.5 degrees for that step.
    if (x_of(figure) < x_of(victim) - 16) {
        set(figure, Builtin::x, x_of(figure) + 3);
        set(figure, Builtin::image_index, get(figure, Builtin::image_index) + 0.2);
        set(figure, VariableId::step_cycle, get(figure, VariableId::step_cycle) + 0.35);
        set(figure, Builtin::image_angle, 0);
        if (y_of(figure) < y_of(victim)) {
            set(figure, Builtin::y, y_of(figure) + 1);
            set(figure, Builtin::image_angle, -22.5);
        }
        return;
    }
    set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_3080));
    set(figure, Builtin::image_index, 0);
    set(victim, Builtin::image_speed, 0.05);
    set(figure, Builtin::image_angle, gml::point_direction(x_of(figure), y_of(figure), x_of(victim), y_of(victim)));
    // The director is not passed in, so it is looked up by its object. No stage matches state 10,
    // so the walk is not entered again.
    if (gml::GMLInstance* director = actor(ObjectId::objRedPulseSceneDirector))
        set(director, VariableId::scene_state, 10);
}

void stages_after_strike(gml::GMLInstance* self)
{
    // Independent of the state, so the shakes go on after state 10. Rounding a random value below
    // 160 to exactly 2 happens on about one step in 160.
    if (get(self, VariableId::red_pulse_on) == 1 && qwv2::enemy_writes::round_half(gml::random_real(160)) == 2) {
        set_global(GlobalSlot::screen_shake, 8);
        play_sound(ToIndex(SoundId::sound_28));
    }
    if (get(self, VariableId::scene_state) == 8) {
        if (get(self, VariableId::wait_steps) > 0) {
            if (gml::GMLInstance* victim = actor(ObjectId::objSceneWalkerVictim))
                pull_camera(self, x_of(victim), y_of(victim));
            set(self, VariableId::wait_steps, get(self, VariableId::wait_steps) - 1);
        } else {
            set_first_player_control(1);
            with_object(ObjectId::objEnemyParent, [](gml::GMLInstance* e) { gml::instance_destroy(e); });
            set(self, VariableId::scene_state, 9);
        }
    }
    // State 9 may have been set just above, so the figure can set off in the same step that gives
    // control back. Without a victim the state stays at 9 and is tried again.
    if (get(self, VariableId::scene_state) != 9) return;
    gml::GMLInstance* victim = actor(ObjectId::objSceneWalkerVictim);
    if (victim == nullptr) return;
    with_object(ObjectId::objRedPulseWalkerFigure,
                [victim](gml::GMLInstance* figure) { figure_walks_to_victim(figure, victim); });
}

}  // namespace talk_red_pulse_scene_director

void objRedPulseSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_red_pulse_scene_director;
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::wait_steps, 60);
    set(self, VariableId::red_pulse_on, 0);
    set(self, VariableId::fade_level, 0);
}

void objRedPulseSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_red_pulse_scene_director;
    // Read anew at each test because the stages write scene_state. When state 5 finishes, for
    // example, the test for 6 already succeeds in the same step; a value cached here would delay
    // it by one.
    auto state = [self] { return get(self, VariableId::scene_state); };
    if (state() == 0) stage_0(self);
    if (state() == 1) stage_1(self);
    if (state() == 2 && count_down(self)) {
        set(self, VariableId::wait_steps, 30);
        set(self, VariableId::scene_state, 3);
    }
    if (state() == 3) {
        midpoint_camera(self);
        if (count_down(self)) {
            // Freezes the victim's own animation; figure_walks_to_victim starts it again at 0.05
            // when the figure arrives.
            if (gml::GMLInstance* victim = actor(ObjectId::objSceneWalkerVictim)) set(victim, Builtin::image_speed, 0);
            start_talk(self, 1);
            set(self, VariableId::scene_state, 4);
        }
    }
    if (state() == 4) {
        if (dialogue_running()) {
            midpoint_camera(self);
        } else {
            set(self, VariableId::wait_steps, 90);
            set(self, VariableId::scene_state, 5);
        }
    }
    if (state() == 5 && count_down(self)) {
        // The alarm runs down beside the dialogue started below, so the pulse begins after 60
        // steps whether or not that dialogue has closed.
        qwv2::props::set_alarm(self, 0, 60);
        set_global(GlobalSlot::screen_shake, 8);
        Value ignored;
        stop_all_music(ignored.out(), self, self);
        play_sound(ToIndex(SoundId::sound_28));
        start_talk(self, 2);
        set(self, VariableId::scene_state, 6);
    }
    if (state() == 6) {
        if (dialogue_running()) {
            // The camera is not pulled while the shake lasts; the pull resumes once screen_shake
            // has dropped to 0.
            if (global_number(GlobalSlot::screen_shake) <= 0) midpoint_camera(self);
        } else if (gml::GMLInstance* victim = actor(ObjectId::objSceneWalkerVictim)) {
            set(victim, Builtin::sprite_index, ToIndex(SpriteId::sprite_3078));
            set(victim, Builtin::image_angle, 90);
            // Comes after the sprite and angle change, which can alter what the victim overlaps:
            // it is pushed down by at most 18 px until it is clear of solids.
            with_object(ObjectId::objSceneWalkerVictim, [](gml::GMLInstance* v) {
                Value direction(270), most(18), ignored;
                gml::move_outside_solid(ignored.out(), v, v, direction, most);
            });
            set(self, VariableId::scene_state, 7);
            set(self, VariableId::wait_steps, 5);
        }
    }
    if (state() == 7) stage_7(self);
    stages_after_strike(self);
}

// Draws in view coordinates: the projection is set to the view's size with its corner at 0, 0, so
// w / 2, h / 2 is the middle of the view however the camera stands or turns.
void objRedPulseSceneDirector_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_red_pulse_scene_director;
    const double w = gml::room_array_number(gml::kViewWView, 0);
    const double h = gml::room_array_number(gml::kViewHView, 0);
    {
        Value x(0), y(0), vw(w), vh(h), angle(0);
        gml::d3d_set_projection_ortho(x, y, vw, vh, angle);
    }
    if (get(self, VariableId::red_pulse_on) == 1) {
        qwv2::props::set_blend_mode(2);
        const double tick = global_number(GlobalSlot::draw_tick);
        // lengthdir_x is the length times the cosine, so a swings between 0 and 0.5 and b between
        // 0 and 1. At 4 degrees a tick one beat lasts 90 ticks: tick 0 gives 0.5 and 1, tick 45
        // gives 0 for both.
        const double a = gml::lengthdir_x(0.25, tick * 4) + 0.25;
        const double b = gml::lengthdir_x(0.5, tick * 4) + 0.5;
        // Grows by 0.025 a draw from the 0 set in Create, so the pulse reaches full strength after
        // about 40 draws. At 0 both colours below are black.
        const double fade = get(self, VariableId::fade_level);
        const double edge = merge_colour(kBlack, merge_colour(kBlack, kAqua, a), fade);
        const double centre = merge_colour(kBlack, merge_colour(kBlack, kAqua, b), fade);
        // The random part makes the radius flicker by up to 24 px from one draw to the next.
        qwv2::props::draw_circle_shaded(w / 2, h / 2, w * 0.76 + gml::random_real(24), centre, edge, false);
        // The blend mode outlasts this handler, so it is put back before anything else is drawn.
        qwv2::props::set_blend_mode(0);
        set(self, VariableId::fade_level, fade < 1 ? fade + 0.025 : 1);
    }
    // Restores the view's real position, size and angle. This stands outside the pulse test
    // because the projection above is changed on every draw.
    Value x(gml::room_array_number(gml::kViewXView, 0)), y(gml::room_array_number(gml::kViewYView, 0)), vw(w), vh(h),
        angle(gml::room_array_number(gml::kViewAngle, 0));
    gml::d3d_set_projection_ortho(x, y, vw, vh, angle);
}

void objRedPulseSceneDirector_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_red_pulse_scene_director;
    loop_sound(ToIndex(SoundId::sound_115));
    set(self, VariableId::red_pulse_on, 1);
}

void objRedPulseSceneDirector_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_red_pulse_scene_director;
    if (get(self, VariableId::red_pulse_on) == 0) return;
    // The loop may have carried on from the previous room, so it is started only when it is not
    // playing; otherwise two copies could sound together.
    Value s(ToIndex(SoundId::sound_115)), playing;
    gml::sound_isplaying(playing.out(), s);
    if (!(playing.Number() > 0)) loop_sound(ToIndex(SoundId::sound_115));
}

void objRedPulseSceneDirector_RoomEnd(gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace talk_red_pulse_scene_director;
    // Stops the loop only when the flag is 1. In other cases it is left running into the next
    // room, where RoomStart finds it playing.
    if (global_number(GlobalSlot::scene_mode_flag) != 1) return;
    Value s(ToIndex(SoundId::sound_115)), ignored;
    gml::sound_stop(ignored.out(), s);
}
