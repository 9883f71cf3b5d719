// The level's overview picture (Ctrl+U): the capture is exactly the room's
// size; a new capture frees the previous one's surface and sprite; U let go
// frees the sprite; and after a capture every instance is active again, the
// room's colour on and the layers 1010 to 1019 hidden.
#include <gtest/gtest.h>

#include "Software/Code/editor/tools/RoomCapture.h"
#include "tests/support/LevelRoom.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace choicetest {
namespace {

// The tests share one editor instance. Its capture_surface and capture_sprite hold the current
// capture, and the helpers ask the built-ins whether those ids, and any left over from earlier
// captures, still exist.
class RoomCapture : public LevelRoom {
protected:
    gml::HeadlessOptions Options() override
    {
        // Adds to the base room's options instead of replacing them: the capture draws into a
        // surface and makes a sprite from it, so both graphics and surfaces must be on.
        gml::HeadlessOptions options = LevelRoom::Options();
        options.graphics = options.surfaces = true;
        return options;
    }
    void SetUp() override
    {
        LevelRoom::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the room is used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        editor_ = Create(ObjectId::objLevelEditor, 0, 0);
        // -1 stands for no capture yet, so the first capture has no earlier surface or sprite to
        // free.
        gml::value_set_real(Variable(editor_, VariableId::capture_surface), -1);
        gml::value_set_real(Variable(editor_, VariableId::capture_sprite), -1);
    }
    void TearDown() override
    {
        // Commands still queued may use what the room owns, so they run before the base class
        // takes it down.
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        LevelRoom::TearDown();
    }
    // Calls a built-in that takes one argument and answers through a result value, so the exists,
    // width and height questions all go through here.
    static double Number(gml::GMLValue* (*ask)(gml::GMLValue*, const gml::GMLValue*), double of)
    {
        Value result, argument(of);
        ask(result.out(), argument.get());
        return result.Number();
    }
    // The end of a frame: the recorded commands run, and the sprites they
    // deleted are released.
    static void EndFrame()
    {
        // The order matters: the deletions are among the recorded commands, so a release pass made
        // before the drain would miss this frame's sprites and the counts would lag behind.
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        gml::SpriteManager::Instance()->ProcessPendingReleases();
    }
    static int LiveSprites()
    {
        int live = 0;
        // Looks 64 ids past the catalogue's own sprites, which leaves room for sprites made while
        // running, more than the eleven captures of the test below.
        for (int32_t id = 0; id < qwv2::catalogue::kSpriteIdCount + 64; ++id)
            live += Number(gml::sprite_exists, id) != 0;
        return live;
    }
    static int LiveSurfaces()
    {
        int live = 0;
        // Goes to four times the slot count, so a surface whose id is larger than the number of
        // slots is counted too.
        for (int32_t id = 0; id < gml::SurfaceTable::kSlotCount * 4; ++id) live += Number(gml::surface_exists, id) != 0;
        return live;
    }
    double Surface() const { return VariableNumber(editor_, VariableId::capture_surface); }
    double Sprite() const { return VariableNumber(editor_, VariableId::capture_sprite); }

    gml::GMLInstance* editor_ = nullptr;
};

TEST_F(RoomCapture, TheCaptureIsTheRoomsSizeAndANewOneFreesTheOld)
{
    // The catalogue may have live sprites already, so sprites are counted against this start,
    // whereas the surfaces below are expected to be exactly one.
    const int sprites = LiveSprites();
    const double first = editor_capture_room_sprite(editor_);
    EndFrame();
    EXPECT_EQ(first, Sprite());
    ASSERT_EQ(Number(gml::sprite_exists, first), 1);
    EXPECT_EQ(Number(gml::sprite_get_width, first), kRoomWidth);
    EXPECT_EQ(Number(gml::sprite_get_height, first), kRoomHeight);
    const double firstSurface = Surface();
    ASSERT_EQ(Number(gml::surface_exists, firstSurface), 1);
    EXPECT_EQ(Number(gml::surface_get_width, firstSurface), kRoomWidth);
    EXPECT_EQ(Number(gml::surface_get_height, firstSurface), kRoomHeight);

    double second = first;
    // Ten captures follow the first. One sprite and one surface lost each time would end at
    // sprites + 11 and 11 surfaces, instead of sprites + 1 and 1.
    for (int capture = 0; capture < 10; ++capture) {
        second = editor_capture_room_sprite(editor_);
        EndFrame();
    }
    EXPECT_EQ(Number(gml::sprite_exists, second), 1);
    EXPECT_EQ(LiveSprites(), sprites + 1) << "ten captures left their sprites behind";
    EXPECT_EQ(Number(gml::surface_exists, Surface()), 1);
    EXPECT_EQ(LiveSurfaces(), 1) << "ten captures left their surfaces behind";

    // U let go with Ctrl held.
    editor_drop_room_sprite(editor_);
    EndFrame();
    // Back at the starting count: dropping frees the last capture's sprite without a new capture
    // to replace it.
    EXPECT_EQ(LiveSprites(), sprites);
    // With the sprite already gone, a second drop and a draw must both do no harm; the test only
    // asks that they return.
    editor_drop_room_sprite(editor_);
    editor_draw_room_capture(editor_);
}

TEST_F(RoomCapture, AfterTheCaptureEveryInstanceIsActiveAndTheRoomAsTheEditorShowsIt)
{
    gml::GMLInstance* wall = Create(ObjectId::objWall, 64, 64);
    gml::GMLInstance* marker = Create(ObjectId::objEditorObjectMarker, 96, 96);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(marker, nullptr);
    room_.layers.AddTileId(0, 0, 0, 0, 0, 16, 16, 1012, 1.0f);
    // Turned off beforehand, so the 1 expected at the end can only come from the capture.
    gml::value_set_real(&gml::background_showcolour_global(), 0);
    editor_capture_room_sprite(editor_);

    // The wall is the telling case, as it is kept out of the picture and so must be brought back
    // afterwards; the marker and the editor are checked along with it.
    EXPECT_EQ(Instances(ObjectId::objWall).size(), 1u) << "the wall was left inactive";
    EXPECT_EQ(Instances(ObjectId::objEditorObjectMarker).size(), 1u);
    EXPECT_EQ(Instances(ObjectId::objLevelEditor).size(), 1u);
    EXPECT_EQ(gml::value_number(&gml::background_showcolour_global()), 1);
    EXPECT_EQ(VariableNumber(editor_, VariableId::i), 1020);
}

}  // namespace
}  // namespace choicetest
