// The enemy palette: the tables the editor starts with, and the step to the
// nearest faction the level allows, which stops where it began when none is.
#include <initializer_list>

#include <gtest/gtest.h>

#include "tests/support/EditorRoom.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "catalogue/Globals.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

// Checks the enemy palette through the editor instance's own variables and the global faction
// flags. Both tests run editor_init_enemy_palette first; one then reads the tables it filled,
// while the other overwrites the flags and the current faction before each step. Factions are
// numbered 0 to 5 throughout.
class EnemyPalette : public EditorRoom {
protected:
    // The tables are arrays of arrays, with the faction as the outer index and the kind or weapon
    // as the inner one.
    double Cell(VariableId table, uint32_t faction, uint32_t kind)
    {
        return gml::value_number(gml::value_element_get(gml::value_element_get(slot(Editor(), table), faction), kind));
    }
    // Clears all six flags before setting the listed ones, so nothing carries over from an earlier
    // case and an empty list allows no faction. Entries must be 0 to 5: the cast would turn a
    // negative one into a huge index.
    void Allow(std::initializer_list<int> factions)
    {
        for (uint32_t f = 0; f < 6; ++f)
            gml::value_set_real(gml::value_element(global(GlobalSlot::faction_enabled), f), 0);
        for (int f : factions)
            gml::value_set_real(gml::value_element(global(GlobalSlot::faction_enabled), static_cast<uint32_t>(f)), 1);
    }
};

TEST_F(EnemyPalette, TheEditorStartsOnTheGangWithItsTables)
{
    editor_init_enemy_palette(Editor());
    EXPECT_EQ(get(Editor(), VariableId::faction), 1);
    EXPECT_EQ(get(Editor(), VariableId::enemy_kind), 0);
    for (uint32_t f = 0; f < 6; ++f)
        EXPECT_EQ(gml::value_number(gml::value_element_get(global(GlobalSlot::faction_enabled), f)), f == 1 ? 1 : 0);
    // (faction, kind, object, sprite): the shared dog, the troopers' one melee
    // object, the police's shotgun start.
    const struct {
        uint32_t faction, kind;
        double object, sprite;
    } cells[] = {{0, 6, 1064, 1766}, {5, 6, 1064, 1766}, {4, 3, 672, 1118},  {4, 4, 672, 1118},
                 {3, 0, 934, 1558},  {3, 1, 933, 1558},  {0, 5, 1464, 2596}, {2, 5, 1464, 2596}};
    for (const auto& c : cells) {
        EXPECT_EQ(Cell(VariableId::enemy_object, c.faction, c.kind), c.object) << c.faction << "/" << c.kind;
        EXPECT_EQ(Cell(VariableId::enemy_sprite, c.faction, c.kind), c.sprite) << c.faction << "/" << c.kind;
    }
    const TxString* uzi =
        gml::value_text(gml::value_element_get(gml::value_element_get(slot(Editor(), VariableId::gun_name), 1), 0));
    // Stops the test here on null, because the next line dereferences the pointer.
    ASSERT_NE(uzi, nullptr);
    EXPECT_EQ(uzi->ToStdString(), "Uzi");
    EXPECT_EQ(Cell(VariableId::melee_sprite, 2, 0), 2290);
    EXPECT_EQ(Cell(VariableId::gun_sprite, 0, 4), 75);
    const double gun_last[] = {4, 2, 3, 1, 0, 1}, melee_last[] = {3, 3, 2, 0, 0, 0};
    for (uint32_t f = 0; f < 6; ++f) {
        EXPECT_EQ(gml::value_number(gml::value_element_get(slot(Editor(), VariableId::gun_last), f)), gun_last[f]);
        EXPECT_EQ(gml::value_number(gml::value_element_get(slot(Editor(), VariableId::melee_last), f)), melee_last[f]);
    }
}

TEST_F(EnemyPalette, TheStepEndsOnTheNearestAllowedFactionAndNeverRunsOn)
{
    editor_init_enemy_palette(Editor());
    // Direction 1 counts up and 0 counts down, both wrapping between 5 and 0: with only 1 allowed,
    // 4 goes up through 5 and 0 to 1. The start itself counts as a candidate, so with 2 and 5
    // allowed, a start at 5 stays at 5.
    const struct {
        std::initializer_list<int> allowed;
        double start, direction, end;
    } cases[] = {
        {{1}, 0, 1, 1},
        {{1}, 4, 1, 1},
        {{1}, 0, 0, 1},
        {{1}, 5, 0, 1},
        {{0, 3}, 1, 1, 3},
        {{0, 3}, 1, 0, 0},
        {{2, 5}, 5, 1, 5},
        {{0}, 5, 1, 0},
        {{5}, 0, 0, 5},
        // Nothing allowed: the search goes round once and stops where it began.
        {{}, 2, 1, 2},
        {{}, 2, 0, 2},
    };
    for (const auto& c : cases) {
        Allow(c.allowed);
        set(Editor(), VariableId::faction, c.start);
        editor_step_faction(Editor(), c.direction);
        EXPECT_EQ(get(Editor(), VariableId::faction), c.end) << "from " << c.start << " direction " << c.direction;
    }
}

}  // namespace
