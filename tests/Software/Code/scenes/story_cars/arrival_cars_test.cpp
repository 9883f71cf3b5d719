// The cars in which the playable character arrives, through the real update
// phases: the hidden body only while the room has no player (no walk-out
// then), the temporary save three steps after the car came only while the
// character choice is open, the restored save's character 40 pixels and
// companion 50 pixels from the car at 90 and 110 degrees from its angle, the
// door sounds only on the steps the door leaves and reaches shut, a moving
// car doing nothing, and the chosen character's walk-out with its companion.
#include <gtest/gtest.h>

#include "tests/support/HeardSounds.h"
#include "tests/support/worlds/ChoiceScreenWorld.h"
#include "tests/support/ChoiceScreenHomes.h"
#include "Software/Code/scenes/story_cars/ArrivalCars.h"
#include "Software/Code/world/scene_effects/SkiddingArrival.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"

namespace arrival_cars_test {

using namespace choicescreentest;
namespace script = gml::script;
using script::Builtin;

constexpr double kCarX = 300, kCarY = 200;
constexpr int32_t kOpenSound = ToIndex(SoundId::sound_94);
constexpr int32_t kShutSound = ToIndex(SoundId::sound_93);
constexpr int32_t kEngineSound = ToIndex(SoundId::sndSceneCue);

class ArrivalCars : public ChoiceScreenWorld {
protected:
    ArrivalCars() : ChoiceScreenWorld(kChoiceScreenHomes) {}
    void SetUp() override
    {
        ChoiceScreenWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Load({kEngineSound, kShutSound, kOpenSound});
        Set(GlobalSlot::level_exit_open, 0);
    }
    void TearDown() override
    {
        sounds_.Unload();
        ChoiceScreenWorld::TearDown();
    }
    // A car as the content places it: its parked sprite, its frames its own.
    static gml::GMLInstance* Car(ObjectId object, double angle = 0)
    {
        gml::GMLInstance* car = Create(object, kCarX, kCarY);
        script::set(car, Builtin::image_speed, 0);
        script::set(car, Builtin::image_angle, angle);
        return car;
    }
    static size_t Bodies() { return Instances(ObjectId::objDeadBody).size(); }
    std::vector<int32_t> Heard() { return sounds_.TakeHeard(); }

