// The surfaces that are drawn into themselves, read back on the OpenGL
// back-end after one step: the still strip's layer turns red, the flowing
// strip's darkens 2 % and drifts a pixel toward its far end, the linked
// strip pulls a touching piece's layer into its own but not that of a
// piece 2 pixels away, and the overlay's trail moves 2 pixels up. Each of
// these goes through the instance's layer copy, since the runtime records
// nothing for a surface drawn into itself while it is the target.
#include "tests/support/GameWorld.h"
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/world/doors_props_walls/LinkedStainStrip.h"
#include "Software/Code/world/doors_props_walls/StainStrips.h"
#include "Software/Code/world/doors_props_walls/SwayingBandsOverlay.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables doors_props_walls_registrations();
}  // namespace qwv2

namespace {

using namespace pixeltest;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;
using Builtin = gml::script::Builtin;

// The strips' sprite: 16 x 16, its origin at the top-left corner.
constexpr int32_t kStripSprite = 1;
constexpr int32_t kLayerSide = 16;

PixelReadBack* g_layerReadBack = nullptr;
void QueueLayerReadBack() { queue_surface_read_back(*g_layerReadBack); }

class StainLayerPixels : public rendertest::GLRenderFixture {
protected:
    void SetUp() override
    {
        GLRenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(world_.Start({.name = "stain layers pixels",
                                  .tables = {qwv2::doors_props_walls_registrations()},
                                  .options = {.sineTable = true,
                                              .graphics = true,
                                              .renderContext = context_,
                                              .surfaces = true,
                                              .rooms = true,
                                              .resources = true,
                                              .sprites = true,
                                              .instances = true,
                                              .collision = true,
                                              .primitives = true,
                                              .ticks = true,
                                              .tables = FillTables,
                                              .room = &room_}}));
        g_layerReadBack = &readBack_;
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    static void FillTables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        for (gml::ObjectRecord& record : objects) {
            record.spriteIndex = kStripSprite;
            record.collision = 1;
        }
        database.SetObjects(objects);
        database.SetSprites(std::vector<gml::SpriteSize>(4, gml::SpriteSize{1, kLayerSide, kLayerSide}));
    }

    void TearDown() override
    {
        end_rendering();
        if (world_.Runtime().Started()) {
            EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
        }
        g_layerReadBack = nullptr;
        GLRenderFixture::TearDown();
    }

    // A strip whose create has run, `segments` long at angle 0.
    static gml::GMLInstance* Strip(ObjectId object, double x, double y, double segments)
    {
        gml::GMLInstance* strip = script::instance_of(script::create(x, y, object));
        script::set(strip, Builtin::image_yscale, segments);
        script::set(strip, Builtin::image_angle, 0);
        gml::surface_free(script::slot(strip, VariableId::surf));
        qwv2::stains::make_layer(strip);
        return strip;
    }

    // The surface filled white (alpha 1) from row `from` down, transparent
    // black above it.
    static void Fill(double surface, double width, double height, double from)
    {
        script::Value id(surface);
        gml::surface_set_target(id);
        gml::draw_clear_alpha(script::Value(0), script::Value(0));
        gml::draw_rectangle_colour(script::Value(0), script::Value(from), script::Value(width), script::Value(height),
                                   script::Value(kWhite), script::Value(kWhite), script::Value(kWhite),
                                   script::Value(kWhite), script::Value(0));
        gml::surface_reset_target();
    }

    void ReadSurface(double surface, int32_t width, int32_t height)
    {
        readBack_ = PixelReadBack{};
        readBack_.surface = static_cast<int32_t>(surface);
        readBack_.width = width;
        readBack_.height = height;
        gml::record_frame_command(&QueueLayerReadBack);
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        graphics->EndCommandFrame();
        graphics->WaitRenderIdle();
        ASSERT_FALSE(readBack_.pixels.empty()) << "the read-back never ran";
    }

    // The alpha byte of a read-back pixel.
    uint8_t AlphaAt(int x, int y) const
    {
        return readBack_.pixels[static_cast<size_t>((y * readBack_.width + x) * 4 + 3)];
    }

