// The choice overlays: the disc's fade and the eight bars while a choice is
// open (each bar starts once the one above has passed a quarter) and after
// it (each retreats once the one above is below three quarters), the
// instance removed in the frame the last bar empties, the option row eased
// toward the selection and then away, the selected option's scale, locked
// options black, and the members' own counts, spacings and tilts.
#include <array>

#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace choice_overlays_test {

using namespace hudtest;
namespace script = gml::script;

// Fixture that builds a choice instance by hand, runs a member's draw once per simulated frame and
// reads the result back from the instance's own variables. The draw advances the animation itself,
// so the number of Frame calls is the clock of these tests.
class ChoiceOverlays : public HudWorld {
protected:
    void SetUp() override
    {
        HudWorld::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for before the room arrays are touched.
        if (HasFatalFailure()) return;
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
    }

    // A choice instance as its create leaves it: open, its bars empty, the
    // row at -700, entries 0 and 2 available.
    static gml::GMLInstance* Choice(ObjectId object, double fade = 0)
    {
        gml::GMLInstance* choice = Create(object, 0, 0);
        script::set(choice, VariableId::trigger_mode, 1);
        script::set(choice, VariableId::fade_level, fade);
        script::set(choice, VariableId::talk_index, 0);
        script::set(choice, VariableId::aim_direction, 0);
        script::set(choice, VariableId::move_dx, -700);
        script::set(choice, VariableId::screen_surface, -1);
        for (uint32_t k = 0; k < 8; ++k) Put(choice, VariableId::bar_progress, k, 0);
        for (uint32_t k = 0; k < 5; ++k) Put(choice, VariableId::available, k, k == 0 || k == 2 ? 1 : 0);
        return choice;
    }
    static void Put(gml::GMLInstance* self, VariableId array, uint32_t k, double value)
    {
        gml::value_set_real(gml::value_element(script::slot(self, array), k), value);
    }
    static double Bar(gml::GMLInstance* self, uint32_t k)
    {
        return gml::value_number(gml::value_element_get(script::slot(self, VariableId::bar_progress), k));
    }
    // The draw gets the HUD controller as self and other, not the choice, so it has to find the
    // choice instances by their object. An object outside the three named cases runs the weapon
    // draw.
    void Frame(ObjectId member)
    {
        Value ignored;
        switch (member) {
        case ObjectId::objCharacterSelect:
            draw_character_choice(ignored.out(), controller_, controller_);
            break;
        case ObjectId::objLoadoutScreen:
            draw_loadout_choice(ignored.out(), controller_, controller_);
            break;
        case ObjectId::objStyleSelect:
            draw_style_choice(ignored.out(), controller_, controller_);
            break;
        default:
            draw_weapon_choice(ignored.out(), controller_, controller_);
            break;
        }
        // A removal asked for during the draw is carried out here, so Live answers for the frame
        // just drawn. A pointer to a removed choice must not be read after this.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static bool Live(ObjectId object) { return !Instances(object).empty(); }
};

constexpr std::array<ObjectId, 4> kMembers = {ObjectId::objCharacterSelect, ObjectId::objLoadoutScreen,
                                              ObjectId::objStyleSelect, ObjectId::objWeaponChoiceScreen};

// Bars gain 0.05 a frame. Bar 0 stands at 0.25 after frame 5 and at 0.30 after frame 6, the frame
// in which bar 1 takes its first step. Seven such delays of five frames put the start of bar 7 in
// frame 36, and its twenty steps end in frame 55.
TEST_F(ChoiceOverlays, TheBarsSweepInOneAfterAnotherAndTheEighthIsFullInTheFiftyFifthFrame)
{
    for (ObjectId member : kMembers) {
        SCOPED_TRACE(ToIndex(member));
        gml::GMLInstance* choice = Choice(member);
        Frame(member);
        EXPECT_NEAR(Bar(choice, 0), 0.05, 1e-9);
        EXPECT_EQ(Bar(choice, 1), 0) << "a bar waits for the one above to pass a quarter";
        EXPECT_NEAR(script::get(choice, VariableId::fade_level), 0.1, 1e-9);
        int frames = 1;
        // Repeated additions of 0.05 need not land exactly on 1, hence the tolerance. The limit of
        // 200 turns a bar that never fills into a failed count instead of an endless loop.
        while (Bar(choice, 7) < 1 - 1e-9 && frames < 200) {
            Frame(member);
            ++frames;
        }
        EXPECT_EQ(frames, 55);
        // At 0.1 a frame the fade is full after ten frames, and the exact comparison shows that
        // the 45 frames after that do not lift it past 1.
        EXPECT_EQ(script::get(choice, VariableId::fade_level), 1) << "the disc is at full strength";
        EXPECT_EQ(script::get(choice, VariableId::aim_direction), 110) << "+2 per frame";
        EXPECT_EQ(script::get(choice, VariableId::i), ToIndex(member) == ToIndex(ObjectId::objWeaponChoiceScreen) ? 5
                                                      : ToIndex(member) == ToIndex(ObjectId::objCharacterSelect)  ? 4
                                                                                                                  : 3)
            << "i holds N after the option loop";
        gml::instance_destroy(choice);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ChoiceOverlays, AfterTheChoiceTheBarsRetreatAndTheLastEmptyBarRemovesTheScreen)
{
    for (ObjectId member : kMembers) {
        SCOPED_TRACE(ToIndex(member));
        gml::GMLInstance* choice = Choice(member, 1);
        for (uint32_t k = 0; k < 8; ++k) Put(choice, VariableId::bar_progress, k, 1);
        script::set(choice, VariableId::trigger_mode, 0);
        int frames = 0;
        // The loop asks the object's instance list, not the choice pointer, because the last pass
        // removes the instance the pointer refers to.
        while (Live(member) && frames < 100) {
            // Fourteen frames have been drawn at this point, so the eighth bar begins to drop in
            // frame 15 at the earliest and has at most eleven frames to empty by frame 25.
            if (frames == 14) {
                EXPECT_GE(Bar(choice, 7), 1 - 1e-9) << "the eighth bar is full until frame 15";
            }
            Frame(member);
            ++frames;
        }
        EXPECT_EQ(frames, 25) << "the screen goes in the frame the eighth bar is no longer above 0";
    }
}

TEST_F(ChoiceOverlays, TheRowEasesToTheSelectionWhileOpenAndAwayAfter)
{
    struct Case {
        ObjectId member;
        double spacing;
    };
    const Case cases[] = {{ObjectId::objCharacterSelect, 80},
                          {ObjectId::objLoadoutScreen, 80},
                          {ObjectId::objStyleSelect, 80},
                          {ObjectId::objWeaponChoiceScreen, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.member));
        gml::GMLInstance* choice = Choice(c.member);
        script::set(choice, VariableId::talk_index, 2);
        Frame(c.member);
        EXPECT_EQ(script::get(choice, VariableId::row_target), -2 * c.spacing);
        // One frame covers a tenth of the way to the target: with a spacing of 80 the target is
        // -160 and the row moves from -700 to -646, with 100 it is -200 and the row reaches -650.
        EXPECT_NEAR(script::get(choice, VariableId::move_dx), -700 + (-2 * c.spacing + 700) * 0.1, 1e-9);
        // After the single open frame the eighth bar is still at 0. Closing in that state would
        // remove the choice inside the next Frame, before row_target can be read, so the bars are
        // filled first.
        for (uint32_t k = 0; k < 8; ++k) Put(choice, VariableId::bar_progress, k, 1);
        script::set(choice, VariableId::trigger_mode, 0);
        Frame(c.member);
        EXPECT_EQ(script::get(choice, VariableId::row_target), 480);
        gml::instance_destroy(choice);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ChoiceOverlays, TheSelectedOptionIsEnlargedAndLockedOptionsAreBlack)
{
    struct Case {
        ObjectId member;
        double selection;
        double zoom;
    };
    // The selection is the last option, so the working values after the
    // loop are that option's.
    const Case cases[] = {{ObjectId::objCharacterSelect, 3, 1.4},
                          {ObjectId::objLoadoutScreen, 2, 1.4},
                          {ObjectId::objStyleSelect, 2, 1.6},
                          {ObjectId::objWeaponChoiceScreen, 4, 1.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.member));
        gml::GMLInstance* choice = Choice(c.member);
        script::set(choice, VariableId::talk_index, c.selection);
        Frame(c.member);
        EXPECT_EQ(script::get(choice, VariableId::portrait_scale), c.zoom);
        // Choice unlocks entries 0 and 2, so the loadout and style cases end on an available
        // option, while the character case (3) and the weapon case (4) end on a locked one.
        EXPECT_EQ(script::get(choice, VariableId::base_blend), c.selection == 2 ? 0xFFFFFF : 0)
            << "available options are white, locked ones black";
        gml::instance_destroy(choice);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ChoiceOverlays, OnlyTheStyleChoiceFlashesItsSelectedOption)
{
    gml::GMLInstance* style = Choice(ObjectId::objStyleSelect);
    gml::GMLInstance* character = Choice(ObjectId::objCharacterSelect);
    // Both start from -1, a value the style's first frame cannot leave behind, since it writes
    // 0.25. An untouched variable is thereby told apart from a written one.
    script::set(style, VariableId::screen_flash, -1);
    script::set(character, VariableId::screen_flash, -1);
    Frame(ObjectId::objStyleSelect);
    Frame(ObjectId::objCharacterSelect);
    EXPECT_NEAR(script::get(style, VariableId::screen_flash), 0.25, 1e-9) << "1.25 cos 0 - 1";
    EXPECT_EQ(script::get(character, VariableId::screen_flash), -1);
}

TEST_F(ChoiceOverlays, AMemberDrawsOnlyItsOwnObjectsInstances)
{
    gml::GMLInstance* weapon = Choice(ObjectId::objWeaponChoiceScreen);
    Frame(ObjectId::objCharacterSelect);
    Frame(ObjectId::objLoadoutScreen);
    Frame(ObjectId::objStyleSelect);
    // One frame of the weapon draw would have left 0.05 and 2 here, so the two zeros show that
    // none of the three other draws advanced this instance.
    EXPECT_EQ(Bar(weapon, 0), 0);
    EXPECT_EQ(script::get(weapon, VariableId::aim_direction), 0);
}

}  // namespace choice_overlays_test
