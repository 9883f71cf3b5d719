// The scene actors' busiest work, in a level room: the armed set piece
// host's busiest step (the left group brought in: five armed characters made
// visible and sent along grid paths of the 960 x 640 room) and its walk-in
// step (planning the routes afresh, and along the routes planned ahead
// during the talk before, with the talk step that plans one of them),
// the countdown panel's draw as the game thread records it, and the draws
// of 30 common-kind enemies recorded in one frame. Moved states are put
// back every iteration.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/world/scene_actors/ArmedNpcWithAmmo.h"
#include "Software/Code/world/scene_actors/EnemyCommonKind.h"
#include "Software/Code/world/scene_actors/GroupRoutesAhead.h"
#include "Software/Code/world/scene_actors/SetPieceHost.h"
#include "Software/Code/world/static_props/CountdownTimer.h"
#include "bench/support/DrawRecording.h"
#include "bench/support/LevelBenchRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace qwv2::catalogue;
namespace script = gml::script;
using script::Builtin;

constexpr int32_t kSceneActorsBenchRoom = 224;

class SceneActorsBenchRoom : public benchsupport::LevelBenchRoom {
public:
    SceneActorsBenchRoom() : LevelBenchRoom("scene actors bench", kSceneActorsBenchRoom)
    {
        // The set piece's room is 960 x 640: the motion grid covers it.
        worldsupport::set_room_globals(960, 640);
        gml::CollisionManager::Instance()->SetupGrid(960 + 64, 640 + 64, 16, 16);
        game = Create(ObjectId::objGameController, 0, 0);
        player = Create(ObjectId::objPlayerWithUseKey, 480, 232);
        host = Create(ObjectId::objSetPieceHost, 480, 176);
        set_piece_host_create(host, host);
        // The room's five armed characters of the left group and five of the right.
        for (int i = 0; i < 10; ++i) {
            gml::GMLInstance* npc = Create(ObjectId::objArmedNpcWithAmmo, i < 5 ? 100 + 30 * i : 700 + 30 * i, 300);
            armed_npc_create(npc, npc);
            script::set(npc, VariableId::goal_x, i < 5 ? 250 : 700);
            script::set(npc, VariableId::goal_y, 150 + 10 * i);
            npcs.push_back(npc);
        }
    }

    gml::GMLInstance* game = nullptr;
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* host = nullptr;
    std::vector<gml::GMLInstance*> npcs;
};

void BM_SetPieceHostBringsInTheLeftGroup(benchmark::State& state)
{
    SceneActorsBenchRoom room;
    for (auto _ : state) {
        for (gml::GMLInstance* npc : room.npcs) script::set(npc, Builtin::visible, 0.0);
        script::set(room.host, VariableId::scene_state, 2);
        script::set(room.host, VariableId::talk_index, 7);
        script::set(room.host, VariableId::timer, 220);
        set_piece_host_step(room.host, room.host);
    }
    if (script::get(room.host, VariableId::scene_state) != 3.0 || script::get(room.npcs[0], Builtin::visible) != 1.0 ||
        script::get(room.npcs[0], Builtin::path_index) < 0)
        state.SkipWithError("the group was not brought in");
}
BENCHMARK(BM_SetPieceHostBringsInTheLeftGroup)->Unit(benchmark::kMicrosecond);

// The bring-in as the set piece plays it: the host has planned the group's
// routes ahead during the talk before (five talk steps, one route each,
// untimed), so the step that brings the group in only starts them.
void BM_SetPieceHostBringsInTheLeftGroupPlannedAhead(benchmark::State& state)
{
    SceneActorsBenchRoom room;
    for (auto _ : state) {
        state.PauseTiming();
        for (gml::GMLInstance* npc : room.npcs) {
            script::end_path(npc);
            script::set(npc, Builtin::visible, 0.0);
        }
        script::set(room.host, VariableId::scene_state, 2);
        script::set(room.host, VariableId::talk_index, 7);
        script::set(room.host, VariableId::timer, 220);
        gml::GMLInstance* talk = room.Create(ObjectId::objDialogueController, 0, 0);
        for (int step = 0; step < 5; ++step) set_piece_host_step(room.host, room.host);
        gml::instance_destroy(talk);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
        set_piece_host_step(room.host, room.host);
    }
    if (script::get(room.host, VariableId::scene_state) != 3.0 || script::get(room.npcs[0], Builtin::visible) != 1.0 ||
        script::get(room.npcs[0], Builtin::path_index) < 0 || qwv2::level_objects::routes_started_ahead() == 0)
        state.SkipWithError("the group was not brought in along routes made ahead");
}
BENCHMARK(BM_SetPieceHostBringsInTheLeftGroupPlannedAhead)->Unit(benchmark::kMicrosecond);

// A talk step that plans one route ahead (the costliest of the talk's steps).
void BM_SetPieceHostTalkStepPlanningOneRouteAhead(benchmark::State& state)
{
    SceneActorsBenchRoom room;
    gml::GMLInstance* talk = room.Create(ObjectId::objDialogueController, 0, 0);
    for (gml::GMLInstance* npc : room.npcs) script::end_path(npc);
    for (auto _ : state) {
        state.PauseTiming();
        qwv2::level_objects::forget_routes_ahead();
        script::set(room.host, VariableId::scene_state, 2);
        script::set(room.host, VariableId::talk_index, 7);
        state.ResumeTiming();
        set_piece_host_step(room.host, room.host);
    }
    gml::instance_destroy(talk);
}
BENCHMARK(BM_SetPieceHostTalkStepPlanningOneRouteAhead)->Unit(benchmark::kMicrosecond);

// A step of every other state, for comparison: the walk-in.
void BM_SetPieceHostWalksThePlayerIn(benchmark::State& state)
{
    SceneActorsBenchRoom room;
    for (auto _ : state) {
        room.MoveTo(room.player, 470, 300);
        script::set(room.host, VariableId::scene_state, 1);
        set_piece_host_step(room.host, room.host);
    }
    if (script::get(room.player, Builtin::y) != 298.0) state.SkipWithError("the player was not walked");
}
BENCHMARK(BM_SetPieceHostWalksThePlayerIn)->Unit(benchmark::kMicrosecond);

void BM_CountdownPanelDrawRecording(benchmark::State& state)
{
    SceneActorsBenchRoom room;
    gml::GMLInstance* timer = room.Create(ObjectId::objCountdownTimer, 0, 0);
    objCountdownTimer_Create(timer, timer);
    benchsupport::time_draw_recording(state, [timer] { objCountdownTimer_Draw(timer, timer); });
}
BENCHMARK(BM_CountdownPanelDrawRecording)->Unit(benchmark::kMicrosecond);

void BM_ThirtyCommonKindDrawsRecording(benchmark::State& state)
{
    SceneActorsBenchRoom room;
    std::vector<gml::GMLInstance*> enemies;
    for (int i = 0; i < 30; ++i) {
        gml::GMLInstance* enemy = room.Create(ObjectId::objEnemyCommonKind, 40 + 18 * i, 100 + 5 * i);
        script::set(enemy, Builtin::speed, i % 2 == 0 ? 2.0 : 0.5);
        script::set(enemy, Builtin::direction, 12.0 * i);
        enemies.push_back(enemy);
    }
    benchsupport::time_draw_recording(state, [&enemies] {
        for (gml::GMLInstance* enemy : enemies) enemy_common_kind_draw(enemy, enemy);
    });
}
BENCHMARK(BM_ThirtyCommonKindDrawsRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
