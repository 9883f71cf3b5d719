// The level model's operations: the factions each character allows (and
// none for anything else), the removal of placed enemies of factions a
// character bars, the emptying of a floor with its derived kinds, and the
// purge of the scratch folder that deletes nothing outside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/FactionRules.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/resources/TileBuiltins.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

class LevelModel : public EditorRoom {
protected:
    // Reads elements 0 to 5 in the order Case lists the factions, so the global array and the
    // dialog's own array can be held against the same row.
    static std::vector<double> Flags(GMLValue* array)
    {
        std::vector<double> flags;
        for (uint32_t f = 0; f < 6; ++f) flags.push_back(gml::value_number(gml::value_element_get(array, f)));
        return flags;
    }
    static int Count(ObjectId object)
    {
        int count = 0;
        with_object(object, [&count](gml::GMLInstance*) { ++count; });
        return count;
    }
};

TEST_F(LevelModel, EachCharacterAllowsItsFactions)
{
    struct Case {
        double character;
        std::vector<double> factions;  // mafia, gang, cartel, police, trooper, guard
    };
    // Only the whole numbers 0 to 8 allow a faction. 9 and -1 lie just outside, and 2.5 must not
    // be cut to 2, which would give mafia and gang.
    const Case cases[] = {
        {0, {0, 1, 0, 0, 0, 0}}, {1, {0, 1, 0, 0, 0, 0}}, {2, {1, 1, 0, 0, 0, 0}},  {3, {0, 0, 0, 0, 1, 0}},
        {4, {0, 0, 1, 0, 0, 1}}, {5, {1, 0, 0, 0, 0, 0}}, {6, {1, 0, 0, 0, 0, 0}},  {7, {0, 0, 0, 1, 0, 0}},
        {8, {0, 1, 0, 0, 0, 0}}, {9, {0, 0, 0, 0, 0, 0}}, {-1, {0, 0, 0, 0, 0, 0}}, {2.5, {0, 0, 0, 0, 0, 0}},
    };
    // One dialog serves all the rows, so each call must write the zeros as well as the ones: after
    // character 8 sets gang, 9 has to clear it again.
    gml::GMLInstance dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        level_default_factions(editor_, c.character);
        EXPECT_EQ(Flags(global(GlobalSlot::faction_enabled)), c.factions);
        level_settings_factions_for_character(&dialog, c.character);
        EXPECT_EQ(Flags(slot(&dialog, VariableId::faction_allowed)), c.factions);
    }
}

TEST_F(LevelModel, ACharacterRemovesTheEnemiesOfTheFactionsItBars)
{
    // A firearm or melee figure of each faction, a heavy enemy's and a dog's
    // figure, and an object marker showing a mafia figure.
    const double figures[] = {66, 201, 2288, 1551, 1117, 2679, 71, 72};
    // The markers are all one kind of object, so the sprite is the only thing set here that tells
    // one faction from another.
    for (double sprite : figures)
        set(instance_of(create(0, 0, ObjectId::objEditorEnemyMarker)), Builtin::sprite_index, sprite);
    set(instance_of(create(0, 0, ObjectId::objEditorObjectMarker)), Builtin::sprite_index, 66);

    level_default_factions(editor_, 7);  // the cleaver: police only
    gml::GMLInstance dialog;
    // The dialog is fresh and holds no flags of its own, so what is barred has to come from what
    // level_default_factions stored just before.
    level_settings_remove_disallowed_enemies(&dialog);
    gml::events_update_instances(1.0);

    // The sprites are gathered in the order with_object visits the markers, and the comparison
    // below is ordered too. Of the eight figures 66, 201, 2288, 1117 and 2679 go, which leaves
    // 1551, 71, 72.
    std::vector<double> left;
    with_object(ObjectId::objEditorEnemyMarker,
                [&left](gml::GMLInstance* enemy) { left.push_back(get(enemy, Builtin::sprite_index)); });
    EXPECT_EQ(left, (std::vector<double>{1551, 71, 72})) << "police, and figures of no faction, stay";
    // This marker shows 66, the same figure as an enemy that was removed, so the removal must go
    // by the kind of object as well as by the sprite.
    EXPECT_EQ(Count(ObjectId::objEditorObjectMarker), 1);
}

