// The character select in its choice room with the homes it plays beside
// the screen's own (the scene effects' arriving vehicle, the cars' and the
// actors' figures, and for R the level controller, the HUD and the playable
// characters): the vehicle gives way to the actor and the screen, presses
// count after 20 steps, the confirm saves the chosen character and the actor
// brings it in; the three-step checkpoint, and a restart that brings the same
// character in at once without asking, also through R after the character
// has died early or late, again and again. (The screen's own rules sit with
// the main menu's tests.)
#include "tests/support/worlds/ChoiceOverlayWorld.h"
#include "Software/Code/menus/main_menu/CharacterSelect.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"

namespace qwv2 {
SubsystemTables playable_characters_registrations();
SubsystemTables scene_doubles_registrations();
SubsystemTables intro_pans_registrations();
SubsystemTables main_menu_registrations();
SubsystemTables scene_effects_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables story_actors_registrations();
SubsystemTables level_controller_registrations();
SubsystemTables hud_registrations();
}  // namespace qwv2

namespace character_select_room_test {

using namespace choicescreentest;
namespace script = gml::script;

// The screen's home, the arrival vehicle's, the car's and the actors'.
constexpr qwv2::SubsystemTablesFunction kCharacterSelectHomes[] = {
    &qwv2::main_menu_registrations, &qwv2::scene_effects_registrations, &qwv2::story_cars_registrations,
    &qwv2::story_actors_registrations};
// Those and the level controller's and the HUD's, for R and its prompt.
constexpr qwv2::SubsystemTablesFunction kCharacterSelectRestartHomes[] = {
    &qwv2::main_menu_registrations,    &qwv2::scene_effects_registrations,    &qwv2::story_cars_registrations,
    &qwv2::story_actors_registrations, &qwv2::level_controller_registrations, &qwv2::hud_registrations};

class CharacterSelect : public ChoiceOverlayWorld {
protected:
    explicit CharacterSelect(std::span<const qwv2::SubsystemTablesFunction> homes = kCharacterSelectHomes)
        : ChoiceOverlayWorld(homes)
    {
    }
    static constexpr double kVehicleX = 300, kVehicleY = 200;

    // The arrival in room 14: the vehicle at rest counts 20 steps down and
    // in the 21st the actor and the screen stand in its place.
    gml::GMLInstance* Arrive()
    {
        Enter(ToIndex(RoomId::rmCharacterChoiceA));
        gml::GMLInstance* vehicle = Create(ObjectId::objArrivalVehicle, kVehicleX, kVehicleY);
        script::set(vehicle, script::Builtin::image_angle, 90);
        Steps(20);
        EXPECT_TRUE(Live(ObjectId::objArrivalVehicle)) << "it waits 20 steps at rest";
        Steps(1);
        EXPECT_FALSE(Live(ObjectId::objArrivalVehicle));
        // The car as the content shows it: parked with its door shut, the
        // door's frames stepped by the car alone.
        if (gml::GMLInstance* car = Actor()) {
            script::set(car, script::Builtin::sprite_index, ToIndex(SpriteId::sprite_392));
            script::set(car, script::Builtin::image_speed, 0);
            script::set(car, script::Builtin::image_index, 0);
        }
        return script::first_instance(ObjectId::objCharacterSelect);
    }
    static gml::GMLInstance* Actor() { return script::first_instance(ObjectId::objSceneOpeningActor); }
};

TEST_F(CharacterSelect, TheVehicleGivesWayToTheActorAndTheScreenOnlyInTheChoiceRooms)
{
    gml::GMLInstance* screen = Arrive();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(Actor(), nullptr);
    EXPECT_EQ(Of(Actor(), script::Builtin::x), kVehicleX);
    EXPECT_EQ(Of(Actor(), script::Builtin::image_angle), 90) << "the actor takes over the vehicle's angle";
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 1);
    EXPECT_EQ(Of(screen, VariableId::accept_delay), 20);
    EXPECT_EQ(Of(screen, VariableId::fade_level), 0);

