// The level controller's input through the game's own path: keys and mouse
// buttons on the PC input manager, the action map's default bindings, the
// input mappings the content tool writes, the controller's input filter
// and the runtime's input events. Esc (action 13) opens the pause screen,
// R (action 14) restarts once per press, and the skip button (action 24,
// the right mouse button) counts the steps it is held.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "tests/support/PlayedControllerRoom.h"
#include "tests/support/GameInputPath.h"

namespace controllertest {
namespace {

class ControllerInput : public PlayedControllerRoom {
protected:
    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        input_ = path_.input;
    }
    void TearDown() override
    {
        path_.Close();
        ControllerRoom::TearDown();
    }
    void Frame() { path_.Frame(); }

    inputpath::GameInputPath path_;
    padtest::PadInput* input_ = nullptr;
};

TEST_F(ControllerInput, EscapeOpensThePauseScreenKeepingTheLevel)
{
    // The level has faded in: the pause may open.
    Set(VariableId::fade_level, 180);
    for (const bool pauseRoom : {false, true}) {
        SCOPED_TRACE(pauseRoom ? "with the pause room" : "content without a pause room");
        if (pauseRoom) {
            gml::ResourceDatabase::Instance()->SetRooms(
                std::vector<bool>(static_cast<size_t>(ToIndex(RoomId::rmPause)) + 1, true));
            gml::HandleRegistry::Instance()->Rooms().CreateAt(ToIndex(RoomId::rmPause));
        }
        input_->OnSdlKeyDown(SDL_SCANCODE_ESCAPE, 0);
        Frame();
        EXPECT_TRUE(QWV2ActionMap::Instance()->IsPressed(13));
        EXPECT_EQ(Get(GlobalSlot::paused), pauseRoom ? 1.0 : 0.0);
        EXPECT_EQ(gml::room_global(), pauseRoom ? ToIndex(RoomId::rmPause) : kPlainRoom);
        EXPECT_EQ(gml::value_number(&gml::room_persistent_global()), pauseRoom ? 1.0 : 0.0);
        input_->OnSdlKeyUp(SDL_SCANCODE_ESCAPE, 0);
        Frame();
    }
}

TEST_F(ControllerInput, RestartsOncePerPressOfR)
{
    Die();
    input_->OnSdlKeyDown(SDL_SCANCODE_R, 0);
    Frame();
    EXPECT_TRUE(RestartRequested());
    gml::value_set_real(&gml::restart_request_global(), 0.0);
    Frame();
    EXPECT_TRUE(QWV2ActionMap::Instance()->IsHeld(14));
    EXPECT_FALSE(RestartRequested()) << "held is not pressed again";
    input_->OnSdlKeyUp(SDL_SCANCODE_R, 0);
    Frame();
    input_->OnSdlKeyDown(SDL_SCANCODE_R, 0);
    Frame();
    EXPECT_TRUE(RestartRequested());
}

// Other keys of the filter carry no event of the controller.
TEST_F(ControllerInput, TheFiltersOtherKeysDoNothing)
{
    Die();
    for (SDL_Scancode key : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_T, SDL_SCANCODE_H, SDL_SCANCODE_U, SDL_SCANCODE_Q}) {
        input_->OnSdlKeyDown(key, 0);
        Frame();
        input_->OnSdlKeyUp(key, 0);
        Frame();
    }
    EXPECT_FALSE(RestartRequested());
    EXPECT_EQ(Get(GlobalSlot::paused), 0.0);
    EXPECT_EQ(gml::room_global(), kPlainRoom);
}

TEST_F(ControllerInput, TheSkipButtonCountsTheStepsItIsHeld)
{
    struct Case {
        const char* what;
        int32_t engineButton;  // -1: none
        double steps;
    } cases[] = {
        {"right button, first step", 2, 1},
        {"right button, second step", 2, 2},
        {"right button, third step", 2, 3},
        {"let go", -1, 0},
        {"left button", 0, 0},
        {"middle button", 1, 0},
        {"right button again", 2, 1},
    };
    int32_t held = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (held != c.engineButton) {
            if (held >= 0) input_->ClearMouseButton(held);
            if (c.engineButton >= 0) input_->SetMouseButton(c.engineButton);
            held = c.engineButton;
        }
        Frame();
        EndStep();
        EXPECT_EQ(Get(GlobalSlot::skip_hold_steps), c.steps);
    }
}

}  // namespace
}  // namespace controllertest
