// A tick of 60 standard enemies (RANDOM and STATIC gunners and melee kinds,
// calm, their behaviour scripts the calm least forms) among 300 walls and 4
// swinging doors at rest, with the player present: every enemy's step, end
// step and draw recording; the command frame is drained outside the timing.
// Beside it, the wall switching alone that such a tick makes (each enemy
// makes the walls solid twice and passable twice), for its share.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/characters/enemies/EnemyDrawing.h"
#include "Software/Code/characters/enemies/EnemyEndStep.h"
#include "Software/Code/characters/enemies/EnemyStandardStep.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "tests/support/worlds/EnemyWorld.h"
#include "tests/support/SharedUserLists.h"

namespace {

using namespace enemies_test;

constexpr int32_t kEnemies = 60;

class EnemyRoom : public EnemyRuntime {
public:
    EnemyRoom()
    {
        Start(true, {worldsupport::shared_user_lists()});
        SetRoomSize(1280, 960);
        Camera(0, 0, 640, 480);
        // 300 walls: the outline and rows of pillars.
        int32_t walls = 0;
        for (int32_t i = 0; i < 80 && walls < 300; ++i, ++walls) Put(ObjectId::objWall, i * 16, 0);
        for (int32_t i = 0; i < 80 && walls < 300; ++i, ++walls) Put(ObjectId::objWall, i * 16, 944);
        for (int32_t i = 1; i < 59 && walls < 300; ++i, ++walls) Put(ObjectId::objWall, 0, i * 16);
        for (int32_t i = 1; i < 59 && walls < 300; ++i, ++walls) Put(ObjectId::objWall, 1264, i * 16);
        for (int32_t i = 0; walls < 300; ++i, ++walls) Put(ObjectId::objWall, 96 + (i % 12) * 96, 96 + (i / 12) * 160);
        for (int32_t i = 0; i < 4; ++i) Put(ObjectId::objSwingDoorB, 200 + i * 240, 500);
        Put(ObjectId::objPlayerParent, 620, 470);
        const ObjectId kinds[] = {ObjectId::objGangGunRandom, ObjectId::objMafiaGunStatic,
                                  ObjectId::objPoliceMeleeRandom, ObjectId::objCartelMeleePatrol};
        for (int32_t i = 0; i < kEnemies; ++i)
            enemies.push_back(Put(kinds[i % 4], 48 + (i % 10) * 120, 56 + (i / 10) * 150));
    }
    ~EnemyRoom()
    {
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        Stop();
    }

    std::vector<GMLInstance*> enemies;
};

void StepEndStepAndDrawOfSixtyEnemies(benchmark::State& state)
{
    EnemyRoom room;
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    for (auto _ : state) {
        for (size_t i = 0; i < room.enemies.size(); ++i) {
            GMLInstance* enemy = room.enemies[i];
            if (i % 4 < 2) enemy_gun_step(enemy, enemy);
            else enemy_melee_step(enemy, enemy);
        }
        for (GMLInstance* enemy : room.enemies) enemy_end_step(enemy, enemy);
        for (GMLInstance* enemy : room.enemies) enemy_draw(enemy, enemy);
        state.PauseTiming();
        graphics->FinishCommandFrame();
        state.ResumeTiming();
    }
    state.counters["enemies"] = static_cast<double>(room.enemies.size());
    state.counters["walls"] = static_cast<double>(EnemyRuntime::All(ObjectId::objWall).size());
}
BENCHMARK(StepEndStepAndDrawOfSixtyEnemies)->Unit(benchmark::kMicrosecond);

void WallSwitchingOfSixtyEnemies(benchmark::State& state)
{
    EnemyRoom room;
    for (auto _ : state) {
        for (int32_t i = 0; i < kEnemies; ++i) {
            walls_make_solid();
            walls_make_passable();
            walls_make_passable();
            walls_make_solid();
        }
    }
}
BENCHMARK(WallSwitchingOfSixtyEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
