// What the game's pixel tests on both back-ends share (OpenGL, and
// Direct3D on the Direct3D-shaped device): the content archive the
// back-ends' shaders come from, made once by the content tool; the rig and a
// runtime with graphics, surfaces, rooms, instances and primitives over the
// game's objects (a sprite of 8 x 8 at every index, no events) in a room of
// the test's choosing; sprites given solid-coloured frames of their own;
// and a surface read back through the rig's back-end once the command list
// has run up to the read. A fixture that draws texts asks for the fonts and
// the controller button pictures of the content archive, loaded as the
// game's loader loads them.
#pragma once

#include "tests/support/GameWorld.h"
#include "tests/engine/render/BackEndRig.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LevelRoom.h"
#include "engine/files/FileTestSupport.h"
#include "platform/window/TestDisplay.h"
#include "engine/core/TxSineTable.h"
#include "engine/files/TxMemoryStream.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "tests/runekiln/lib/graphics/ScriptPixels.h"
#include "tests/runekiln/lib/resources/atlas_bytes.h"

namespace backendpixels {

// The content archive, made once; empty when the tool failed.
inline const std::string& back_end_content()
{
    static filetest::TempFolder folder;
    static const bool made = [] {
        const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                    folder.Path() + "' > /dev/null";
        return std::system(command.c_str()) == 0;
    }();
    static const std::string none;
    return made ? folder.Path() : none;
}

// What the command thread hands the render thread to read.
struct SurfaceReadBack {
    backendrig::BackEndRig* rig = nullptr;
    int32_t surface = -1;
    int32_t size = 0;
    backendrig::RenderThreadWork work;
    backendrig::Picture picture;
};

inline SurfaceReadBack*& current_read_back()
{
    static SurfaceReadBack* current = nullptr;
    return current;
}

// Command thread: reads the surface's target once the list has run up to
// here; nothing when the surface has none.
inline void queue_current_read_back()
{
    SurfaceReadBack* into = current_read_back();
    TxPointer<TxTexture2d> target = gml::SurfaceTable::Instance()->GetSlotTarget(into->surface);
    if (!target) return;
    into->work.work = [into, target] { into->picture = into->rig->ReadTarget(target, into->size, into->size); };
    gml::BrasswingRenderer::Instance()->List().AddCallback(&into->work, &backendrig::RenderThreadWork::Invoke, 0, 0);
}

// The parameter: true for Direct3D.
class BackEndScriptPixels : public ::testing::TestWithParam<bool> {
protected:
    explicit BackEndScriptPixels(int32_t room, bool texts = false) : room_(room), texts_(texts) {}

    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        ASSERT_FALSE(back_end_content().empty()) << "the content tool made the archive";
        rigStarted_ = true;
        rig_.Start(back_end_content());
        if (HasFatalFailure()) return;
        readBack_.rig = &rig_;
        // As the engine's services do at start: projections are turned with it.
        TxFillSineTable();
        ASSERT_TRUE(world_.Start({.name = "BackEndScriptPixels",
                                  .options = {.sineTable = true,
                                              .graphics = true,
                                              .renderContext = rig_.ContextPointer(),
                                              .variableCount = worldsupport::kGameVariableCount,
                                              .globalCount = worldsupport::kGameGlobalCount,
                                              .resourceCounts = texts_ ? std::optional(kCountsWithFonts) : std::nullopt,
                                              .surfaces = true,
                                              .rooms = true,
                                              .resources = true,
                                              .atlases = true,
                                              .sprites = true,
                                              .instances = true,
                                              .collision = true,
                                              .primitives = true,
                                              .fonts = texts_,
                                              .ticks = true,
                                              .buttonImages = texts_,
                                              .tables = texts_ ? FillTablesWithFonts : FillTables,
                                              .events = kNoEvents,
                                              .handles = true,
                                              .globals = true,
                                              .room = &room_}}));
        if (texts_) {
            gml::FontManager::Instance()->LoadFonts();
            gml::LoadButtonImages(TxString("archive:Atlases/button_images"));
        }
        current_read_back() = &readBack_;
    }

    void TearDown() override
    {
        pixeltest::end_rendering();
        if (world_.Runtime().Started()) {
            EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
        }
        current_read_back() = nullptr;
        if (rigStarted_) rig_.Stop();
    }

