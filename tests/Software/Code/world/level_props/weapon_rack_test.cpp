// The weapon rack: the row a player selects (strict bounds, the nearest
// icon line), nothing while the rack is off, and the hand-over that gives
// the row's rounds and brings the weapon taken before back.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/level_props/WeaponRack.h"

namespace qwv2 {
SubsystemTables level_props_pieces_registrations();
}  // namespace qwv2

namespace weapon_rack_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kRackSubsystems[] = {&qwv2::level_props_pieces_registrations};
constexpr double kX = 200;
constexpr double kY = 150;

class WeaponRack : public SceneRoom {
protected:
    WeaponRack() : SceneRoom(kRackSubsystems) {}
    static void Take(gml::GMLInstance* rack)
    {
        Fire(rack, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight);
    }
    static void Unlock(std::initializer_list<double> flags)
    {
        uint32_t n = 0;
        for (double flag : flags)
            gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::trooper_weapons), n++), flag);
    }
};

TEST_F(WeaponRack, ThePlayerSelectsTheNearestRowInsideTheStrictBounds)
{
    using qwv2::level_objects::weapon_rack_row;
    struct Case {
        double px, py;
        int row;
    } cases[] = {
        {kX + 10, kY - 34 + 8, 1},                // 8 px below the first line: the lower row
        {kX + 10, kY - 34 + 7, 0}, {kX, kY, -1},  // exactly at the rack's x
        {kX + 10, kY - 34, -1},                   // exactly 34 px above
        {kX + 10, kY + 34, -1},                   // exactly 34 px below
        {kX + 40, kY, -1},                        // exactly 40 px right
        {kX + 10, kY + 33, 4},                    // below the last line: row 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        EXPECT_EQ(weapon_rack_row(kX, kY, c.px, c.py), c.row);
    }
}

TEST_F(WeaponRack, ATakeHandsTheRowsRoundsOverAndBringsTheLastWeaponBack)
{
    Unlock({1, 1, 0, 0, 0});
    gml::GMLInstance* rack = Put(ObjectId::objWeaponRack, kX, kY);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX + 10, kY - 34, 12);
    UpdateStep();
    Take(rack);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 12) << "the rack is off";

    SetVar(rack, VariableId::state, 1);
    MoveTo(player, kX + 10, kY - 33);
    UpdateStep();
    Take(rack);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 1101);
    EXPECT_EQ(Var(player, VariableId::ammo), 20);
    MoveTo(player, kX + 10, kY - 18);
    UpdateStep();
    Take(rack);
    EXPECT_EQ(Var(player, VariableId::ammo), 6);
    EXPECT_EQ(Get(GlobalSlot::reserve_ammo), 10);
    EXPECT_EQ(gml::value_number(gml::value_element(gml::script::slot(rack, VariableId::taken), 0)), 0);
    EXPECT_EQ(gml::value_number(gml::value_element(gml::script::slot(rack, VariableId::taken), 1)), 1);
    Take(rack);
    EXPECT_EQ(Get(GlobalSlot::reserve_ammo), 10) << "the row just taken cannot be taken again";

    // Row 2 is locked by default: nothing.
    SetVar(player, VariableId::ammo, 0);
    MoveTo(player, kX + 10, kY - 2);
    UpdateStep();
    Take(rack);
    EXPECT_EQ(Var(player, VariableId::ammo), 0);
}

}  // namespace weapon_rack_test
