// The character select on its own in its choice room: A and D skip locked
// characters (entry 0 always available), a confirm without an actor still
// saves and closes, the painted lines' depth and the surface freed when the
// screen goes. (The arrival that brings the screen, the actor that brings the
// chosen character in, the checkpoint and the restarts span the scene
// effects', the cars', the actors', the characters' and the controller's
// homes, and are played with the whole game's tests.)
#include "tests/support/worlds/ChoiceOverlayWorld.h"
#include "Software/Code/menus/main_menu/CharacterSelect.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace character_select_test {

using namespace choicescreentest;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kCharacterSelectHomes[] = {&qwv2::main_menu_registrations};

class CharacterSelect : public ChoiceOverlayWorld {
protected:
    CharacterSelect() : ChoiceOverlayWorld(kCharacterSelectHomes) {}
};

TEST_F(CharacterSelect, AAndDSkipLockedCharactersAndEntryZeroIsAlwaysAvailable)
{
    const MoveCase cases[] = {
        {"none unlocked: D stays", {}, 0, true, 0},      {"none unlocked: A stays", {}, 0, false, 0},
        {"only 2: D from 0", {2}, 0, true, 2},           {"only 2: D from 2 wraps", {2}, 2, true, 0},
        {"only 2: A from 0", {2}, 0, false, 2},          {"all: D from 3 wraps", {1, 2, 3}, 3, true, 0},
        {"all: A from 0 wraps", {1, 2, 3}, 0, false, 3}, {"1 and 3: A from 3", {1, 3}, 3, false, 1},
    };
    ASSERT_NO_FATAL_FAILURE(Enter(ToIndex(RoomId::rmCharacterChoiceA)));
    ExpectMoves(GlobalSlot::crew_unlocks, 4, cases, [] { return Create(ObjectId::objCharacterSelect); },
                {ObjectId::objCharacterSelect});
}

TEST_F(CharacterSelect, WithoutAnActorTheConfirmStillSavesAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter(ToIndex(RoomId::rmCharacterChoiceA)));
    gml::GMLInstance* screen = Create(ObjectId::objCharacterSelect);
    Steps(20);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 0);
    EXPECT_EQ(PlayerFile(), ToIndex(ObjectId::objPlayerRoller));
    Frames(30);
    EXPECT_FALSE(Live(ObjectId::objCharacterSelect));
}

TEST_F(CharacterSelect, TheScreenFreesItsSurfaceWhenItGoes)
{
    ASSERT_NO_FATAL_FAILURE(Enter(ToIndex(RoomId::rmCharacterChoiceA)));
    gml::GMLInstance* screen = Create(ObjectId::objCharacterSelect);
    Value surface;
    gml::value_copy(surface.get(), script::slot(screen, VariableId::screen_surface));
    Value live;
    gml::surface_exists(live.out(), surface.get());
    ASSERT_EQ(live.Number(), 1);
    DestroyAll(ObjectId::objCharacterSelect);
    gml::surface_exists(live.out(), surface.get());
    EXPECT_EQ(live.Number(), 0);
}

TEST_F(CharacterSelect, TheNameDepthSwingsBetweenOneAndSixLayers)
{
    struct Case {
        double angle;
        double layers;
    };
    const Case cases[] = {{0, 6}, {90 / 2.32, 2}};
    ASSERT_NO_FATAL_FAILURE(Enter(ToIndex(RoomId::rmCharacterChoiceA)));
    gml::GMLInstance* screen = Create(ObjectId::objCharacterSelect);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        script::set(screen, VariableId::aim_direction, c.angle);
        Steps(1);
        EXPECT_NEAR(Of(screen, VariableId::text_layers), c.layers, 1e-2);
        EXPECT_EQ(Of(screen, VariableId::i), std::ceil(Of(screen, VariableId::text_layers)));
    }
    script::set(screen, VariableId::aim_direction, 180 / 2.32);
    Steps(1);
    EXPECT_EQ(Of(screen, VariableId::text_layers), 1) << "raised to 1";
}

}  // namespace character_select_test
