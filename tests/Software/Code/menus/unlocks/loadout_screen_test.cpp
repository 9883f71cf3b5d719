// The loadout screen: D and A skip locked loadouts (loadout 0 always
// available), a click counts only once the countdown is over and the eighth
// bar is full, and the restored screen applies the saved loadout and goes.
// (The HUD's overlay that fills the bars, with the click's outfit and the
// screen's close frame by frame under it, is played with the whole game's
// tests.)
#include "tests/support/worlds/ChoiceScreenWorld.h"
#include "Software/Code/menus/unlocks/LoadoutScreen.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace loadout_screen_test {

using namespace choicescreentest;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kLoadoutHomes[] = {&qwv2::unlocks_registrations};

class LoadoutScreen : public ChoiceScreenWorld {
protected:
    LoadoutScreen() : ChoiceScreenWorld(kLoadoutHomes) {}
    gml::GMLInstance* Open()
    {
        character_ = Create(ObjectId::objLoadoutCharacter, 200, 150);
        script::set(character_, VariableId::control_enabled, 1);
        return Create(ObjectId::objLoadoutScreen, 0, 0);
    }
    gml::GMLInstance* character_ = nullptr;
};

TEST_F(LoadoutScreen, DAndASkipLockedLoadouts)
{
    const MoveCase cases[] = {
        {"only 0: D", {}, 0, true, 0},           {"only 0: A", {}, 0, false, 0},
        {"all: D from 2", {1, 2}, 2, true, 0},   {"all: A from 0", {1, 2}, 0, false, 2},
        {"2 locked: D from 1", {1}, 1, true, 0}, {"2 locked: A from 0", {1}, 0, false, 1},
    };
    ExpectMoves(GlobalSlot::viper_unlocks, 3, cases,
                [this] {
                    gml::GMLInstance* screen = Open();
                    EXPECT_EQ(Of(character_, VariableId::control_enabled), 0) << "held while the choice is open";
                    return screen;
                },
                {ObjectId::objLoadoutScreen, ObjectId::objLoadoutCharacter});
}

// The overlay fills the bars; the screen's own rule is what a click needs.
TEST_F(LoadoutScreen, TheClickCountsOnlyOnceTheCountdownIsOverAndTheEighthBarIsFull)
{
    struct Case {
        const char* name;
        double wait, eighthBar;
        bool counts;
    };
    const Case cases[] = {
        {"both", 0, 1, true},
        {"a step of countdown left", 1, 1, false},
        {"the eighth bar short of full", 0, 0.99, false},
    };
    Unlock(GlobalSlot::viper_unlocks, {1, 2}, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* screen = Open();
        KeyD(screen);
        script::set(screen, VariableId::wait_steps, c.wait);
        gml::value_set_real(gml::value_element(script::slot(screen, VariableId::bar_progress), 7), c.eighthBar);
        Confirm(screen);
        EXPECT_EQ(Of(screen, VariableId::trigger_mode), c.counts ? 0 : 1);
        EXPECT_EQ(Get(GlobalSlot::loadout_choice), c.counts ? 1 : 0);
        EXPECT_EQ(Of(character_, script::Builtin::sprite_index) == ToIndex(SpriteId::sprite_1525), c.counts)
            << "the confirmation";
        DestroyAll(ObjectId::objLoadoutScreen);
        DestroyAll(ObjectId::objLoadoutCharacter);
    }
}

TEST_F(LoadoutScreen, TheRestoredScreenAppliesTheSavedLoadoutAndGoes)
{
    gml::GMLInstance* screen = Open();
    Steps(3);
    ASSERT_TRUE(tempsave_exists());
    EXPECT_EQ(Of(screen, VariableId::checkpoint_pending), 0);
    WritePlayerFile(2);
    ASSERT_NO_FATAL_FAILURE(Restart());
    Steps(1);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Live(ObjectId::objLoadoutScreen));
    character_ = script::first_instance(ObjectId::objLoadoutCharacter);
    ASSERT_NE(character_, nullptr);
    EXPECT_EQ(Of(character_, script::Builtin::sprite_index), ToIndex(SpriteId::sprite_3869));
    EXPECT_EQ(Of(character_, VariableId::control_enabled), 1);
    EXPECT_EQ(Get(GlobalSlot::loadout_choice), 2);
}

}  // namespace loadout_screen_test
