/*
 * Plays a shooting scene as a chain of director states and gives two further talkers their lines.
 * The director walks the player in, runs dialogues while the poses of victim and player are
 * animated, fires the shot and hands control back. All three actors use hold_facing, say_next and
 * lines_left, with dialogue_index and dialogue_end marking the lines each still has to say. The
 * director's image_index doubles as a flag: at 1 it tells the bystander that the victim has been
 * brought out. The corpse talker opens the level exit when its lines are used up.
 */
#include "Software/Code/scenes/story_actors/ShootingSceneCharacters.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "catalogue/Globals.h"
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

constexpr double kShootStartAbove = 196;
constexpr double kShootWalkTo = 164;
constexpr double kShootPose = ToIndex(SpriteId::sprite_3402);
constexpr double kShootReleased = ToIndex(SpriteId::sprPreviewInspector);
constexpr double kShootPoseStep = 0.15;
constexpr double kShootReadyFrame = 18;
constexpr double kShootVictimReady = 5;
constexpr double kShootVictimCue = 13;
constexpr double kShootAfterFrame = 30;
constexpr double kShootFastUntil = 21;
constexpr double kBystanderReach = 72;

void shoot_add(GMLInstance* i, Builtin b, double amount) { set(i, b, get(i, b) + amount); }
void shoot_add(GMLInstance* i, VariableId v, double amount) { set(i, v, get(i, v) + amount); }
double shoot_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
GMLInstance* shoot_player() { return first_instance(ObjectId::objPlayerParent); }
bool shoot_talking() { return qwv2::characters::dialogue_running(); }

void hold_facing(GMLInstance* player, GMLInstance* self)
{
    set(player, VariableId::control_enabled, 0);
    set(player, VariableId::actions_enabled, 0);
    set(player, VariableId::aim_direction,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                             get(self, Builtin::y)));
}
void release(GMLInstance* player)
{
    set(player, VariableId::control_enabled, 1);
    set(player, VariableId::actions_enabled, 1);
}
// dialogue_start(dialogue_index) on a step without a dialogue, counted.
void say_next(GMLInstance* self)
{
    if (shoot_talking()) return;
    qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(),
                                             get(self, VariableId::dialogue_index));
    shoot_add(self, VariableId::dialogue_index, 1);
}
// dialogue_end is exclusive: from 0 to 3 the lines are 0, 1 and 2. say_next counts a line when it
// starts, so this turns false while the last one is still being spoken; that is why the director
// and the bystander also test shoot_talking before they move on.
bool lines_left(GMLInstance* self)
{
    return get(self, VariableId::dialogue_index) < get(self, VariableId::dialogue_end);
}

// The player is moved by hand, 1 pixel up a step, while its controls are off, so its frames are
// advanced here too. From y 195 it takes 31 steps to reach 164, and the next call sets the pose
// and state 1.
void director_walk_in(GMLInstance* self, GMLInstance* player)
{
    qwv2::characters::pull_camera(self, get(player, Builtin::x), get(player, Builtin::y));
    if (get(player, Builtin::y) > kShootWalkTo) {
        hold_facing(player, self);
        shoot_add(player, Builtin::image_index, 0.1);
        shoot_add(player, VariableId::step_cycle, 0.15);
        shoot_add(player, Builtin::y, -1);
    } else {
        set(player, Builtin::sprite_index, kShootPose);
        set(player, Builtin::image_index, 0);
        set(player, VariableId::step_cycle, 0);
        set(self, VariableId::scene_state, 1);
    }
}

void director_talk(GMLInstance* self, GMLInstance* player)
{
    // Repeated on each step of state 1, so an enemy that appears during the talk is removed as
    // well.
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) { gml::instance_destroy(enemy); });
    GMLInstance* director = first_instance(ObjectId::objShootingSceneDirector);
    qwv2::characters::pull_camera(self, get(player, Builtin::x),
                                  (get(director, Builtin::y) + get(player, Builtin::y)) / 2);
    if (lines_left(self)) {
        say_next(self);
        return;
    }
    GMLInstance* victim = first_instance(ObjectId::objSceneShotVictim);
    // The frames tested here are advanced by director_bring_out_victim, which runs after this in
    // the step, so state 2 comes at the earliest one step after the last pose is ready.
    if (victim != nullptr && get(player, Builtin::image_index) >= kShootReadyFrame &&
        get(victim, Builtin::image_index) >= kShootVictimReady && !shoot_talking())
        set(self, VariableId::scene_state, 2);
}

// An image_index of 0 means the victim has not been created yet; setting it to 1 makes that happen
// once. At 0.15 a step the player reaches frame 13 after about 87 steps and frame 18 after about
// 120. The victim, held until that cue, needs about 34 steps from frame 0 to 5, so both finish at
// nearly the same time.
void director_bring_out_victim(GMLInstance* self, GMLInstance* player)
{
    if (get(self, Builtin::image_index) == 0)
        create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objSceneShotVictim);
    set(self, Builtin::image_index, 1);
    GMLInstance* victim = first_instance(ObjectId::objSceneShotVictim);
    if (victim != nullptr && get(victim, Builtin::image_index) < kShootVictimReady &&
        get(player, Builtin::image_index) >= kShootVictimCue)
        shoot_add(victim, Builtin::image_index, kShootPoseStep);
    if (get(player, Builtin::image_index) < kShootReadyFrame) shoot_add(player, Builtin::image_index, kShootPoseStep);
}