    shared_test::HeardSounds sounds_;
};

// Each arrival car: which variable holds its door and how it opens.
struct CarCase {
    const char* name;
    ObjectId object;
    ObjectId character;  // what its arrival makes
    VariableId door;     // the door's opening, unless the car's frame is its door
    bool doorIsFrame;
    double full;
};

const CarCase kCars[] = {
    {"arrival car", ObjectId::objArrivalCar, ObjectId::objPlayerSleeper, VariableId::door_swing, true, 12},
    {"panel-door car", ObjectId::objPanelDoorCar, ObjectId::objPlayerRiser, VariableId::door_swing, false, 6},
    {"variant car", ObjectId::objVariantArrivalCar, ObjectId::objDualWieldPlayer, VariableId::door_angle, false, 75},
};

double Door(gml::GMLInstance* car, const CarCase& c)
{
    return c.doorIsFrame ? script::get(car, Builtin::image_index) : script::get(car, c.door);
}
void SetDoor(gml::GMLInstance* car, const CarCase& c, double value)
{
    if (c.doorIsFrame) script::set(car, Builtin::image_index, value);
    else script::set(car, c.door, value);
}

TEST_F(ArrivalCars, AHiddenBodyStandsInOnlyWhileTheRoomHasNoPlayer)
{
    for (const CarCase& c : kCars) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* car = Car(c.object);
        ASSERT_EQ(Bodies(), 1u) << "no player yet: the hidden body";
        gml::GMLInstance* body = Instances(ObjectId::objDeadBody)[0];
        EXPECT_EQ(script::get(body, Builtin::visible), 0);
        EXPECT_EQ(Of(body, VariableId::blood_pool_laid), 1) << "it lays no blood";
        EXPECT_EQ(script::first_instance(ObjectId::objPlayerParent), body) << "the player-side instance";
        DestroyAll(c.object);
        DestroyAll(ObjectId::objDeadBody);

        gml::GMLInstance* player = Create(ObjectId::objPlayerWithPartner, 500, 300);
        script::set(player, Builtin::sprite_index, 5);
        car = Car(c.object);
        EXPECT_EQ(Bodies(), 0u) << "a player is in the room";
        EXPECT_EQ(Of(car, VariableId::trigger_mode), 0) << "no arrival pending";
        Steps(120);
        EXPECT_EQ(Instances(c.character).size(), 0u) << "no character, no walk-out";
        EXPECT_EQ(Door(car, c), 0) << "the door stays shut";
        EXPECT_EQ(script::get(player, Builtin::x), 500);
        DestroyAll(c.object);
        DestroyAll(ObjectId::objPlayerWithPartner);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ArrivalCars, TheSaveThreeStepsAfterTheCarCameHoldsARestoreSpawnOnlyWhileTheChoiceIsOpen)
{
    for (const bool choice : {false, true}) {
        SCOPED_TRACE(choice ? "with the choice" : "without it");
        if (choice) Create(ObjectId::objCharacterSelect, 0, 0);
        gml::GMLInstance* car = Car(ObjectId::objArrivalCar);
        Steps(2);
        EXPECT_FALSE(tempsave_exists());
        Steps(1);
        EXPECT_EQ(tempsave_exists(), choice);
        // The live car goes on waiting for the choice.
        EXPECT_EQ(Of(car, VariableId::restore_spawn), 0);
        EXPECT_EQ(Of(car, VariableId::trigger_mode), 0);
        EXPECT_EQ(Of(car, VariableId::arrival_state), 0);
        if (choice) {
            ASSERT_NO_FATAL_FAILURE(Restart());
            car = script::first_instance(ObjectId::objArrivalCar);
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(Of(car, VariableId::restore_spawn), 1) << "the saved car's spawn is pending";
            EXPECT_EQ(Of(car, VariableId::trigger_mode), 2);
            EXPECT_EQ(Of(car, VariableId::arrival_state), 2);
        }
        DestroyAll(ObjectId::objArrivalCar);
        DestroyAll(ObjectId::objCharacterSelect);
        DestroyAll(ObjectId::objDeadBody);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ArrivalCars, ARestoredSavePlacesTheCharacterAt40AndItsCompanionAt50BesideTheCar)
{
    struct Case {
        const char* name;
        ObjectId character;
        double angle;
        bool companion;
    };
    const Case cases[] = {
        {"the character with its companion, car at 0", ObjectId::objPlayerWithPartner, 0, true},
        {"the same, car at 30", ObjectId::objPlayerWithPartner, 30, true},
        {"another character", ObjectId::objPlayerSleeper, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePlayerFile(ToIndex(c.character));
        Create(ObjectId::objCharacterSelect, 0, 0);
        gml::GMLInstance* car = Car(ObjectId::objArrivalCar, c.angle);
        script::set(car, VariableId::restore_spawn, 1);
        Steps(1);
        const auto made = Instances(c.character);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NEAR(script::get(made[0], Builtin::x), kCarX + gml::lengthdir_x(40, c.angle + 90), 1e-9);
        EXPECT_NEAR(script::get(made[0], Builtin::y), kCarY + gml::lengthdir_y(40, c.angle + 90), 1e-9);
        EXPECT_NEAR(script::get(made[0], Builtin::direction), c.angle + 90, 1e-9);
        const auto companions = Instances(ObjectId::objCompanionGunner);
        ASSERT_EQ(companions.size(), c.companion ? 1u : 0u);
        if (c.companion) {
            EXPECT_NEAR(script::get(companions[0], Builtin::x), kCarX + gml::lengthdir_x(50, c.angle + 110), 1e-9);
            EXPECT_NEAR(script::get(companions[0], Builtin::y), kCarY + gml::lengthdir_y(50, c.angle + 110), 1e-9);
            EXPECT_EQ(Of(companions[0], VariableId::control_enabled), 1);
            EXPECT_NEAR(Of(companions[0], VariableId::aim_direction), c.angle + 90, 1e-9);
        }
        EXPECT_EQ(Bodies(), 0u);
        EXPECT_FALSE(Live(ObjectId::objCharacterSelect)) << "no choice is offered again";
        EXPECT_EQ(Of(car, VariableId::restore_spawn), 0) << "once only";
        for (ObjectId o : {ObjectId::objArrivalCar, c.character, ObjectId::objCompanionGunner}) DestroyAll(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The whole way: the save written three steps after the car came while the
// choice is open, the checkpoint loaded back, and its first step. Character
// 1051 stands 40 pixels from the car's origin at 90 degrees from its angle,
// its companion 50 pixels at 110 (lengthdir's sine table), at once and
// with the door shut.
TEST_F(ArrivalCars, ARestoredCheckpointBringsCharacter1051At40AndItsCompanionAt50)
{
    for (const double angle : {0.0, 270.0}) {
        SCOPED_TRACE(angle);
        WritePlayerFile(ToIndex(ObjectId::objPlayerWithPartner));
        Create(ObjectId::objCharacterSelect, 0, 0);
        Car(ObjectId::objArrivalCar, angle);
        Steps(3);
        ASSERT_TRUE(tempsave_exists());
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_EQ(Instances(ObjectId::objArrivalCar).size(), 1u);
        gml::GMLInstance* car = script::first_instance(ObjectId::objArrivalCar);
        Steps(1);
        const auto made = Instances(ObjectId::objPlayerWithPartner);
        const auto companions = Instances(ObjectId::objCompanionGunner);
        ASSERT_EQ(made.size(), 1u);
        ASSERT_EQ(companions.size(), 1u);
        const double mx = script::get(made[0], Builtin::x), my = script::get(made[0], Builtin::y);
        const double cx = script::get(companions[0], Builtin::x), cy = script::get(companions[0], Builtin::y);
        EXPECT_NEAR(gml::point_distance(kCarX, kCarY, mx, my), 40, 1e-4);
        EXPECT_NEAR(mx, kCarX + gml::lengthdir_x(40, angle + 90), 1e-9);
        EXPECT_NEAR(my, kCarY + gml::lengthdir_y(40, angle + 90), 1e-9);
        EXPECT_NEAR(gml::point_distance(kCarX, kCarY, cx, cy), 50, 1e-4);
        EXPECT_NEAR(cx, kCarX + gml::lengthdir_x(50, angle + 110), 1e-9);
        EXPECT_NEAR(cy, kCarY + gml::lengthdir_y(50, angle + 110), 1e-9);
        EXPECT_EQ(script::get(car, Builtin::image_index), 0) << "no door animation";
        EXPECT_EQ(Of(car, VariableId::trigger_mode), 2);
        EXPECT_EQ(Of(car, VariableId::arrival_state), 2);
        EXPECT_FALSE(Live(ObjectId::objCharacterSelect));
        EXPECT_EQ(Bodies(), 0u);
        for (ObjectId o : {ObjectId::objArrivalCar, ObjectId::objPlayerWithPartner, ObjectId::objCompanionGunner})
            DestroyAll(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// At the exit: a near player opens the door (sound 94 on the step it leaves
// 0 only); walking away shuts it (sound 93 on the step it reaches 0 only).
TEST_F(ArrivalCars, TheDoorSoundsOnlyOnTheStepsItLeavesAndReachesShut)
{
    for (const CarCase& c : kCars) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* player = Create(ObjectId::objPlayerWithPartner, kCarX, kCarY + 60);
        script::set(player, Builtin::sprite_index, 5);
        gml::GMLInstance* car = Car(c.object);
        script::set(car, Builtin::sprite_index,
                    ToIndex(c.object == ObjectId::objArrivalCar     ? SpriteId::sprite_392
                            : c.object == ObjectId::objPanelDoorCar ? SpriteId::sprite_1933
                                                                    : SpriteId::sprite_2439));
        Set(GlobalSlot::level_exit_open, 1);
        std::vector<int> opens, shuts;
        for (int step = 1; step <= 200; ++step) {
            if (step == 100) script::set(player, Builtin::y, kCarY + 300);
            UpdateStep();
            for (int32_t sound : Heard()) (sound == kOpenSound ? opens : shuts).push_back(step);
            if (step == 99) {
                EXPECT_EQ(Door(car, c), c.full) << "fully open while the player is near";
            }
        }
        EXPECT_EQ(opens, std::vector<int>{1}) << "only the step the door left 0";
        ASSERT_EQ(shuts.size(), 1u) << "only the step the door reached 0";
        EXPECT_GT(shuts[0], 100);
        EXPECT_EQ(Door(car, c), 0);
        Set(GlobalSlot::level_exit_open, 0);
        DestroyAll(c.object);
        DestroyAll(ObjectId::objPlayerWithPartner);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ArrivalCars, AMovingCarDoesNothing)
{
    struct Case {
        const char* name;
        ObjectId object;
    };
    const Case cases[] = {{"arrival car", ObjectId::objArrivalCar},
                          {"variant car", ObjectId::objVariantArrivalCar},
                          {"follower pickup car", ObjectId::objFollowerPickupCar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* car = Car(c.object);
        script::set(car, VariableId::trigger_mode, 1);
        script::set(car, Builtin::mask_index, 7);
        script::set(car, Builtin::speed, 1);
        gml::GMLInstance* player = Create(ObjectId::objPlayerWithPartner, kCarX, kCarY + 40);
        script::set(player, VariableId::control_enabled, 1);
        Set(GlobalSlot::level_exit_open, 1);
        Steps(20);
        EXPECT_EQ(script::get(car, Builtin::image_index), 0);
        EXPECT_EQ(Of(car, VariableId::door_angle), 0);
        EXPECT_EQ(Of(car, VariableId::boarding), 0);
        EXPECT_EQ(Of(player, VariableId::control_enabled), 1) << "no boarding";
        EXPECT_EQ(Instances(ObjectId::objDualWieldPlayer).size(), 0u) << "no arrival";
        // The arrival car keeps its mask equal to its sprite; the others
        // leave it alone.
        EXPECT_EQ(script::get(car, Builtin::mask_index),
                  c.object == ObjectId::objArrivalCar ? script::get(car, Builtin::sprite_index) : 7);
        Set(GlobalSlot::level_exit_open, 0);
        for (ObjectId o : {c.object, ObjectId::objPlayerWithPartner, ObjectId::objDeadBody}) DestroyAll(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// The choice made: the door opens over 60 steps, the character and its
// companion come out of the car's side, the character first, the companion
// for the last 8 steps, and the character gets the controls.
TEST_F(ArrivalCars, TheChosenCharacterAndItsCompanionWalkOutOfTheArrivalCar)
{
    gml::GMLInstance* car = Car(ObjectId::objArrivalCar, 0);
    script::set(car, VariableId::trigger_mode, 1);
    script::set(car, VariableId::character_ref, ToIndex(ObjectId::objPlayerWithPartner));
    int made = 0;
    for (int step = 1; step <= 70 && made == 0; ++step) {
        UpdateStep();
        if (!Instances(ObjectId::objPlayerWithPartner).empty()) made = step;
    }
    // 60 steps of 0.2; the sums may leave the 60th just below 12.
    EXPECT_GE(made, 61) << "the door opens first";
    EXPECT_LE(made, 62);
    ASSERT_EQ(Instances(ObjectId::objPlayerWithPartner).size(), 1u);
    gml::GMLInstance* character = Instances(ObjectId::objPlayerWithPartner)[0];
    ASSERT_EQ(Instances(ObjectId::objCompanionGunner).size(), 1u);
    gml::GMLInstance* companion = Instances(ObjectId::objCompanionGunner)[0];
    EXPECT_EQ(Bodies(), 0u);
    EXPECT_EQ(Of(character, VariableId::control_enabled), 0);
    Steps(18);
    EXPECT_NEAR(script::get(character, Builtin::y), kCarY - 36, 1e-9) << "36 pixels up, the car's side at 0";
    EXPECT_NEAR(script::get(companion, Builtin::y), kCarY - 16, 1e-9) << "the companion's last 8 steps";
    EXPECT_EQ(Of(character, VariableId::control_enabled), 1);
    EXPECT_EQ(Of(car, VariableId::trigger_mode), 2);
    EXPECT_EQ(Of(car, VariableId::arrival_state), 2);
}

// The style select's actor is a car too: once the select's confirm has
// signalled it (trigger_mode 1, the chosen style in character_variant), its
// door opens over 15 steps and the styled character comes on the next, with
// the style's kit.
TEST_F(ArrivalCars, TheSignalledStyleActorBecomesTheStyledCharacterWithTheStylesKit)
{
    gml::GMLInstance* actor = Create(ObjectId::objStyleSceneActor, 300, 200);
    Steps(10);
    Set(GlobalSlot::character_variant, 2);
    script::set(actor, VariableId::trigger_mode, 1);
    Steps(16);
    const auto styled = Instances(ObjectId::objPlayerStyled);
    ASSERT_EQ(styled.size(), 1u) << "the door opens over 15 steps, the character comes on the next";
    EXPECT_EQ(Of(styled[0], VariableId::play_style), 2);
    EXPECT_EQ(Of(styled[0], script::Builtin::sprite_index), ToIndex(SpriteId::sprStyleLineage));
    EXPECT_EQ(Of(styled[0], VariableId::ammo), 64);
    EXPECT_EQ(Of(styled[0], VariableId::carried_state), 1);
}

}  // namespace arrival_cars_test
