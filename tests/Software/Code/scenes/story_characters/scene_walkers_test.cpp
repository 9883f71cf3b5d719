// The scene walkers through the real update phases: a walker with no path
// or a stopped one keeps its angle and frame, one at path speed 2 turns and
// steps 0.1 a step, one at its route's end leaves; every walker's path goes
// with it (none is left live after a scene, nor after a room end for one that
// stays); and the driven figure, hit twice, is knocked down once.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/scenes/story_characters/SceneWalkers.h"
#include "Software/Code/scenes/story_scenes/ExitWorld.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_characters_registrations();
}  // namespace qwv2

namespace scene_walkers_test {

using namespace exitworld;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kWalkerSubsystems[] = {&qwv2::story_characters_registrations};

class SceneWalkers : public ExitWorld {
protected:
    SceneWalkers() : ExitWorld(kWalkerSubsystems) {}

    static double Get(gml::GMLInstance* i, Builtin b) { return script::get(i, b); }
    static bool PathLive(double path)
    {
        Value live;
        gml::path_exists(live.out(), Value(path).get());
        return live.Number() > 0;
    }
    // A straight route of `length` pixels to the right planned into the
    // walker's own path and started at `speed`.
    static void Route(gml::GMLInstance* walker, double length, double speed)
    {
        const double path = Var(walker, VariableId::owned_path);
        Value ignored;
        gml::path_add_point(ignored.out(), Value(path).get(), Value(X(walker)).get(), Value(Y(walker)).get(),
                            Value(100).get());
        gml::path_add_point(ignored.out(), Value(path).get(), Value(X(walker) + length).get(), Value(Y(walker)).get(),
                            Value(100).get());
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

    gml::GMLInstance* second = Put(ObjectId::objEnemyBullet, 200, 200);
    script::set(second, Builtin::direction, 0);
    objSceneDrivenFigure_CollisionEnemyBullet(figure, second);
    EXPECT_EQ(Get(figure, Builtin::direction), 90) << "the second hit changes nothing";
    EXPECT_EQ(Count(ObjectId::objFlungPiece), 1);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 1) << "nor takes its bullet";
}

}  // namespace scene_walkers_test