void director_shot(GMLInstance* self)
{
    // With wait_steps at 30, thirty steps pass and the shot falls on the next.
    if (get(self, VariableId::wait_steps) > 0) {
        shoot_add(self, VariableId::wait_steps, -1);
        return;
    }
    with_object(ObjectId::objPlayerParent, [](GMLInstance* p) {
        const double aim = get(p, VariableId::aim_direction);
        const double made = create(get(p, Builtin::x) + gml::lengthdir_x(32, aim),
                                   get(p, Builtin::y) + gml::lengthdir_y(32, aim), ObjectId::objPlayerBullet);
        set(p, VariableId::linked_instance, made);
        if (GMLInstance* bullet = instance_of(made)) {
            set(bullet, Builtin::direction, aim);
            set(bullet, Builtin::image_angle, aim);
            set(bullet, Builtin::speed, 8);
        }
        set(p, Builtin::image_index, kShootReadyFrame);
        play_sound(ToIndex(SoundId::sound_114));
    });
    set(self, VariableId::scene_state, 3);
}

// The pose continues from frame 18, where the shot put it. Below frame 21 both additions apply,
// 0.35 a step for about 9 steps; after that 0.15 a step takes about 59 more to frame 30.
void director_after_shot(GMLInstance* self, GMLInstance* player)
{
    if (get(player, Builtin::image_index) < kShootAfterFrame) {
        shoot_add(player, Builtin::image_index, 0.15);
        if (get(player, Builtin::image_index) < kShootFastUntil) shoot_add(player, Builtin::image_index, 0.2);
    } else {
        // Dialogue 3 is given by number, since dialogue_index has already stopped at dialogue_end.
        qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(), 3);
        set(self, VariableId::scene_state, 4);
    }
}

}  // namespace

void objShootingSceneDirector_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::dialogue_end, 3);
    set(self, VariableId::wait_steps, 30);
    set(self, VariableId::dialogue_index, 0);
}

void objShootingSceneDirector_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = shoot_player();
    if (player == nullptr) return;
    if (shoot_state(self) == 0 && get(player, Builtin::y) < kShootStartAbove) director_walk_in(self, player);
    if (shoot_state(self) == 1) director_talk(self, player);
    // The state is tested again because director_talk may just have moved it to 2; the victim
    // block is then skipped and the shot countdown begins in the same step.
    if (shoot_state(self) == 1) director_bring_out_victim(self, player);
    if (shoot_state(self) == 2) director_shot(self);
    if (shoot_state(self) == 3) director_after_shot(self, player);
    // State 5, set here, matches no block, so the scene plays once.
    if (shoot_state(self) == 4 && !shoot_talking()) {
        set(player, VariableId::control_enabled, 1);
        set(player, Builtin::sprite_index, kShootReleased);
        set(player, Builtin::image_index, 0);
        set(player, VariableId::actions_enabled, 1);
        set(self, VariableId::scene_state, 5);
    }
}

void objSceneBystanderTalker_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::dialogue_index, 4);
    set(self, VariableId::dialogue_end, 8);
}

void objSceneBystanderTalker_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* director = first_instance(ObjectId::objShootingSceneDirector);
    if (director != nullptr && get(director, Builtin::image_index) == 1 && get(self, VariableId::dialogue_end) == 8) {
        set(self, VariableId::dialogue_index, 10);
        set(self, VariableId::dialogue_end, 13);
    }
    GMLInstance* player = shoot_player();
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // The player must be less than 72 pixels away and less than 32 below: with the talker at y
    // 100, a player at y 131 passes and one at 132 does not.
    if (!(py < y + 32 && gml::point_distance(x, y, px, py) < kBystanderReach)) return;
    if (lines_left(self)) {
        qwv2::characters::pull_camera(self, (x + px) / 2, (y + py) / 2);
        set(self, Builtin::image_angle,
            angle_turn_towards(get(self, Builtin::image_angle), gml::point_direction(x, y, px, py), 5));
        hold_facing(player, self);
        say_next(self);
    } else if (!shoot_talking()) {
        release(player);
    }
}

void objSceneCorpseTalker_Create(GMLInstance* self, GMLInstance*)
{
    // A frame other than 0 is kept; frame 0 is drawn again as 0 or 1. The tilt added below is at
    // most 2 degrees either way.
    if (get(self, Builtin::image_index) == 0) set(self, Builtin::image_index, choose(0, 1));
    set(self, Builtin::image_speed, 0);
    shoot_add(self, Builtin::image_angle, 2 - gml::random_real(4));
    set(self, VariableId::dialogue_index, 8);
    set(self, VariableId::dialogue_end, 10);
    set(self, VariableId::arrival_state, 0);
}

void objSceneCorpseTalker_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = shoot_player();
    if (player == nullptr || get(self, VariableId::arrival_state) == 1 || !exists(ObjectId::objEnemyCorpse) ||
        !(get(player, Builtin::y) > get(self, Builtin::y)))
        return;
    if (lines_left(self)) {
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        qwv2::characters::pull_camera(self, (x + get(player, Builtin::x)) / 2, (y + get(player, Builtin::y)) / 2);
        hold_facing(player, self);
        say_next(self);
    } else {
        release(player);
        set(self, VariableId::arrival_state, 1);
        // With arrival_state at 1 the test at the top returns on later steps, so this is set once.
        // The sentry shooter reads the same global to choose talking over guarding.
        set_global(GlobalSlot::level_exit_open, 1);
    }
}