TEST_F(LevelModel, ClearingAFloorTakesDerivedKindsAndTheEditorsLayers)
{
    for (ObjectId object :
         {ObjectId::objWallHorizontalA, ObjectId::objSwingDoorA, ObjectId::objSolidObstacle,
          ObjectId::objEditorPlayerMarker, ObjectId::objEditorStartMarker, ObjectId::objEditorEnemyMarker,
          ObjectId::objEditorObjectMarker, ObjectId::objEditorBareMarker})
        create(64, 64, object);
    // Each tile covers 16 x 16 from the room's corner, so the lookup at (4, 4) below falls inside
    // it. 500 is the control: no editor layer and not in tile_list.
    for (double depth : {1001.0, 1000.0, -99.0, 500.0}) {
        Value tile;
        gml::tile_add(tile.out(), Value(2), Value(0), Value(0), Value(16), Value(16), Value(0), Value(0), Value(depth));
    }
    // A tile a level's file brought at a depth off the editor's layers is
    // in the list, and goes with the floor.
    Value listed, added;
    gml::tile_add(listed.out(), Value(2), Value(0), Value(0), Value(16), Value(16), Value(0), Value(0), Value(700));
    gml::ds_list_add(added.out(), slot(editor_, VariableId::tile_list), listed);
    // A name other than the default tells the two operations apart: level_clear_floor must leave
    // KEPT, while level_reset must put UNTITLED in its place.
    gml::value_set_string(global(GlobalSlot::level_name), TxString("KEPT"));
    level_clear_floor(editor_);
    gml::events_update_instances(1.0);

    int left = 0;
    // The editor is an instance as well and is left out of the count, so 0 means that the eight
    // objects placed above are gone.
    with_all([&](gml::GMLInstance* instance) { left += instance != editor_; });
    EXPECT_EQ(left, 0);
    for (double depth : {1001.0, 1000.0, -99.0, 500.0}) {
        Value found;
        gml::tile_layer_find(found.out(), Value(depth), Value(4), Value(4));
        // A lookup that finds no tile gives a negative id. Only the tile at 500 may still be
        // found; the one at 700 was just as far off the layers but was listed.
        EXPECT_EQ(found.Number() >= 0, depth == 500.0) << depth;
    }
    Value exists;
    gml::tile_exists(exists.out(), listed);
    EXPECT_EQ(exists.Number(), 0) << "the listed tile off the editor's layers goes";
    const TxString* name = gml::value_text(global(GlobalSlot::level_name));
    // value_text can give null for a value that holds no text, so the test stops here before the
    // pointer is followed.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->ToStdString(), "KEPT") << "clearing a floor keeps the settings";

    set(editor_, VariableId::current_floor, 4);
    // The floor is set to 4 first, so a reset that also put it back to 0 would show.
    level_reset(editor_);
    EXPECT_EQ(gml::value_text(global(GlobalSlot::level_name))->ToStdString(), "UNTITLED");
    EXPECT_EQ(get(editor_, VariableId::current_floor), 4) << "a reset keeps the floor shown";
}

TEST_F(LevelModel, ThePurgeDeletesOnlyTheScratchFoldersFiles)
{
    mkdir((root_ + "/EditorData").c_str(), 0777);
    // The name scratch.txt stands in three folders, so a purge that went by name or looked in the
    // parent or a sibling folder would be caught.
    Write(root_ + "/EditorData/scratch.txt", "x");
    Write(root_ + "/EditorData/more.qwv", "x");
    Write(root_ + "/scratch.txt", "kept");
    Write(root_ + "/save/scratch.txt", "kept");
    // The purge takes no argument; it has to find EditorData through the working directory, which
    // must therefore be set before the call.
    gml::value_set_string(&gml::working_directory_global(), TxString(root_));
    editor_purge_data_folder();
    EXPECT_FALSE(Exists(root_ + "/EditorData/scratch.txt"));
    EXPECT_FALSE(Exists(root_ + "/EditorData/more.qwv"));
    EXPECT_TRUE(Exists(root_ + "/scratch.txt"));
    EXPECT_TRUE(Exists(root_ + "/save/scratch.txt"));
}

}  // namespace
