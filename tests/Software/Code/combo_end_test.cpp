// The end of a combo as the HUD and the score pop-ups play it together:
// the HUD counts the combo's window down and, when it runs out after two
// pop-ups or more, makes the combo's own pop-up, which counts itself into
// the combo as it is made, before the HUD works out the points; with and
// without a player, in the two-weapon form without achievements; and two
// hits 180 HUD frames apart make a combo of two, 181 apart two combos of
// one. The HUD's code and the pop-up's lie in two folders, so the cases
// stand with the tests of the whole game, whose program links every game
// library anyway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/worlds/HudWorld.h"

namespace qwv2 {
SubsystemTables results_registrations();
}  // namespace qwv2

namespace {

using namespace hudtest;

// A sprite of object 185's 15-round pistol.
constexpr double kPistol = 314;

// The HUD's world with the results subsystem's events, the pop-up's.
class ComboEndWorld : public HudWorld {
protected:
    ComboEndWorld() : HudWorld(kComboSubsystems) {}

    static gml::GMLInstance* Popup() { return gml::script::first_instance(ObjectId::objComboScorePopup); }
    static gml::GMLInstance* Make(double x = 120, double y = 80) { return Create(ObjectId::objComboScorePopup, x, y); }

    static constexpr qwv2::SubsystemTablesFunction kComboSubsystems[] = {
        &qwv2::base_registrations, &qwv2::results_registrations, &qwv2::hud_registrations};
};

class WeaponHud : public ComboEndWorld {};
class ComboScorePopup : public ComboEndWorld {};

TEST_F(WeaponHud, ComboEnds)
{
    // The combo counts the pop-ups of its hits; the HUD's own pop-up counts
    // itself in as it is made, before the points are worked out.
    struct Case {
        double combo;
        const char* text;  // nullptr: no pop-up
        double points;
        int achievements;  // 25 up to 25 + n - 1
    };
    const Case cases[] = {
        {0, nullptr, 0, 0},      {1, nullptr, 0, 0},         {2, "2xCOMBO", 1500, 0},    {4, "4xCOMBO", 5000, 0},
        {5, "5xCOMBO", 7500, 1}, {10, "10xCOMBO", 27500, 2}, {15, "15xCOMBO", 60000, 3}, {20, "20xCOMBO", 105000, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a combo of " << c.combo);
        PlacePlayer(ObjectId::objPlayerRoller, kPistol, 7, 300, 200);
        Set(GlobalSlot::score_combo, 100);
        for (int n = 0; n < 29; ++n)
            gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::achievements, n), 0);
        Set(GlobalSlot::combo, c.combo);
        Set(GlobalSlot::combo_timer, 1);
        Hud();
        EXPECT_EQ(Get(GlobalSlot::combo_timer), 0);
        EXPECT_EQ(Get(GlobalSlot::combo), c.combo);
        EXPECT_EQ(Popup(), nullptr);
        // The window runs out on the next frame.
        Hud();
        EXPECT_EQ(Get(GlobalSlot::combo), 0);
        EXPECT_EQ(Get(GlobalSlot::combo_timer), -100);
        EXPECT_EQ(Get(GlobalSlot::score_combo), 100 + c.points);
        gml::GMLInstance* popup = Popup();
        ASSERT_EQ(popup != nullptr, c.text != nullptr);
        if (popup != nullptr) {
            EXPECT_EQ(Text(gml::script::slot(popup, VariableId::popup_text)), c.text);
            EXPECT_EQ(gml::script::get(popup, gml::script::Builtin::x), 300);
            EXPECT_EQ(gml::script::get(popup, gml::script::Builtin::y), 176);
            EXPECT_EQ(Get(VariableId::last_created), gml::script::get(popup, gml::script::Builtin::id));
        }
        for (int n = 25; n <= 28; ++n) EXPECT_EQ(Achieved(n), n < 25 + c.achievements) << "achievement " << n;
        // Resting at -100, the window does nothing more.
        Hud();
        EXPECT_EQ(Get(GlobalSlot::combo_timer), -100);
        DestroyAll(ObjectId::objComboScorePopup);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(WeaponHud, ComboWithoutAPlayerEndsAtTheController)
{
    Set(GlobalSlot::combo, 3);
    Set(GlobalSlot::combo_timer, 0);
    Hud();
    gml::GMLInstance* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(gml::script::get(popup, gml::script::Builtin::x), kControllerX);
    EXPECT_EQ(gml::script::get(popup, gml::script::Builtin::y), kControllerY - 24);
    EXPECT_EQ(Text(gml::script::slot(popup, VariableId::popup_text)), "3xCOMBO");
    EXPECT_EQ(Get(GlobalSlot::score_combo), 3000);
    EXPECT_EQ(Get(GlobalSlot::hud_ammo), -1);
    EXPECT_EQ(Shown(), "No Gun");
}

TEST_F(WeaponHud, TwoWeaponFormEndsAComboWithoutAchievements)
{
    PlacePlayer(ObjectId::objPlayerGunner, 1101, 5, 300, 200);
    Set(GlobalSlot::combo, 20);
    Set(GlobalSlot::combo_timer, 0);
    HudAlt();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Text(gml::script::slot(Popup(), VariableId::popup_text)), "20xCOMBO");
    EXPECT_EQ(Get(GlobalSlot::score_combo), 105000);
    for (int n = 25; n <= 28; ++n) EXPECT_FALSE(Achieved(n)) << "achievement " << n;
}

TEST_F(ComboScorePopup, TwoHitsWithinTheWindowMakeACombo)
{
    struct Case {
        int apart;         // HUD frames between the two hits
        const char* last;  // the text of the last pop-up, the combo's own or the second hit's
        double points;
    };
    const Case cases[] = {{180, "2xCOMBO", 1500}, {181, "400pts", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.apart << " frames apart");
        Set(GlobalSlot::score_combo, 0);
        Set(GlobalSlot::combo, 0);
        Set(GlobalSlot::combo_timer, -100);
        Make();
        Frames(c.apart);
        gml::GMLInstance* second = Make();
        gml::value_set_string(gml::script::slot(second, VariableId::popup_text), TxString("400pts"));
        EXPECT_EQ(Get(GlobalSlot::combo), 1 + (c.apart <= 180 ? 1 : 0));
        Frames(181);
        std::vector<gml::GMLInstance*> popups = Instances(ObjectId::objComboScorePopup);
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(Text(gml::script::slot(popups.back(), VariableId::popup_text)), c.last);
        EXPECT_EQ(Get(GlobalSlot::score_combo), c.points);
        EXPECT_EQ(Get(GlobalSlot::combo), 0);
        DestroyAll(ObjectId::objComboScorePopup);
    }
}

}  // namespace
