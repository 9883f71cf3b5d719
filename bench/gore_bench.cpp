// The gore and the floor decals as the game thread runs them: the painting
// pass over 300 settled pieces (decals with their partners, gore pieces at
// the end of their wait, casings at rest) into the floor surface; 100
// corpses at rest through their step; one hit-particle burst of 14
// instances; and the recording of the floor decal controller's draw.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/world/gore/EnemyCorpse.h"
#include "Software/Code/world/gore/FloorDecals.h"
#include "Software/Code/world/gore/FloorPaintingPass.h"
#include "bench/support/DrawRecording.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/SharedUserLists.h"

namespace qwv2 {
// Declared here because every room below passes this table to Start, together with the shared user
// lists.
SubsystemTables gore_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

// 300 settled pieces in three kinds, 100 each, over a 640 x 480 room.
void PlaceSettledPieces()
{
    // The remainder of i by 3 picks the kind, which gives exactly 100 of each.
    for (int32_t i = 0; i < 300; ++i) {
        // A grid of 25 columns and 12 rows. Piece 26 stands in column 1, row 1, at (40, 52), and
        // the last one, 299, at (592, 412), still inside the room. As 25 is not a multiple of 3,
        // the kinds shift by one from row to row instead of forming columns.
        const double x = 16 + (i % 25) * 24, y = 16 + (i / 25) * 36;
        switch (i % 3) {
        case 0: {
            GMLInstance* decal = PropsRuntime::Put(ObjectId::objHitDecal, x, y);
            script::set(decal, Builtin::sprite_index, ToIndex(SpriteId::sprite_112));
            script::set(decal, VariableId::drawn, 1);
            break;
        }
        case 1: {
            GMLInstance* piece = PropsRuntime::Put(ObjectId::objGorePiece, x, y);
            // Speed and timer are both zeroed: the piece has to be still and done waiting to count
            // as settled.
            script::set(piece, Builtin::speed, 0);
            script::set(piece, VariableId::timer, 0);
            break;
        }
        // Takes the remaining remainder, 2, so piece 26 is a casing.
        default: {
            GMLInstance* casing = PropsRuntime::Put(ObjectId::objEjectedCasing, x, y);
            script::set(casing, Builtin::speed, 0);
            break;
        }
        }
    }
}

void FloorPaintingPassOver300Pieces(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::gore_registrations()}));
    gml::RunekilnGraphics::Create(TxPointer<TxRenderContext>());
    // The surface is twice the room's 640 x 480 in each direction.
    script::Value width(1280), height(960), surface;
    gml::surface_create(surface.out(), width, height);
    // A second clock, read only around the pass itself, so the cost of pausing and resuming the
    // benchmark's timer stays out of it.
    double recordingSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass gets a full new set, laid with the timer stopped, because settled pieces are
        // used up by being painted.
        PlaceSettledPieces();
        state.ResumeTiming();
        const double start = benchsupport::thread_cpu_seconds();
        // The target is set before the pass and reset right after it, so only the pass's draws go
        // to the surface. Both calls are part of the measured time.
        gml::surface_set_target(surface);
        paint_settled_pieces(&qwv2::props::draw_sprite_with);
        gml::surface_reset_target();
        recordingSeconds += benchsupport::thread_cpu_seconds() - start;
        state.PauseTiming();
        // Removes what the pass queued for destruction before the next 300 are laid, so the number
        // of instances doesn't grow with the iterations.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        // Drains the recorded commands outside the timing, so each pass records into a freshly
        // drained list.
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        state.ResumeTiming();
    }
    // Seconds times 1e6 gives microseconds, and kAvgIterations divides by the iterations: 0.002 s
    // over 10 passes shows as 200.
    state.counters["recording_us"] = benchmark::Counter(recordingSeconds * 1e6, benchmark::Counter::kAvgIterations);
    // The order matters: the surface is freed while the graphics still exist, the command list is
    // finished once more, and only then are the graphics destroyed and the room stopped.
    gml::surface_free(surface.get());
    gml::RunekilnGraphics::Instance()->FinishCommandFrame();
    gml::RunekilnGraphics::Destroy();
    room.Stop();
}
BENCHMARK(FloorPaintingPassOver300Pieces)->Unit(benchmark::kMicrosecond);

void HundredCorpsesAtRestThroughAStep(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::gore_registrations()}));
    // Holds plain pointers across the steps below, so the corpses have to stay alive until the
    // timed loop ends.
    std::vector<GMLInstance*> corpses;
    for (int32_t i = 0; i < 100; ++i) {
        // Five rows of 20, from (16, 16) to (586, 256).
        GMLInstance* corpse = PropsRuntime::Put(ObjectId::objEnemyCorpse, 16 + (i % 20) * 30, 16 + (i / 20) * 60);
        script::set(corpse, Builtin::sprite_index, ToIndex(SpriteId::sprite_1460));
        script::set(corpse, Builtin::speed, 0);
        corpses.push_back(corpse);
    }
    PropsRuntime::Step(3);  // set up, come to rest and bleed
    // One iteration steps all 100 corpses, so a reported 50 microseconds means 0.5 for each.
    for (auto _ : state)
        for (GMLInstance* corpse : corpses) objEnemyCorpse_Step(corpse, corpse);
    state.counters["corpses"] = static_cast<double>(corpses.size());
    room.Stop();
}
BENCHMARK(HundredCorpsesAtRestThroughAStep)->Unit(benchmark::kMicrosecond);

void HitParticleBurstOf14(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::gore_registrations()}));
    PropsRuntime::Put(ObjectId::objPlayerWithUseKey, 100, 100);
    // The burst is made on behalf of this instance, which stays in the room throughout; the
    // clearing below leaves its object out.
    GMLInstance* caller = PropsRuntime::Put(ObjectId::objEnemyCorpse, 200, 200);
    double burstSeconds = 0.0;
    for (auto _ : state) {
        const double start = benchsupport::thread_cpu_seconds();
        spawn_hit_particles(300, 200, caller);
        burstSeconds += benchsupport::thread_cpu_seconds() - start;
        state.PauseTiming();
        // Destroys the three kinds the burst can leave behind, then flushes the queue, so that
        // instances don't pile up and slow the later bursts.
        for (ObjectId object : {ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objHitDecal})
            for (GMLInstance* made : PropsRuntime::All(object)) gml::instance_destroy(made);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        state.ResumeTiming();
    }
    // The burst alone, without the pauses around the clearing.
    state.counters["burst_us"] = benchmark::Counter(burstSeconds * 1e6, benchmark::Counter::kAvgIterations);
    room.Stop();
}
BENCHMARK(HitParticleBurstOf14)->Unit(benchmark::kMicrosecond);

void FloorDecalControllerDrawRecording(benchmark::State& state)
{
    PropsRuntime room;
    room.Start(with_doors_props_walls({worldsupport::shared_user_lists(), qwv2::gore_registrations()}));
    GMLInstance* controller = PropsRuntime::Put(ObjectId::objFloorDecals, 0, 0);
    benchsupport::time_draw_recording(state, [controller] { objFloorDecals_Draw(controller, controller); });
    // Called by hand after the last draw and before Stop, while the controller still exists.
    objFloorDecals_RoomEnd(controller, controller);
    room.Stop();
}
BENCHMARK(FloorDecalControllerDrawRecording)->Unit(benchmark::kMicrosecond);

}  // namespace
