// Wall-following steering: turning off a blocked way, hugging a wall on the
// counter-clockwise side, a full circle when boxed in or in the open, the
// dead-body pause, and the solidity the walls and doors get back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/ShootWorld.h"
#include "Software/Code/characters/enemies/WallSteering.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

struct Wall {
    double x, y;
};

class WallSteering : public ShootWorld {
protected:
    void SetUp() override
    {
        ShootWorld::SetUp();
        Draw(std::vector<std::string>(16, std::string(16, '.')));
    }
    // A creeper at (100, 100) facing the given direction (put back there
    // after its create event moved it to the nearest wall).
    GMLInstance* Creeper(double direction)
    {
        GMLInstance* creeper = Put(ObjectId::objEnemyCommonKind, 100, 100);
        script::set(creeper, Builtin::x, 100);
        script::set(creeper, Builtin::y, 100);
        script::set(creeper, Builtin::direction, direction);
        SetVar(creeper, VariableId::body_seen, 0);
        return creeper;
    }
    static double Direction(GMLInstance* i) { return script::get(i, Builtin::direction); }
};

TEST_F(WallSteering, TheWayAheadAndTheWallBesideDecideTheTurns)
{
    struct Case {
        const char* name;
        std::vector<Wall> walls;
        double direction;
        double expected;
        double turns;
    } cases[] = {
        // A wall from x = 112 ahead: the probe clears it from 60 degrees down.
        {"blocked ahead turns clockwise to the first free heading",
         {{112, 60}, {112, 76}, {112, 92}, {112, 108}, {112, 124}},
         0,
         300,
         6},
        // A wall above ending at y = 87: 40 degrees meets it, so 30.
        {"free beside a wall turns toward it and back one turn",
         {{68, 72}, {84, 72}, {100, 72}, {116, 72}, {132, 72}},
         0,
         30,
         4},
        {"free with no wall near turns a full circle and back", {}, 0, 350, 36},
        {"boxed in turns a full circle and keeps its heading",
         {{76, 76}, {92, 76}, {108, 76}, {76, 92}, {108, 92}, {76, 108}, {92, 108}, {108, 108}},
         90,
         90,
         36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GMLInstance*> made;
        for (const Wall& w : c.walls) made.push_back(Put(ObjectId::objWall, w.x, w.y));
        GMLInstance* creeper = Creeper(c.direction);
        steer_along_walls(creeper);
        EXPECT_NEAR(Direction(creeper), c.expected, 1e-9);
        EXPECT_EQ(Var(creeper, VariableId::loop_index), c.turns);
        EXPECT_EQ(Var(creeper, VariableId::turned), 1);
        EXPECT_EQ(Var(creeper, VariableId::steer_flag), 0);
        for (GMLInstance* wall : made) EXPECT_EQ(script::get(wall, Builtin::solid), 0) << "walls passable again";
        made.push_back(creeper);
        for (GMLInstance* instance : made) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(WallSteering, ASeenBodyPausesSteeringUntilTheWayIsBlocked)
{
    GMLInstance* creeper = Creeper(0);
    SetVar(creeper, VariableId::body_seen, 1);
    steer_along_walls(creeper);
    EXPECT_EQ(Direction(creeper), 0);
    EXPECT_EQ(Var(creeper, VariableId::body_seen), 1);
    for (double y : {60.0, 76.0, 92.0, 108.0, 124.0}) Put(ObjectId::objWall, 112, y);
    steer_along_walls(creeper);
    EXPECT_EQ(Direction(creeper), 0) << "the blocked probe only clears the flag";
    EXPECT_EQ(Var(creeper, VariableId::body_seen), 0);
    steer_along_walls(creeper);
    EXPECT_EQ(Direction(creeper), 300) << "steering resumes on the next call";
}

TEST_F(WallSteering, DoorsBlockTheProbeAndKeepTheirSolidity)
{
    GMLInstance* open = Put(ObjectId::objSwingDoorB, 112, 92, 0);
    GMLInstance* closed = Put(ObjectId::objSwingDoorB, 200, 200, 1);
    GMLInstance* creeper = Creeper(0);
    steer_along_walls(creeper);
    EXPECT_NE(Direction(creeper), 350) << "the open door counted as an obstacle";
    EXPECT_EQ(script::get(open, Builtin::solid), 0);
    EXPECT_EQ(script::get(closed, Builtin::solid), 1);
}

}  // namespace
