/*
 * Plays a scripted scene in five states, 0 to 4, held in scene_state on the director. Step fetches
 * the player once and reads the state again before each block, so a finished state hands over
 * within the same step. The player is walked up, props turn into bodies, a pause leads into a
 * dialogue, and its cue lets the send-off run until no bird is left. wait_steps serves two
 * countdowns in turn, 100 steps before the dialogue and 60 after the cue, and shake_level grows
 * across states 3 and 4.
 */
#include "Software/Code/scenes/story_directors/WalkUpSceneDirector.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace talk_walk_up_scene_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kTakeOverLine = 352;
constexpr double kWalkTo = 304;
constexpr double kPropLastFrame = 18;
constexpr double kPropStep = 0.15;

struct View {
    double x, y, w, h;
};
View view()
{
    return {gml::room_array_number(gml::kViewXView, 0), gml::room_array_number(gml::kViewYView, 0),
            gml::room_array_number(gml::kViewWView, 0), gml::room_array_number(gml::kViewHView, 0)};
}

void add_motion(gml::GMLInstance* i, double direction, double speed)
{
    Value d(direction), s(speed);
    gml::motion_add(i, d, s);
}

void walk_player_up(gml::GMLInstance* self, gml::GMLInstance* p)
{
    if (y_of(p) >= kTakeOverLine) return;
    set(p, VariableId::control_enabled, 0);
    set(p, VariableId::actions_enabled, 0);
    set(p, VariableId::aim_direction, 90);
    // Two pixels a step can carry the player one past the mark: from 351 the walk ends at 303,
    // from 350 at 304. The state then still waits until no objSceneBurstEffectA exists.
    if (y_of(p) > kWalkTo) {
        set(p, Builtin::y, y_of(p) - 2);
        set(p, VariableId::step_cycle, get(p, VariableId::step_cycle) + 0.25);
        set(p, Builtin::image_index, get(p, Builtin::image_index) + 0.15);
    } else if (!exists(ObjectId::objSceneBurstEffectA)) {
        set(self, VariableId::scene_state, 1);
    }
    pull_camera(self, x_of(p), y_of(p));
}

void prop_to_body(gml::GMLInstance* prop)
{
    const double corpse = create(x_of(prop), y_of(prop), ObjectId::objEnemyCorpse);
    set(prop, VariableId::linked_instance, corpse);
    if (gml::GMLInstance* c = instance_of(corpse)) {
        set(c, Builtin::image_angle, gml::random_real(360));
        set(c, Builtin::sprite_index, ToIndex(SpriteId::sprite_1463));
        set(c, Builtin::image_index, gml::random_real(1000));
    }
    spawn_hit_particles(x_of(prop), y_of(prop), prop);
    spawn_hit_particles(x_of(prop), y_of(prop), prop);
    // The prop goes last, since the body's position and both particle bursts are taken from it.
    gml::instance_destroy(prop);
}

void props_animate(gml::GMLInstance* self, gml::GMLInstance* p)
{
    pull_camera_to(self, ObjectId::object_1838, 0, 0);
    with_object(ObjectId::object_1840, [](gml::GMLInstance* prop) {
        const double frame = get(prop, Builtin::image_index);
        if (frame < kPropLastFrame) set(prop, Builtin::image_index, frame + kPropStep);
    });
    // Only the first object_1841 is animated, and it alone times the phase: at 0.15 a step, frame
    // 0 needs about 120 steps to reach 18. The object_1840 props stop at their own last frame and
    // are not waited for.
    gml::GMLInstance* lead = first_instance(ObjectId::object_1841);
    if (lead == nullptr) return;  // the phase waits for the group's first prop
    if (get(lead, Builtin::image_index) < kPropLastFrame) {
        set(lead, Builtin::image_index, get(lead, Builtin::image_index) + kPropStep);
        return;
    }
    with_object(ObjectId::object_1840, [](gml::GMLInstance* prop) { prop_to_body(prop); });
    with_object(ObjectId::object_1841, [](gml::GMLInstance* prop) { prop_to_body(prop); });
    if (gml::GMLInstance* game = first_instance(ObjectId::objGameController)) set(game, VariableId::hud_flash_level, 1);
    with_object(ObjectId::objDroppedWeapon, [](gml::GMLInstance* gun) { gml::instance_destroy(gun); });
    set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_2355));
    // Four rounds are taken with a floor at 0: 6 becomes 2, and 3 becomes 0.
    const double ammo = get(p, VariableId::ammo);
    set(p, VariableId::ammo, ammo > 4 ? ammo - 4 : 0);
    set(self, VariableId::scene_state, 2);
    set(self, VariableId::wait_steps, 100);
}

void shake(gml::GMLInstance* self)
{
    const double level = get(self, VariableId::shake_level);
    if (level < 4) set(self, VariableId::shake_level, level + 0.05);
    set_global(GlobalSlot::screen_shake, get(self, VariableId::shake_level));
}

