// Sprites: filling and closing one batch entry, converting a full batch of
// 4096 entries into vertices, acquiring the slot of a sprite already in use,
// and the text cache of a font: a cached 40-character text and the first
// layout and build of one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/BitmapFont.h"
#include "runekiln/lib/resources/BitmapFontFile.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteBatch.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace {

using namespace gml;

constexpr int32_t kSprites = 64;

// 64 sprites of 4 frames on one page with a texture.
struct SpriteWorld {
    SpriteWorld()
    {
        ResourceDatabase::Create();
        ResourceDatabase::Instance()->SetSprites(std::vector<SpriteSize>(kSprites, SpriteSize{4, 16, 16}));
        AtlasManager::Create();
        AtlasManager* atlases = AtlasManager::Instance();
        atlases->InstallPages(1);
        atlases->InstallSpritePages(std::vector<int32_t>(kSprites, 0));
        AtlasPageSlot* slot = atlases->GetPage(0, false);
        slot->page = std::make_unique<AtlasPage>();
        slot->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
        std::vector<uint8_t> meta(28, 0);
        auto put32 = [&meta](uint32_t v) {
            for (int i = 0; i < 4; ++i) meta.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        meta[20] = 0;
        meta[21] = 1;  // width 256
        meta[24] = 0;
        meta[25] = 1;  // height 256
        meta.push_back(1);
        meta.push_back('a');
        put32(4);
        for (uint32_t f = 0; f < 4; ++f) {
            put32(16), put32(16), put32(f * 16), put32(0);
            const float uv[4] = {f / 16.0f, 0.0f, (f + 1) / 16.0f, 1 / 16.0f};
            for (float x : uv) {
                uint32_t bits;
                std::memcpy(&bits, &x, 4);
                put32(bits);
            }
        }
        platform::ByteReader in(meta.data(), meta.size());
        slot->page->ReadMeta(in);
        SpriteManager::Create(kSprites);
        sprites = SpriteManager::Instance();
        for (int32_t i = 0; i < kSprites; ++i) sprites->AcquireSprite(i, true);
    }
    ~SpriteWorld()
    {
        SpriteManager::Destroy();
        AtlasManager::Destroy();
        ResourceDatabase::Destroy();
    }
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
                 std::to_string((code / 16) * 16) + "\" width=\"7\" height=\"14\" xoffset=\"0\" yoffset=\"1\" "
                 "xadvance=\"8\" page=\"0\" chnl=\"15\"/>";
        ++count;
    }
    return "<font><common lineHeight=\"16\" base=\"13\" scaleW=\"128\" scaleH=\"128\" pages=\"1\"/>"
           "<chars count=\"" + std::to_string(count) + "\">" + chars + "</chars></font>";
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

}  // namespace
