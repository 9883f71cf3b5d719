// The test play's export and its loader over the files it writes: the file
// names; the records (doors back where they were placed, a marker's object
// to create, other door kinds none); the exported area and the play room's
// size; the character's choice screen; one play room however often the
// level is exported; and the loader: positions shifted into the play room,
// tiles by depth, the angle as direction and image_angle, the scene-start
// controller's companion piece turned, objects a level may not hold left
// out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/TestPlayExport.h"
#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "Software/Code/editor/tools/TestPlayReturn.h"
#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;

// These tests lay out a level in the editor's room, export it, and compare the written files, the
// globals and the play room's record with what the level should give. The export reports through
// shared state: the room it made is in the editor's testplay_room, the file names are in globals,
// and the text is under root_/save. The loader tests go the other way and hand record text
// straight to the reader functions, without an export. The return test runs the whole circle of
// export, new editor and restore, which must happen in that order.
constexpr int32_t kTemplateRoom = 152;
// Must stay above kTemplateRoom, since SetUp indexes the table with it.
constexpr int32_t kRooms = 160;

class TestPlay : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        // The template room with its game controller, and room 5 of the card.
        std::vector<gml::RoomRecord> rooms(kRooms);
        for (int32_t i = 0; i < kRooms; ++i) rooms[static_cast<size_t>(i)].roomIndex = static_cast<int16_t>(i);
        rooms[kTemplateRoom].width = 960;
        rooms[kTemplateRoom].height = 640;
        // The play room is built from this template, so this one instance is what the tests later
        // find at index 0, ahead of the loader.
        rooms[kTemplateRoom].instances.push_back(
            {219901, 0, static_cast<int16_t>(ToIndex(ObjectId::objGameController)), 0, 0});
        gml::ResourceDatabase::Get().SetRoomTable(rooms, {});
        // Handles are made at the same indices as the table's records, 0 to 159, so a room number
        // means the same room in both.
        for (int32_t i = 0; i < kRooms; ++i) gml::HandleRegistry::Get().Rooms().CreateAt(i);
        gml::value_set_string(global(GlobalSlot::level_name), TxString("UNTITLED"));
        // Character 1 gets no choice screen, so the play room holds two instances; character 3
        // gets a third.
        set_global(GlobalSlot::level_character, 1);
        set(Editor(), VariableId::top_floor, 0);
    }
    // A negative spawn leaves spawn_object untouched. Markers pass the index of the object that
    // the play room should create in their place.
    gml::GMLInstance* Place(ObjectId object, double x, double y, double spawn = -1)
    {
        gml::GMLInstance* made = instance_of(create(x, y, object));
        if (spawn >= 0) set(made, VariableId::spawn_object, spawn);
        return made;
    }
    std::string Save(const std::string& name) const { return Read(root_ + "/save/" + name); }
    // The room must already have a record, because the pointer is dereferenced directly.
    static const gml::RoomRecord& Room(double room)
    {
        return *gml::ResourceDatabase::Get().GetRoomRecord(static_cast<int32_t>(room));
    }
    // A slot without text gives "?", so a comparison fails with a readable value instead of
    // following a null pointer.
    static std::string Text(GlobalSlot slot_of)
    {
        const TxString* text = gml::value_text(global(slot_of));
        return text == nullptr ? std::string("?") : text->ToStdString();
    }
};