    DestroyAll(ObjectId::objCharacterSelect);
    DestroyAll(ObjectId::objSceneOpeningActor);
    ASSERT_NO_FATAL_FAILURE(Enter(kChoiceLevel));
    Create(ObjectId::objArrivalVehicle, kVehicleX, kVehicleY);
    Steps(40);
    EXPECT_TRUE(Live(ObjectId::objArrivalVehicle)) << "elsewhere it does nothing";
    EXPECT_FALSE(Live(ObjectId::objCharacterSelect));
}

TEST_F(CharacterSelect, ThePressCountsAfterTwentyStepsAndTheActorBringsTheChosenCharacterIn)
{
    Unlock(GlobalSlot::crew_unlocks, {1, 2, 3}, 4);
    gml::GMLInstance* screen = Arrive();
    ASSERT_NE(screen, nullptr);
    KeyD(screen);
    KeyD(screen);
    Steps(19);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 1) << "a press in the first 20 steps does nothing";
    Steps(1);
    Confirm(screen);
    EXPECT_EQ(Of(screen, VariableId::trigger_mode), 0);
    EXPECT_EQ(Of(Actor(), VariableId::trigger_mode), 1) << "the actor's go signal";
    EXPECT_EQ(Of(Actor(), VariableId::character_ref), ToIndex(ObjectId::objPlayerWithPartner));
    EXPECT_EQ(PlayerFile(), ToIndex(ObjectId::objPlayerWithPartner)) << "the chosen object is saved";
    KeyA(screen);
    EXPECT_EQ(Of(screen, VariableId::talk_index), 2) << "after the confirm the keys do nothing";

    Frames(55);
    EXPECT_FALSE(Live(ObjectId::objPlayerWithPartner)) << "the actor's animation runs to frame 12 first";
    // The door opens over 60 steps of 0.2 (the sums leave the 60th just
    // below 12), then the character is made.
    Frames(7);
    ASSERT_EQ(Instances(ObjectId::objPlayerWithPartner).size(), 1u);
    Frames(10);
    EXPECT_FALSE(Live(ObjectId::objCharacterSelect)) << "the overlay has closed the screen";
    EXPECT_EQ(Instances(ObjectId::objPlayerWithPartner).size(), 1u) << "one character only";
    Frames(20);
    EXPECT_EQ(Of(Instances(ObjectId::objPlayerWithPartner)[0], script::Builtin::x), kVehicleX - 36)
        << "made in the car, it walks 36 pixels out of the car's side";
    EXPECT_EQ(Of(Instances(ObjectId::objPlayerWithPartner)[0], VariableId::control_enabled), 1);
}

TEST_F(CharacterSelect, TheCheckpointOnTheThirdStepBringsTheSameCharacterBackWithoutAsking)
{
    Unlock(GlobalSlot::crew_unlocks, {1, 2, 3}, 4);
    gml::GMLInstance* screen = Arrive();
    ASSERT_NE(screen, nullptr);
    Steps(2);
    EXPECT_FALSE(tempsave_exists());
    Steps(1);
    EXPECT_TRUE(tempsave_exists()) << "the actor's checkpoint, three steps after it came";
    EXPECT_EQ(Of(Actor(), VariableId::checkpoint_pending), 0) << "the running actor keeps 0";

    KeyA(screen);
    Steps(20);
    Confirm(screen);
    ASSERT_EQ(PlayerFile(), ToIndex(ObjectId::objAkimboPlayer));
    Frames(80);
    ASSERT_EQ(Instances(ObjectId::objAkimboPlayer).size(), 1u);

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Instances(ObjectId::objAkimboPlayer).size(), 0u) << "the checkpoint is from before the choice";
    EXPECT_TRUE(Live(ObjectId::objCharacterSelect));
    Steps(1);
    ASSERT_EQ(Instances(ObjectId::objAkimboPlayer).size(), 1u) << "the saved character at once";
    EXPECT_FALSE(Live(ObjectId::objCharacterSelect)) << "no choice is offered again";
    Frames(80);
    EXPECT_EQ(Instances(ObjectId::objAkimboPlayer).size(), 1u);
}

