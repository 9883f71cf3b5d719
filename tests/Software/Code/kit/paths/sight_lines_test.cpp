// Sight lines and wall solidity over rooms drawn as maps: what blocks sight,
// what the walk leaves solid, the masks, doors and weapon callers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/worlds/ChaserPathingWorld.h"
#include "catalogue/Globals.h"
#include "Software/Code/kit/paths/SightLines.h"

namespace {

using namespace shared_test;
using Builtin = gml::script::Builtin;

// Draws small rooms from text, one character a cell, and walks a line from a caller to a point.
// The answer is 0 for a clear line, 1 for a blocked one and 2 when sight blockers alone lie on it.
// A walk also changes state that outlives it, the solid flag of walls and variables of the caller,
// so tests read these afterwards and call walls_make_passable between walks that must start alike.
// Expected values come from hand-drawn cases or from a recorded run over a crowded room.
class SightLines : public ChaserPathingWorld {
protected:
    // The sight test of the first 'C' toward the first 'P' of the map.
    double SightOf(const std::vector<std::string>& map)
    {
        Actors actors = Draw(map);
        EXPECT_FALSE(actors.chasers.empty());
        EXPECT_FALSE(actors.players.empty());
        caller_ = actors.chasers.front();
        player_ = actors.players.front();
        return sight_line_blocked(caller_, X(player_), Y(player_));
    }

    static double Solid(GMLInstance* i) { return script::get(i, Builtin::solid); }

    static double Ext(GMLInstance* self, double x, double y, double step, double range)
    {
        gml::script::Value vx(x), vy(y), vs(step), vr(range), result;
        sight_line_blocked_ext(result.out(), self, self, vx.get(), vy.get(), vs.get(), vr.get());
        return result.Number();
    }

