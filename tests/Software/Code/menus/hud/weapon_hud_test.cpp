// The weapon HUD frame by frame in a plain level room: the ammunition
// panel's text and its slide, the objectives of the rooms that have their
// own, the shown score counting up, the combo's window counting down and a
// combo of one hit or none ending without a pop-up, the frames the HUD
// stands still, and the two-weapon form's second counter. (A combo that
// ends with its pop-up, which counts itself in, is played with the
// pop-up's events in the whole game's combo_end_test.cpp.)
#include "tests/support/worlds/HudWorld.h"

namespace weapon_hud_test {

using namespace hudtest;

// A sprite of object 185's 15-round pistol, and one of no weapon.
constexpr double kPistol = 314;
constexpr double kBareHands = 1;

class WeaponHud : public HudWorld {
protected:
    double Panel(VariableId panel) { return Get(panel); }
    // Null when no pop-up exists, which is what the tests here expect.
    static gml::GMLInstance* Popup() { return gml::script::first_instance(ObjectId::objComboScorePopup); }
};

TEST_F(WeaponHud, AmmunitionPanelTextAndSlide)
{
    struct Case {
        const char* name;
        double sprite, ammo, stage;
        const char* text;
        double panelAfter20;  // -160 out, 0 in
    };
    // The objective replaces the text whether or not a firearm is held, and also brings the panel
    // in for bare hands. An empty firearm keeps the panel in, so a count of 0 is not treated as
    // having no firearm.
    const Case cases[] = {
        {"one digit gets a leading zero", kPistol, 7, 0, "07", 0},
        {"two digits", kPistol, 12, 0, "12", 0},
        {"an empty firearm", kPistol, 0, 0, "Empty", 0},
        {"no firearm", kBareHands, 5, 0, "No Gun", -160},
        {"the objective instead of no firearm", kBareHands, 5, 1, "Go To Car", 0},
        {"the objective instead of a count", kPistol, 7, 1, "Go To Car", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is shared by all cases, so the panel is put back outside before each one;
        // otherwise a case would start from where the last had slid it.
        Set(VariableId::ammo_panel_x, -160);
        Set(GlobalSlot::level_exit_open, c.stage);
        PlacePlayer(ObjectId::objPlayerRoller, c.sprite, c.ammo);
        Hud();
        EXPECT_EQ(Shown(), c.text);
        // Ten frames with the one above, at 8 pixels each: -160 + 80 = -80. Ten more reach 0.
        Frames(9);
        EXPECT_EQ(Panel(VariableId::ammo_panel_x), c.panelAfter20 == 0 ? -80 : -160);
        Frames(10);
        EXPECT_EQ(Panel(VariableId::ammo_panel_x), c.panelAfter20);
        // A frame past the end of the slide checks that the panel stops at its limit instead of
        // moving on by another 8.
        Hud();
        EXPECT_EQ(Panel(VariableId::ammo_panel_x), c.panelAfter20);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(WeaponHud, RoomsWithTheirOwnObjectives)
{
    struct Case {
        const char* name;
        int32_t room;
        ObjectId extra;  // objGameController: nothing more
        double hint;
        const char* text;
    };
    // The expected text 07 is the plain ammunition count and means that no room objective applies.
    // In room 75 an enemy, a hostile group or a body is each enough to hold back GET HER.
    const Case cases[] = {
        {"room 75 cleared", 75, ObjectId::objGameController, 0, "GET HER"},
        {"room 320 cleared with the keys", 320, ObjectId::objKeysPickup, 0, "GET KEYS"},
        {"room 75 with an enemy left", 75, ObjectId::objEnemyParent, 0, "07"},
        {"room 75 with a hostile group", 75, ObjectId::objHostileParent, 0, "07"},
        {"room 75 with a body", 75, ObjectId::objDeadBody, 0, "07"},
        {"room 294 with the clothes", 294, ObjectId::objCharacterPickup, 0, "GET CHANGED"},
        {"room 369 without them", 369, ObjectId::objGameController, 0, "07"},
        {"room 90 with the hint", 90, ObjectId::objGameController, 1, "GET HER"},
        {"room 90 without it", 90, ObjectId::objGameController, 0, "07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        Set(GlobalSlot::exit_objective_enabled, c.hint);
        // An armed player with 7 rounds, so that the count would show if the objective did not
        // take its place.
        PlacePlayer(ObjectId::objPlayerRoller, kPistol, 7);
        gml::GMLInstance* extra = c.extra == ObjectId::objGameController ? nullptr : Create(c.extra);
        Hud();
        EXPECT_EQ(Shown(), c.text);
        if (extra != nullptr) DestroyAll(c.extra);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(WeaponHud, ShownScoreCountsUpAndTheScorePanelSlidesIn)
{
    struct Case {
        double shown, score;
        int frames;
        double after;
    };
    // The shown score climbs by 100 a frame and stops at the real one: 200 toward 250 lands on
    // 250, not 300. It does not count down, so 900 stays when the score is 500.
    const Case cases[] = {
        {0, 1000, 9, 900}, {0, 1000, 10, 1000}, {200, 250, 1, 250}, {900, 500, 3, 900}, {0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " toward " << c.score << " in " << c.frames);
        Set(GlobalSlot::score_shown, c.shown);
        Set(GlobalSlot::score, c.score);
        Frames(c.frames);
        EXPECT_EQ(Get(GlobalSlot::score_shown), c.after);
    }
    // The frames run above have already moved the panel, so it is put back outside. Nineteen steps
    // of 8 leave 160 - 152 = 8, and two more frames stop at 0 rather than -8.
    Set(VariableId::score_panel_x, 160);
    Frames(19);
    EXPECT_EQ(Panel(VariableId::score_panel_x), 8);
    Frames(2);
    EXPECT_EQ(Panel(VariableId::score_panel_x), 0);
    EXPECT_EQ(Get(VariableId::i), 6);
    // The wave grows by 4 a frame over the whole test: the cases run 9 + 10 + 1 + 3 + 1 = 24
    // frames and the slide 21, together 45. A change to any frame count above must be carried over
    // here.
    EXPECT_EQ(Get(VariableId::wave), 4 * 45);
}

TEST_F(WeaponHud, AComboOfOneHitOrNoneEndsWithoutAPopUp)
{
    for (double combo : {0.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "a combo of " << combo);
        PlacePlayer(ObjectId::objPlayerRoller, kPistol, 7, 300, 200);
        // Set to a value that can be recognised afterwards: the end of such a short combo must
        // leave these points as they are.
        Set(GlobalSlot::score_combo, 100);
        Set(GlobalSlot::combo, combo);
        Set(GlobalSlot::combo_timer, 2);
        // The timer goes from 2 to 0 and the combo still stands. Reaching 0 does not end it; the
        // next frame, which starts at 0, does.
        Frames(2);
        EXPECT_EQ(Get(GlobalSlot::combo_timer), 0) << "one count a frame";
        EXPECT_EQ(Get(GlobalSlot::combo), combo);
        // The window runs out on the next frame.
        Hud();
        EXPECT_EQ(Get(GlobalSlot::combo), 0);
        // -100 marks a window that is not running, as distinct from 0, which still has to be
        // closed.
        EXPECT_EQ(Get(GlobalSlot::combo_timer), -100);
        EXPECT_EQ(Get(GlobalSlot::score_combo), 100);
        EXPECT_EQ(Popup(), nullptr);
        for (int n = 25; n <= 28; ++n) EXPECT_FALSE(Achieved(n)) << "achievement " << n;
        // Resting at -100, the window does nothing more.
        Hud();
        EXPECT_EQ(Get(GlobalSlot::combo_timer), -100);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(WeaponHud, ComboPanelFollowsTheCombo)
{
    Set(GlobalSlot::combo, 2);
    // Long enough to outlast the 30 frames of this test, so the panel reacts to the combo's number
    // and not to the window running out.
    Set(GlobalSlot::combo_timer, 100);
    Frames(20);
    EXPECT_EQ(Panel(VariableId::combo_panel_x), 0);
    Set(GlobalSlot::combo, 1);
    // One hit is too few to keep the panel in, so it goes back by 8 a frame: ten frames take it
    // from 0 to -80.
    Frames(10);
    EXPECT_EQ(Panel(VariableId::combo_panel_x), -80);
}

TEST_F(WeaponHud, FramesTheHudStandsStill)
{
    struct Case {
        const char* name;
        int32_t room;
        ObjectId present;  // objGameController: nothing more
        double levelClear;
    };
    const Case cases[] = {
        {"room 9", 9, ObjectId::objGameController, 1},
        {"room 15", 15, ObjectId::objGameController, 1},
        {"room 20", 20, ObjectId::objGameController, 1},
        {"a dialogue", kPlainRoom, ObjectId::objDialogueController, 1},
        {"the character choice", kPlainRoom, ObjectId::objCharacterSelect, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        if (c.present != ObjectId::objGameController) Create(c.present);
        Set(VariableId::level_clear, 0);
        Set(GlobalSlot::score, 500);
        Set(GlobalSlot::combo_timer, 5);
        // A running HUD would change all the values below in one frame: the shown score to 100,
        // the timer to 4, the wave to 4 and the score panel to 152. Setting level_clear is the one
        // thing checked here that still happens.
        Hud();
        EXPECT_EQ(Get(VariableId::level_clear), c.levelClear);
        EXPECT_EQ(Get(GlobalSlot::score_shown), 0);
        EXPECT_EQ(Get(GlobalSlot::combo_timer), 5);
        EXPECT_EQ(Get(VariableId::wave), 0);
        EXPECT_EQ(Panel(VariableId::score_panel_x), 160);
        if (c.present != ObjectId::objGameController) DestroyAll(c.present);
    }
}

TEST_F(WeaponHud, TwoWeaponForm)
{
    struct Case {
        const char* name;
        ObjectId character;
        double sprite, ammo, second;
        const char* text;
        const char* secondText;
        double secondIcon;
        double panelAfter20;
    };
    // Get Ammo needs objPlayerGunner with both counters at 0. A second count of 3 brings back 00,
    // and the other character shows 00 even with nothing left. Without a firearm the panel stays
    // out, whatever the second counter holds.
    const Case cases[] = {
        {"no ammunition left at all", ObjectId::objPlayerGunner, 1101, 0, 0, "Get Ammo", "00", 4, 0},
        {"the second counter left", ObjectId::objPlayerGunner, 1101, 0, 3, "00", "03", 4, 0},
        {"a shotgun's second icon", ObjectId::objPlayerGunner, 535, 4, 0, "04", "00", 5, 0},
        {"the other character shows the count", ObjectId::objAkimboPlayer, 1810, 0, 0, "00", "00", 4, 0},
        {"no firearm", ObjectId::objAkimboPlayer, kBareHands, 0, 0, "No Gun", "00", 4, -160},
        {"no firearm with a second count", ObjectId::objAkimboPlayer, kBareHands, 0, 9, "No Gun", "09", 4, -160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(VariableId::ammo_panel_x, -160);
        // Set for each case, because the counter is global and the 3 or the 9 of one case would
        // otherwise reach the next.
        Set(GlobalSlot::second_ammo, c.second);
        PlacePlayer(c.character, c.sprite, c.ammo);
        HudAlt();
        EXPECT_EQ(Shown(), c.text);
        EXPECT_EQ(Shown(VariableId::second_ammo_text), c.secondText);
        EXPECT_EQ(Get(GlobalSlot::second_weapon_icon), c.secondIcon);
        // Twenty frames with the one above, and 20 x 8 = 160 is the whole slide.
        Frames(19, true);
        EXPECT_EQ(Panel(VariableId::ammo_panel_x), c.panelAfter20);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

}  // namespace weapon_hud_test