// Each record is six lines: object, x, y, sprite, angle, frame. The records come out here in the
// order the objects were placed, and a marker's first line is its spawn_object, not the marker's
// own index.
TEST_F(TestPlay, TheExportWritesTheFloorAsThePlayRoomMustCreateIt)
{
    Place(ObjectId::objEditorPlayerMarker, 200, 200, ToIndex(ObjectId::objPlayerInspector));
    Place(ObjectId::objSwingDoorB, 96, 60);   // its create moves it to x 100
    Place(ObjectId::objSwingDoorA, 100, 56);  // to y 60
    Place(ObjectId::objEditorEnemyMarker, 300, 100, 170);
    testplay_export(Editor());
    EXPECT_EQ(Text(GlobalSlot::testplay_play_file), "UNTITLEDtest0.play");
    EXPECT_EQ(Text(GlobalSlot::testplay_tiles_file), "UNTITLEDtest0.tiles");
    EXPECT_TRUE(Exists(root_ + "/save/UNTITLEDtest0.tiles"));
    const std::string player = std::to_string(ToIndex(ObjectId::objPlayerInspector));
    // The markers' objects to create, the doors where they were placed.
    EXPECT_EQ(Save("UNTITLEDtest0.play"), player +
                                              "\n200\n200\n-1\n0\n0\n"
                                              "25\n96\n60\n-1\n0\n0\n"
                                              "26\n100\n56\n-1\n0\n0\n"
                                              "170\n300\n100\n-1\n0\n0\n");
    // The export leaves export_floor at the top floor it reached, 0 here and 2 in the test with
    // three floors.
    EXPECT_EQ(get(Editor(), VariableId::export_floor), 0);
    EXPECT_EQ(Text(GlobalSlot::scene_number_text), "NEW SCENE");
    EXPECT_EQ(Text(GlobalSlot::scene_name), "UNTITLED");
    const double room = get(Editor(), VariableId::testplay_room);
    EXPECT_EQ(global_number(GlobalSlot::next_room), room);
    EXPECT_EQ(global_number(GlobalSlot::current_level_room), room);
    // The template's controller first, then the loader at (0, 0).
    ASSERT_EQ(Room(room).instances.size(), 2u);
    EXPECT_EQ(Room(room).instances[0].objectIndex, ToIndex(ObjectId::objGameController));
    EXPECT_EQ(Room(room).instances[1].objectIndex, ToIndex(ObjectId::objTestPlayLoader));
    EXPECT_EQ(Room(room).instances[1].x, 0);
}

// The right edge is a running maximum that looks at an instance only if its own x lies past the
// edge so far. In the first case 40 + 64 gives 104, and the wall at 30 is passed over although it
// reaches 230. The result, 128, is the next multiple of 32. The room's width is right - left + 64,
// a border of 32 on both sides: 128 - 0 + 64 = 192, and 192 - 32 + 64 = 224.
TEST_F(TestPlay, TheAreaComparesEachInstancesOwnPlaceAndTheRoomKeepsA32PixelBorder)
{
    // Walls of sprites 32, 64 and 200 pixels wide.
    std::vector<gml::SpriteSize> sizes(kSprites, gml::SpriteSize{1, 32, 8});
    sizes[kVerticalSprite] = {1, 8, 32};
    sizes[2] = {1, 64, 8};
    sizes[3] = {1, 200, 8};
    gml::ResourceDatabase::Get().SetSprites(sizes);
    const struct {
        std::vector<double> xs;
        std::vector<double> sprites;
        double left, right, width;
    } cases[] = {
        {{40, 30}, {2, 3}, 0, 128, 192},    // 104 stays: the second x (30) is not past it
        {{47, 130}, {0, 0}, 32, 192, 224},  // 79, then 162
    };
    for (const auto& c : cases) {
        // The walls of the case before must be gone before the area is measured, or they would
        // take part in its edges; the update follows the destroy for that reason.
        with_object(ObjectId::objWall, [](gml::GMLInstance* w) { gml::instance_destroy(w); });
        gml::events_update_instances(1.0);
        // The order of xs matters, as the first case depends on the wall at 40 being met before
        // the one at 30.
        for (size_t i = 0; i < c.xs.size(); ++i) {
            gml::GMLInstance* wall = Place(ObjectId::objWall, c.xs[i], 100);
            set(wall, Builtin::sprite_index, c.sprites[i]);
        }
        const qwv2::editor::TestPlayArea area = qwv2::editor::testplay_area(1280, 720);
        EXPECT_EQ(area.left, c.left);
        EXPECT_EQ(area.right, c.right);
        testplay_export(Editor());
        EXPECT_EQ(Room(get(Editor(), VariableId::testplay_room)).width, c.width);
    }
}

TEST_F(TestPlay, OnePlayRoomServesEveryExportAndTheCharacterChoosesItsScreen)
{
    set(Editor(), VariableId::top_floor, 2);
    set_global(GlobalSlot::level_character, 3);
    set_global(GlobalSlot::weapon_ammo, 12);
    testplay_export(Editor());
    const double room = get(Editor(), VariableId::testplay_room);
    EXPECT_EQ(get(Editor(), VariableId::export_floor), 2);
    EXPECT_EQ(Text(GlobalSlot::testplay_play_file), "UNTITLEDtest2.play");
    // Floors below the top one are exported too, while the global checked above names only the
    // last floor's file.
    EXPECT_TRUE(Exists(root_ + "/save/UNTITLEDtest0.play"));
    // The 12 set before the export shows that the export itself clears the ammunition.
    EXPECT_EQ(global_number(GlobalSlot::weapon_ammo), 0);
    ASSERT_EQ(Room(room).instances.size(), 3u);
    EXPECT_EQ(Room(room).instances[2].objectIndex, ToIndex(ObjectId::objWeaponChoiceScreen));
    set_global(GlobalSlot::level_character, 1);
    for (int i = 0; i < 10; ++i) testplay_export(Editor());
    EXPECT_EQ(get(Editor(), VariableId::testplay_room), room);
    // Reset to the template each time: its controller and one loader.
    EXPECT_EQ(Room(room).instances.size(), 2u);
    Value next;
    // A duplicate takes the next free index, so it tells whether rooms were made in between. Had
    // each of the ten exports made one, this would be room + 11.
    gml::room_duplicate(next.out(), Value(kTemplateRoom));
    EXPECT_EQ(next.Number(), room + 1) << "the ten exports made no room";
}