void send_off(gml::GMLInstance* self)
{
    const View v = view();
    shake(self);
    // The random number rounds to 2 only between about 1.5 and 2.5, so roughly one step in five
    // makes an object. It starts in the left 60 percent of the view and the middle half of its
    // height: in a 400 by 200 view, 0 to 240 across and 50 to 150 down.
    if (qwv2::enemy_writes::round_half(gml::random_real(5)) == 2) {
        const double made = create(v.x + v.w * gml::random_real(0.6), v.y + v.h * 0.25 + gml::random_real(v.h * 0.5),
                                   ObjectId::objDriftingObject);
        set(self, VariableId::linked_instance, made);
        if (gml::GMLInstance* d = instance_of(made)) {
            set(d, Builtin::direction, 0);
            set(d, Builtin::speed, 3);
            set(d, VariableId::drift_offset, -8 + gml::random_real(16));
            set(d, Builtin::sprite_index, ToIndex(SpriteId::sprite_3205));
            set(d, Builtin::visible, 0);
        }
    }
    const double edge = v.x + v.w - 66;
    with_object(ObjectId::objDriftingObject, [v, edge](gml::GMLInstance* d) {
        add_motion(d, gml::point_direction(x_of(d), y_of(d), edge, v.y + v.h * 0.7 + get(d, VariableId::drift_offset)),
                   0.25);
        if (get(d, Builtin::speed) > 12) set(d, Builtin::speed, 12);
        if (x_of(d) > edge) gml::instance_destroy(d);
    });
    with_object(ObjectId::objStandingBird, [v, edge](gml::GMLInstance* f) {
        // Speed 0 marks a bird that has not set off. About one step in ten gives it 0.1, and from
        // then on the lines below push it along in each step.
        if (get(f, Builtin::speed) == 0 && qwv2::enemy_writes::round_half(gml::random_real(10)) == 2)
            set(f, Builtin::speed, 0.1);
        if (get(f, Builtin::speed) == 0) return;
        set(f, Builtin::visible, 0);
        set(f, Builtin::sprite_index, ToIndex(SpriteId::sprite_1758));
        set(f, Builtin::image_speed, 0.1 + gml::random_real(0.1));
        // The target lies 12 pixels beyond the edge, so a bird heading for it crosses the line
        // where it is destroyed. State 3 depends on this, as it ends when no bird exists.
        add_motion(f, gml::point_direction(x_of(f), y_of(f), v.x + v.w - 54, v.y + v.h * 0.65), 0.15);
        if (get(f, Builtin::speed) > 4) set(f, Builtin::speed, 4);
        if (x_of(f) > edge) gml::instance_destroy(f);
    });
    if (gml::GMLInstance* p = player()) set(p, Builtin::visible, 0);
    with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* p) {
        // The test inside the loop keeps it to one effect at a time even with several player
        // instances. While the send-off lasts, an effect that has ended is made anew.
        if (!exists(ObjectId::objSceneBurstEffectB)) create(x_of(p), y_of(p), ObjectId::objSceneBurstEffectB);
    });
}

void at_the_cue(gml::GMLInstance* self, gml::GMLInstance* p)
{
    double level = get(self, VariableId::music_level);
    // The fade takes 1 / 0.005 = 200 steps and begins with the cue, so it is already under way
    // during the 60-step wait.
    if (level > 0) {
        level -= 0.005;
        set(self, VariableId::music_level, level);
    }
    set_music_level(level);
    pull_camera(self, x_of(p) + 32, y_of(p));
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) set(self, VariableId::wait_steps, wait - 1);
    else send_off(self);
    // This is tested during the wait too, so a room without birds goes to state 4 before send_off
    // has run.
    if (!exists(ObjectId::objStandingBird)) set(self, VariableId::scene_state, 4);
}

}  // namespace talk_walk_up_scene_director

void objWalkUpSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_walk_up_scene_director;
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::shake_level, 0);
    set(self, VariableId::music_level, 1);
}

void objWalkUpSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_walk_up_scene_director;
    gml::GMLInstance* p = player();
    auto state = [self] { return get(self, VariableId::scene_state); };
    if (state() == 0 && p != nullptr) walk_player_up(self, p);
    if (state() == 1 && p != nullptr) props_animate(self, p);
    if (state() == 2) {
        const double wait = get(self, VariableId::wait_steps);
        if (wait > 0) {
            set(self, VariableId::wait_steps, wait - 1);
        } else {
            start_talk(self, 0);
            set(self, VariableId::scene_state, 3);
            set(self, VariableId::wait_steps, 60);
        }
    }
    // On steps when the cue differs from the number of sprite 3196, both the music fade and the
    // wait stand still.
    if (state() == 3 && p != nullptr && game_cue() == ToIndex(SpriteId::sprite_3196)) at_the_cue(self, p);
    if (state() == 4) {
        shake(self);
        // The effect has to end before the room change, and send_off no longer runs in this state
        // to make a new one. The state stays at 4, so the hand-over is written again in each step.
        if (exists(ObjectId::objSceneBurstEffectB)) return;
        if (gml::GMLInstance* game = first_instance(ObjectId::objGameController)) {
            set(game, VariableId::transition_state, 1);
            set(game, VariableId::keep_temp_save, 1);
            set(game, VariableId::transition_room, ToIndex(RoomId::room_207));
        }
    }
}
