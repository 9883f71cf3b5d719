// Sprites: filling and closing one batch entry, converting a full batch of
// 4096 entries into vertices, flushing a full batch into a render list,
// acquiring the slot of a sprite already in use, and the text cache of a
// font: a cached 40-character text (looked up, and drawn into a render
// list) and the first layout and build of one. Render lists are recorded
// over the tests' recording back-end: what is measured is the CPU work of
// the runtime, not a driver's.
#include "tests/engine/render/RenderTestDoubles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/graphics/TextDrawExecutors.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/BitmapFont.h"
#include "runekiln/lib/resources/BitmapFontFile.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteBatch.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "bench/support/TexturedSpritePage.h"

namespace {

using namespace gml;

constexpr int32_t kSprites = 64;

// 64 sprites of 4 frames on one page with a texture.
struct SpriteWorld {
    SpriteWorld()
    {
        sprites = benchsupport::create_sprite_page(
            std::vector<SpriteSize>(kSprites, SpriteSize{4, 16, 16}),
            benchsupport::page_description('a', {{16, 16, 0, 0, 0 / 16.0f, 0.0f, 1 / 16.0f, 1 / 16.0f},
                                                 {16, 16, 16, 0, 1 / 16.0f, 0.0f, 2 / 16.0f, 1 / 16.0f},
                                                 {16, 16, 32, 0, 2 / 16.0f, 0.0f, 3 / 16.0f, 1 / 16.0f},
                                                 {16, 16, 48, 0, 3 / 16.0f, 0.0f, 4 / 16.0f, 1 / 16.0f}}));
        for (int32_t i = 0; i < kSprites; ++i) sprites->AcquireSprite(i, true);
    }
    ~SpriteWorld() { benchsupport::destroy_sprite_page(); }
    SpriteManager* sprites = nullptr;
};

void BM_FillAndCloseBatchEntry(benchmark::State& state)
{
    SpriteWorld world;
    SpriteManager& sprites = *world.sprites;
    const SpriteSlot& slot = *sprites.AcquireSprite(3, false);
    const GMLColor white(1.0, 1.0, 1.0);
    int32_t frame = 0;
    for (auto _ : state) {
        sprites.SetBatchSpriteRect(slot);
        sprites.SetBatchPosition(100.0f, 50.0f);
        sprites.SetBatchFrameUV(slot, frame++);
        sprites.SetBatchSize(16.0f, 16.0f);
        sprites.SetBatchColour(white, 1.0f);
        sprites.CloseBatchEntry();
    }
    benchmark::DoNotOptimize(sprites.BatchEntryCount());
}
BENCHMARK(BM_FillAndCloseBatchEntry);

// The CPU part of a flush: 4096 entries converted into 16384 vertices.
void BM_ConvertFullBatch(benchmark::State& state)
{
    std::vector<SpriteBatchEntry> entries(SpriteManager::kBatchEntries);
    for (size_t i = 0; i < entries.size(); ++i) {
        float* w = entries[i].words;
        for (int c = 0; c < 16; ++c) w[c] = 1.0f;
        w[16] = 8.0f, w[17] = 8.0f, w[18] = static_cast<float>(i % 640), w[19] = static_cast<float>(i / 640);
        w[20] = 0.5f, w[21] = 0.866f, w[22] = 0.25f, w[23] = 0.0f, w[24] = 0.0625f, w[25] = 0.0625f;
        w[26] = 16.0f, w[27] = 16.0f, w[28] = -4.0f;
    }
    std::vector<SpriteVertex> vertices(entries.size() * 4);
    for (auto _ : state) {
        for (size_t i = 0; i < entries.size(); ++i) convert_sprite_entry(entries[i], &vertices[i * 4]);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(vertices.data());
}
BENCHMARK(BM_ConvertFullBatch)->Unit(benchmark::kMicrosecond);

void BM_AcquireExistingSlot(benchmark::State& state)
{
    SpriteWorld world;
    int32_t sprite = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.sprites->AcquireSprite(sprite, false));
        sprite = (sprite + 1) & (kSprites - 1);
    }
}
BENCHMARK(BM_AcquireExistingSlot);

std::string font_xml()
{
    std::string chars;
    int count = 0;
    for (int code = 32; code < 127; ++code) {
        chars += "<char id=\"" + std::to_string(code) + "\" x=\"" + std::to_string((code % 16) * 8) + "\" y=\"" +
                 std::to_string((code / 16) * 16) +
                 "\" width=\"7\" height=\"14\" xoffset=\"0\" yoffset=\"1\" "
                 "xadvance=\"8\" page=\"0\" chnl=\"15\"/>";
        ++count;
    }
    return "<font><common lineHeight=\"16\" base=\"13\" scaleW=\"128\" scaleH=\"128\" pages=\"1\"/>"
           "<chars count=\"" +
           std::to_string(count) + "\">" + chars + "</chars></font>";
}

constexpr const char* kForty = "The quick brown fox jumps over a lazy do";

