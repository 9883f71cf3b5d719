// The scene walkers through the real update phases: a walker with no path
// or a stopped one keeps its angle and frame, one at path speed 2 turns and
// steps 0.1 a step with its legs drawn 0.2 on (only under its walking
// sprite), one whose route reaches its end leaves in that step; every
// walker's path goes with it (none is left live after a scene, nor after a
// room end for one that stays); and the driven figure, hit twice, is knocked
// down once with one burst of hit particles.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/scenes/story_cars/SceneWalkers.h"
#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_cars_registrations();
}  // namespace qwv2

namespace scene_walkers_test {

using namespace exitworld;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kWalkerSubsystems[] = {&qwv2::story_cars_registrations};

class SceneWalkers : public SceneRoom {
protected:
    SceneWalkers() : SceneRoom(kWalkerSubsystems) {}

    static double Get(gml::GMLInstance* i, Builtin b) { return script::get(i, b); }
    static bool PathLive(double path)
    {
        Value live;
        gml::path_exists(live.out(), Value(path).get());
        return live.Number() > 0;
    }
    // A straight route of `length` pixels to the right planned into the
    // walker's own path and started at `speed` pixels a step. Points go in
    // at the path's front, so the goal goes in first; a point speed of 1
    // keeps the route's length in pixels.
    static void Route(gml::GMLInstance* walker, double length, double speed)
    {
        const double path = Var(walker, VariableId::owned_path);
        Value ignored;
        gml::path_add_point(ignored.out(), Value(path).get(), Value(X(walker) + length).get(), Value(Y(walker)).get(),
                            Value(1).get());
        gml::path_add_point(ignored.out(), Value(path).get(), Value(X(walker)).get(), Value(Y(walker)).get(),
                            Value(1).get());
        gml::path_start(ignored.out(), walker, Value(path).get(), Value(speed).get(), Value(0).get(), Value(1).get());
    }
    static double Count(ObjectId object)
    {
        Value n;
        gml::instance_number(n.out(), Value(ToIndex(object)).get());
        return n.Number();
    }
};

TEST_F(SceneWalkers, AWalkerTurnsAndStepsOnlyWhileItsPathRuns)
{
    struct Case {
        const char* name;
        bool route;
        double speed;  // the path speed after the route started (0: stopped by its controller)
        double angle1, frame1;
    } cases[] = {
        {"no path", false, 0, 33, 1},
        {"stopped by its controller", true, 0, 33, 1},
        {"at path speed 2", true, 2, 0, 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* walker = Put(ObjectId::objSceneWalker, 100, 100);
        EXPECT_EQ(Get(walker, Builtin::image_speed), 0);
        if (c.route) Route(walker, 200, 2);
        if (c.route) script::set(walker, Builtin::path_speed, c.speed);
        script::set(walker, Builtin::image_angle, 33);
        script::set(walker, Builtin::image_index, 1);
        vanishing_path_walker_step(walker, walker);
        EXPECT_EQ(Get(walker, Builtin::image_angle), c.angle1);
        EXPECT_NEAR(Get(walker, Builtin::image_index), c.frame1, 1e-9);
        gml::instance_destroy(walker);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    EXPECT_EQ(Get(Put(ObjectId::objSceneWalkerAnimated, 0, 0), Builtin::image_speed), 0.1);
}

// Along a route at path speed 2 the body steps 0.1 a frame and the legs,
// drawn at twice the body's frame, 0.2; the legs only under walking sprite
// 468, the shadow one pixel down and right in black at half alpha.
TEST_F(SceneWalkers, AtPathSpeed2TheLegsAreDrawn0Point2OnAStep)
{
    gml::GMLInstance* walker = Put(ObjectId::objSceneWalker, 100, 100);
    script::set(walker, Builtin::sprite_index, ToIndex(SpriteId::sprite_468));
    script::set(walker, Builtin::image_index, 1);
    Route(walker, 200, 2);
    const WalkerDraws before = plain_walker_draws(walker);
    ASSERT_TRUE(before.legsDrawn);
    EXPECT_EQ(before.legs.sprite, ToIndex(SpriteId::sprite_424));
    EXPECT_EQ(before.legs.frame, 2);
    UpdateStep();
    const WalkerDraws after = plain_walker_draws(walker);
    EXPECT_NEAR(after.body.frame, 1.1, 1e-9);
    EXPECT_NEAR(after.legs.frame - before.legs.frame, 0.2, 1e-9);
    EXPECT_EQ(after.legs.angle, 0) << "the legs turn with the body along the route";
    EXPECT_EQ(after.shadow.x, X(walker) + 1);
    EXPECT_EQ(after.shadow.y, Y(walker) + 1);
    EXPECT_EQ(after.shadow.colour, 0);
    EXPECT_EQ(after.shadow.alpha, 0.5);

    script::set(walker, Builtin::sprite_index, ToIndex(SpriteId::sprite_2923));
    EXPECT_FALSE(plain_walker_draws(walker).legsDrawn) << "no legs under another sprite";
}

// A route of 4 pixels at 2 a step: the motion before the walker's step
// brings the position to 1 in the second step, and that step ends the route
// and removes the walker.
TEST_F(SceneWalkers, AWalkerWhoseRouteReachesItsEndLeavesInThatStep)
{
    gml::GMLInstance* walker = Put(ObjectId::objSceneWalkerAlt, 100, 100);
    const auto id = walker->id;
    Route(walker, 4, 2);
    UpdateStep();
    ASSERT_TRUE(script::exists(id));
    EXPECT_EQ(Get(walker, Builtin::path_position), 0.5);
    EXPECT_EQ(X(walker), 102);
    EXPECT_EQ(Get(walker, Builtin::image_angle), 0) << "turned along the route";
    UpdateStep();
    EXPECT_FALSE(script::exists(id)) << "its position reached 1: the route ends in this step";
}

TEST_F(SceneWalkers, EveryWalkerOfAScenePartsWithItsPath)
{
    std::vector<double> paths;
    std::vector<double> ids;
    double y = 60;
    for (ObjectId kind : {ObjectId::objSceneWalkerAnimated, ObjectId::objSceneWalker, ObjectId::objSceneWalkerAlt}) {
        gml::GMLInstance* walker = Put(kind, 40, y);
        y += 40;
        paths.push_back(Var(walker, VariableId::owned_path));
        ids.push_back(Get(walker, Builtin::id));
        Route(walker, 64, 2);
    }
    for (double path : paths) ASSERT_TRUE(PathLive(path));
    int steps = 0;
    while (steps < 200 && (Count(ObjectId::objSceneWalkerAnimated) + Count(ObjectId::objSceneWalker) +
                               Count(ObjectId::objSceneWalkerAlt) >
                           0)) {
        UpdateStep();
        ++steps;
    }
    EXPECT_LT(steps, 200) << "every walker reached its route's end and left";
    for (double path : paths) EXPECT_FALSE(PathLive(path)) << "path " << path << " outlived its walker";

    // A walker that stays gives its path back when its room ends.
    gml::GMLInstance* staying = Put(ObjectId::objSceneWalkerStaying, 40, 300);
    const double kept = Var(staying, VariableId::owned_path);
    ASSERT_TRUE(PathLive(kept));
    Fire(staying, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_FALSE(PathLive(kept));
    // A persistent walker goes on into the next room with its path.
    gml::GMLInstance* carried = Put(ObjectId::objSceneWalkerStaying, 40, 300);
    qwv2::props::set_persistent(carried, 1);
    Fire(carried, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_TRUE(PathLive(Var(carried, VariableId::owned_path)));
}

TEST_F(SceneWalkers, TheDrivenFigureHitTwiceIsKnockedDownOnce)
{
    gml::GMLInstance* figure = Put(ObjectId::objSceneDrivenFigure, 200, 200);
    gml::GMLInstance* first = Put(ObjectId::objEnemyBullet, 200, 200);
    script::set(first, Builtin::direction, 90);
    objSceneDrivenFigure_CollisionEnemyBullet(figure, first);
    EXPECT_EQ(Get(figure, Builtin::sprite_index), ToIndex(SpriteId::sprite_2923));
    EXPECT_EQ(Get(figure, Builtin::direction), 90);
    EXPECT_EQ(Get(figure, Builtin::speed), 1.5);
    EXPECT_EQ(Get(figure, Builtin::image_angle), 90);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0) << "the bullet is taken";
    ASSERT_EQ(Count(ObjectId::objFlungPiece), 1);
    gml::GMLInstance* piece = script::instance_of(Var(figure, VariableId::linked_instance));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(Get(piece, Builtin::sprite_index), ToIndex(SpriteId::sprite_312));
    EXPECT_EQ(Get(piece, Builtin::speed), 2.5);
    EXPECT_NEAR(Y(piece), 200 - 22, 1e-6) << "22 pixels along the shot";
    const double burst = Count(ObjectId::objHitParticle) + Count(ObjectId::objHitSpray);
    EXPECT_GT(burst, 0) << "a burst of hit particles";

    gml::GMLInstance* second = Put(ObjectId::objEnemyBullet, 200, 200);
    script::set(second, Builtin::direction, 0);
    objSceneDrivenFigure_CollisionEnemyBullet(figure, second);
    EXPECT_EQ(Get(figure, Builtin::direction), 90) << "the second hit changes nothing";
    EXPECT_EQ(Count(ObjectId::objFlungPiece), 1);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 1) << "nor takes its bullet";
    EXPECT_EQ(Count(ObjectId::objHitParticle) + Count(ObjectId::objHitSpray), burst) << "nor bursts again";
}

}  // namespace scene_walkers_test
