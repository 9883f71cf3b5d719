// The level files: a floor saved and loaded again comes back whole, the
// files hold the form other tools read (doors taken back by the 4 pixels
// their create events add, no line end after the header, deleted tiles
// left out, joint tiles read back 8 x 8), floors of names ending in digits
// do not share files, a damaged file (among them one with a carriage return
// anywhere but right before a line feed) is refused whole with the level
// kept as it was, a file that cannot be read (a folder in its place) is
// named and refused with the level kept, a floor bigger than the editor can
// hold is refused whole, while one that fits loads over a shown floor as
// big, and a load keeps no tile of the level before, at any depth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/resources/TileBuiltins.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

class LevelFileStore : public EditorRoom {
protected:
    double AddTile(double background, double left, double top, double size, double x, double y, double depth)
    {
        Value tile, added;
        gml::tile_add(tile.out(), Value(background), Value(left), Value(top), Value(size), Value(size), Value(x),
                      Value(y), Value(depth));
        gml::ds_list_add(added.out(), slot(editor_, VariableId::tile_list), tile);
        return tile.Number();
    }
    gml::GMLInstance* Place(ObjectId object, double x, double y, double sprite, double angle)
    {
        gml::GMLInstance* made = instance_of(create(x, y, object));
        set(made, Builtin::sprite_index, sprite);
        set(made, Builtin::image_angle, angle);
        return made;
    }
    static std::string Text(GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->Data(), static_cast<size_t>(text->Length())) : "";
    }

    // A floor of every kind of thing the files carry.
    void BuildFloor()
    {
        gml::value_set_string(global(GlobalSlot::level_name), TxString("HARBOUR"));
        set_global(GlobalSlot::level_character, 2);
        set_global(GlobalSlot::level_music, 7);
        set(editor_, VariableId::top_floor, 3);
        set(editor_, VariableId::export_floor, 1);
        AddTile(2, 16, 32, 16, 64, 80, 1001);
        const double gone = AddTile(3, 0, 0, 16, 0, 0, 1000);
        AddTile(10, 8, 0, 8, 96, 96, -99);
        AddTile(4, 48, 0, 16, 128, 16, -98);
        Value deleted;
        gml::tile_delete(deleted.out(), Value(gone));
        Place(ObjectId::objEditorPlayerMarker, 200, 210, 12, 90);
        set(first_instance(ObjectId::objEditorPlayerMarker), VariableId::spawn_object, ToIndex(ObjectId::objWall));
        Place(ObjectId::objEditorEnemyMarker, 300, 310, 20, 270);
        set(first_instance(ObjectId::objEditorEnemyMarker), VariableId::spawn_object, 50);
        gml::GMLInstance* item = Place(ObjectId::objEditorObjectMarker, 22.5, 40, 30, 45);
        set(item, Builtin::image_index, 3);
        Place(ObjectId::objWallHorizontalA, 64, 32, 5, 0);
        Place(ObjectId::objSwingDoorB, 96, 60, 6, 0);    // stands at (100, 60)
        Place(ObjectId::objSwingDoorA, 100, 56, 7, 90);  // stands at (100, 60)
    }

    // Every instance as one line, in the order the object list gives them.
    std::vector<std::string> Instances()
    {
        std::vector<std::string> lines;
        with_all([&](gml::GMLInstance* instance) {
            if (instance == editor_) return;
            std::string line;
            for (Builtin b : {Builtin::object_index, Builtin::x, Builtin::y, Builtin::sprite_index,
                              Builtin::image_angle, Builtin::image_index})
                line += qwv2::editor::level_number_text(get(instance, b)) + " ";
            line += qwv2::editor::level_number_text(get(instance, VariableId::spawn_object));
            lines.push_back(line);
        });
        return lines;
    }

    // Every tile of the list that still exists, each once (the runtime gives
    // a deleted tile's id to a later one, so an id may be listed twice):
    // background, part, size, place, depth.
    std::vector<std::string> Tiles()
    {
        std::vector<std::string> lines;
        std::set<double> seen;
        GMLValue* list = slot(editor_, VariableId::tile_list);
        Value size;
        gml::ds_list_size(size.out(), list);
        for (double i = 0; i < size.Number(); ++i) {
            Value tile, exists;
            gml::ds_list_find_value(tile.out(), list, Value(i));
            gml::tile_exists(exists.out(), tile);
            if (exists.Number() == 0 || !seen.insert(tile.Number()).second) continue;
            std::string line;
            using Getter = GMLValue* (*)(GMLValue*, const GMLValue*);
            for (Getter field : {gml::tile_get_background, gml::tile_get_left, gml::tile_get_top, gml::tile_get_x,
                                 gml::tile_get_y, gml::tile_get_depth}) {
                Value value;
                field(value.out(), tile);
                line += qwv2::editor::level_number_text(value.Number()) + " ";
            }
            // The size: whether the tile reaches 12 pixels in from its corner.
            Value x, y, depth, found;
            gml::tile_get_x(x.out(), tile);
            gml::tile_get_y(y.out(), tile);
            gml::tile_get_depth(depth.out(), tile);
            gml::tile_layer_find(found.out(), depth, Value(x.Number() + 12), Value(y.Number() + 12));
            line += found.Number() == tile.Number() ? "16x16" : "8x8";
            lines.push_back(line);
        }
        return lines;
    }

    void ClearRoom()
    {
        with_all([&](gml::GMLInstance* instance) {
            if (instance != editor_) gml::instance_destroy(instance);
        });
        gml::events_update_instances(1.0);
        for (double depth : {1001.0, 1000.0, -99.0, -98.0}) {
            Value done;
            gml::tile_layer_delete(done.out(), Value(depth));
        }
        // A fresh list: the ids of deleted tiles may name new ones.
        Value list;
        gml::ds_list_create(list.out());
        gml::value_set(slot(editor_, VariableId::tile_list), list.get());
    }
};