void BM_CachedText40(benchmark::State& state)
{
    BitmapFont font;
    font.SetDescriptions(0, BitmapFontFile::Create(font_xml().c_str()), nullptr);
    const TxStringView text(kForty, 40);
    font.GetCachedText(text, 0, 0, -1);
    for (auto _ : state) benchmark::DoNotOptimize(&font.GetCachedText(text, 0, 0, -1));
}
BENCHMARK(BM_CachedText40);

// A new 40-character string each time: layout and quad building (the
// cache is aged out every 512 texts, which the figure includes).
void BM_FirstLayoutAndBuild40(benchmark::State& state)
{
    BitmapFont font;
    font.SetDescriptions(0, BitmapFontFile::Create(font_xml().c_str()), nullptr);
    std::string text(kForty);
    uint32_t n = 0;
    for (auto _ : state) {
        const uint32_t k = n++;
        text[0] = static_cast<char>('A' + k % 26);
        text[1] = static_cast<char>('A' + (k / 26) % 26);
        text[2] = static_cast<char>('A' + (k / 676) % 26);
        benchmark::DoNotOptimize(&font.GetCachedText(TxStringView(text.data(), 40), 0, 0, -1));
        if ((k & 511) == 511) {
            font.Update();
            font.Update();
            font.Update();
        }
    }
}
BENCHMARK(BM_FirstLayoutAndBuild40);

// The graphics objects a render list is recorded with, over the recording
// back-end; EndFrame does what the render thread and the frame's end would:
// runs the list's callbacks (streams go back), drops the list and moves to
// the next slice of the frame memory.
struct RecordingWorld {
    RecordingWorld()
    {
        RunekilnGraphics::Create(TxPointer<TxRenderContext>());
        BrasswingRenderer::Create(TxPointer<TxRenderContext>());
        SurfaceTable::Create();
        SurfaceTable::Instance()->CreateSurfaceTarget(0, 64, 64, -1);
        GetLoadedTextureWidth(SurfaceTable::Instance()->GetSlotTarget(0));
        SpriteManager::Create(0);
        sprites = SpriteManager::Instance();
    }
    ~RecordingWorld()
    {
        SpriteManager::Destroy();
        SurfaceTable::Destroy();
        BrasswingRenderer::Destroy();
        RunekilnGraphics::Destroy();
    }
    static void EndFrame()
    {
        BrasswingRenderer* renderer = BrasswingRenderer::Instance();
        const TxRenderListData& data = renderer->GetRenderList()->GetData();
        for (const TxRenderCommand& c : data.commands)
            if (c.type == kTxRenderCallback) {
                const TxRenderCallback& callback = data.callbacks[c.w1];
                callback.invoker(callback.target, TxPointer<TxRenderContext>(), c.w2, c.w3);
            }
        renderer->SubmitRenderList();
        RunekilnGraphics::Instance()->NextRenderSlice();
    }

    rendertest::FakeBackEndScope backEnd{true};
    SpriteManager* sprites = nullptr;
};

// A full batch (4096 quads of one texture) converted, uploaded and drawn:
// the whole of a flush on the graphics command thread, recording included.
void BM_FlushFullBatchRecorded(benchmark::State& state)
{
    RecordingWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t i = 0; i < SpriteManager::kBatchEntries - 1; ++i) {
            world.sprites->SetBatchSurfaceRect(0);
            world.sprites->SetBatchPosition(static_cast<float>(i % 640), static_cast<float>(i / 640));
            world.sprites->SetBatchSize(16.0f, 16.0f);
            world.sprites->CloseBatchEntry();
        }
        world.sprites->SetBatchSurfaceRect(0);
        state.ResumeTiming();
        world.sprites->CloseBatchEntry();  // the 4096th entry: the batch is drawn
        state.PauseTiming();
        RecordingWorld::EndFrame();
        state.ResumeTiming();
    }
    if (world.sprites->DrawsRecorded() != static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("a full batch was not drawn");
}
BENCHMARK(BM_FlushFullBatchRecorded)->Unit(benchmark::kMicrosecond);

// draw_text of a cached 40-character text on the graphics command thread:
// the cache look-up and the recorded commands of its glyph quads.
void BM_DrawCachedText40(benchmark::State& state)
{
    RecordingWorld world;
    ResourceDatabase::Create();
    ResourceDatabase::Instance()->SetFonts({true});
    FontManager::Create(1);
    FontManager* fonts = FontManager::Instance();
    fonts->FontAt(0)->SetDescriptions(0, BitmapFontFile::Create(font_xml().c_str()), nullptr);
    draw_set_font_exec(0);
    const TxString text(kForty);
    draw_text_exec(10.0f, 20.0f, text);
    int n = 0;
    for (auto _ : state) {
        draw_text_exec(10.0f, 20.0f, text);
        if (++n == 1000) {
            state.PauseTiming();
            RecordingWorld::EndFrame();
            fonts->Update();
            n = 0;
            state.ResumeTiming();
        }
    }
    if (fonts->FontAt(0)->CachedTextCount() != 1) state.SkipWithError("the text was not kept in the cache");
    FontManager::Destroy();
    ResourceDatabase::Destroy();
}
BENCHMARK(BM_DrawCachedText40);

}  // namespace
