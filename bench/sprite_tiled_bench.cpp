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

namespace {

using namespace gml;

// One 32 x 32 sprite of one frame on a 256 x 256 page with a texture.
struct TiledSpriteWorld {
    TiledSpriteWorld()
    {
        ResourceDatabase::Create();
        ResourceDatabase::Instance()->SetSprites({SpriteSize{1, 32, 32}});
        AtlasManager::Create();
        AtlasManager* atlases = AtlasManager::Instance();
        atlases->InstallPages(1);
        atlases->InstallSpritePages({0});
        AtlasPageSlot* slot = atlases->GetPage(0, false);
        slot->page = std::make_unique<AtlasPage>();
        slot->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
        std::vector<uint8_t> meta(28, 0);
        auto put32 = [&meta](uint32_t v) {
            for (int i = 0; i < 4; ++i) meta.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        meta[21] = 1;  // width 256
        meta[25] = 1;  // height 256
        meta.push_back(1);
        meta.push_back('t');
        put32(1);
        put32(32), put32(32), put32(0), put32(0);
        for (float x : {0.0f, 0.0f, 0.125f, 0.125f}) {
            uint32_t bits;
            std::memcpy(&bits, &x, 4);
            put32(bits);
        }
        platform::ByteReader in(meta.data(), meta.size());
        slot->page->ReadMeta(in);
        SpriteManager::Create(1);
        sprites = SpriteManager::Instance();
        sprites->AcquireSprite(0, true);
    }
    ~TiledSpriteWorld()
    {
        SpriteManager::Destroy();
        AtlasManager::Destroy();
        ResourceDatabase::Destroy();
    }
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
