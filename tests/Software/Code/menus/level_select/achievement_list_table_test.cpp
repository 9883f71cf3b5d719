// The achievements' table: 29 titles on one line beside the notice's, the
// descriptions of the hidden rows until their achievement is held, and the
// picture and weapon counts of rows 13 and 14 (only flags of exactly 1,
// only the first 10 and 33 flags).
#include "Software/Code/menus/level_select/AchievementsMenuWorld.h"

#include <string>
#include <vector>

#include "Software/Code/menus/level_select/AchievementListTable.h"

namespace achievementstest {
namespace {

class AchievementListTable : public AchievementsMenuWorld {
protected:
    void SetUp() override
    {
        AchievementsMenuWorld::SetUp();
        if (HasFatalFailure()) return;
        holder_ = Create(ObjectId::objWall, 0, 0);
        ASSERT_NE(holder_, nullptr);
    }
    void TearDown() override
    {
        Clear(ObjectId::objWall);
        AchievementsMenuWorld::TearDown();
    }
    // The flags as the save holds them: the first values given, every other
    // element up to the end left as it is.
    static void Flags(GlobalSlot table, const std::vector<double>& values)
    {
        Value none;
        gml::value_assign(Global(table), none.get());  // no array: no element held
        for (size_t i = 0; i < values.size(); ++i)
            gml::value_set_real(gml::value_element(Global(table), static_cast<uint32_t>(i)), values[i]);
    }
    std::string Fill(VariableId table, uint32_t row)
    {
        achievement_list_fill(holder_, holder_);
        return Text(gml::value_element_get(Variable(holder_, table), row));
    }
    gml::GMLInstance* holder_ = nullptr;
};

TEST_F(AchievementListTable, TwentyNineRowsWithTheNoticeTitlesOnOneLine)
{
    achievement_list_fill(holder_, holder_);
    for (uint32_t row = 0; row < 29; ++row) {
        std::string notice = achievement_title(static_cast<int>(row));
        for (char& c : notice)
            if (c == '#') c = ' ';
        EXPECT_EQ(Text(gml::value_element_get(Variable(holder_, VariableId::achievement_titles), row)), notice);
        EXPECT_FALSE(Text(gml::value_element_get(Variable(holder_, VariableId::achievement_descriptions), row)).empty())
            << row;
    }
    EXPECT_EQ(std::string(achievement_title(29)), "");
    EXPECT_EQ(std::string(achievement_title(-1)), "");
}

// Rows 4, 23 and 24 read "???" until their flag is above 0; no other row
// is ever hidden.
TEST_F(AchievementListTable, HiddenRowsShowTheirTextOnceHeld)
{
    struct Case {
        double flag;
        bool shown;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {2, true}, {0.5, true}};
    for (const Case& c : cases) {
        for (uint32_t row : {4u, 23u, 24u, 5u}) {
            std::vector<double> flags(29, 0);
            flags[row] = c.flag;
            Flags(GlobalSlot::achievement_flags, flags);
            const bool hidden = Fill(VariableId::achievement_descriptions, row) == "???";
            EXPECT_EQ(hidden, row != 5 && !c.shown) << "row " << row << " flag " << c.flag;
        }
    }
    Flags(GlobalSlot::achievement_flags, {});
    EXPECT_EQ(Fill(VariableId::achievement_descriptions, 23), "???") << "no flags saved at all";
}

TEST_F(AchievementListTable, RowsThirteenAndFourteenCountFlagsOfExactlyOne)
{
    struct Case {
        const char* name;
        std::vector<double> pictures, weapons;
        double pictureCount, weaponCount;
        const char *pictureEnd, *weaponEnd;
    } cases[] = {
        {"nothing saved", {}, {}, 0, 0, "(0/10)", "(0/33)"},
        {"all found and used", std::vector<double>(10, 1), std::vector<double>(33, 1), 10, 33, "(10/10)", "(33/33)"},
        {"2 and 0.5 are not 1", {1, 2, 0.5, 1}, {2, 1, 0.5}, 2, 1, "(2/10)", "(1/33)"},
        {"past the last flag",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
         std::vector<double>(40, 1),
         1,
         33,
         "(1/10)",
         "(33/33)"},
    };
    for (const Case& c : cases) {
        Flags(GlobalSlot::collectibles_found, c.pictures);
        Flags(GlobalSlot::weapons_used, c.weapons);
        const std::string pictures = Fill(VariableId::achievement_descriptions, 13);
        const std::string weapons = Fill(VariableId::achievement_descriptions, 14);
        EXPECT_EQ(Own(holder_, VariableId::collectibles_found_count), c.pictureCount) << c.name;
        EXPECT_EQ(Own(holder_, VariableId::weapons_used_count), c.weaponCount) << c.name;
        EXPECT_EQ(pictures.substr(pictures.rfind('(')), c.pictureEnd) << c.name;
        EXPECT_EQ(weapons.substr(weapons.rfind('(')), c.weaponEnd) << c.name;
    }
}

}  // namespace
}  // namespace achievementstest