TEST_F(LevelFileStore, AFloorSavedAndLoadedComesBackWhole)
{
    BuildFloor();
    const std::vector<std::string> instances = Instances();
    const std::vector<std::string> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    level_save(editor_, "HARBOUR");

    ClearRoom();
    gml::value_set_string(global(GlobalSlot::level_name), TxString("OTHER"));
    set_global(GlobalSlot::level_character, 0);
    set(editor_, VariableId::top_floor, 0);
    ASSERT_TRUE(level_load(editor_, "HARBOUR"));

    EXPECT_EQ(Instances(), instances);
    EXPECT_EQ(Tiles(), tiles) << "-99 reads back 8 x 8, -98 as 16 x 16";
    EXPECT_EQ(Text(global(GlobalSlot::level_name)), "HARBOUR");
    EXPECT_EQ(global_number(GlobalSlot::level_character), 2);
    EXPECT_EQ(global_number(GlobalSlot::level_music), 7);
    EXPECT_EQ(get(editor_, VariableId::top_floor), 3);
    EXPECT_EQ(get(editor_, VariableId::export_floor), 1);
    // Character 2 allows the mafia and the gang.
    GMLValue* factions = global(GlobalSlot::faction_enabled);
    const double expected[] = {1, 1, 0, 0, 0, 0};
    for (uint32_t f = 0; f < 6; ++f) EXPECT_EQ(gml::value_number(gml::value_element(factions, f)), expected[f]) << f;
}

TEST_F(LevelFileStore, TheFilesHoldTheirExactForm)
{
    BuildFloor();
    level_save(editor_, "HARBOUR");
    EXPECT_EQ(Read(System("HARBOUR.qwv")), "HARBOUR\n2\n7\n3\n1") << "no line end after the header's last line";
    EXPECT_EQ(Read(System("HARBOUR_0.wll")),
              "7\n64\n32\n5\n0\n"     // a wall
              "25\n96\n60\n6\n0\n"    // the door of object 25, taken back along x
              "26\n100\n56\n7\n90\n"  // a derived door kind, taken back along y
    );
    EXPECT_EQ(Read(System("HARBOUR_0.tls")),
              "2\n16\n32\n64\n80\n1001\n"
              "10\n8\n0\n96\n96\n-99\n"
              "4\n48\n0\n128\n16\n-98\n")
        << "the deleted tile is not written";
    const std::string markers = Read(System("HARBOUR_0.obj"));
    EXPECT_EQ(markers.substr(0, 20), "1582\n200\n210\n12\n90\n9");
    EXPECT_NE(markers.find("11\n22.5\n40\n30\n45\n0\n3\n"), std::string::npos)
        << "an object marker's spawned object is written 0";
}