TEST_F(TestPlay, TheEditorBackFromATestPlayShowsTheLevelAsItWasAndAFreshStartStartsAfresh)
{
    gml::value_set_string(global(GlobalSlot::level_name), TxString("DOCKS"));
    set_global(GlobalSlot::level_character, 2);
    set_global(GlobalSlot::level_music, 7);
    set(Editor(), VariableId::top_floor, 3);
    set(Editor(), VariableId::current_floor, 2);
    gml::value_set_string(slot(Editor(), VariableId::level_path), TxString("/levels/DOCKS.qwv"));
    qwv2::editor::level_set_faction_flags({1, 0, 0, 0, 0, 0});  // the gang turned off, never saved
    Place(ObjectId::objEditorPlayerMarker, 200, 200, ToIndex(ObjectId::objPlayerInspector));
    Place(ObjectId::objWallHorizontalA, 64, 32);
    Place(ObjectId::objSwingDoorB, 96, 60);
    Value tile, added;
    // A 16 x 16 piece from (16, 0) of background 2, placed at (48, 80) on depth 1001.
    gml::tile_add(tile.out(), Value(2), Value(16), Value(0), Value(16), Value(16), Value(48), Value(80), Value(1001));
    // tile_add puts the tile in the room only; the editor keeps its own list of tile ids, so the
    // id is entered there as well.
    gml::ds_list_add(added.out(), slot(Editor(), VariableId::tile_list), tile);
    // Both texts are taken before the export, so the comparison after the restore would also show
    // a change made by the export.
    const std::string floor = qwv2::editor::testplay_instances_text();
    const std::string tiles = qwv2::editor::level_tiles_text(Editor());
    testplay_export(Editor());

    // What a new editor starts from: an empty floor and a new level.
    const auto new_editor = [this] {
        level_reset(Editor());
        set(Editor(), VariableId::current_floor, 0);
        set(Editor(), VariableId::top_floor, 0);
        set_global(GlobalSlot::level_music, 0);
        gml::value_set_string(slot(Editor(), VariableId::level_path), TxString(""));
        gml::events_update_instances(1.0);
    };
    new_editor();
    // Asked before the restore, because a successful restore uses up the pending copy.
    ASSERT_TRUE(qwv2::editor::testplay_return_pending());
    ASSERT_TRUE(qwv2::editor::testplay_restore_editor(Editor()));
    EXPECT_EQ(qwv2::editor::testplay_instances_text(), floor);
    EXPECT_EQ(qwv2::editor::level_tiles_text(Editor()), tiles);
    EXPECT_EQ(Text(GlobalSlot::level_name), "DOCKS");
    EXPECT_EQ(global_number(GlobalSlot::level_character), 2);
    EXPECT_EQ(global_number(GlobalSlot::level_music), 7);
    EXPECT_EQ(get(Editor(), VariableId::top_floor), 3);
    EXPECT_EQ(get(Editor(), VariableId::current_floor), 2);
    EXPECT_EQ(gml::value_text(slot(Editor(), VariableId::level_path))->ToStdString(), "/levels/DOCKS.qwv");
    EXPECT_EQ(qwv2::editor::level_faction_flags(), (qwv2::editor::FactionFlags{1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(qwv2::editor::testplay_return_pending()) << "the copy is loaded once";

    // A restart clears the globals; the editor made after it starts afresh.
    testplay_export(Editor());
    // Clearing this one global is enough to drop the return, although the export just above has
    // prepared it.
    gml::value_clear(global(GlobalSlot::testplay_kept_room));
    new_editor();
    EXPECT_FALSE(qwv2::editor::testplay_return_pending());
    EXPECT_FALSE(qwv2::editor::testplay_restore_editor(Editor()));
    // A refused restore must leave the new editor alone: the floor stays empty and the name is the
    // one level_reset gave, not DOCKS.
    EXPECT_EQ(qwv2::editor::testplay_instances_text(), "");
    EXPECT_EQ(Text(GlobalSlot::level_name), "UNTITLED");
}

// Other characters are dropped, not replaced, and the rest closes up: "A:B\C/D" becomes "ABCD".
// Dots and slashes go too, so a typed path keeps only its letters. An empty name stays empty.
TEST(TestPlayNames, OnlyLettersDigitsSpacesDashesAndUnderscoresReachTheFileName)
{
    const struct {
        const char* typed;
        const char* name;
    } names[] = {{"UNTITLED", "UNTITLED"},
                 {"MY LEVEL-2_B", "MY LEVEL-2_B"},
                 {"../../ETC", "ETC"},
                 {"A:B\\C/D", "ABCD"},
                 {"", ""}};
    for (const auto& n : names) EXPECT_EQ(qwv2::editor::testplay_file_name(n.typed), n.name) << n.typed;
}

TEST_F(TestPlay, TheLoaderShiftsIntoThePlayRoomTurnsByTheAngleAndLeavesOutWhatNoLevelHolds)
{
    set_global(GlobalSlot::testplay_left, 32);
    set_global(GlobalSlot::testplay_top, 64);
    // The loader needs no place in the room here; it only carries created_id, where the reader
    // leaves the id of the instance it made.
    gml::GMLInstance loader;
    const std::string wall = std::to_string(ToIndex(ObjectId::objWall));
    // The return value counts the records left out, so 0 means the wall was made.
    EXPECT_EQ(qwv2::editor::testplay_create_instances(&loader, wall + "\n100\n100\n-1\n-90\n0\n"), 0);
    gml::GMLInstance* made = instance_of(get(&loader, VariableId::created_id));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(get(made, Builtin::x), 100);
    // A position becomes value - area edge + 32 for the border: y is 100 - 64 + 32 = 68, while x
    // is 100 - 32 + 32 = 100.
    EXPECT_EQ(get(made, Builtin::y), 68);
    // The angle -90 is wrapped into the range from 0 to 360.
    EXPECT_EQ(get(made, Builtin::direction), 270);
    EXPECT_EQ(get(made, Builtin::image_angle), 0) << "a wall's parent is neither 39 nor 1585";
    // The main menu and a screen are no things a level holds: one count.
    const std::string menu = "0\n10\n10\n-1\n0\n0\n";
    const std::string screen = std::to_string(ToIndex(ObjectId::objLevelEditor)) + "\n10\n10\n-1\n0\n0\n";
    EXPECT_EQ(qwv2::editor::testplay_create_instances(&loader, menu + screen + wall + "\n0\n0\n-1\n0\n0\n"), 2);
    // The scene-start controller turns the first companion piece.
    gml::GMLInstance* lid = Place(ObjectId::objSceneStartCompanion, 0, 0);
    const std::string start = std::to_string(ToIndex(ObjectId::objSceneStartController));
    EXPECT_EQ(qwv2::editor::testplay_create_instances(&loader, start + "\n100\n100\n-1\n45\n0\n"), 0);
    EXPECT_EQ(get(lid, Builtin::image_angle), 45);
    // Tiles: shifted likewise, 8 x 8 at depth -99 only.
    qwv2::editor::testplay_add_tiles("3\n0\n0\n16\n64\n-99\n3\n0\n0\n48\n64\n-98\n3\n0\n0\n80\n64\n1001\n");
    // With the same shift, x stays as written and y goes from 64 to 64 - 64 + 32 = 32.
    const struct {
        double depth, x, y, size;
    } tiles[] = {{-99, 16, 32, 8}, {-98, 48, 32, 16}, {1001, 80, 32, 16}};
    for (const auto& t : tiles) {
        const auto found = [&t](double d) {
            Value tile;
            // A negative result means that no tile of that depth covers the point.
            gml::tile_layer_find(tile.out(), Value(t.depth), Value(t.x + d), Value(t.y + d));
            return tile.Number() >= 0;
        };
        EXPECT_TRUE(found(1)) << t.depth;
        // An offset of 12 lies outside an 8 x 8 tile but inside a 16 x 16 one, so the two probes
        // together tell the size.
        EXPECT_EQ(found(12), t.size == 16) << t.depth;
    }
}

}  // namespace
