// Two scene rooms of the demo content, in this process with the game's own
// handlers. Room 154: the player walks right (D) through the den's swing
// door past x 224, loses the controls, is walked in to x 248 while the door
// shuts and locks; the creature wakes, gives the controls back and hunts
// the player, who stands still, down: only the mauled body is left. Room
// 156: the standing figure's camera rises to 40 pixels above the room,
// waits three seconds and starts the sequence object's burn, after which
// the room moves on.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace demo_ambush_and_intro_rise_rooms_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kAmbushRoom = 154;
constexpr int32_t kIntroRiseRoom = 156;

class DemoAmbushAndIntroRiseRooms : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* Creature() { return script::first_instance(ObjectId::objAmbushCreature); }
    static gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerParent); }
    static double ViewTop() { return gml::room_array_number(gml::kViewYView, 0); }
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

TEST_F(DemoAmbushAndIntroRiseRooms, TheDenShutsBehindThePlayerAndTheWokenCreatureMaulsAPlayerWhoStandsStill)
{
    ASSERT_TRUE(StartInRoom(kAmbushRoom)) << "every loader stage ran and room 154 was entered";
    ASSERT_NE(Creature(), nullptr);
    EXPECT_EQ(script::get(Creature(), Builtin::sprite_index), ToIndex(SpriteId::sprite_3170)) << "asleep";
    const std::vector<gml::GMLInstance*> doors = Instances(ObjectId::objSwingDoorB);
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(script::get(Player(), Builtin::object_index), ToIndex(ObjectId::objPlayerWithUseKey));
    EXPECT_LT(X(Player()), 224);

    // Walking right through the door: past x 224 the controls are taken.
    Input()->OnSdlKeyDown(SDL_SCANCODE_D, 0);
    const bool crossed = TickUntil([] { return X(Player()) > 224; }, 300);
    Input()->OnSdlKeyUp(SDL_SCANCODE_D, 0);
    ASSERT_TRUE(crossed) << "the player walked through the swing door into the den";
    Tick();
    EXPECT_EQ(script::get(Player(), VariableId::has_control), 0);
    ASSERT_TRUE(TickUntil([&] { return script::get(doors[0], Builtin::solid) == 1; }, 30)) << "the door locks";
    EXPECT_GE(X(Player()), 248) << "walked in first";
    EXPECT_EQ(script::get(Creature(), VariableId::stage), 0);

    // It wakes, holds on its last frame and hunts with the controls given back.
    ASSERT_TRUE(TickUntil(
        [] { return script::get(Creature(), Builtin::sprite_index) == ToIndex(SpriteId::sprite_3172); }, 130));
    const int hunting = CountTicksUntil([] { return script::get(Creature(), VariableId::stage) == 1; }, 200);
    EXPECT_GE(hunting, 140) << "twenty waking steps and the 120-step hold";
    EXPECT_LE(hunting, 142);
    EXPECT_EQ(script::get(Player(), VariableId::has_control), 1);
    EXPECT_NEAR(script::global_number(GlobalSlot::rumble_strength), 8, 0.5) << "the rumble follows its last frame";

    // The player stands still: it prowls, charges and mauls.
    ASSERT_TRUE(TickUntil([] { return Creature() == nullptr; }, 900)) << "the creature reached the player";
    EXPECT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 0u) << "the player is gone";
    const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBodyWithFixedOverlay);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(script::get(bodies[0], VariableId::ambush_victim), 1);
    EXPECT_EQ(script::get(doors[0], Builtin::solid), 1) << "the door stays locked";
}

TEST_F(DemoAmbushAndIntroRiseRooms, TheCameraRisesFortyPixelsWaitsThreeSecondsAndStartsTheBurnThenTheRoomMovesOn)
{
    ASSERT_TRUE(StartInRoom(kIntroRiseRoom)) << "every loader stage ran and room 156 was entered";
    gml::GMLInstance* figure = script::first_instance(ObjectId::objIntroCameraRise);
    gml::GMLInstance* sequence = script::first_instance(ObjectId::objSceneFilmBurn);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(sequence, nullptr);
    const double top = ViewTop();
    ASSERT_GT(top, 60) << "the view starts on the figure, well below the room's top";

    const int risen = CountTicksUntil([] { return ViewTop() <= -40; }, 1000);
    EXPECT_EQ(risen, static_cast<int>(top) + 40) << "one pixel a step from a whole number";
    EXPECT_EQ(ViewTop(), -40);
    const int started = CountTicksUntil([&] { return script::get(figure, VariableId::intro_done) == 1; }, 400);
    EXPECT_EQ(started, 181) << "three seconds' wait, then the hand-over";
    Tick();
    EXPECT_EQ(script::get(sequence, VariableId::burn_phase), 1) << "the sequence object burns the frozen view";
    EXPECT_EQ(ViewTop(), -40);

    ASSERT_TRUE(TickUntil([] { return Current() != kIntroRiseRoom; }, 1200)) << "after the burn the room moves on";
}

}  // namespace demo_ambush_and_intro_rise_rooms_test