TEST_F(LevelFileStore, FloorsOfNamesEndingInDigitsKeepApart)
{
    Place(ObjectId::objWallHorizontalA, 0, 0, 5, 0);
    level_save(editor_, "A1");
    set(editor_, VariableId::current_floor, 10);
    Place(ObjectId::objWallHorizontalA, 32, 0, 5, 0);
    level_save(editor_, "A");
    EXPECT_TRUE(Exists(System("A1_0.wll")));
    EXPECT_TRUE(Exists(System("A_10.wll")));
    EXPECT_EQ(Read(System("A1_0.wll")), "7\n0\n0\n5\n0\n");

    // Loading floor 2 reads floor 2's files, whatever floor was saved last.
    set(editor_, VariableId::current_floor, 2);
    Write(System("A_2.wll"), "8\n320\n64\n5\n0\n");
    ASSERT_TRUE(level_load(editor_, "A"));
    EXPECT_EQ(Instances(), std::vector<std::string>{"8 320 64 5 0 0 0"});
}

TEST_F(LevelFileStore, MissingFilesLoadAnEmptyFloorAndANewLevelsSettings)
{
    BuildFloor();
    ASSERT_TRUE(level_load(editor_, "NOWHERE"));
    EXPECT_TRUE(Instances().empty());
    EXPECT_TRUE(Tiles().empty()) << "nothing of the level shown stays, whatever the depth of its tiles";
    EXPECT_EQ(Text(global(GlobalSlot::level_name)), "UNTITLED");
    EXPECT_EQ(global_number(GlobalSlot::level_character), 0);
}

TEST_F(LevelFileStore, ADamagedFileIsRefusedWholeAndTheLevelKept)
{
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        const char* where;
    };
    const std::string wall = "7\n64\n32\n5\n0\n";
    const Case cases[] = {
        {"a line that is no number", "BAD_0.wll", wall + "7\n64\nabc\n5\n0\n", "BAD_0.wll, line 8"},
        {"an empty line", "BAD_0.wll", wall + "7\n\n32\n5\n0\n", "BAD_0.wll, line 7"},
        {"a record cut short", "BAD_0.wll", wall + "7\n64\n", "BAD_0.wll, line 7"},
        {"a marker in the walls", "BAD_0.wll", "10\n64\n32\n5\n0\n", "BAD_0.wll, line 1"},
        {"the editor in the markers", "BAD_0.obj", "5\n1\n1\n1\n0\n0\n0\n", "BAD_0.obj, line 1"},
        {"a wall in the markers", "BAD_0.obj", "7\n1\n1\n1\n0\n0\n0\n", "BAD_0.obj, line 1"},
        {"an object past the tables", "BAD_0.wll", "99999\n64\n32\n5\n0\n", "BAD_0.wll, line 1"},
        {"a missing sprite", "BAD_0.wll", "7\n64\n32\n500\n0\n", "BAD_0.wll, line 4"},
        {"a sprite past 32 bits", "BAD_0.obj", "11\n1\n1\n1e10\n0\n0\n0\n", "BAD_0.obj, line 4"},
        {"a missing background", "BAD_0.tls", "20\n0\n0\n0\n0\n1001\n", "BAD_0.tls, line 1"},
        {"an infinite position", "BAD_0.tls", "2\n0\n0\ninf\n0\n1001\n", "BAD_0.tls, line 4"},
        {"a header cut short", "BAD.qwv", "BAD\n1\n2\n", "BAD.qwv, line 3"},
        {"a header with no such character", "BAD.qwv", "BAD\n9\n0\n0\n0", "BAD.qwv, line 2"},
        {"a header with a fractional floor", "BAD.qwv", "BAD\n1\n0\n0.5\n0", "BAD.qwv, line 4"},
        {"a header's record of an enemy object", "BAD.qwv", "BAD\n1\n0\n0\n0\n50\n1\n1\n1\n0\n0\n", "BAD.qwv, line 6"},
        // A carriage return counts only as part of a line end.
        {"a CR inside a number", "BAD_0.wll", "7\n6\r4\n32\n5\n0\n", "BAD_0.wll, line 2"},
        {"two CRs before a line feed", "BAD_0.wll", "7\n64\r\r\n32\n5\n0\n", "BAD_0.wll, line 2"},
        {"a CR ending the last line", "BAD_0.wll", "7\n64\n32\n5\n0\r", "BAD_0.wll, line 5"},
        {"a name ending in a CR", "BAD.qwv", "BAD\r\r\n1\n0\n0\n0", "BAD.qwv, line 1"},
        {"a CR inside the name", "BAD.qwv", "B\rAD\n1\n0\n0\n0", "BAD.qwv, line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* file : {"BAD.qwv", "BAD_0.obj", "BAD_0.tls", "BAD_0.wll"}) std::remove(System(file).c_str());
        Write(System(c.file), c.text);
        ClearRoom();
        BuildFloor();
        const std::vector<std::string> before = Instances();
        const std::string refused = qwv2::editor::level_load_checked(editor_, "BAD");
        EXPECT_NE(refused.find(c.where), std::string::npos) << refused;
        EXPECT_EQ(Instances(), before);
        EXPECT_EQ(Text(global(GlobalSlot::level_name)), "HARBOUR");
        EXPECT_EQ(Tiles().size(), 3u);
    }
}

