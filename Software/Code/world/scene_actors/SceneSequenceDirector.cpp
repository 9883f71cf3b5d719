/*
 * Drives a scripted scene from one step handler, with scene_state serving as both the scene's
 * progress and the number of the next dialogue part. A countdown in timer first keeps the player
 * posed. After it, the step tests the state in rising order, so a state raised by an earlier test
 * can be acted on by a later one in the same step. The counter moves up through next_part until
 * release sets its final value. Players, actors and props are looked up again when needed, not
 * kept between steps.
 */
#include "Software/Code/world/scene_actors/SceneSequenceDirector.h"

#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/world/scene_actors/SceneCalls.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::scene_director {

using qwv2::characters::dialogue_running;
using qwv2::characters::first_player;
using qwv2::level_objects::start_part;

constexpr double kHoldSteps = 60;
constexpr double kHeldPose = ToIndex(SpriteId::sprite_2921);
constexpr double kActorPose = ToIndex(SpriteId::sprite_468);
constexpr double kReleased = ToIndex(SpriteId::sprite_1773);
constexpr double kSparks = 8;
constexpr double kPropLastFrame = 9;
constexpr double kPropRate = 0.25;
constexpr double kPoseLastFrame = 8;
constexpr double kPoseRate = 0.2;
constexpr double kAttackHold = 30;
constexpr double kWalkSpeed = 2;

// The scene's counter: the next dialogue part to start.
constexpr double kFirstSparkPart = 7;
// State 9 is reached when part 8 is started, because the counter is already one past the latest
// part.
constexpr double kFirstWalkOff = 9;
constexpr double kSecondWalkOff = 10;
constexpr double kLastPartsDone = 12;
// Matches no test in the step, so the director does nothing more once it is set.
constexpr double kDone = 13;

struct Goal {
    double x, y;
};
constexpr Goal kDoor{448, 72};
constexpr Goal kCorner{400, 336};

double state_of(GMLInstance* self) { return get(self, VariableId::scene_state); }
void next_part(GMLInstance* self)
{
    start_part(self, state_of(self));
    set(self, VariableId::scene_state, state_of(self) + 1);
}

// Every standing actor of the object (off its path) sent toward the goal.
void send_standing(ObjectId actor, Goal goal)
{
    with_object(actor, [goal](GMLInstance* walker) {
        // Actors already on a path are skipped: the step calls this again for as long as its state
        // lasts, and a new path each time would keep restarting the walk.
        if (get(walker, Builtin::path_index) <= 0)
            grid_path_to(walker, get(walker, VariableId::walk_path), goal.x, goal.y, kWalkSpeed);
    });
}

void spark_burst(GMLInstance* self, GMLInstance* actor)
{
    play_sound(ToIndex(SoundId::sound_76));
    for (int n = 0; n < kSparks; ++n) {
        const double made = create(get(actor, Builtin::x) - 4 + gml::random_real(8), get(actor, Builtin::y) - 9,
                                   ObjectId::objSparkStreak);
        set(self, VariableId::new_inst, made);
        // Directions from 240 to 300 spread 30 degrees to either side of 270, which is straight
        // down.
        if (GMLInstance* spark = instance_of(made)) {
            set(spark, Builtin::direction, gml::random_real(60) + 240);
            set(spark, Builtin::speed, gml::random_real(2) + 2);
            set(spark, Builtin::image_angle, get(spark, Builtin::direction));
        }
    }
}

// Part 6 has ended: the first actor posed, the burst when the prop is at
// its first frame, the prop run to its last, then the next part.
void sparks_and_prop(GMLInstance* self)
{
    GMLInstance* prop = first_instance(ObjectId::objSceneAnimatedProp1696);
    if (GMLInstance* actor = first_instance(ObjectId::objSceneWalkerAnimated)) {
        set(actor, Builtin::sprite_index, kActorPose);
        set(actor, Builtin::image_index, 0);
        set(actor, Builtin::image_speed, 0);
        // The prop leaves frame 0 further down in this same call, which keeps the burst to one
        // step. From 0, 36 steps of 0.25 bring it to frame 9.
        if (prop != nullptr && get(prop, Builtin::image_index) == 0) spark_burst(self, actor);
    }
    if (prop == nullptr) return;
    const double frame = get(prop, Builtin::image_index);
    if (frame < kPropLastFrame) {
        set(prop, Builtin::image_index, frame + kPropRate);
    } else {
        // Nothing here rewinds the prop, so in states 8 to 11 this branch is taken as soon as the
        // dialogue ends, and parts 8 to 11 follow without another run.
        next_part(self);
    }
}

void hold(GMLInstance* player)
{
    set(player, Builtin::sprite_index, kHeldPose);
    set(player, VariableId::active, 0);
    set(player, VariableId::aim_follow, 0);
    set(player, Builtin::image_index, 0);
}

// The player's pose played to its end, then control back.
void release(GMLInstance* self, GMLInstance* player)
{
    const double frame = get(player, Builtin::image_index);
    // From frame 0 this takes about 40 steps, with the state left at 12 so that the step keeps
    // calling in.
    if (frame < kPoseLastFrame) {
        set(player, Builtin::image_index, frame + kPoseRate);
        return;
    }
    set(player, Builtin::sprite_index, kReleased);
    set(player, VariableId::active, 1);
    set(player, VariableId::aim_follow, 1);
    set(player, VariableId::attack_delay, kAttackHold);
    set(self, VariableId::scene_state, kDone);
}

void scene_director_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::scene_state, 0);
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
    camera_centre_on_point(ignored.out(), self, self, x, y);
    set(self, VariableId::timer, kHoldSteps);
}

void scene_director_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_player();
    const double timer = get(self, VariableId::timer);
    if (timer > 0) {
        if (player == nullptr) return;
        set(self, VariableId::timer, timer - 1);
        hold(player);
        return;
    }
    if (state_of(self) < kFirstSparkPart && !dialogue_running()) next_part(self);
    // The dialogue is asked about again because the line above may just have started part 6 and
    // raised the state to 7.
    if (state_of(self) >= kFirstSparkPart && state_of(self) < kLastPartsDone && !dialogue_running())
        sparks_and_prop(self);
    if (state_of(self) == kFirstWalkOff) {
        send_standing(ObjectId::objSceneWalker, kDoor);
        send_standing(ObjectId::objSceneWalkerAnimated, kDoor);
    }
    if (state_of(self) == kSecondWalkOff) send_standing(ObjectId::objSceneWalkerStaying, kCorner);
    // State 12 only says that part 11 was started; the dialogue test is what waits for its end.
    if (state_of(self) == kLastPartsDone && !dialogue_running()) {
        send_standing(ObjectId::objSceneWalkerAlt, kDoor);
        if (player != nullptr) release(self, player);
    }
}

}  // namespace qwv2::scene_director
