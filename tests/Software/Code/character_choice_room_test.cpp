// The character choice room as a player with a pad reaches and plays it, in
// this process with the game's own handlers: the content is made with
// QWV2_DEMO_ROOM=14, so the splash leads straight into the room; the
// vehicle gives way to the actor and the character select, the pad's D-pad
// moves the highlight and its A button confirms, the chosen character comes
// in; after its death at the hands of the room's melee enemy, R restarts
// from the checkpoint, which brings the same character in at once without
// asking again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Software/Code/DemoPadTest.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace character_choice_room_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLoaderRoom = 43;
constexpr int32_t kChoiceRoom = 14;

class CharacterChoiceRoom : public demoapp::DemoPadTest {
protected:
    CharacterChoiceRoom() : DemoPadTest("14") {}

    void PadPress(SDL_GameControllerButton button)
    {
        pad_->SetButton(button, true);
        Ticks(2);
        pad_->SetButton(button, false);
        Ticks(2);
    }
    void KeyPress(SDL_Scancode scancode, SDL_Keycode keycode)
    {
        Input()->OnSdlKeyDown(scancode, keycode);
        Ticks(2);
        Input()->OnSdlKeyUp(scancode, keycode);
        Ticks(2);
    }
    static gml::GMLInstance* Select() { return script::first_instance(ObjectId::objCharacterSelect); }
};

TEST_F(CharacterChoiceRoom, ThePadChoosesTheCharacterAndARestartBringsItBackWithoutAsking)
{
    Tick();
    ASSERT_EQ(Current(), kLoaderRoom);
    ASSERT_TRUE(TickUntil([] { return Current() == kChoiceRoom; }, 900)) << "the splash goes straight on";
    // Every character unlocked, as a save that has them all leaves it.
    for (uint32_t k = 1; k < 4; ++k)
        gml::value_set_real(gml::value_element(script::global(GlobalSlot::crew_unlocks), k), 1);
    ASSERT_TRUE(TickUntil([] { return Select() != nullptr; }, 120)) << "the vehicle gives way to the select";
    EXPECT_TRUE(Instances(ObjectId::objArrivalVehicle).empty());
    ASSERT_EQ(Instances(ObjectId::objSceneOpeningActor).size(), 1u);

    pad_ = std::make_unique<padtest::VirtualPad>(0x045E, 0x028E);
    ASSERT_TRUE(pad_->Ok());
    Ticks(25);
    PadPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(script::get(Select(), VariableId::talk_index), 1) << "the D-pad moves the highlight";
    PadPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    PadPress(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(script::get(Select(), VariableId::talk_index), 1);
    PadPress(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(TickUntil([] { return !Instances(ObjectId::objPlayerSleeper).empty(); }, 120))
        << "the chosen character comes in";
    EXPECT_TRUE(TickUntil([] { return Select() == nullptr; }, 60)) << "the overlay closed the select";

    // A death: the room's melee enemy runs at the character and kills it,
    // which leaves its body; then the prompt is up.
    ASSERT_EQ(Instances(ObjectId::objGangMeleeRandom).size(), 1u);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objPlayerSleeper).empty(); }, 900))
        << "the enemy kills the character";
    EXPECT_FALSE(Instances(ObjectId::objDeadBody).empty());
    gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
    ASSERT_NE(controller, nullptr);
    Ticks(2);
    script::set(controller, VariableId::restart_ready, 1);
    KeyPress(SDL_SCANCODE_R, SDLK_r);
    ASSERT_TRUE(TickUntil([] { return !Instances(ObjectId::objPlayerSleeper).empty(); }, 30))
        << "the restart brings the same character in";
    EXPECT_EQ(Instances(ObjectId::objPlayerSleeper).size(), 1u);
    EXPECT_EQ(Select(), nullptr) << "no choice is offered again";
    EXPECT_TRUE(Instances(ObjectId::objDeadBody).empty()) << "the checkpoint is from before the death";
    // The enemy comes back for the character; the restart brought in one
    // character and no select, and none comes later.
    for (int step = 0; step < 120; ++step) {
        Tick();
        ASSERT_LE(Instances(ObjectId::objPlayerSleeper).size(), 1u) << "step " << step;
        ASSERT_EQ(Select(), nullptr) << "step " << step;
    }
}

}  // namespace character_choice_room_test