TEST_F(LevelFileStore, AHeaderCreatesAtMostTwoTrailingRecords)
{
    Write(System("EXTRA.qwv"),
          "EXTRA\n3\n1\n0\n0\n"
          "1582\n10\n20\n1\n0\n324\n"
          "1583\n30\n40\n2\n0\n0\n"
          "11\n50\n60\n3\n0\n0\n");
    ASSERT_TRUE(level_load(editor_, "EXTRA"));
    EXPECT_EQ(Instances(), (std::vector<std::string>{"1582 10 20 1 0 0 324", "1583 30 40 2 0 0 0"}));
}

TEST_F(LevelFileStore, CarriageReturnLineFeedEndsReadAsLineEnds)
{
    Write(System("CR.qwv"), "CR\r\n1\r\n0\r\n0\r\n0");
    Write(System("CR_0.wll"), "7\r\n64\r\n32\r\n5\r\n0\r\n");
    ASSERT_EQ(qwv2::editor::level_load_checked(editor_, "CR"), "");
    EXPECT_EQ(Instances(), std::vector<std::string>{"7 64 32 5 0 0 0"});
    EXPECT_EQ(Text(global(GlobalSlot::level_name)), "CR");
    EXPECT_EQ(global_number(GlobalSlot::level_character), 1);
}

// A walls file of n wall pieces in rows.
std::string WallsText(size_t n)
{
    std::string text;
    for (size_t i = 0; i < n; ++i)
        text += "7\n" + std::to_string(32 * (i % 40)) + "\n" + std::to_string(8 * (i / 40)) + "\n5\n0\n";
    return text;
}

// The number the refusal gives as what the editor can hold.
size_t HeldInRefusal(const std::string& refused)
{
    const std::string key = "the editor can hold ";
    const size_t at = refused.find(key);
    return at == std::string::npos ? 0 : std::strtoul(refused.c_str() + at + key.size(), nullptr, 10);
}

TEST_F(LevelFileStore, AFloorBiggerThanTheEditorHoldsIsRefusedWholeAndTheLevelKept)
{
    for (size_t records : {5000u, 100000u}) {
        SCOPED_TRACE(records);
        Write(System("BIG_0.wll"), WallsText(records));
        ClearRoom();
        BuildFloor();
        const std::vector<std::string> before = Instances();
        const std::string refused = qwv2::editor::level_load_checked(editor_, "BIG");
        EXPECT_NE(refused.find("BIG_0.wll holds " + std::to_string(records) + " pieces"), std::string::npos) << refused;
        EXPECT_GT(HeldInRefusal(refused), 1000u) << refused;
        EXPECT_EQ(Instances(), before);
        EXPECT_EQ(Text(global(GlobalSlot::level_name)), "HARBOUR");
    }
}

