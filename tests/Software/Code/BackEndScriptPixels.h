// What the game's pixel tests on both back-ends share (OpenGL, and
// Direct3D on the Direct3D-shaped device): the content archive the
// back-ends' shaders come from, made once by the content tool; the rig and a
// runtime with graphics, surfaces, rooms, instances and primitives over the
// game's objects (a sprite of 8 x 8 at every index, no events) in a room of
// the test's choosing; and a surface read back through the rig's back-end
// once the command list has run up to the read.
#pragma once

#include "tests/engine/render/BackEndRig.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Software/Code/shared_scripts/ChoiceWorld.h"
#include "engine/files/FileTestSupport.h"
#include "platform/window/TestDisplay.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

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
    explicit BackEndScriptPixels(int32_t room) : room_(room) {}

    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        ASSERT_FALSE(back_end_content().empty()) << "the content tool made the archive";
        rigStarted_ = true;
        rig_.Start(back_end_content());
        if (HasFatalFailure()) return;
        readBack_.rig = &rig_;
        ASSERT_TRUE(runtime_.Start({.sineTable = true,
                                    .graphics = true,
                                    .renderContext = rig_.ContextPointer(),
                                    .variableCount = worldsupport::kGameVariableCount,
                                    .globalCount = worldsupport::kGameGlobalCount,
                                    .surfaces = true,
                                    .rooms = true,
                                    .resources = true,
                                    .sprites = true,
                                    .instances = true,
                                    .collision = true,
                                    .primitives = true,
                                    .ticks = true,
                                    .tables = FillTables,
                                    .events = kNoEvents,
                                    .handles = true,
                                    .globals = true,
                                    .room = &room_}));
        current_read_back() = &readBack_;
    }

    void TearDown() override
    {
        pixeltest::end_rendering();
        if (runtime_.Started()) {
            EXPECT_TRUE(runtime_.Stop()) << "instance records or cores leaked or freed twice";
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
    pixeltest::Rgb At(int x, int y) const
    {
        const uint8_t* p = &readBack_.picture.rgba[static_cast<size_t>((y * readBack_.picture.width + x) * 4)];
        return pixeltest::Rgb{p[0], p[1], p[2]};
    }

    static constexpr gml::RegistrationList kNoEvents[] = {{"back-end pixels", {}, {}}};
    gml::ResidentRoom room_;
    backendrig::BackEndRig rig_{GetParam()};
    bool rigStarted_ = false;
    SurfaceReadBack readBack_;
    gml::HeadlessRuntime runtime_;
};

inline std::string back_end_name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Direct3D" : "OpenGL";
}

}  // namespace backendpixels