    static void FillTables(gml::ResourceDatabase& database)
    {
        database.SetObjects(choicetest::game_objects());
        database.SetSprites(
            std::vector<gml::SpriteSize>(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, 8, 8}));
    }

    // The catalogue's counts, with room for every font record the content
    // tool writes.
    static constexpr gml::ResourceCounts kCountsWithFonts{
        qwv2::catalogue::kBackgroundIdCount, 4096,
        qwv2::catalogue::kObjectIdCount,     qwv2::catalogue::kRoomIdCount,
        qwv2::catalogue::kSoundIdCount,      qwv2::catalogue::kSpriteIdCount};
    static void FillTablesWithFonts(gml::ResourceDatabase& database)
    {
        FillTables(database);
        EXPECT_TRUE(database.ReadFonts(TxString("qwv2_fonts.bin"))) << "the content archive's font table";
    }

    // A sprite whose frames are 8 x 8 of one colour each, in the order
    // given; call once, with every sprite the test draws, before the first
    // draw.
    // Patterned, a frame's texels keep its red and carry their own column
    // and row within the frame in green and blue (PatternTexel).
    struct PaintedSprite {
        int32_t sprite;
        std::vector<pixeltest::Rgb> frames;
        bool patterned = false;
    };
    static pixeltest::Rgb PatternTexel(uint8_t red, int32_t column, int32_t row)
    {
        return pixeltest::Rgb{red, static_cast<uint8_t>(20 + 25 * column), static_cast<uint8_t>(20 + 25 * row)};
    }
    static void PaintSprites(const std::vector<PaintedSprite>& sprites)
    {
        constexpr int32_t kFrame = 8;
        gml::AtlasManager* atlases = gml::AtlasManager::Instance();
        atlases->InstallPages(static_cast<int32_t>(sprites.size()));
        std::vector<int32_t> pages(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), -1);
        for (size_t page = 0; page < sprites.size(); ++page) {
            const PaintedSprite& painted = sprites[page];
            pages[static_cast<size_t>(painted.sprite)] = static_cast<int32_t>(page);
            const auto count = static_cast<int32_t>(painted.frames.size());
            const int32_t width = kFrame * count;
            std::vector<rk_test::FrameBytes> frames;
            for (int32_t f = 0; f < count; ++f)
                frames.push_back({kFrame, kFrame, static_cast<uint32_t>(f * kFrame), 0,
                                  static_cast<float>(f) / static_cast<float>(count), 0.0f,
                                  static_cast<float>(f + 1) / static_cast<float>(count), 1.0f});
            gml::AtlasPageSlot* slot = atlases->GetPage(static_cast<int32_t>(page), false);
            slot->page = std::make_unique<gml::AtlasPage>();
            const rk_test::Bytes meta =
                rk_test::meta_bytes(static_cast<uint32_t>(width), kFrame, {{"painted", frames}});
            platform::ByteReader in(meta.data.data(), meta.data.size());
            ASSERT_TRUE(slot->page->ReadMeta(in));
            auto* texels = new uint8_t[static_cast<size_t>(width * kFrame * 4)];
            for (int32_t y = 0; y < kFrame; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    const pixeltest::Rgb frame = painted.frames[static_cast<size_t>(x / kFrame)];
                    const pixeltest::Rgb c = painted.patterned ? PatternTexel(frame.r, x % kFrame, y) : frame;
                    uint8_t* p = &texels[(y * width + x) * 4];
                    p[0] = c.r;
                    p[1] = c.g;
                    p[2] = c.b;
                    p[3] = 255;
                }
            slot->page->texture = CreateTextureFromStream(
                TxPointer<TxStream>(new TxMemoryStream(texels, static_cast<uint32_t>(width * kFrame * 4), true)), 0,
                width, kFrame, 0);
        }
        atlases->InstallSpritePages(pages);
    }

    // Reads size x size of the surface once the command list has run.
    void ReadSurface(int32_t surface, int32_t size)
    {
        readBack_.surface = surface;
        readBack_.size = size;
        readBack_.picture = backendrig::Picture{};
        gml::record_frame_command(&queue_current_read_back);
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        graphics->EndCommandFrame();
        graphics->WaitRenderIdle();
        ASSERT_FALSE(readBack_.picture.rgba.empty()) << "the read-back never ran";
    }
    // Draws into a new size x size surface cleared to the colour (alpha 1),
    // reads it back and frees it.
    void DrawAndRead(int32_t size, double clear, const std::function<void()>& draw)
    {
        gml::GMLValue made;
        gml::GMLValue side;
        gml::value_init_real(&side, size);
        gml::surface_create(&made, &side, &side);
        const auto surface = static_cast<int32_t>(gml::value_number(&made));
        gml::surface_set_target(&made);
        gml::GMLValue colour, opaque;
        gml::value_init_real(&colour, clear);
        gml::value_init_real(&opaque, 1);
        gml::draw_clear(&colour);
        gml::draw_set_alpha(&opaque);
        draw();
        gml::surface_reset_target();
        ReadSurface(surface, size);
        gml::surface_free(&made);
    }
    // How many pixels of the rectangle (corners included, cut to the read
    // picture) the test holds for.
    int CountWhere(int x0, int y0, int x1, int y1, const std::function<bool(pixeltest::Rgb)>& test) const
    {
        int n = 0;
        for (int y = std::max(y0, 0); y <= std::min(y1, readBack_.picture.height - 1); ++y)
            for (int x = std::max(x0, 0); x <= std::min(x1, readBack_.picture.width - 1); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    pixeltest::Rgb At(int x, int y) const
    {
        const uint8_t* p = &readBack_.picture.rgba[static_cast<size_t>((y * readBack_.picture.width + x) * 4)];
        return pixeltest::Rgb{p[0], p[1], p[2]};
    }

    static constexpr gml::RegistrationList kNoEvents[] = {{"back-end pixels", {}, {}}};
    gml::ResidentRoom room_;
    bool texts_ = false;
    backendrig::BackEndRig rig_{GetParam()};
    bool rigStarted_ = false;
    SurfaceReadBack readBack_;
    worldsupport::GameWorld world_;
};

inline std::string back_end_name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Direct3D" : "OpenGL";
}

}  // namespace backendpixels
