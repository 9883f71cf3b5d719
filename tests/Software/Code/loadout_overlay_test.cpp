// The loadout screen under the HUD's overlay, frame by frame as the level
// controller draws it: the overlay fills the screen's bars, and the click
// counts only once the eighth is full; the outfit follows the confirmation
// and the screen goes 25 frames after the click; a missing character still
// saves and the screen closes. (The loadout screen's own rules sit with the
// unlocks' tests.)
#include "tests/support/worlds/ChoiceOverlayWorld.h"
#include "Software/Code/menus/unlocks/LoadoutScreen.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace loadout_overlay_test {

using namespace choicescreentest;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kLoadoutOverlayHomes[] = {&qwv2::unlocks_registrations};

class LoadoutScreenOverlay : public ChoiceOverlayWorld {
protected:
    LoadoutScreenOverlay() : ChoiceOverlayWorld(kLoadoutOverlayHomes) {}
    gml::GMLInstance* Open()
    {
        character_ = Create(ObjectId::objLoadoutCharacter, 200, 150);
        script::set(character_, VariableId::control_enabled, 1);
        return Create(ObjectId::objLoadoutScreen, 0, 0);
    }
    gml::GMLInstance* character_ = nullptr;
};

TEST_F(LoadoutScreenOverlay, TheClickCountsOnceTheEighthBarIsFullAndTheOutfitFollowsTheConfirmation)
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

TEST_F(LoadoutScreenOverlay, WithoutACharacterTheClickStillSavesAndTheScreenCloses)
{
    gml::GMLInstance* screen = Create(ObjectId::objLoadoutScreen, 0, 0);
    Frames(55);
    Confirm(screen);
    EXPECT_EQ(PlayerFile(), 0);
    Frames(30);
    EXPECT_FALSE(Live(ObjectId::objLoadoutScreen));
}

}  // namespace loadout_overlay_test