    GMLInstance* caller_ = nullptr;
    GMLInstance* player_ = nullptr;
};

TEST_F(SightLines, WhatLiesOnTheLineDecidesTheResult)
{
    // The result is not simply the first thing met: in S# the blocker comes first, yet the answer
    // is 1, because the wall behind it outranks it. Obstacles and breakable walls give 0 here
    // although a walk leaves them solid.
    struct Case {
        const char* name;
        std::vector<std::string> map;
        double expected;
    } cases[] = {
        {"open floor", {"..........", ".C......P.", ".........."}, 0},
        {"a wall between", {".....#....", ".C...#..P.", ".....#...."}, 1},
        {"only a sight blocker between", {".....S....", ".C...S..P.", ".....S...."}, 2},
        {"a sight blocker with a wall behind it", {"....S#....", ".C..S#..P.", "....S#...."}, 1},
        {"a wall before the sight blocker", {"....#S....", ".C..#S..P.", "....#S...."}, 1},
        {"a solid obstacle does not block sight", {".....O....", ".C...O..P.", ".....O...."}, 0},
        {"a breakable wall does not block sight", {".....X....", ".C...X..P.", ".....X...."}, 0},
        {"a sight wall blocks sight", {".....W....", ".C...W..P.", ".....W...."}, 1},
        {"a closed swing door blocks sight", {".....D....", ".C...D..P.", ".....D...."}, 1},
        {"an open swing door of kind B blocks sight during the walk", {".....d....", ".C...d..P.", ".....d...."}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SightOf(c.map), c.expected);
        EXPECT_EQ(Var(caller_, VariableId::sight_blocked), c.expected);
        // A fresh world for each case keeps one map's walls out of the next. caller_ must not be
        // read from here until SightOf has set it again.
        TearDown();
        SetUp();
    }
}

TEST_F(SightLines, AWallOverlappingTheCallerBlocksAtTheFirstPoint)
{
    Actors actors = Draw({"..........", ".C......P.", ".........."});
    // Four pixels up and left of the caller puts the 16-pixel wall over the caller's own position,
    // so the line is blocked before it has gone anywhere.
    Put(ObjectId::objWall, X(actors.chasers[0]) - 4, Y(actors.chasers[0]) - 4);
    EXPECT_EQ(sight_line_blocked(actors.chasers[0], X(actors.players[0]), Y(actors.players[0])), 1);
}

TEST_F(SightLines, ATargetBeyondRangeIsBlockedWithoutAWalk)
{
    Actors actors = Draw({"#......................", ".C.....................", "......................."});
    GMLInstance* caller = actors.chasers[0];
    GMLInstance* wall = script::first_instance(ObjectId::objWall);
    // 7 is none of the answers a walk gives, so the 0 read below shows that the call reset the
    // variable even though it returned 1.
    SetVar(caller, VariableId::sight_blocked, 7);
    EXPECT_EQ(sight_line_blocked(caller, X(caller) + 300, Y(caller)), 1);
    EXPECT_EQ(Var(caller, VariableId::sight_blocked), 0);
    EXPECT_EQ(Var(caller, VariableId::sight_distance), 300);
    EXPECT_EQ(Solid(wall), 0) << "the early return leaves the walls alone";
    // The long form walks that far: a wall just before the target blocks it.
    Put(ObjectId::objWall, X(caller) + 250, Y(caller) - 8);
    EXPECT_EQ(Ext(caller, X(caller) + 300, Y(caller), 12, 640), 1);
    // Aimed 100 lower at its end, the line has dropped about 83 pixels by the wall's x (100 * 250
    // / 300) and passes under it.
    EXPECT_EQ(Ext(caller, X(caller) + 300, Y(caller) + 100, 12, 640), 0);
    EXPECT_EQ(Ext(caller, X(caller) + 700, Y(caller), 12, 640), 1) << "beyond the range given";
    // A step of 0 never gets nearer to the target, so the call has to end by itself; it answers 0
    // for a target in range.
    EXPECT_EQ(Ext(caller, X(caller) + 100, Y(caller) + 100, 0, 640), 0) << "a step of 0 ends";
}

TEST_F(SightLines, TheWalkLeavesTheWallSetSolidAndTheSightSetAsItWas)
{
    // The line runs along the middle row, which holds nothing but the two actors, so no obstacle
    // decides the walk and its effect on solidity is what remains to be seen.
    Actors actors = Draw({".#..O.X.W.S.D.d.", "..C...........P.", "................"});
    GMLInstance* caller = actors.chasers[0];
    sight_line_blocked(caller, X(actors.players[0]), Y(actors.players[0]));
    struct Case {
        ObjectId object;
        double solid;
    } cases[] = {
        {ObjectId::objWall, 1},       {ObjectId::objSolidObstacle, 1}, {ObjectId::objBreakableWallA, 1},
        {ObjectId::objSightWallA, 0}, {ObjectId::objSightBlocker, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Solid(script::first_instance(c.object)), c.solid) << shared_test::object_index(c.object);
    // Both doors are read, the closed D and the open d. An open door counts as solid during a
    // walk, so its 0 here must have been put back.
    std::vector<double> doors;
    script::with_object(ObjectId::objSwingDoorB, [&doors](GMLInstance* door) { doors.push_back(Solid(door)); });
    EXPECT_EQ(doors, (std::vector<double>{1, 0})) << "each door gets its own solidity back";
    walls_make_passable();
    EXPECT_EQ(Solid(script::first_instance(ObjectId::objWall)), 0);
    EXPECT_EQ(Solid(script::first_instance(ObjectId::objSolidObstacle)), 0);
    EXPECT_EQ(Solid(script::first_instance(ObjectId::objBreakableWallA)), 0);
    walls_make_solid();
    EXPECT_EQ(Solid(script::first_instance(ObjectId::objWall)), 1);
    EXPECT_EQ(Solid(script::first_instance(ObjectId::objBreakableWallA)), 1);
}

// A furnished room with every kind of thing that may lie on a line, walked
// from several callers toward a lattice of points with both forms and both
// masks: the answers and what the walks leave solid are recorded, so a
// faster walk must give them all alike.
TEST_F(SightLines, ABusyRoomGivesTheRecordedAnswers)
{
    const std::vector<std::string> map = {
        "##############################", "#....O.....S......X....W.....#",  "#.C..O.....S..C...X....W..C..#",
        "#....O..d..S......X....W.....#", "#..######..D...####..SSSS....#",  "#.......#.......#.........d...#",
        "#..C....#..A..B.#..C....OOO..#", "#.......#.......#.............#", "#..WWW..####..XXXX..##..###..#",
        "#..................S.........#", "#..C......D.....C....d....C..#",  "#.....SS...........O.........#",
        "#..####..W..#..##..X..SS..#..#", "#..C....W.........B......C...#",  "##############################",
    };
    Actors actors = Draw(map);
    GMLInstance* weapon = Put(ObjectId::objWeaponBat, 200, 100);
    std::vector<GMLInstance*> callers = actors.chasers;
    callers.push_back(weapon);
    std::vector<GMLInstance*> everything;
    // A loop over a parent object also visits instances of its children, so an instance is taken
    // only under its own object_index and is listed once.
    for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
        script::with_object(static_cast<ObjectId>(object), [&everything, object](GMLInstance* i) {
            if (script::get(i, Builtin::object_index) == object) everything.push_back(i);
        });
    auto solids = [&everything] {
        std::string held;
        for (GMLInstance* i : everything) held += Solid(i) != 0 ? '1' : '0';
        return held;
    };
    std::string answers, afterwards;
    // Each caller makes 12 * 22 short tests and 2 * 7 * 12 long ones, 432 together. Ten chasers
    // and the weapon over two passes make 9504, the sum of the three counts below.
    for (int32_t hard = 0; hard < 2; ++hard) {
        script::set_global(qwv2::catalogue::GlobalSlot::hard_mode, hard);
        for (size_t c = 0; c < callers.size(); ++c) {
            // The order of points is part of the recording, since a walk starts from the solidity
            // the one before it left. The condition below clears the walls at every third x, for
            // caller 0 first at x = 54, so both starts occur.
            for (double y = 12; y < 240; y += 20)
                for (double x = 10; x < 480; x += 22) {
                    answers += static_cast<char>('0' + sight_line_blocked(callers[c], x, y));
                    // Some callers end their step between tests, some do not.
                    if ((c + static_cast<size_t>(x)) % 3 == 0) walls_make_passable();
                }
            afterwards += solids() + "/";
            walls_make_passable();
            for (double step : {5.0, 12.0})
                for (double y = 20; y < 240; y += 36)
                    for (double x = 14; x < 480; x += 40)
                        answers += static_cast<char>('0' + Ext(callers[c], x, y, step, 300));
            afterwards += solids() + "/";
            walls_make_passable();
        }
        answers += "|";
    }
    // Thousands of answers: kept as how many of each and a digest of them all.
    auto digest = [](const std::string& text) {
        // This is 64-bit FNV-1a. It depends on order, so two different answers that swap places
        // change it while the counts stay equal. The multiplication wraps, as unsigned arithmetic
        // does.
        uint64_t hash = 14695981039346656037ull;
        for (char ch : text) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        return hash;
    };
    auto count = [&answers](char ch) { return std::count(answers.begin(), answers.end(), ch); };
    EXPECT_EQ(count('0'), 1302);
    EXPECT_EQ(count('1'), 7845);
    EXPECT_EQ(count('2'), 357);
    EXPECT_EQ(digest(answers), 10447397464169855104ull);
    EXPECT_EQ(digest(afterwards), 1043758243280839133ull);
}

// The wall tests that see the wall set solid through a view answer as the
// same tests with the walls switched solid, over a room with every kind of
// thing a caller may meet, and no instance's solidity changes meanwhile.
TEST_F(SightLines, WallTestsSeeTheWallSetSolidAsTheSwitchMakesIt)
{
    const std::vector<std::string> map = {
        "################", "#..O..X..W..S..#", "#.C..D..d..C...#", "#..##..XX..OO..#", "################",
    };
    Actors actors = Draw(map);
    std::vector<GMLInstance*> everything;
    for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
        script::with_object(static_cast<ObjectId>(object), [&everything, object](GMLInstance* i) {
            if (script::get(i, Builtin::object_index) == object) everything.push_back(i);
        });
    auto solids = [&everything] {
        std::string held;
        for (GMLInstance* i : everything) held += Solid(i) != 0 ? '1' : '0';
        return held;
    };
    for (bool startSolid : {false, true}) {
        SCOPED_TRACE(startSolid ? "walls solid before" : "walls passable before");
        if (startSolid) walls_make_solid();
        else walls_make_passable();
        const std::string before = solids();
        // Two tests that always said blocked would also agree, so both answers must turn up often.
        // Each pass asks 26 * 84 points for 2 callers, 4368 together.
        int32_t blocked = 0, free = 0;
        for (GMLInstance* caller : actors.chasers)
            for (double y = 4; y < 80; y += 3)
                for (double x = 4; x < 256; x += 3) {
                    bool seen = false;
                    {
                        // The view lives only for this block. It must be gone before
                        // walls_make_solid below, so that the second answer rests on the real
                        // flags alone.
                        const WallsSolidForTests wallsSolid;
                        seen = script::place_free_at(caller, x, y);
                        EXPECT_EQ(solids(), before);
                    }
                    walls_make_solid();
                    const bool switched = script::place_free_at(caller, x, y);
                    // The switch changed real instances, so the pass's starting state is put back;
                    // otherwise the next solids() check in the passable pass would fail.
                    if (startSolid) walls_make_solid();
                    else walls_make_passable();
                    ASSERT_EQ(seen, switched) << x << "," << y;
                    (seen ? free : blocked) += 1;
                }
        EXPECT_GT(blocked, 100);
        EXPECT_GT(free, 100);
        EXPECT_EQ(solids(), before);
    }
}

TEST_F(SightLines, HardModeWalksWithTheBulletMaskAndTheCallerKeepsItsOwn)
{
    // Two walls leave a gap of three rows (98 to 100) on the line y = 100:
    // the 4-pixel sight mask does not pass it, the 2-pixel bullet mask does.
    Draw(std::vector<std::string>(16, std::string(20, '.')));
    GMLInstance* caller = Put(ObjectId::objEnemyChaserA, 100, 100);
    Put(ObjectId::objWall, 150, 82);
    Put(ObjectId::objWall, 150, 101);
    script::set(caller, Builtin::mask_index, 5);
    script::set_global(qwv2::catalogue::GlobalSlot::hard_mode, 0);
    EXPECT_EQ(sight_line_blocked(caller, 220, 100), 1);
    EXPECT_EQ(script::get(caller, Builtin::mask_index), 5);
    // The first walk left the two walls solid. Clearing them gives the second walk the same start,
    // so that only hard_mode differs.
    walls_make_passable();
    script::set_global(qwv2::catalogue::GlobalSlot::hard_mode, 1);
    EXPECT_EQ(sight_line_blocked(caller, 220, 100), 0);
    EXPECT_EQ(script::get(caller, Builtin::mask_index), 5);
}

TEST_F(SightLines, AWeaponCallerLeavesDoorsAloneAndIsMarkedDone)
{
    Actors actors = Draw({".....d....", ".....d..P.", ".....d...."});
    // 24, 24 is the centre of the second cell in the middle row, level with the player and with
    // the doors between them. A chaser's line through such doors gives 1.
    GMLInstance* weapon = Put(ObjectId::objWeaponBat, 24, 24);
    EXPECT_EQ(sight_line_blocked(weapon, X(actors.players[0]), Y(actors.players[0])), 0);
    EXPECT_EQ(Var(weapon, VariableId::done_flag), 1);
    walls_make_passable();
    // Set by hand, since the weapon's walk does not do it. The answer of 1 shows that the walk
    // still tests doors and only skips changing them.
    script::with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) { script::set(door, Builtin::solid, 1); });
    EXPECT_EQ(sight_line_blocked(weapon, X(actors.players[0]), Y(actors.players[0])), 1)
        << "a door that is solid already blocks a weapon's line";
}

TEST_F(SightLines, SightBlockerAtTestsTheCallersShapeThere)
{
    Actors actors = Draw({"...S......", ".C........"});
    GMLInstance* caller = actors.chasers[0];
    // With 16-pixel cells, 56 and 8 are the centre of the S cell (3 * 16 + 8) and 120 that of
    // empty column 7. The caller stands in the lower row, so the hit comes from the point passed
    // in.
    gml::script::Value at(56), row(8), miss(120), result;
    sight_blocker_at(result.out(), caller, caller, at.get(), row.get());
    EXPECT_EQ(result.Number(), 1);
    sight_blocker_at(result.out(), caller, caller, miss.get(), row.get());
    EXPECT_EQ(result.Number(), 0);
}

}  // namespace
