// The demo's two enemy watch rooms, entered in this process with the game's
// own handlers: a corridor for the player between rows of pens, each pen
// holding the enemy kinds and weapons of one behaviour to watch through its
// window; the shots of the stationary gunner, and of the gun enemy the idle
// smoker wakes into, end at the bullet stops in front of them; and
// in room 48 the chaser, on its floor below the corridor, follows the player
// round the wall it hides behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

struct WatchKind {
    ObjectId kind;
    size_t count;
};

struct WatchRoomCase {
    const char* name;
    int32_t room;
    std::vector<WatchKind> kinds;
};

void PrintTo(const WatchRoomCase& c, std::ostream* out) { *out << c.name; }

// The corridor between rows at y 128 and 208: the pens' windows above; below,
// in room 48, the wall of the chaser's floor with a doorway at its east end.
constexpr double kCorridorTop = 144, kCorridorBottom = 207;
// The stationary gunner's bullet stop row, and the ticks it is watched for.
constexpr double kBulletStopBottom = 128;
constexpr int32_t kWatchTicks = 300;
constexpr double kGunnerWindowX = 64;
constexpr double kSmokerWindowX = 528;
// The east and south edges of the wall the player hides behind.
constexpr double kHidingWallEast = 496, kHidingWallSouth = 304;
// Ten seconds of play at 60 steps a second.
constexpr int32_t kPenTicks = 600;

class DemoWatchRooms : public demoapp::DemoTest, public testing::WithParamInterface<WatchRoomCase> {
protected:
    void TearDown() override
    {
        if (app_) Close();
    }
};

TEST_P(DemoWatchRooms, ThePensHoldTheirKindsAndThePlayerStandsInTheCorridor)
{
    const WatchRoomCase& c = GetParam();
    ASSERT_TRUE(StartInRoom(c.room)) << "every loader stage ran and the room was entered";
    for (const WatchKind& k : c.kinds)
        EXPECT_EQ(Instances(k.kind).size(), k.count) << "object " << qwv2::catalogue::ToIndex(k.kind);
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_GE(Y(players[0]), kCorridorTop);
    EXPECT_LE(Y(players[0]), kCorridorBottom);
}

class DemoWatchRoomGunner : public demoapp::DemoTest {
protected:
    void TearDown() override
    {
        if (app_) Close();
    }
    static bool Alive(gml::GMLInstance* player)
    {
        for (gml::GMLInstance* i : Instances(ObjectId::objPlayerWithUseKey))
            if (i == player) return true;
        return false;
    }
};

// A gun kind of room 48 and the corridor spot below its pen's window.
struct GunPenCase {
    const char* name;
    double windowX;
    ObjectId idleKind;  // the idle pose it wakes from (objPlayerParent: none)
};

void PrintTo(const GunPenCase& c, std::ostream* out) { *out << c.name; }

class DemoWatchRoomGunPens : public DemoWatchRoomGunner, public testing::WithParamInterface<GunPenCase> {};

TEST_P(DemoWatchRoomGunPens, ItsShotsEndAtTheBulletStop)
{
    const GunPenCase& c = GetParam();
    ASSERT_TRUE(StartInRoom(48));
    // The player below the pen's window, in the gun kind's sight.
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    ASSERT_EQ(players.size(), 1u);
    gml::script::set(players[0], gml::script::Builtin::x, c.windowX);
    bool fired = false;
    for (int32_t i = 0; i < kWatchTicks; ++i) {
        Tick();
        for (gml::GMLInstance* bullet : Instances(ObjectId::objEnemyBullet)) {
            fired = true;
            ASSERT_LE(Y(bullet), kBulletStopBottom + 16) << "a shot passed the stop at tick " << i;
        }
    }
    EXPECT_TRUE(fired) << c.name << " saw the player through its window and fired";
    if (c.idleKind != ObjectId::objPlayerParent) {
        EXPECT_TRUE(Instances(c.idleKind).empty()) << "it woke";
        EXPECT_EQ(Instances(ObjectId::objGangGunRandom).size(), 1u) << "into a gun enemy";
    }
    EXPECT_TRUE(Alive(players[0]));
}

const GunPenCase kGunPens[] = {
    {"StationaryGunner", kGunnerWindowX, ObjectId::objPlayerParent},
    {"IdleSmoker", kSmokerWindowX, ObjectId::objGangGunIdleSmoker},
};

INSTANTIATE_TEST_SUITE_P(Room48, DemoWatchRoomGunPens, testing::ValuesIn(kGunPens),
                         [](const testing::TestParamInfo<GunPenCase>& info) { return std::string(info.param.name); });