    gml::ResidentRoom room_{2};
    PixelReadBack readBack_;
    worldsupport::GameWorld world_;
};

TEST_F(StainLayerPixels, StillStripTurnsItsMarksRed)
{
    gml::GMLInstance* strip = Strip(ObjectId::objStillStainStrip, 100, 100, 2);
    const double layer = script::get(strip, VariableId::surf);
    Fill(layer, kLayerSide, 2 * kLayerSide, 0);
    still_stain_strip_step(strip, strip);
    ASSERT_NO_FATAL_FAILURE(ReadSurface(layer, kLayerSide, 2 * kLayerSide));
    const PixelCase cases[] = {
        {8, 8, kRedPixel, "a white mark shows red after one redraw"},
        {4, 24, kRedPixel, "everywhere on the layer"},
    };
    expect_pixels(readBack_, cases);
}

TEST_F(StainLayerPixels, FlowingStripDarkensAndDriftsTowardItsFarEnd)
{
    // The layer is 16 x 32, white from row 16 down; the redraw moves it a
    // pixel along the strip (down) and scales it by 1 + 2 / size about the
    // point one pixel up and left of that, so the edge comes to row 17.
    gml::GMLInstance* strip = Strip(ObjectId::objFlowingStainStrip, 100, 100, 2);
    const double layer = script::get(strip, VariableId::surf);
    Fill(layer, kLayerSide, 2 * kLayerSide, 16);
    flowing_stain_strip_step(strip, strip);
    ASSERT_NO_FATAL_FAILURE(ReadSurface(layer, kLayerSide, 2 * kLayerSide));
    const Rgb darkened{250, 250, 250};
    const PixelCase cases[] = {
        {8, 24, darkened, "white moved 2 % toward black"},
        {8, 8, kBlackPixel, "above the mark nothing"},
    };
    expect_pixels(readBack_, cases);
    EXPECT_GE(readBack_.At(8, 16).r, 235) << "the mark's edge drifted into row 16";
    EXPECT_EQ(AlphaAt(8, 8), 0) << "the clear part stays transparent";
}

TEST_F(StainLayerPixels, LinkedPiecesShareMarksOnlyWhenTheyTouch)
{
    // A covers rows 100 to 115, B 110 to 125 (overlapping A by 6 rows), C
    // starts at 118, 2 pixels below A.
    gml::GMLInstance* a = Strip(ObjectId::objLinkedStainStrip, 100, 100, 1);
    gml::GMLInstance* b = Strip(ObjectId::objLinkedStainStrip, 100, 110, 1);
    gml::GMLInstance* c = Strip(ObjectId::objLinkedStainStrip, 100, 118, 1);
    for (gml::GMLInstance* piece : {a, b, c}) {
        script::set(piece, VariableId::refresh, 0);
        Fill(script::get(piece, VariableId::surf), kLayerSide, kLayerSide, kLayerSide);
    }
    Fill(script::get(a, VariableId::surf), kLayerSide, kLayerSide, 0);
    script::set(b, Builtin::y, 1000);  // out of C's reach while C steps
    linked_stain_strip_step(c, c);
    script::set(b, Builtin::y, 110);
    linked_stain_strip_step(b, b);

    ASSERT_NO_FATAL_FAILURE(ReadSurface(script::get(b, VariableId::surf), kLayerSide, kLayerSide));
    const PixelCase pulled[] = {
        {8, 2, kRedPixel, "A's white mark lands red in the shared rows"},
        {8, 12, kBlackPixel, "below the overlap nothing"},
    };
    expect_pixels(readBack_, pulled);
    ASSERT_NO_FATAL_FAILURE(ReadSurface(script::get(c, VariableId::surf), kLayerSide, kLayerSide));
    EXPECT_EQ(AlphaAt(8, 0), 0) << "a piece 2 pixels away takes nothing";
    EXPECT_EQ(AlphaAt(8, 8), 0);
}

TEST_F(StainLayerPixels, OverlayTrailSmearsUpward)
{
    gml::value_set_real(gml::room_array_element(gml::kViewWView, 0), 64);
    gml::value_set_real(gml::room_array_element(gml::kViewHView, 0), 64);
    gml::GMLInstance* overlay = script::instance_of(script::create(0, 0, ObjectId::objSwayingBandsOverlay));
    const double trail = script::get(overlay, VariableId::surf);
    // The band sprites draw nothing here (no atlas): only the smear is seen.
    // White from row 4 down: 2 pixels up and stretched by 1 + 2 / 32, the
    // edge comes to row 2.25.
    Fill(trail, 32, 32, 4);
    overlay_step(overlay, overlay);
    ASSERT_NO_FATAL_FAILURE(ReadSurface(trail, 32, 32));
    EXPECT_EQ(AlphaAt(16, 1), 0) << "above the moved edge";
    EXPECT_GE(readBack_.At(16, 3).r, 235) << "the mark's edge moved up into row 3";
    EXPECT_NEAR(readBack_.At(16, 26).r, 242, 2) << "darkened 5 %";
}

}  // namespace
