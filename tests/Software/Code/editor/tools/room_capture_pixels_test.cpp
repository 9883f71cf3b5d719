// The level's overview picture (Ctrl+U) on both back-ends (OpenGL, and
// Direct3D on the Direct3D-shaped device): the capture surface and the
// sprite made from it hold the room as the frame draws it, opaque: an
// object marker's picture where it stands, the frame's black where nothing
// is drawn, and nothing of a wall, which stays out of the picture. Drawn
// over white, a spot left transparent would show white.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <cstdint>

#include "Software/Code/editor/tools/RoomCapture.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kRoomSide = 32;
constexpr int32_t kMarkerSprite = 61;
constexpr int32_t kWallSprite = 62;
constexpr pixeltest::Rgb kMarkerColour{200, 40, 30};
constexpr pixeltest::Rgb kWallColour{30, 200, 40};

class RoomCapturePixels : public backendpixels::BackEndScriptPixels {
protected:
    RoomCapturePixels() : BackEndScriptPixels(1) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::value_set_real(&gml::room_width_global(), kRoomSide);
        gml::value_set_real(&gml::room_height_global(), kRoomSide);
        ASSERT_NO_FATAL_FAILURE(PaintSprites({{kMarkerSprite, {kMarkerColour}}, {kWallSprite, {kWallColour}}}));
        gml::RunekilnGraphics::Instance()->StartRendering();
        // The markers draw as the game draws an object without a draw event.
        gml::set_default_draw_recorder(&gml::record_default_draw);
        editor_ = script::instance_of(script::create(0, 0, ObjectId::objLevelEditor));
        ASSERT_NE(editor_, nullptr);
        script::set(editor_, VariableId::capture_surface, -1);
        script::set(editor_, VariableId::capture_sprite, -1);
        Place(ObjectId::objEditorObjectMarker, 8, 8, kMarkerSprite);
        Place(ObjectId::objWall, 16, 16, kWallSprite);
    }

    static void Place(ObjectId object, double x, double y, double sprite)
    {
        gml::GMLInstance* placed = script::instance_of(script::create(x, y, object));
        ASSERT_NE(placed, nullptr);
        script::set(placed, script::Builtin::sprite_index, sprite);
    }

    uint8_t AlphaAt(int x, int y) const
    {
        return readBack_.picture.rgba[static_cast<size_t>((y * readBack_.picture.width + x) * 4 + 3)];
    }

    // The marker's 8 x 8 at (8, 8); the wall's place and the rest of the
    // room are black.
    void ExpectTheRoom(bool opaque) const
    {
        const struct {
            int x, y;
            pixeltest::Rgb colour;
            const char* what;
        } cases[] = {
            {8, 8, kMarkerColour, "the marker"},
            {15, 15, kMarkerColour, "the marker's far corner"},
            {20, 20, pixeltest::kBlackPixel, "where the wall stands"},
            {2, 28, pixeltest::kBlackPixel, "an empty spot"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const pixeltest::Rgb got = At(c.x, c.y);
            EXPECT_NEAR(got.r, c.colour.r, 1) << "at " << c.x << ", " << c.y;
            EXPECT_NEAR(got.g, c.colour.g, 1) << "at " << c.x << ", " << c.y;
            EXPECT_NEAR(got.b, c.colour.b, 1) << "at " << c.x << ", " << c.y;
            if (opaque) {
                EXPECT_EQ(AlphaAt(c.x, c.y), 255) << "at " << c.x << ", " << c.y;
            }
        }
    }

    void TearDown() override
    {
        gml::set_default_draw_recorder(nullptr);
        BackEndScriptPixels::TearDown();
    }

    gml::GMLInstance* editor_ = nullptr;
};

TEST_P(RoomCapturePixels, TheCaptureAndItsSpriteHoldTheRoomOpaque)
{
    const double sprite = editor_capture_room_sprite(editor_);
    {
        SCOPED_TRACE("the capture surface");
        ReadSurface(static_cast<int32_t>(script::get(editor_, VariableId::capture_surface)), kRoomSide);
        ExpectTheRoom(true);
    }
    {
        // Drawn over white, as the editor shows it: a transparent spot
        // would let the white through.
        SCOPED_TRACE("the sprite");
        DrawAndRead(kRoomSide, script::kWhite, [sprite] {
            const pixeltest::RealArgs d{sprite, 0, 0, 0};
            gml::draw_sprite(d[0], d[1], d[2], d[3]);
        });
        ExpectTheRoom(false);
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RoomCapturePixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
