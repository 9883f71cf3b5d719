// The floor-decal controller's picture on the OpenGL back-end: a room with
// a floor tile layer (depth 1002), two live layers (depths 1000 and
// 1000000) and a layer of depth 3, whose tiles are drawn from a real atlas
// page texture. The room start's picture holds the floor and the layer of
// depth 3 but neither live layer; a live frame afterwards, with the floor
// layer hidden, still shows the floor (drawn from the picture) together
// with the live layers, as a frame with every layer drawn live would.
#include "tests/support/GameWorld.h"
#include "tests/runekiln/lib/graphics/ScriptPixels.h"

#include <memory>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "engine/files/TxMemoryStream.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RoomFrame.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace qwv2 {
SubsystemTables gore_registrations();
}  // namespace qwv2

namespace {

using namespace pixeltest;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;

// The room is the size of the window.
constexpr int32_t kRoomSize = rendertest::kWindowSize;
// Background 0 is green, background 1 red: each samples one texel of the
// page (no step per pixel), so a tile of any size is one colour.
constexpr int32_t kGreenBackground = 0;
constexpr int32_t kRedBackground = 1;

PixelReadBack* g_floorReadBack = nullptr;

void QueueFloorSurfaceReadBack() { queue_surface_read_back(*g_floorReadBack); }
void QueueFloorTargetReadBack()
{
    queue_read_back(*g_floorReadBack, gml::RunekilnGraphics::Instance()->GetDefaultTarget());
}

class FloorCapturePixels : public rendertest::GLRenderFixture {
protected:
    void SetUp() override
    {
        GLRenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(world_.Start({.name = "floor capture pixels",
                                  .tables = {qwv2::gore_registrations()},
                                  .options = {.sineTable = true,
                                              .graphics = true,
                                              .renderContext = context_,
                                              .surfaces = true,
                                              .rooms = true,
                                              .resources = true,
                                              .atlases = true,
                                              .sprites = true,
                                              .instances = true,
                                              .collision = true,
                                              .primitives = true,
                                              .ticks = true,
                                              .tables = FillTables,
                                              .room = &room_,
                                              .roomWidth = kRoomSize,
                                              .roomHeight = kRoomSize}}));
        gml::AtlasManager* atlases = gml::AtlasManager::Instance();
        atlases->InstallPages(1);
        gml::AtlasPageSlot* slot = atlases->GetPage(0, false);
        slot->page = std::make_unique<gml::AtlasPage>();
        auto* texels = new uint8_t[8]{0, 255, 0, 255, 255, 0, 0, 255};
        slot->page->texture =
            CreateTextureFromStream(TxPointer<TxStream>(new TxMemoryStream(texels, 8, true)), 0, 2, 1, 0);
        slot->page->width = 2;
        slot->page->height = 1;
        atlases->InstallBackgroundFrame(kGreenBackground, {16, 16, 0, 0.25f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f});
        atlases->InstallBackgroundFrame(kRedBackground, {16, 16, 0, 0.75f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f});
        qwv2::shared::named_resources_pin({});
        g_floorReadBack = &readBack_;
    }

    // The game's objects, a sprite of 8 x 8 at every sprite index, the two
    // backgrounds.
    static void FillTables(gml::ResourceDatabase& database)
    {
        database.SetObjects(choicetest::game_objects());
        database.SetSprites(
            std::vector<gml::SpriteSize>(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, 8, 8}));
        database.SetBackgrounds({true, true});
    }

    void TearDown() override
    {
        end_rendering();
        if (world_.Runtime().Started()) {
            qwv2::shared::named_resources_clear();
            EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
        }
        g_floorReadBack = nullptr;
        GLRenderFixture::TearDown();
    }

    // Reads what the recorded frame holds (a surface, or the default
    // target when surface is -1) at the end of the tick.
    void ReadAtTheTicksEnd(int32_t surface)
    {
        readBack_ = PixelReadBack{};
        readBack_.surface = surface;
        readBack_.width = kRoomSize;
        readBack_.height = kRoomSize;
        gml::record_frame_command(surface >= 0 ? &QueueFloorSurfaceReadBack : &QueueFloorTargetReadBack);
        gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
        graphics->EndCommandFrame();
        graphics->WaitRenderIdle();
        ASSERT_FALSE(readBack_.pixels.empty()) << "the read-back never ran";
    }

    gml::ResidentRoom room_{2};
    PixelReadBack readBack_;
    worldsupport::GameWorld world_;
};

TEST_F(FloorCapturePixels, ThePictureHoldsTheFloorThatTheLiveFrameNoLongerDraws)
{
    gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance();
    graphics->StartRendering();
    // Quarters of the room: the floor top left, the layer of depth 3 bottom
    // left, the live layers of depths 1000000 top right and 1000 bottom
    // right.
    room_.layers.AddTileId(0, 0, kGreenBackground, 0, 0, 32, 32, 1002, 1.0f);
    room_.layers.AddTileId(0, 32, kGreenBackground, 0, 0, 32, 32, 3, 1.0f);
    room_.layers.AddTileId(32, 0, kRedBackground, 0, 0, 32, 32, 1000000, 1.0f);
    room_.layers.AddTileId(32, 32, kRedBackground, 0, 0, 32, 32, 1000, 1.0f);

    gml::GMLValue x, y, object, id;
    gml::value_init_real(&x, 0);
    gml::value_init_real(&y, 0);
    gml::value_init_real(&object, ToIndex(ObjectId::objFloorDecals));
    gml::instance_create(&id, &x, &y, &object);
    gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(&id));
    ASSERT_NE(core, nullptr);
    room_.SendRoomStart();
    const int32_t scene = static_cast<int32_t>(
        gml::value_number(gml::script::slot(core->instance, qwv2::catalogue::VariableId::scene_surf)));

    ReadAtTheTicksEnd(scene);
    const PixelCase picture[] = {
        {8, 8, kGreenPixel, "the floor"},
        {24, 24, kGreenPixel, "the floor, its far corner"},
        {8, 40, kGreenPixel, "the layer of depth 3"},
        {40, 8, kBlackPixel, "no layer of depth 1000000"},
        {40, 40, kBlackPixel, "no layer of depth 1000"},
    };
    {
        SCOPED_TRACE("the picture");
        expect_pixels(readBack_, picture);
    }

    // The next frame of the room, drawn live: the floor layer is hidden now,
    // the controller shows the picture. (The frame is drawn without views:
    // this world's room has no view records to draw through.)
    gml::value_set_real(&gml::view_enabled_global(), 0);
    gml::DrawRoomFrame(0);
    ReadAtTheTicksEnd(-1);
    const PixelCase live[] = {
        {8, 8, kGreenPixel, "the floor, from the picture"}, {24, 24, kGreenPixel, "the floor, its far corner"},
        {8, 40, kGreenPixel, "the layer of depth 3"},       {40, 8, kRedPixel, "the layer of depth 1000000"},
        {40, 40, kRedPixel, "the layer of depth 1000"},
    };
    {
        SCOPED_TRACE("the live frame");
        expect_pixels(readBack_, live);
    }
}

}  // namespace
