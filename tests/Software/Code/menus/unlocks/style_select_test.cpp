// The style select: A and D skip locked styles, presses count after ten
// steps, the confirm stores the style and signals the actor; the restored screen makes one styled character per actor
// at its side with the saved style and goes; without an actor the choice is
// still stored.
#include "tests/support/worlds/ChoiceScreenWorld.h"
#include "Software/Code/menus/unlocks/StyleSelect.h"

namespace qwv2 {
SubsystemTables unlocks_registrations();
}  // namespace qwv2

namespace style_select_test {

using namespace choicescreentest;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kStyleHomes[] = {&qwv2::unlocks_registrations};

class StyleSelect : public ChoiceScreenWorld {
protected:
    StyleSelect() : ChoiceScreenWorld(kStyleHomes) {}
    // The actor is made before the screen so that it is there for the screen to find: the first
    // test reads the view straight after this call, with no step in between.
    gml::GMLInstance* Open()
    {
        actor_ = Create(ObjectId::objStyleSceneActor, 300, 200);
        return Create(ObjectId::objStyleSelect, 0, 0);
    }
    // Set by Open, so it stays null in a test that creates the screen directly.
    gml::GMLInstance* actor_ = nullptr;
};

TEST_F(StyleSelect, AAndDSkipLockedStylesAndTheViewFindsTheActor)
{
    // Each row gives the unlocked styles, the starting style, true for D or false for A, and the
    // style expected. Style 0 needs no unlock. With only 2 unlocked, D from 0 passes over 1 to 2,
    // and D from 2 wraps round to 0.
    const MoveCase cases[] = {
        {"none: D", {}, 0, true, 0},
        {"none: A", {}, 0, false, 0},
        {"only 2: D from 0", {2}, 0, true, 2},
        {"only 2: D from 2", {2}, 2, true, 0},
        {"only 2: A from 0", {2}, 0, false, 2},
    };
    ExpectMoves(GlobalSlot::heir_unlocks, 3, cases,
                [this] {
                    gml::GMLInstance* screen = Open();
                    // The expected corner is (-20, -88): the view is not held inside the room at
                    // 0.
                    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), 300 - 320);
                    EXPECT_EQ(gml::room_array_number(gml::kViewYView, 0), 200 - 360 * 0.8);
                    return screen;
                },
                {ObjectId::objStyleSelect, ObjectId::objStyleSceneActor});
}

// What the actor makes of the signal is the arrival car's (story_cars).
TEST_F(StyleSelect, TheConfirmAfterTenStepsStoresTheStyleAndSignalsTheActor)
{
    Unlock(GlobalSlot::heir_unlocks, {1, 2}, 3);
    gml::GMLInstance* screen = Open();
    // With every style unlocked, A from 0 wraps round to 2, the value stored below. The ten-step
    // wait holds back the confirm, not this key.
    KeyA(screen);
    // Nine steps and then one more test both sides of the limit.
    Steps(9);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 1) << "a press in the first ten steps does nothing";
    Steps(1);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 0);
    EXPECT_EQ(Get(GlobalSlot::character_variant), 2);
    EXPECT_EQ(PlayerFile(), 2);
    EXPECT_EQ(Of(actor_, VariableId::trigger_mode), 1);
}

TEST_F(StyleSelect, TheRestoredScreenMakesOneStyledCharacterPerActorAtItsSide)
{
    gml::GMLInstance* screen = Open();
    // A second actor, so that one character per actor means two.
    Create(ObjectId::objStyleSceneActor, 100, 50);
    Create(ObjectId::objDeadBody, 10, 10);
    WritePlayerFile(0);
    // Setting the flag by hand sends the next step down the restore path without a real restart.
    script::set(screen, VariableId::checkpoint_pending, 1);
    Steps(1);
    // Destroyed instances wait in a queue, so it is flushed before checking what is left.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Live(ObjectId::objStyleSelect));
    EXPECT_FALSE(Live(ObjectId::objDeadBody));
    const auto styled = Instances(ObjectId::objPlayerStyled);
    ASSERT_EQ(styled.size(), 2u);
    for (gml::GMLInstance* character : styled) {
        EXPECT_EQ(Of(character, script::Builtin::sprite_index), ToIndex(SpriteId::sprStyleBodyguard));
        EXPECT_EQ(Of(character, VariableId::play_style), 0);
    }
    // The first character belongs to the actor Open made at y 200, hence 164; the actor at y 50
    // would give 14.
    EXPECT_EQ(Of(styled[0], script::Builtin::y), 200 - 36) << "36 pixels to the unturned actor's side";
    // The restore leaves the actor in mode 2, where a confirm sets 1.
    EXPECT_EQ(Of(actor_, VariableId::trigger_mode), 2);
    EXPECT_EQ(Of(actor_, VariableId::arrival_state), 2);
    Steps(100);
    EXPECT_EQ(Instances(ObjectId::objPlayerStyled).size(), 2u) << "the actors do not make another";
}

TEST_F(StyleSelect, WithoutAnActorTheChoiceIsStillStored)
{
    // Created directly, not through Open, which would add an actor. No key is pressed, so the
    // starting style 0 is stored.
    gml::GMLInstance* screen = Create(ObjectId::objStyleSelect, 0, 0);
    Steps(10);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 0);
    EXPECT_EQ(PlayerFile(), 0);
}

}  // namespace style_select_test
