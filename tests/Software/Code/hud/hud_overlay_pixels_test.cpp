// Two of the HUD's overlays through the real shaders of both back-ends
// (OpenGL, and Direct3D on the Direct3D-shaped device), drawn into a
// surface the size of the view (32 x 32) and read back: the view-turn
// grade, which removes its warm colours from a white screen, more at the
// bottom than at the top; and a run-out countdown timer's whiteout, added to
// a black screen, brighter at the bottom than at the top.
#include "tests/engine/render/BackEndRig.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "HudColours.h"
#include "Software/Code/hud/LightEffects.h"
#include "Software/Code/hud/ScreenTints.h"
#include "Software/Code/shared_scripts/ChoiceWorld.h"
#include "engine/files/FileTestSupport.h"
#include "platform/window/TestDisplay.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

namespace {

using backendrig::Picture;
using backendrig::RenderThreadWork;
using hudtest::Channels;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

// The view and the surface share this size, so one view unit covers one pixel and the expected
// gradients can be worked out in pixel rows.
constexpr int32_t kOverlaySize = 32;

// Carries one read-back from the test to the render list and its picture back again. The list is
// handed a pointer to work, so the record has to stay in place until the list has run; the fixture
// holds it as a member.
struct OverlayReadBack {
    backendrig::BackEndRig* rig = nullptr;
    int32_t surface = -1;
    RenderThreadWork work;
    Picture picture;
};
// The frame command is a plain function without arguments, so it finds its record through this
// pointer, which SetUp sets and TearDown clears.
OverlayReadBack* g_overlayReadBack = nullptr;

// Runs as a frame command and does not read pixels itself: it adds a callback to the renderer's
// list, behind the drawing already put there, and the callback does the reading.
void QueueOverlayReadBack()
{
    OverlayReadBack* into = g_overlayReadBack;
    TxPointer<TxTexture2d> target = gml::SurfaceTable::Instance()->GetSlotTarget(into->surface);
    // Without a target nothing is queued; the picture stays empty and DrawOver's last assertion
    // reports it.
    if (!target) return;
    // The target is captured by value, so the counted pointer keeps the texture alive until the
    // callback has read it.
    into->work.work = [into, target] { into->picture = into->rig->ReadTarget(target, kOverlaySize, kOverlaySize); };
    gml::BrasswingRenderer::Instance()->List().AddCallback(&into->work, &RenderThreadWork::Invoke, 0, 0);
}

// The content archive the back-ends' shaders come from, made once.
const std::string& overlay_content()
{
    static filetest::TempFolder folder;
    // A function's static is initialised once, so the tool runs a single time for both back-ends.
    // A failure is remembered too: later calls return the empty path again without a retry, and
    // SetUp fails on it.
    static const bool made = [] {
        const std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/prepare.py --out '" +
                                    folder.Path() + "' > /dev/null";
        return std::system(command.c_str()) == 0;
    }();
    static const std::string none;
    return made ? folder.Path() : none;
}

// The parameter picks the back-end: true for Direct3D, false for OpenGL. A test calls DrawOver
// once with its overlay, then compares rows 0, 16 and 31 with a gradient worked out on the CPU.
class HudOverlayPixels : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DISPLAY();
        ASSERT_FALSE(overlay_content().empty()) << "the content tool made the archive";
        // Set before Start, not after, so that TearDown also stops a rig whose start failed part
        // of the way. GoogleTest runs TearDown even when SetUp ends early.
        rigStarted_ = true;
        rig_.Start(overlay_content());
        if (HasFatalFailure()) return;
        readBack_.rig = &rig_;
        // The runtime draws through the rig's context, so the rig has to be running first. The
        // event list is empty: the objects made here run no game handlers, and the tests set the
        // variables they need themselves.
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
        g_overlayReadBack = &readBack_;
        controller_ = script::instance_of(script::create(0, 0, ObjectId::objGameController));
        gml::room_array_set(gml::kViewWView, 0, kOverlaySize);
        gml::room_array_set(gml::kViewHView, 0, kOverlaySize);
        // Rendering has to be started before DrawOver, which waits for the recorded work to be
        // carried out.
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    static void FillTables(gml::ResourceDatabase& database)
    {
        database.SetObjects(choicetest::game_objects());
        // One identical entry for each sprite id, so that a lookup by a catalogue id stays inside
        // the table.
        database.SetSprites(
            std::vector<gml::SpriteSize>(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, 8, 8}));
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: rendering ends first, then the runtime that
        // used the rig's context, and the rig last.
        pixeltest::end_rendering();
        if (runtime_.Started()) {
            EXPECT_TRUE(runtime_.Stop()) << "instance records or cores leaked or freed twice";
        }
        g_overlayReadBack = nullptr;
        if (rigStarted_) rig_.Stop();
    }

    // Draws the overlay into a surface cleared to the colour, under the HUD
    // projection, and reads the surface back once the list has run.
    template <class Overlay>
    void DrawOver(double clear, Overlay overlay)
    {
        script::Value size(kOverlaySize), made;
        gml::surface_create(made.out(), size.get(), size.get());
        const auto surface = static_cast<int32_t>(made.Number());
        gml::surface_set_target(script::Value(surface));
        gml::draw_clear(script::Value(clear));
        // The overlay starts from full alpha, so the result does not depend on what was drawn
        // before.
        gml::draw_set_alpha(script::Value(1));
        script::Value ignored;
        // Called in the form of a script native: a result slot that is not looked at, then the
        // controller as both self and other.
        overlay(ignored.out(), controller_, controller_);
        gml::surface_reset_target();
        readBack_.surface = surface;
        // Emptied before each drawing, so that an old picture cannot pass for a new one when the
        // read-back does not run.
        readBack_.picture = Picture{};
        // Recorded after the overlay, so the frame runs it once the overlay's own commands are
        // through.
        gml::record_frame_command(&QueueOverlayReadBack);
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        graphics->EndCommandFrame();
        // The picture is filled while the render list runs; reading it before this wait would race
        // with that work.
        graphics->WaitRenderIdle();
        ASSERT_FALSE(readBack_.picture.rgba.empty()) << "the read-back never ran";
    }

    // The pixel in the middle of row y, within 3 of the expected channels
    // (the gradient's steps and the colour's rounding).
    void ExpectRow(int y, Channels expected) const
    {
        SCOPED_TRACE(y);
        // Four bytes a pixel, with column 16 as the middle of 32: row 16 of a picture 32 wide
        // starts at byte (16 * 32 + 16) * 4 = 2112. Alpha is not compared.
        const uint8_t* p = &readBack_.picture.rgba[static_cast<size_t>((y * readBack_.picture.width + 16) * 4)];
        EXPECT_NEAR(p[0], expected.r, 3);
        EXPECT_NEAR(p[1], expected.g, 3);
        EXPECT_NEAR(p[2], expected.b, 3);
    }

    // The share of the way down a rectangle from top to bottom at the
    // middle of row y.
    static double Down(int y, double top, double bottom) { return (y + 0.5 - top) / (bottom - top); }
    // Mixes each channel in a straight line without clamping: t = 0 gives a, t = 1 gives b.
    static Channels Between(Channels a, Channels b, double t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }

    static constexpr gml::RegistrationList kNoEvents[] = {{"hud overlay pixels", {}, {}}};
    gml::ResidentRoom room_{50};
    gml::GMLInstance* controller_ = nullptr;
    backendrig::BackEndRig rig_{GetParam()};
    bool rigStarted_ = false;
    OverlayReadBack readBack_;
    gml::HeadlessRuntime runtime_;
};

