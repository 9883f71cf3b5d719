// The chapter select's transition overlay through the real shaders of both
// back-ends (OpenGL, and Direct3D on the Direct3D-shaped device), every
// frame of its uncovering and of its covering drawn over a white screen into
// a surface of a room larger than 640 x 320 and read back: the darkening
// sweep reaches every row alike, so no frame shows a darker top-left block
// over the white of the transition.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <cstdlib>
#include <vector>

#include "Software/Code/world/backdrops/MenuTransitionOverlay.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

// Square, so that the disc and the vignette (round about the middle) give
// a row the same light as the row mirrored about the middle.
constexpr int32_t kRoom = 720;
constexpr double kWhite = 16777215;
constexpr int kColumns[] = {8, 320, 630, 700};
constexpr int kRows[] = {8, 160, 316, 340};

class MenuTransitionPixels : public backendpixels::BackEndScriptPixels {
protected:
    MenuTransitionPixels() : BackEndScriptPixels(118) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::value_set_real(&gml::room_width_global(), kRoom);
        gml::value_set_real(&gml::room_height_global(), kRoom);
        for (auto view : {gml::kViewWView, gml::kViewHView, gml::kViewWPort, gml::kViewHPort})
            gml::room_array_set(view, 0, kRoom);
        // The grain's tile is black: taking black away leaves the picture.
        PaintSprites({{qwv2::catalogue::ToIndex(SpriteId::sprFilmGrain), {{0, 0, 0}}}});
        overlay_ = script::instance_of(script::create(0, 0, ObjectId::objMenuTransitionOverlay));
        menu_transition_create(overlay_, overlay_);
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    void TearDown() override
    {
        for (double surface : surfaces_) {
            script::Value id(surface);
            gml::surface_free(id.get());
        }
        BackEndScriptPixels::TearDown();
    }

    // One frame of the overlay over a white screen in a surface of its own
    // (a surface drawn again is not read back afresh on every back-end);
    // read back when asked, the other frames only advance the overlay.
    void Frame(bool read = true)
    {
        if (read || surfaces_.empty()) {
            script::Value size(kRoom), made;
            gml::surface_create(made.out(), size.get(), size.get());
            surfaces_.push_back(made.Number());
        }
        const script::Value surface(surfaces_.back());
        gml::surface_set_target(surface);
        gml::draw_clear(script::Value(kWhite));
        gml::draw_set_alpha(script::Value(1));
        menu_transition_draw(overlay_, overlay_);
        gml::surface_reset_target();
        if (read) ReadSurface(static_cast<int32_t>(surface.Number()), kRoom);
    }

    // Red (which the vignette leaves alone) at each sampled point equals
    // red at the point mirrored about the middle row, in every eighth frame
    // (and the last); the frames read that differ.
    int FramesWithADarkerBlock(int frames)
    {
        int differing = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const bool read = frame % 8 == 7 || frame == frames - 1;
            Frame(read);
            if (!read) continue;
            if (HasFatalFailure()) return -1;
            bool differs = false;
            for (int x : kColumns)
                for (int y : kRows) differs = differs || std::abs(At(x, y).r - At(x, kRoom - 1 - y).r) > 4;
            differing += differs ? 1 : 0;
        }
        return differing;
    }

    gml::GMLInstance* overlay_ = nullptr;
    std::vector<double> surfaces_;
};

TEST_P(MenuTransitionPixels, TheSweepDarkensEveryRowOfTheRoomAlike)
{
    // The first frame of the uncovering: the sweep, nearly black at the
    // left, over the white disc.
    Frame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(At(8, kRoom / 2).r, 40) << "the sweep darkens the left edge";
    EXPECT_LT(At(8, kRoom - 9).r, 40) << "down to the bottom row";
    EXPECT_EQ(FramesWithADarkerBlock(20), 0) << "the sweep clearing, 20 frames";
    // Halfway (0.475 left, 0.95 at the right): lighter at the left.
    EXPECT_NEAR(At(8, 100).r, 134, 6);
    EXPECT_NEAR(At(kRoom - 9, 100).r, 13, 6);
    EXPECT_EQ(FramesWithADarkerBlock(19), 0) << "the sweep clearing, 19 frames more";

    // Covering, to room 0 (the music left alone): the disc is white at
    // once, then the sweep darkens the screen again; its last frame leaves
    // the room, so the frames before it are read.
    script::set(overlay_, VariableId::leave_to_start, 1);
    script::set(overlay_, VariableId::closing, 1);
    script::set(overlay_, VariableId::white_fade, 1);
    script::set(overlay_, VariableId::black_fade, 0);
    EXPECT_EQ(FramesWithADarkerBlock(45), 0) << "the sweep growing, 45 frames";
    EXPECT_LT(At(8, kRoom - 9).r, 80) << "the bottom row is darkened as well";
}

INSTANTIATE_TEST_SUITE_P(BackEnds, MenuTransitionPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
