// The chapter tables and the score targets, on script globals alone.
#include <gtest/gtest.h>

#include <string>

#include "Software/Code/state/tables/ChapterTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/GlobalsCallerTest.h"

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

class ChapterTables : public worldsupport::GlobalsCallerTest {
protected:
    static double G(GlobalSlot slot) { return gml::script::global_number(slot); }
    static std::string Text(GlobalSlot slot)
    {
        const TxString* text = gml::value_text(gml::script::global(slot));
        return text ? text->CStr() : "<none>";
    }
    void Select(double level, double path) { chapter_info_select(self_.get(), self_.get(), Value(level), Value(path)); }
};

struct RowCase {
    int level;
    double mode;
    double path;
    double levelRoom;
    double firstRoom;
    const char* track;
};

// Every key on both paths in both modes; the rooms and tracks of a sample of
// rows, and for every key that a row applied.
TEST_F(ChapterTables, EveryKeyOnBothPathsInBothModes)
{
    const RowCase cases[] = {
        {1, 0, 0, 11, 5, "\\wanderer.mp3"},
        {1, 1, 0, 311, 5, "\\wanderer.mp3"},
        {1, 0, 1, 11, 82, "\\Whiteout.mp3"},
        {0, 1, 0, 2, 7, "\\Sensor.mp3"},
        {4, 0, 2, 76, 20, ""},
        {9, 0, 0, 19, 55, "\\Lag.mp3"},
        {14, 1, 0, 158, 145, "\\QuillwaveTheme.mp3"},
        {14, 0, -1, 157, 157, "\\Oxide.mp3"},
        {26, 1, 1, 139, 302, "\\CalmBreathing.mp3"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " mode " + std::to_string(c.mode) + " path " + std::to_string(c.path));
        gml::script::set_global(GlobalSlot::hard_mode, c.mode);
        Select(c.level, c.path);
        EXPECT_EQ(G(GlobalSlot::level_room), c.levelRoom);
        EXPECT_EQ(G(GlobalSlot::scene_first_room), c.firstRoom);
        EXPECT_EQ(Text(GlobalSlot::scene_music_file), c.track);
        EXPECT_EQ(G(GlobalSlot::current_level), c.level);
    }
    for (double mode : {0.0, 1.0})
        for (double path : {0.0, 1.0})
            for (int level = 0; level < 27; ++level) {
                gml::script::set_global(GlobalSlot::hard_mode, mode);
                gml::script::set_global(GlobalSlot::level_room, -5);
                Select(level, path);
                EXPECT_GT(G(GlobalSlot::level_room), 0) << level << " " << mode << " " << path;
                EXPECT_GT(G(GlobalSlot::scene_first_room), 0) << level;
            }
}

// The room a level's play begins in names the level again: the room the
// direct path of each level selects, in either mode. A later floor, the
// story road's rooms before a level and no room name none.
TEST_F(ChapterTables, EachLevelsOwnRoomNamesItsLevel)
{
    for (double mode : {0.0, 1.0})
        for (int level = 0; level < 27; ++level) {
            gml::script::set_global(GlobalSlot::hard_mode, mode);
            Select(level, 0);
            EXPECT_EQ(chapter_level_of_room(static_cast<int>(G(GlobalSlot::level_room))), level)
                << "level " << level << " mode " << mode;
        }
    // BELOW DECK's and OPENING ROUND's second floors, the act card, the
    // prologue's lot, OPENING ROUND's story opening, no room.
    for (int room : {12, 111, 322, 82, 15, 84, -1}) EXPECT_EQ(chapter_level_of_room(room), -1) << room;
}

TEST_F(ChapterTables, TheLevelNameCardsTextsOfTheFirstScene)
{
    gml::script::set_global(GlobalSlot::hard_mode, 0);
    Select(1, 0);
    EXPECT_EQ(Text(GlobalSlot::scene_title), "BELOW DECK");
    EXPECT_EQ(Text(GlobalSlot::scene_number), "1ST SCENE");
    Select(1, 1);
    EXPECT_EQ(Text(GlobalSlot::act_title), "PROLOGUE");
    EXPECT_EQ(Text(GlobalSlot::act_label), "First Act");
    EXPECT_EQ(G(GlobalSlot::act_next_room), 15);
}

TEST_F(ChapterTables, AModeOtherThanNormalOrHardChangesNothing)
{
    for (double mode : {0.5, 2.0}) {
        gml::script::set_global(GlobalSlot::hard_mode, mode);
        gml::script::set_global(GlobalSlot::current_level, -9);
        gml::script::set_global(GlobalSlot::level_room, -9);
        Select(1, 0);
        EXPECT_EQ(G(GlobalSlot::current_level), -9) << mode;
        EXPECT_EQ(G(GlobalSlot::level_room), -9) << mode;
    }
}

TEST_F(ChapterTables, TheTwentyEightTargets)
{
    Value result;
    level_score_targets_init(result.get(), self_.get(), self_.get());
    const double expected[] = {0,      100000, 121000, 151000, 203000, 281000, 263000, 257000, 182000, 175000,
                               165000, 400000, 500000, 195000, 200000, 225000, 400000, 305000, 234000, 229000,
                               400000, 265000, 296000, 223000, 360000, 0,      160000, 100};
    for (uint32_t i = 0; i < 28; ++i)
        EXPECT_EQ(gml::value_number(gml::value_element(gml::script::global(GlobalSlot::score_targets), i)), expected[i])
            << i;
    EXPECT_EQ(gml::script::get(self_.get(), VariableId::loop_index), 28);
}

}  // namespace
