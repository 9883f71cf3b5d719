// The floor snapshot on both back-ends (OpenGL, and Direct3D on the
// Direct3D-shaped device): a floor surface with a known
// pattern is captured into the snapshot's sprite, which drawn into another
// surface reads back the same pixels; a second capture finds the surface
// gone; and a surface made at once after the capture, which takes the freed
// surface's id before the command thread has run the copy, does not get
// into the snapshot.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "Software/Code/kit/camera/RoomSnapshot.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using pixeltest::kBlackPixel;
using pixeltest::kBlue;
using pixeltest::kBluePixel;
using pixeltest::kGreen;
using pixeltest::kGreenPixel;
using pixeltest::kRed;
using pixeltest::kRedPixel;
using pixeltest::kWhite;
using pixeltest::kWhitePixel;
using pixeltest::PixelCase;
using pixeltest::RealArgs;
using pixeltest::Rgb;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kFloorSize = 32;

class SnapshotPixels : public backendpixels::BackEndScriptPixels {
protected:
    SnapshotPixels() : BackEndScriptPixels(2) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        controller_ = std::make_unique<gml::GMLInstance>();
        script::set_global(GlobalSlot::paused, 0.0);
        script::set_global(GlobalSlot::dynamic_sprite_count, 0.0);
    }

    void TearDown() override
    {
        pixeltest::end_rendering();
        controller_.reset();
        BackEndScriptPixels::TearDown();
    }

    static int32_t NewSurface()
    {
        script::Value size(kFloorSize), made;
        gml::surface_create(made.out(), size.get(), size.get());
        return static_cast<int32_t>(made.Number());
    }
    static void Fill(double x1, double y1, double x2, double y2, double colour)
    {
        const RealArgs a{x1, y1, x2, y2, colour, colour, colour, colour, 0};
        gml::draw_rectangle_colour(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    }
    // The floor: four quadrants, red and green above, blue and white below.
    static void PaintFloor(int32_t surface)
    {
        gml::surface_set_target(RealArgs{static_cast<double>(surface)}[0]);
        gml::draw_clear(RealArgs{0}[0]);
        gml::draw_set_alpha(RealArgs{1}[0]);
        const double h = kFloorSize / 2;
        Fill(0, 0, h, h, kRed);
        Fill(h, 0, 2 * h, h, kGreen);
        Fill(0, h, h, 2 * h, kBlue);
        Fill(h, h, 2 * h, 2 * h, kWhite);
        gml::surface_reset_target();
    }
    // The floor-decal controller holding a painted floor surface.
    static gml::GMLInstance* FloorDecals()
    {
        const double id = script::create(0, 0, ObjectId::objFloorDecals);
        gml::GMLInstance* decals = script::instance_of(id);
        const int32_t floor = NewSurface();
        PaintFloor(floor);
        gml::value_set_real(script::slot(decals, VariableId::screen_surface), floor);
        return decals;
    }
    void Capture()
    {
        script::Value ignored;
        capture_room_snapshot(ignored.out(), controller_.get(), controller_.get());
    }
    static std::vector<gml::GMLInstance*> Snapshots()
    {
        std::vector<gml::GMLInstance*> found;
        script::with_object(ObjectId::objRoomSnapshot, [&found](gml::GMLInstance* i) { found.push_back(i); });
        return found;
    }
    // Draws the sprite at (0, 0) into a new black surface and reads it back
    // once the command list has run.
    void DrawAndRead(double sprite)
    {
        const int32_t surface = NewSurface();
        gml::surface_set_target(RealArgs{static_cast<double>(surface)}[0]);
        gml::draw_clear(RealArgs{0}[0]);
        const RealArgs d{sprite, 0, 0, 0};
        gml::draw_sprite(d[0], d[1], d[2], d[3]);
        gml::surface_reset_target();
        ReadSurface(surface, kFloorSize);
    }
    void ExpectTheFloor() const
    {
        const std::initializer_list<PixelCase> cases{
            {0, 0, kRedPixel, "red quadrant"},       {15, 15, kRedPixel, "red quadrant, far corner"},
            {16, 0, kGreenPixel, "green quadrant"},  {31, 15, kGreenPixel, "green quadrant, far corner"},
            {0, 16, kBluePixel, "blue quadrant"},    {15, 31, kBluePixel, "blue quadrant, far corner"},
            {16, 16, kWhitePixel, "white quadrant"}, {31, 31, kWhitePixel, "white quadrant, far corner"},
        };
        for (const PixelCase& c : cases) {
            SCOPED_TRACE(c.what);
            const Rgb got = At(c.x, c.y);
            EXPECT_NEAR(got.r, c.expected.r, 1) << "at " << c.x << ", " << c.y;
            EXPECT_NEAR(got.g, c.expected.g, 1) << "at " << c.x << ", " << c.y;
            EXPECT_NEAR(got.b, c.expected.b, 1) << "at " << c.x << ", " << c.y;
        }
    }

    std::unique_ptr<gml::GMLInstance> controller_;
};

TEST_P(SnapshotPixels, TheSnapshotShowsTheFloorAndASecondCaptureDoesNothing)
{
    gml::RunekilnGraphics::Instance()->StartRendering();
    gml::GMLInstance* decals = FloorDecals();
    Capture();
    ASSERT_EQ(Snapshots().size(), 1u);
    EXPECT_EQ(gml::value_number(script::slot(decals, VariableId::screen_surface)), -1.0);
    Capture();
    ASSERT_EQ(Snapshots().size(), 1u) << "the floor surface is gone";
    EXPECT_EQ(script::global_number(GlobalSlot::dynamic_sprite_count), 1.0);

    const double sprite = script::get(Snapshots()[0], script::Builtin::sprite_index);
    EXPECT_EQ(sprite, gml::value_number(script::slot(controller_.get(), VariableId::snapshot_sprite)));
    DrawAndRead(sprite);
    ExpectTheFloor();
}

TEST_P(SnapshotPixels, ASurfaceMadeAtOnceAfterTheCaptureStaysOutOfTheSnapshot)
{
    gml::RunekilnGraphics::Instance()->StartRendering();
    gml::GMLInstance* decals = FloorDecals();
    const double floor = gml::value_number(script::slot(decals, VariableId::screen_surface));
    Capture();
    // Before the command thread has run the copy: a surface of another
    // colour, under the id the capture freed.
    const int32_t next = NewSurface();
    EXPECT_EQ(next, static_cast<int32_t>(floor)) << "the freed id is taken again";
    gml::surface_set_target(RealArgs{static_cast<double>(next)}[0]);
    gml::draw_clear(RealArgs{0x00FFFF}[0]);
    gml::surface_reset_target();

    ASSERT_EQ(Snapshots().size(), 1u);
    DrawAndRead(script::get(Snapshots()[0], script::Builtin::sprite_index));
    ExpectTheFloor();
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SnapshotPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