TEST_F(LevelFileStore, AFloorAsBigAsTheEditorHoldsLoadsWholeOverAShownFloorAsBig)
{
    Write(System("BIG_0.wll"), WallsText(5000));
    const size_t most = HeldInRefusal(qwv2::editor::level_load_checked(editor_, "BIG"));
    ASSERT_GT(most, 1000u);

    // One more than it holds, split over the markers and the walls: the
    // file that goes past is named, with the room the markers leave.
    std::string markers;
    for (int i = 0; i < 10; ++i) markers += "10\n" + std::to_string(10 * i) + "\n500\n20\n0\n50\n0\n";
    Write(System("BIG_0.obj"), markers);
    Write(System("BIG_0.wll"), WallsText(most - 9));
    const std::string refused = qwv2::editor::level_load_checked(editor_, "BIG");
    EXPECT_NE(refused.find("BIG_0.wll holds " + std::to_string(most - 9) + " pieces"), std::string::npos) << refused;
    EXPECT_EQ(HeldInRefusal(refused), most - 10) << refused;
    EXPECT_TRUE(Instances().empty());

    // As many as it holds: every one is there, loaded over a floor shown as
    // big (that floor's instances give their room to the new one).
    std::remove(System("BIG_0.obj").c_str());
    Write(System("BIG_0.wll"), WallsText(most));
    ASSERT_EQ(qwv2::editor::level_load_checked(editor_, "BIG"), "");
    EXPECT_EQ(Instances().size(), most);
    ASSERT_EQ(qwv2::editor::level_load_checked(editor_, "BIG"), "") << "the same floor again, over itself";
    EXPECT_EQ(Instances().size(), most);

    // A save of what was loaded writes the whole floor back.
    level_save(editor_, "BIG");
    EXPECT_EQ(Read(System("BIG_0.wll")), WallsText(most));
}

TEST_F(LevelFileStore, ALoadStartsFromNothingOfTheLevelBeforeWhateverTheDepthOfItsTiles)
{
    // The editor's own layers and depths off them: a tile at any depth is
    // read at its depth (8 x 8 at -99 and below), and goes with its level.
    struct Case {
        double depth;
        const char* size;
    };
    const Case cases[] = {{1001, "16x16"}, {1000, "16x16"}, {-99, "8x8"}, {1002, "16x16"},
                          {-990, "8x8"},   {-98, "16x16"},  {0, "16x16"}};
    for (const Case& c : cases) {
        const std::string depth = qwv2::editor::level_number_text(c.depth);
        SCOPED_TRACE(depth);
        ClearRoom();
        const std::string record = "2\n16\n32\n64\n80\n" + depth + "\n";
        Write(System("DEEP_0.tls"), record);
        const std::vector<std::string> one{"2 16 32 64 80 " + depth + " " + c.size};
        ASSERT_EQ(qwv2::editor::level_load_checked(editor_, "DEEP"), "");
        EXPECT_EQ(Tiles(), one);
        ASSERT_EQ(qwv2::editor::level_load_checked(editor_, "DEEP"), "");
        EXPECT_EQ(Tiles(), one) << "loaded twice, the tile is there once";
        level_save(editor_, "DEEP_AGAIN");
        EXPECT_EQ(Read(System("DEEP_AGAIN_0.tls")), record);

        // A level without tiles, loaded after it, saves none of them.
        ASSERT_EQ(qwv2::editor::level_load_checked(editor_, "BARE"), "");
        EXPECT_TRUE(Tiles().empty());
        level_save(editor_, "BARE");
        EXPECT_EQ(Read(System("BARE_0.tls")), "");
    }
}

TEST_F(LevelFileStore, AFileThatCannotBeReadIsNamedAndTheLevelShownStays)
{
    for (const char* file : {"GONE.qwv", "GONE_0.tls", "GONE_0.obj", "GONE_0.wll"}) {
        SCOPED_TRACE(file);
        ClearRoom();
        BuildFloor();
        const std::vector<std::string> instances = Instances();
        const std::vector<std::string> tiles = Tiles();
        for (const char* left : {"GONE.qwv", "GONE_0.tls", "GONE_0.obj", "GONE_0.wll"})
            std::filesystem::remove(System(left));
        // The other files are sound: a wall the refused load would have made.
        if (std::string(file) != "GONE_0.wll") Write(System("GONE_0.wll"), "7\n64\n32\n5\n0\n");
        ASSERT_EQ(mkdir(System(file).c_str(), 0777), 0);
        testing::internal::CaptureStderr();
        const std::string refused = qwv2::editor::level_load_checked(editor_, "GONE");
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string name = std::string("system:") + file;
        EXPECT_EQ(refused, "CAN'T LOAD LEVEL!#" + name + ":#it cannot be read.");
        EXPECT_EQ(said, "qwv2: the level file \"" + name +
                            "\" is damaged: the level is not loaded, the level shown stays and the file is left as "
                            "it is\n");
        EXPECT_EQ(Instances(), instances);
        EXPECT_EQ(Tiles(), tiles);
        EXPECT_EQ(Text(global(GlobalSlot::level_name)), "HARBOUR");
        EXPECT_TRUE(std::filesystem::is_directory(System(file))) << "the file is left as it is";
        std::filesystem::remove(System(file));
    }
}

}  // namespace
