// The loadout screen: D and A skip locked loadouts (loadout 0 always
// available), the click counts only after the cooldown and once the eighth
// bar is full, saves the choice and plays the confirmation before the
// outfit; a repeated click while the bars are full repeats it; the restored
// screen applies the saved loadout and goes; a missing character changes
// nothing.
#include "tests/support/worlds/ChoiceOverlayWorld.h"
#include "Software/Code/menus/unlocks/LoadoutScreen.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace loadout_screen_test {

using namespace choicescreentest;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kLoadoutHomes[] = {&qwv2::unlocks_registrations};

class LoadoutScreen : public ChoiceOverlayWorld {
protected:
    LoadoutScreen() : ChoiceOverlayWorld(kLoadoutHomes) {}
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

TEST_F(LoadoutScreen, TheClickCountsOnceTheEighthBarIsFullAndTheOutfitFollowsTheConfirmation)
{
    Unlock(GlobalSlot::viper_unlocks, {1, 2}, 3);
    gml::GMLInstance* screen = Open();
    KeyD(screen);
    Frames(54);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 1) << "the eighth bar is not full before the 55th frame";
    Frames(1);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 0);
    EXPECT_EQ(PlayerFile(), 1);
    EXPECT_EQ(Get(GlobalSlot::loadout_choice), 1);
    EXPECT_EQ(Of(character_, script::Builtin::sprite_index), ToIndex(SpriteId::sprite_1525)) << "the confirmation";
    KeyD(screen);
    EXPECT_EQ(Of(screen, VariableId::talk_index), 1) << "keys after the click change nothing";
    Frames(12);
    EXPECT_EQ(Of(character_, script::Builtin::sprite_index), ToIndex(SpriteId::sprite_3856));
    EXPECT_EQ(Of(character_, VariableId::ammo), 20);
    EXPECT_EQ(Of(character_, VariableId::control_enabled), 1);
    Frames(13);
    EXPECT_FALSE(Live(ObjectId::objLoadoutScreen)) << "25 frames after the click";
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

TEST_F(LoadoutScreen, WithoutACharacterTheClickStillSavesAndTheScreenCloses)
{
    gml::GMLInstance* screen = Create(ObjectId::objLoadoutScreen, 0, 0);
    Frames(55);
    Confirm(screen);
    EXPECT_EQ(PlayerFile(), 0);
    Frames(30);
    EXPECT_FALSE(Live(ObjectId::objLoadoutScreen));
}

}  // namespace loadout_screen_test