// The choice room with the playable characters' own events as well (their
// room start, alarm 0 and end step), so that a character that lives on
// could take a checkpoint of its own, and R through the level controller.
class CharacterSelectRestart : public CharacterSelect {
protected:
    CharacterSelectRestart() : CharacterSelect(kCharacterSelectRestartHomes)
    {
        for (const gml::RegistrationList& list : playerLists_.Lists()) tables_.push_back(list);
    }
    // The character is killed: it goes, its body lies there and the restart
    // prompt is up; R then loads the checkpoint the controller finds.
    void DieAndPressR()
    {
        DestroyAll(ObjectId::objPlayerParent);
        Die();
        PressR();
        ASSERT_EQ(LoadRequested(), "tempsave") << "R restores the checkpoint";
        ASSERT_TRUE(gml::LoadGameState());
        // The controller is the restored one now.
        controller_ = script::first_instance(ObjectId::objGameController);
        ASSERT_NE(controller_, nullptr);
    }

    static constexpr qwv2::SubsystemTablesFunction kPlayerSubsystems[] = {
        &qwv2::playable_characters_registrations, &qwv2::scene_doubles_registrations, &qwv2::intro_pans_registrations};
    const qwv2::GameRegistrationLists playerLists_{kPlayerSubsystems};
};

TEST_F(CharacterSelectRestart, RBringsTheChosenCharacterBackWhetherItDiesEarlyOrLate)
{
    struct Case {
        const char* name;
        int rightMoves;
        ObjectId chosen;
        int livedSteps;
    };
    // A second is when a character entering a room takes its checkpoint.
    const Case cases[] = {
        {"killed as it steps out", 0, ObjectId::objPlayerRoller, 1},
        {"killed before a second", 1, ObjectId::objPlayerSleeper, 30},
        {"killed after a second", 2, ObjectId::objPlayerWithPartner, 90},
        {"killed much later", 3, ObjectId::objAkimboPlayer, 400},
    };
    Unlock(GlobalSlot::crew_unlocks, {1, 2, 3}, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* screen = Arrive();
        ASSERT_NE(screen, nullptr);
        for (int k = 0; k < c.rightMoves; ++k) KeyD(screen);
        Steps(20);
        Confirm(screen);
        Frames(62);
        ASSERT_EQ(Instances(c.chosen).size(), 1u) << "the actor has brought the chosen character in";
        Frames(c.livedSteps);
        EXPECT_FALSE(Live(ObjectId::objCharacterSelect));

        for (int death = 1; death <= 2; ++death) {
            SCOPED_TRACE(death);
            ASSERT_NO_FATAL_FAILURE(DieAndPressR());
            EXPECT_TRUE(Live(ObjectId::objCharacterSelect))
                << "the checkpoint is the actor's from before the choice; the character took none of its own";
            Frames(1);
            EXPECT_EQ(Instances(c.chosen).size(), 1u) << "the chosen character at once";
            EXPECT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u) << "no body and no other character";
            EXPECT_FALSE(Live(ObjectId::objCharacterSelect)) << "no choice is offered again";
            Frames(c.livedSteps);
        }
        DestroyAll(ObjectId::objPlayerParent);
        ASSERT_NO_FATAL_FAILURE(Enter(kChoiceLevel));
    }
}

TEST_F(CharacterSelect, ARestoredActorMakesOnlyOneOfTheFourCharactersWhateverTheFileHolds)
{
    struct Case {
        double file;
        ObjectId made;
    };
    const Case cases[] = {{ToIndex(ObjectId::objPlayerSleeper), ObjectId::objPlayerSleeper},
                          {ToIndex(ObjectId::objGameController), ObjectId::objPlayerRoller},
                          {-3, ObjectId::objPlayerRoller}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WritePlayerFile(c.file);
        gml::GMLInstance* actor = Create(ObjectId::objSceneOpeningActor, 50, 60);
        Create(ObjectId::objCharacterSelect);
        script::set(actor, VariableId::restore_spawn, 1);
        Steps(1);
        EXPECT_EQ(Instances(c.made).size(), 1u);
        EXPECT_EQ(Instances(ObjectId::objGameController).size(), 1u) << "no object of the file's own choosing";
        EXPECT_FALSE(Live(ObjectId::objCharacterSelect));
        DestroyAll(c.made);
        DestroyAll(ObjectId::objSceneOpeningActor);
    }
}

}  // namespace character_select_room_test
