// The cars' demo level, rooms 83 and 103 of the demo content, in this
// process with the game's own handlers: room 83 starts without a player and
// with the panel-door car, whose door opens and whose character walks out
// and takes the controls (D moves it); two enemies stand in the room; once
// both are down the exit opens, and walking into the exit car pulls the
// player in and hides it, the car shakes, and room 103 is entered.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_cars_room_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kCarsRoom = 83;
constexpr int32_t kNextRoom = 103;

class DemoCarsRoom : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Car() { return script::first_instance(ObjectId::objPanelDoorCar); }
    static gml::GMLInstance* ExitCar() { return script::first_instance(ObjectId::objFollowerPickupCar); }
    static gml::GMLInstance* Character() { return script::first_instance(ObjectId::objPlayerRiser); }
    static gml::GMLInstance* Controller() { return script::first_instance(ObjectId::objGameController); }
    // Ticks until done, counting them; -1 when the limit ran out first.
    int CountTicksUntil(const std::function<bool()>& done, int limit)
    {
        for (int ticks = 0; ticks <= limit; ++ticks) {
            if (done()) return ticks;
            Tick();
        }
        return -1;
    }
};

TEST_F(DemoCarsRoom, TheCarBringsTheCharacterInAndTheExitCarTakesItToTheNextRoom)
{
    ASSERT_TRUE(StartInRoom(kCarsRoom)) << "every loader stage ran and room 83 was entered";
    ASSERT_NE(Car(), nullptr);
    ASSERT_NE(ExitCar(), nullptr);
    ASSERT_EQ(Character(), nullptr) << "the room starts without a playable character";
    const std::vector<gml::GMLInstance*> stand_ins = Instances(ObjectId::objPlayerParent);
    ASSERT_EQ(stand_ins.size(), 1u);
    EXPECT_EQ(script::get(stand_ins[0], Builtin::object_index), qwv2::catalogue::ToIndex(ObjectId::objDeadBody));
    EXPECT_EQ(script::get(stand_ins[0], Builtin::visible), 0);
    EXPECT_EQ(Instances(ObjectId::objEnemyParent).size(), 2u);

    // The door swings open by 0.2 a step to 6, then the character is made.
    const int opened = CountTicksUntil([] { return Character() != nullptr; }, 60);
    EXPECT_GE(opened, 30);
    EXPECT_LE(opened, 32);
    const double carY = Y(Car());
    ASSERT_TRUE(TickUntil([] { return script::get(Character(), VariableId::control_enabled) == 1; }, 40));
    EXPECT_NEAR(Y(Character()), carY - 36, 1e-9) << "out of the car's side";
    EXPECT_EQ(Instances(ObjectId::objDeadBody).size(), 0u);

    // D moves it.
    const double x0 = X(Character());
    Input()->OnSdlKeyDown(SDL_SCANCODE_D, 0);
    for (int i = 0; i < 20; ++i) Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_D, 0);
    EXPECT_GT(X(Character()), x0 + 10) << "the character has the controls";

    // The exit car waits until both enemies are down.
    Place(Character(), X(ExitCar()) - 60, Y(ExitCar()));
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(script::get(ExitCar(), VariableId::boarding), 0);
    for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) gml::instance_destroy(enemy);
    ASSERT_TRUE(TickUntil([] { return script::global_number(GlobalSlot::level_exit_open) == 1; }, 120));

    // Walking right into it: pulled in and hidden, the car shakes.
    Input()->OnSdlKeyDown(SDL_SCANCODE_D, 0);
    const int reached = CountTicksUntil([] { return script::get(ExitCar(), VariableId::boarding) == 1; }, 120);
    Input()->OnSdlKeyUp(SDL_SCANCODE_D, 0);
    ASSERT_GE(reached, 0) << "the character walked into the exit car";
    EXPECT_EQ(script::get(Character(), VariableId::control_enabled), 0);
    ASSERT_TRUE(TickUntil([] { return script::get(Character(), Builtin::visible) == 0; }, 60)) << "pulled in";
    EXPECT_LE(std::hypot(X(Character()) - X(ExitCar()), Y(Character()) - Y(ExitCar())), 12);
    EXPECT_EQ(script::get(ExitCar(), VariableId::departing), 1) << "the car shakes";
    const int requested =
        CountTicksUntil([] { return script::get(Controller(), VariableId::transition_state) == 1; }, 60);
    EXPECT_EQ(requested, 30);
    EXPECT_EQ(script::get(Controller(), VariableId::transition_room), kNextRoom);
    ASSERT_TRUE(TickUntil([] { return Current() == kNextRoom; }, 120)) << "room 103 is entered";
}

}  // namespace demo_cars_room_test
