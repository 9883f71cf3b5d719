// The stationary gunners through the real update phases: the raise over 16
// steps, the first shot in the 16th aiming step and one every 5, the 24th
// shot, the lowering over 20 steps and the reload (over sprite 3012, or at
// once for the trooper twin), the twin that stands down beyond 240 pixels,
// a player seen past a sight blocker, a dead body, a muzzle inside a
// secondary wall, the bullet's start, and a room without a player.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/characters/enemies/StationaryGunners.h"
#include "catalogue/Globals.h"
#include "tests/support/worlds/EnemyWorld.h"

namespace stationary_gunners_test {

using namespace enemies_test;
using qwv2::catalogue::GlobalSlot;

class StationaryGunners : public EnemyWorld {
protected:
    // A gunner at (100, 100) facing right, its first sight test in this step.
    static GMLInstance* Gunner(ObjectId kind)
    {
        GMLInstance* gunner = Put(kind, 100, 100);
        Set(gunner, VariableId::sight_timer, 0);
        return gunner;
    }
    // The steps (counted from 1) in which the gunner spent a shot, over
    // `steps` steps; the alert state and frame of each step in `frames`.
    struct Run {
        std::vector<int32_t> shots;
        std::vector<double> frames, alerts, sprites;
    };
    static Run Watch(GMLInstance* gunner, int32_t steps)
    {
        Run run;
        double ammo = Get(gunner, VariableId::ammo);
        for (int32_t step = 1; step <= steps; ++step) {
            Step();
            if (Get(gunner, VariableId::ammo) < ammo) run.shots.push_back(step);
            ammo = Get(gunner, VariableId::ammo);
            run.frames.push_back(Get(gunner, Builtin::image_index));
            run.alerts.push_back(Get(gunner, VariableId::alert_state));
            run.sprites.push_back(Get(gunner, Builtin::sprite_index));
        }
        return run;
    }
    // The first step (from 1) whose frame meets the test, 0 when none.
    template <class Test>
    static int32_t FirstStep(const std::vector<double>& values, int32_t from, Test test)
    {
        for (size_t i = static_cast<size_t>(from - 1); i < values.size(); ++i)
            if (test(values[i])) return static_cast<int32_t>(i + 1);
        return 0;
    }
};

TEST_F(StationaryGunners, RaiseTwentyFourShotsLowerAndReload)
{
    Put(ObjectId::objPlayerParent, 300, 100);
    GMLInstance* gunner = Gunner(ObjectId::objStationaryGunner);
    EXPECT_EQ(Get(gunner, VariableId::ammo), 24);
    const Run run = Watch(gunner, 300);
    // Raised in 16 steps.
    EXPECT_EQ(FirstStep(run.frames, 1, [](double f) { return f >= 4; }), 16);
    // The first shot in the 16th aiming step, then one every 5 steps.
    std::vector<int32_t> shots(24);
    for (size_t i = 0; i < shots.size(); ++i) shots[i] = 32 + 5 * static_cast<int32_t>(i);
    ASSERT_GE(run.shots.size(), 24u);
    EXPECT_EQ(std::vector<int32_t>(run.shots.begin(), run.shots.begin() + 24), shots);
    EXPECT_EQ(shots.back() - shots.front(), 115);
    // Empty after the 24th: stands down, lowers over 20 steps, then reloads.
    EXPECT_EQ(run.alerts[147], 0) << "the step after the 24th shot";
    EXPECT_EQ(FirstStep(run.frames, 148, [](double f) { return f <= 0; }), 167);
    EXPECT_EQ(FirstStep(run.sprites, 148, [](double s) { return s == 3012; }), 168);
    // The reload plays the frames of sprite 3012 at 0.2 a step, then the
    // magazine is full and the gun up at the frame the reload reached.
    const int32_t ready = FirstStep(run.sprites, 169, [](double s) { return s == 3009; });
    EXPECT_NEAR(ready - 168, (kGunnerReloadFrames - 1) / 0.2, 2.0);
    EXPECT_GE(run.frames[static_cast<size_t>(ready - 1)], 4) << "the gun is up at once";
    // The next sight test alerts it; the cooldown of the last shot carries
    // over the reload: the next shot comes in the 5th aiming step.
    const int32_t aiming = FirstStep(run.alerts, ready, [](double a) { return a > 0; });
    ASSERT_GT(aiming, 0);
    EXPECT_LE(aiming - ready, 9);
    ASSERT_GE(run.shots.size(), 25u);
    EXPECT_EQ(run.shots[24], aiming + 4);
    EXPECT_EQ(Get(gunner, Builtin::mask_index), 219);
}

TEST_F(StationaryGunners, TheTrooperTwinReloadsAtOnceAndStandsDownBeyond240Pixels)
{
    struct Case {
        const char* name;
        double playerX;
        bool fires;
    } cases[] = {{"within 240 pixels", 300, true}, {"at 300 pixels", 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* player = Put(ObjectId::objPlayerParent, c.playerX, 100);
        GMLInstance* twin = Gunner(ObjectId::objStationaryGunnerTrooper);
        const Run run = Watch(twin, 200);
        EXPECT_EQ(run.shots.empty(), !c.fires);
        if (c.fires) {
            ASSERT_GE(run.shots.size(), 25u);
            EXPECT_EQ(run.shots[23], 147);
            // Lowered by step 167; in the next step the magazine is full
            // again at once, with its sprite kept.
            EXPECT_EQ(Get(twin, Builtin::sprite_index), run.sprites[0]);
            EXPECT_EQ(FirstStep(run.frames, 148, [](double f) { return f <= 0; }), 167);
        } else {
            // Raised to frame 4, stood down, lowered, raised again after the
            // next sight test: never more than a raise and a lowering apart.
            EXPECT_EQ(FirstStep(run.frames, 1, [](double f) { return f >= 4; }), 16);
            EXPECT_EQ(run.alerts[16], 0);
            EXPECT_GT(FirstStep(run.frames, 18, [](double f) { return f > 0 && f < 3.9; }), 0);
            EXPECT_EQ(Get(twin, VariableId::ammo), 24);
        }
        gml::instance_destroy(twin);
        gml::instance_destroy(player);
        Clear(ObjectId::objEnemyBullet);
        Clear(ObjectId::objShellCasing);
        Step();
    }
}

TEST_F(StationaryGunners, WhatAlertsAndWhatStandsDown)
{
    struct Case {
        const char* name;
        bool player, blocker, wall, body;
        double alertDelay;
        double alertAfter;
        bool fires;
    } cases[] = {
        {"clear sight", true, false, false, false, -1, 1, true},
        {"past a sight blocker", true, true, false, false, -1, 2, true},
        {"behind a wall", true, false, true, false, -1, 0, false},
        {"a dead body lies in the room", true, false, false, true, -1, 0, false},
        {"no player", false, false, false, false, -1, 0, false},
        {"no player, the alert delay runs out", false, false, false, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.player) Put(ObjectId::objPlayerParent, 300, 100);
        if (c.blocker) Put(ObjectId::objSightBlocker, 200, 100);
        if (c.wall)
            Put(ObjectId::objWall, 192, 64), Put(ObjectId::objWall, 192, 80), Put(ObjectId::objWall, 192, 96),
                Put(ObjectId::objWall, 192, 112);
        if (c.body) Put(ObjectId::objDeadBody, 500, 400);
        GMLInstance* gunner = Gunner(ObjectId::objStationaryGunner);
        Set(gunner, VariableId::alert_delay, c.alertDelay);
        // A sight test in the step of the delay would stand it down at once.
        if (c.alertDelay >= 0) Set(gunner, VariableId::sight_timer, 100);
        const Run run = Watch(gunner, 40);
        EXPECT_EQ(run.shots.empty(), !c.fires);
        EXPECT_EQ(run.alerts.back(), c.alertAfter);
        if (c.alertDelay == 0) {
            EXPECT_EQ(Get(gunner, VariableId::alert_delay), -1);
            EXPECT_EQ(run.frames[0], 0.25) << "alerted by the delay, it starts to raise";
            EXPECT_NEAR(run.frames.back(), 0, 1e-9) << "and lowers with nobody in range";
        }
        gml::instance_destroy(gunner);
        for (ObjectId left : {ObjectId::objPlayerParent, ObjectId::objSightBlocker, ObjectId::objWall,
                              ObjectId::objDeadBody, ObjectId::objEnemyBullet, ObjectId::objShellCasing})
            Clear(left);
        Step();
    }
}

TEST_F(StationaryGunners, AShotLeaves26PixelsAheadOrOnlyAnImpactFromAMuzzleInAWall)
{
    Put(ObjectId::objPlayerParent, 300, 100);
    for (bool muzzleInWall : {false, true}) {
        SCOPED_TRACE(muzzleInWall ? "muzzle in a wall" : "open floor");
        GMLInstance* wall = muzzleInWall ? Put(ObjectId::objWallSecondary, 110, 100) : nullptr;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            platform::CSrand(seed);
            script::set_global(GlobalSlot::screen_shake, 0);
            GMLInstance* gunner = Put(ObjectId::objStationaryGunner, 100, 100);
            Set(gunner, VariableId::alert_state, 1);
            Set(gunner, VariableId::sight_timer, 100);
            Set(gunner, VariableId::facing, 0);
            Set(gunner, Builtin::image_index, 4);
            Set(gunner, VariableId::shot_cooldown, 0);
            stationary_gunner_step(gunner, gunner);
            EXPECT_EQ(Get(gunner, VariableId::ammo), 23);
            EXPECT_EQ(Get(gunner, VariableId::shot_cooldown), 4);
            EXPECT_EQ(Get(gunner, VariableId::shot_flash), 3);
            EXPECT_EQ(Get(gunner, VariableId::shot_glow), 20);
            EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 6);
            const std::vector<GMLInstance*> bullets = All(ObjectId::objEnemyBullet);
            const std::vector<GMLInstance*> impacts = All(ObjectId::objShotImpactEffect);
            const std::vector<GMLInstance*> casings = All(ObjectId::objShellCasing);
            ASSERT_EQ(bullets.size(), muzzleInWall ? 0u : 1u);
            EXPECT_EQ(impacts.size(), muzzleInWall ? 1u : 0u);
            ASSERT_EQ(casings.size(), 1u);
            EXPECT_EQ(Get(casings[0], Builtin::sprite_index), 309);
            EXPECT_NEAR(Get(casings[0], Builtin::x), 100 + 5 * std::cos(5 * M_PI / 180), 1e-3);
            if (!bullets.empty()) {
                EXPECT_EQ(Get(bullets[0], Builtin::x), 126);
                EXPECT_EQ(Get(bullets[0], Builtin::y), 100);
                const double direction = Get(bullets[0], Builtin::direction);
                EXPECT_TRUE(direction >= 354 || direction < 6) << direction;
                EXPECT_EQ(Get(bullets[0], Builtin::image_angle), direction);
                EXPECT_GE(Get(bullets[0], Builtin::speed), 12);
                EXPECT_LT(Get(bullets[0], Builtin::speed), 16);
            }
            gml::instance_destroy(gunner);
            for (ObjectId left : {ObjectId::objEnemyBullet, ObjectId::objShotImpactEffect, ObjectId::objShellCasing})
                Clear(left);
            Step();
        }
        if (wall) gml::instance_destroy(wall);
        Step();
    }
}

}  // namespace stationary_gunners_test
