// Collision shapes and the grid: the shape test rejected early and decided by
// boxes, two masks without a common pixel, and re-entering moved shapes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace {

using namespace gml;

// Sprites 0 (32 x 32, no mask) and 1 (32 x 32 with a mask whose only solid
// pixels lie on its top row), and cores with shapes from the manager.
struct CollisionBenchWorld {
    std::deque<GMLInstanceCore> cores;
    HeadlessRuntime runtime{
        {.sineTable = true, .pools = false, .resources = true, .collision = true, .tables = [](ResourceDatabase& data) {
             data.SetSprites({{1, 32, 32}, {1, 32, 32}});
         }}};

    CollisionBenchWorld()
    {
        CollisionMaskSet mask{1, 1, 4, 32, 32, 1, std::vector<uint8_t>(4 * 32, 0)};
        for (int i = 0; i < 4; ++i) mask.bits[static_cast<size_t>(i)] = 0xFF;
        CollisionManager::Instance()->Masks().Add(mask);
        CollisionManager::Instance()->SetupGrid(1536, 1536, 16, 16);
    }
    CollisionShape& Add(int32_t sprite, double x, double y, double angle = 0.0)
    {
        GMLInstanceCore& core = cores.emplace_back();
        core.spriteIndex = sprite;
        core.maskIndex = -1;
        core.x = x;
        core.y = y;
        core.imageXScale = core.imageYScale = 1.0;
        core.imageAngle = angle;
        return *CollisionManager::Instance()->AddShape(&core);
    }
};

void BM_ShapesCollideRejectedByPreTest(benchmark::State& state)
{
    CollisionBenchWorld world;
    CollisionShape& a = world.Add(0, 0, 0);
    CollisionShape& b = world.Add(0, 400, 400);
    for (auto _ : state) benchmark::DoNotOptimize(ShapesCollide(a, b));
}
BENCHMARK(BM_ShapesCollideRejectedByPreTest);

void BM_ShapesCollideBoxOnlyHit(benchmark::State& state)
{
    CollisionBenchWorld world;
    CollisionShape& a = world.Add(0, 0, 0);
    CollisionShape& b = world.Add(0, 16, 16);
    for (auto _ : state) benchmark::DoNotOptimize(ShapesCollide(a, b));
}
BENCHMARK(BM_ShapesCollideBoxOnlyHit);

// Two masks laid on each other, one turned upside down: the top row of one
// meets the empty bottom row of the other, so the whole intersection is
// visited. The argument is the angle of the first.
void BM_MasksOverlapNoCommonPixel(benchmark::State& state)
{
    CollisionBenchWorld world;
    const double angle = static_cast<double>(state.range(0));
    CollisionShape& a = world.Add(1, 100, 100, angle);
    CollisionShape& b = world.Add(1, 100, 100);
    b.core->imageYScale = -1.0;
    b.core->y = 131.0;
    a.RefreshMaskFrame();
    b.RefreshMaskFrame();
    a.RefreshBounds();
    b.RefreshBounds();
    const ShapeBox ba = a.Box();
    const ShapeBox bb = b.Box();
    const int32_t L = std::max(ba.left, bb.left), R = std::min(ba.right, bb.right);
    const int32_t T = std::max(ba.top, bb.top), B = std::min(ba.bottom, bb.bottom);
    state.counters["pixels"] = static_cast<double>((R - L + 1) * (B - T + 1));
    for (auto _ : state) benchmark::DoNotOptimize(MasksOverlap(a, b, L, R, T, B));
}
BENCHMARK(BM_MasksOverlapNoCommonPixel)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

// 2048 shapes of 32 x 32 spread over the grid, all moved and re-entered;
// the argument is the distance in pixels (by one pixel most shapes stay in
// their cells, by 16 every shape changes them).
void BM_FlushDirtyOfMovedShapes(benchmark::State& state)
{
    CollisionBenchWorld world;
    std::vector<CollisionShape*> shapes;
    for (int32_t i = 0; i < CollisionManager::kShapeCount; ++i)
        shapes.push_back(&world.Add(0, (i % 45) * 34.0, ((i / 45) * 34) % 1536 * 1.0));
    CollisionManager& manager = *CollisionManager::Instance();
    manager.FlushDirty();
    double step = static_cast<double>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (CollisionShape* shape : shapes) {
            shape->core->x += step;
            shape->core->MarkCollisionDirty();
        }
        step = -step;
        state.ResumeTiming();
        manager.FlushDirty();
    }
}
BENCHMARK(BM_FlushDirtyOfMovedShapes)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
