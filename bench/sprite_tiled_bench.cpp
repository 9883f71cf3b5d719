// draw_sprite_tiled over a 1920 x 1080 area with a 32 x 32 tile: the
// executor's own work of writing the batch entries (about 2200 of them) on
// the graphics command thread. No renderer exists, so the batch's draw is
// not part of the figure; the batch is emptied between iterations outside
// the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/SpriteDrawExecutors.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "bench/support/TexturedSpritePage.h"

namespace {

using namespace gml;

// One 32 x 32 sprite of one frame on a 256 x 256 page with a texture.
struct TiledSpriteWorld {
    TiledSpriteWorld()
    {
        sprites = benchsupport::create_sprite_page(
            {SpriteSize{1, 32, 32}}, benchsupport::page_description('t', {{32, 32, 0, 0, 0.0f, 0.0f, 0.125f, 0.125f}}));
        sprites->AcquireSprite(0, true);
    }
    ~TiledSpriteWorld() { benchsupport::destroy_sprite_page(); }
    SpriteManager* sprites = nullptr;
};

void BM_DrawSpriteTiledFullHd(benchmark::State& state)
{
    TiledSpriteWorld world;
    const GMLColor white(1.0, 1.0, 1.0);
    int64_t entries = 0;
    for (auto _ : state) {
        draw_sprite_tiled_exec(0, 0.0f, 10.0f, 7.0f, 1.0f, 1.0f, white, 1.0f, 1920.0f, 1080.0f);
        state.PauseTiming();
        entries += world.sprites->BatchEntryCount();
        world.sprites->FlushBatch();
        state.ResumeTiming();
    }
    state.counters["entries"] = benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawSpriteTiledFullHd)->Unit(benchmark::kMicrosecond);

}  // namespace