// The chaser's floor below the corridor: the chaser sees the player come
// down through the doorway, runs at it, and once the player hides behind the
// wall west of the doorway it follows a path round the wall's south end
// (x 480 to 495, y 224 to 303) and kills the player.
TEST_F(DemoWatchRoomGunner, TheChaserComesRoundTheWallThePlayerHidesBehind)
{
    ASSERT_TRUE(StartInRoom(48));
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    const std::vector<gml::GMLInstance*> chasers = Instances(ObjectId::objBulletproofChaser);
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(chasers.size(), 1u);
    gml::GMLInstance* player = players[0];
    gml::GMLInstance* chaser = chasers[0];
    Place(player, 568, 320);
    ASSERT_TRUE(TickUntil([chaser] { return gml::script::get(chaser, VariableId::alert_state) == 1; }, 40))
        << "it sees the player below the doorway";
    Place(player, 568, 240);
    ASSERT_TRUE(TickUntil([chaser] { return gml::script::get(chaser, gml::script::Builtin::path_index) >= 0; }, 60))
        << "the player out of sight, it takes a path";
    bool roundTheEnd = false;
    for (int32_t i = 0; i < kPenTicks && Alive(player); ++i) {
        Tick();
        for (gml::GMLInstance* c : Instances(ObjectId::objBulletproofChaser))
            if (X(c) > kHidingWallEast && Y(c) > kHidingWallSouth) roundTheEnd = true;
    }
    EXPECT_FALSE(Alive(player)) << "it reached the player";
    EXPECT_TRUE(roundTheEnd) << "by the wall's south end";
}

struct WatchSpot {
    const char* name;
    int32_t room;
    double x;
};

void PrintTo(const WatchSpot& c, std::ostream* out) { *out << c.name; }

class DemoWatchRoomPens : public DemoWatchRoomGunner, public testing::WithParamInterface<WatchSpot> {};

// With the player standing in the corridor, the enemies that see it past
// their windows hunt it along the motion grid, but no path leads out of a
// pen (the grid's last column and row, which walls do not block, lie behind
// an inner wall): the player lives and every enemy stays behind its window.
TEST_P(DemoWatchRoomPens, NoEnemyLeavesItsPen)
{
    const WatchSpot& c = GetParam();
    ASSERT_TRUE(StartInRoom(c.room));
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    ASSERT_EQ(players.size(), 1u);
    gml::GMLInstance* player = players[0];
    gml::script::set(player, gml::script::Builtin::x, c.x);
    for (int32_t i = 0; i < kPenTicks; ++i) {
        Tick();
        ASSERT_TRUE(Alive(player)) << "the player was reached at tick " << i;
        for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objBulletproofChaser})
            for (gml::GMLInstance* enemy : Instances(kind)) {
                const double y = Y(enemy);
                ASSERT_TRUE(y < kCorridorTop - 8 || y > kCorridorBottom + 8)
                    << "object " << gml::script::get(enemy, gml::script::Builtin::object_index) << " at " << X(enemy)
                    << ", " << y << " in the corridor at tick " << i;
            }
    }
}

const WatchSpot kWatchSpots[] = {
    {"Behaviours_West", 46, 96}, {"Behaviours_East", 46, 520}, {"Kinds_West", 48, 96},
    {"Kinds_Middle", 48, 320},   {"Kinds_East", 48, 560},
};

std::string WatchSpotName(const testing::TestParamInfo<WatchSpot>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rooms46And48, DemoWatchRoomPens, testing::ValuesIn(kWatchSpots), WatchSpotName);

const WatchRoomCase kWatchRooms[] = {
    {"EnemyBehaviours",
     46,
     // The other trooper stands on the stream weapon's shot and is on fire
     // from the room's first collisions.
     {{ObjectId::objTrooperMeleeRandom, 1},
      {ObjectId::objGangMeleeRandom, 1},
      {ObjectId::objWeaponBat, 1},
      {ObjectId::objWeaponPistol, 1}}},
    {"SpecialKinds",
     48,
     {{ObjectId::objStationaryGunner, 1},
      {ObjectId::objBulletproofMelee, 1},
      {ObjectId::objFatOnPath, 1},
      {ObjectId::objUnarmedBrawler, 1},
      {ObjectId::objPairSpawner, 1},
      {ObjectId::objGangGunIdleSmoker, 1},
      {ObjectId::objBulletproofChaser, 1},
      {ObjectId::objWeaponBat, 1},
      {ObjectId::objWeaponPistol, 1},
      {ObjectId::objWeaponShotgun, 1}}},
};

std::string WatchRoomName(const testing::TestParamInfo<WatchRoomCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rooms46And48, DemoWatchRooms, testing::ValuesIn(kWatchRooms), WatchRoomName);

}  // namespace
