// The demo's two enemy watch rooms, entered in this process with the game's
// own handlers: a corridor for the player between rows of pens, each pen
// holding the enemy kinds and weapons of one behaviour to watch through its
// window; the stationary gunner's shots end at the bullet stop in front of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::ObjectId;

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
constexpr double kBulletStopBottom = 112;
constexpr int32_t kWatchTicks = 300;
constexpr double kGunnerWindowX = 64;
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

TEST_F(DemoWatchRoomGunner, ItsShotsEndAtTheBulletStop)
{
    ASSERT_TRUE(StartInRoom(48));
    // The player below the gunner's window, in its sight.
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    ASSERT_EQ(players.size(), 1u);
    gml::script::set(players[0], gml::script::Builtin::x, kGunnerWindowX);
    bool fired = false;
    for (int32_t i = 0; i < kWatchTicks; ++i) {
        Tick();
        for (gml::GMLInstance* bullet : Instances(ObjectId::objEnemyBullet)) {
            fired = true;
            ASSERT_LE(Y(bullet), kBulletStopBottom + 16) << "a shot passed the stop at tick " << i;
        }
    }
    EXPECT_TRUE(fired) << "the gunner saw the player through its window and fired";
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
      {ObjectId::objBulletproofChaser, 1},
      {ObjectId::objWeaponBat, 1},
      {ObjectId::objWeaponPistol, 1},
      {ObjectId::objWeaponShotgun, 1}}},
};

std::string WatchRoomName(const testing::TestParamInfo<WatchRoomCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rooms46And48, DemoWatchRooms, testing::ValuesIn(kWatchRooms), WatchRoomName);

}  // namespace