TEST_P(HudOverlayPixels, TheViewTurnGradeRemovesMoreWarmColourAtTheBottom)
{
    // The mode switches the grade on, and wave is held at 0 to match the 0 passed to
    // view_turn_grade below.
    script::set_global(GlobalSlot::view_turn_mode, 1);
    script::set_global(GlobalSlot::wave, 0);
    DrawOver(script::kWhite, view_turn_tint_draw);
    const qwv2::hud::GradeColours grade = qwv2::hud::view_turn_grade(0);
    const Channels top = hudtest::channels_of(grade.top), bottom = hudtest::channels_of(grade.bottom);
    for (int y : {0, 16, 31}) {
        // The rectangle reaches 2 units past the view at both ends, so the edge rows miss the pure
        // end colours: row 0 lies at 2.5 / 36 = 0.07 of the way and row 31 at 33.5 / 36 = 0.93.
        const Channels removed = Between(top, bottom, Down(y, -2, kOverlaySize + 2));
        // The grade is taken away from a white screen, so what is left in each channel is 255 less
        // the grade's share.
        ExpectRow(y, {255 - removed.r, 255 - removed.g, 255 - removed.b});
    }
}

TEST_P(HudOverlayPixels, TheWhiteoutRisesFromTheBottom)
{
    const double id = script::create(0, 0, ObjectId::objCountdownTimer);
    gml::GMLInstance* timer = script::instance_of(id);
    // Zero minutes and zero seconds make the timer a run-out one. The two fades differ so that the
    // top and the bottom can be told apart.
    script::set(timer, VariableId::countdown_minutes, 0);
    script::set(timer, VariableId::countdown_seconds, 0);
    script::set(timer, VariableId::fade_in_fast, 0.5);
    script::set(timer, VariableId::fade_in_slow, 0.25);
    DrawOver(script::kBlack, hud_light_effects_draw);
    // The slow fade sets the top and the fast one the bottom: about 64 and 128 in each channel.
    // Since the screen is black, the sum is the whiteout itself.
    const Channels upper = hudtest::channels_of(script::merge_colour(script::kBlack, script::kWhite, 0.25));
    const Channels lower = hudtest::channels_of(script::merge_colour(script::kBlack, script::kWhite, 0.5));
    // Here the overhang is 5 units: row 0 lies at 5.5 / 42 = 0.13 of the way, which gives about
    // 72, and row 31 at 36.5 / 42 = 0.87, about 119.
    for (int y : {0, 16, 31}) ExpectRow(y, Between(upper, lower, Down(y, -5, kOverlaySize + 5)));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, HudOverlayPixels, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Direct3D" : "OpenGL"; });

}  // namespace
