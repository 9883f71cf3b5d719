// The interaction points' steps: 30 idle talk points and pickups (a player
// out of reach, one enemy left, no dialogue) stepped by hand as the game
// steps them, and the two level exits of a room still held by 40 enemies
// (each step tests the room, closes the exit, tests the player's side), and
// the shatter panel's burst into its 64 splinters and glints (the pieces
// removed outside the timing).
#include <benchmark/benchmark.h>

#include "Software/Code/world/interaction_points/ClearRoomCollectibles.h"
#include "Software/Code/world/interaction_points/LevelExitTriggers.h"
#include "Software/Code/world/interaction_points/MarkedPickups.h"
#include "Software/Code/world/interaction_points/RingingTalkPoint.h"
#include "Software/Code/world/interaction_points/SceneItemPickups.h"
#include "Software/Code/world/interaction_points/ShatterPanel.h"
#include "Software/Code/world/interaction_points/TalkPoints.h"
#include "bench/support/LevelBenchRoom.h"

namespace {

using namespace qwv2::catalogue;
using benchsupport::LevelBenchRoom;

using Handler = void (*)(gml::GMLInstance*, gml::GMLInstance*);

// One kind of point with the handlers the benchmark calls by hand. A null create means the kind
// has no create handler to run; step must be set, since the timed loop calls it unchecked.
struct SteppedPoint {
    ObjectId object;
    Handler create;
    Handler step;
};
// The 30 instances cycle through these seven rows, so the first two rows get five instances each
// and the others four. Adding or reordering rows changes that mix and with it the measured time.
constexpr SteppedPoint kPoints[] = {
    {ObjectId::objKeysPickup, marked_pickup_create, marked_pickup_enable_when_clear},
    {ObjectId::objCharacterPickup, marked_pickup_create, marked_pickup_enable_when_clear},
    {ObjectId::objUnlockTalkPoint, nullptr, unlock_talk_point_step},
    {ObjectId::objReachTalkPoint, reach_talk_point_create, reach_talk_point_step},
    {ObjectId::objDialoguePickup, nullptr, dialogue_pickup_step},
    {ObjectId::objRingingTalkPoint, ringing_talk_point_create, ringing_talk_point_step},
    {ObjectId::objUnlockCollectible, nullptr, unlock_collectible_step},
};

void BM_ThirtyIdleTalkPointsAndPickupsStep(benchmark::State& state)
{
    LevelBenchRoom room("interaction points bench", ToIndex(RoomId::room_2));
    // The points run diagonally from (20, 40) to (542, 156), so even the last one stays about 193
    // pixels from this player.
    LevelBenchRoom::Create(ObjectId::objPlayerWithUseKey, 600, 340);
    LevelBenchRoom::Create(ObjectId::objEnemyParent, 20, 340);
    std::vector<std::pair<gml::GMLInstance*, Handler>> stepped;
    for (int i = 0; i < 30; ++i) {
        const SteppedPoint& point = kPoints[i % std::size(kPoints)];
        gml::GMLInstance* instance = LevelBenchRoom::Create(point.object, 20.0 + 18 * i, 40.0 + 4 * i);
        // Runs before the first step, so a step finds whatever state its create handler sets up.
        if (point.create != nullptr) point.create(instance, instance);
        stepped.emplace_back(instance, point.step);
    }
    // One iteration steps all 30 instances, so the reported time is for the whole set, not for one
    // point.
    for (auto _ : state)
        for (auto& [instance, step] : stepped) step(instance, instance);
}

void BM_TwoExitsStepAmongFortyEnemies(benchmark::State& state)
{
    LevelBenchRoom room("level exits bench", ToIndex(RoomId::room_12));
    LevelBenchRoom::Create(ObjectId::objGameController, 0, 0);
    LevelBenchRoom::Create(ObjectId::objPlayerWithUseKey, 300, 180);
    // Two rows of 20: i = 19 lands at (312, 40) and i = 20 wraps to (8, 70).
    for (int i = 0; i < 40; ++i)
        LevelBenchRoom::Create(ObjectId::objEnemyParent, 16.0 * (i % 20) + 8, 40.0 + 30 * (i / 20));
    gml::GMLInstance* exits[2];
    for (int i = 0; i < 2; ++i) {
        exits[i] = LevelBenchRoom::Create(ObjectId::objLevelExitTrigger, 620, 100.0 + 120 * i);
        // Both variables are set before the create handler is called, so it can already read them.
        gml::script::set(exits[i], VariableId::shift_x, 2);
        gml::script::set(exits[i], VariableId::next_room, ToIndex(RoomId::room_13));
        level_exit_trigger_create(exits[i], exits[i]);
    }
    for (auto _ : state)
        for (gml::GMLInstance* exit : exits) objLevelExitTrigger_Step(exit, exit);
}

void BM_ShatterPanelBurst(benchmark::State& state)
{
    LevelBenchRoom room("shatter panel bench", ToIndex(RoomId::room_12));
    gml::GMLInstance* panel = LevelBenchRoom::Create(ObjectId::objShatterPanel, 300, 160);
    gml::script::set(panel, VariableId::hit_dir, 30);
    gml::script::set(panel, VariableId::mid_y, 12);
    for (auto _ : state) {
        // The same panel bursts in each iteration; its handler is called directly, with no alarm
        // countdown.
        shatter_panel_alarm(panel, panel);
        // The pieces must go before the next burst, or they would pile up by 64 an iteration.
        state.PauseTiming();
        gml::script::with_object(ObjectId::objSplinter, [](gml::GMLInstance* piece) { gml::instance_destroy(piece); });
        gml::script::with_object(ObjectId::objGlint, [](gml::GMLInstance* piece) { gml::instance_destroy(piece); });
        // Destroyed instances wait in a queue until this flush frees them, so it also belongs
        // inside the pause.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ThirtyIdleTalkPointsAndPickupsStep);
BENCHMARK(BM_ShatterPanelBurst);
BENCHMARK(BM_TwoExitsStepAmongFortyEnemies);

}  // namespace
