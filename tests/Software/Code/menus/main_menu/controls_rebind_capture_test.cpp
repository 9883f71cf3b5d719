// The capture of a new binding, on the pause menu's controls screen: the
// release wait, a key, a mouse button and a pad control on each kind of
// screen, the movement row's four keys and the keys it refuses, a key
// another slot holds, the trade of mouse buttons and pad controls, and the
// end of a pad capture whose pad goes away.
#include "tests/support/worlds/PauseWorld.h"

#include <string>
#include <vector>

#include "Software/Code/kit/controls/ControlsRebindCapture.h"

namespace pausetest {
namespace {

constexpr int32_t kSlotAttack = 4;
constexpr int32_t kSlotPickup = 5;

class RebindCapture : public PauseWorld {
protected:
    void SetUp() override
    {
        PauseWorld::SetUp();
        if (HasFatalFailure()) return;
        screen_ = Create(ObjectId::objPauseControlsMenu, 160, 100);
        ASSERT_NE(screen_, nullptr);
    }
    // A capture of the row on a screen of the device kind, armed (the
    // accept input already let go).
    void Start(double row, double device)
    {
        Set(VariableId::selected, row);
        Set(VariableId::last_device, device);
        Set(VariableId::editing, 1);
        Set(VariableId::menu_state, 2);
        Set(VariableId::capture_part, 0);
        Set(VariableId::capture_armed, 1);
    }
    void Set(VariableId variable, double value) { gml::value_set_real(Variable(screen_, variable), value); }
    double Get(VariableId variable) { return Own(screen_, variable); }
    // One step: the devices, the action map, and the capture while it runs
    // (as the screen's step calls it).
    void Step()
    {
        Poll();
        if (!Capturing()) return;
        Value ignored;
        controls_rebind_capture(ignored.out(), screen_, screen_);
    }
    void TapKey(SDL_Scancode key)
    {
        KeyDown(key);
        Step();
        KeyUp(key);
        Step();
    }
    bool Capturing() { return Get(VariableId::editing) == 1; }

    gml::GMLInstance* screen_ = nullptr;
};

// The accept press that started the capture is never taken: the capture
// arms only in a step without it, and takes nothing in that step.
TEST_F(RebindCapture, WaitsForTheAcceptInputToBeLetGo)
{
    Start(1, 0);
    Set(VariableId::capture_armed, 0);
    KeyDown(SDL_SCANCODE_RETURN);
    Step();
    Step();
    EXPECT_EQ(Get(VariableId::capture_armed), 0) << "still held";
    KeyUp(SDL_SCANCODE_RETURN);
    KeyDown(SDL_SCANCODE_F);
    Step();
    EXPECT_EQ(Get(VariableId::capture_armed), 1);
    EXPECT_EQ(Map().GetSlotKey(kSlotAttack), -1) << "nothing taken in the arming step";
    EXPECT_TRUE(Capturing());
    KeyUp(SDL_SCANCODE_F);
    TapKey(SDL_SCANCODE_G);
    EXPECT_EQ(Map().GetSlotKey(kSlotAttack), 'G');
    EXPECT_FALSE(Capturing());
}

// One input per row on the keyboard-and-mouse screen; what each leaves.
TEST_F(RebindCapture, AKeyOrAMouseButtonEndsAOneInputRow)
{
    struct Case {
        const char* name;
        double row;
        SDL_Scancode key;  // SDL_SCANCODE_UNKNOWN: the right mouse button
        int32_t slot;
        int32_t key_after;
        int32_t mouse_after;
        int32_t other_slot;
        int32_t other_mouse_after;
    } const cases[] = {
        {"F on attack", 1, SDL_SCANCODE_F, kSlotAttack, 'F', -1, kSlotPickup, 2},
        {"W is held by up: refused, the row still ends", 1, SDL_SCANCODE_W, kSlotAttack, -1, 0, kSlotPickup, 2},
        {"the right button, held by pickup, is traded", 1, SDL_SCANCODE_UNKNOWN, kSlotAttack, -1, 2, kSlotPickup, 0},
        {"Q on lock on", 5, SDL_SCANCODE_Q, 8, 'Q', -1, kSlotPickup, 2},
    };
    for (const Case& c : cases) {
        Map().ResetToDefaults();
        Start(c.row, 0);
        if (c.key == SDL_SCANCODE_UNKNOWN) {
            input_->SetMouseButton(2);
            Step();
            input_->ClearMouseButton(2);
            Step();
        } else {
            TapKey(c.key);
        }
        EXPECT_EQ(Map().GetSlotKey(c.slot), c.key_after) << c.name;
        EXPECT_EQ(Map().GetSlotMouse(c.slot), c.mouse_after) << c.name;
        EXPECT_EQ(Map().GetSlotMouse(c.other_slot), c.other_mouse_after) << c.name;
        EXPECT_FALSE(Capturing()) << c.name;
        EXPECT_EQ(Get(VariableId::menu_state), 1) << c.name;
        EXPECT_EQ(Get(VariableId::capture_armed), 0) << c.name;
        EXPECT_EQ(Get(VariableId::capture_part), 0) << c.name;
    }
}

// The movement row asks up, left, down, right in turn: letters, digits and
// arrows are taken, a mouse button too; Space, Enter and Escape are not.
TEST_F(RebindCapture, TheMovementRowTakesFourInputsFromItsRanges)
{
    Start(0, 0);
    struct Press {
        SDL_Scancode key;
        double part_after;
    } const presses[] = {
        {SDL_SCANCODE_SPACE, 0},  {SDL_SCANCODE_I, 1}, {SDL_SCANCODE_RETURN, 1},
        {SDL_SCANCODE_ESCAPE, 1}, {SDL_SCANCODE_4, 2}, {SDL_SCANCODE_LEFT, 3},
    };
    for (const Press& p : presses) {
        TapKey(p.key);
        EXPECT_EQ(Get(VariableId::capture_part), p.part_after) << SDL_GetScancodeName(p.key);
        EXPECT_TRUE(Capturing());
    }
    input_->SetMouseButton(2);
    Step();
    input_->ClearMouseButton(2);
    EXPECT_EQ(Map().GetSlotKey(0), 'I');
    EXPECT_EQ(Map().GetSlotKey(1), '4');
    EXPECT_EQ(Map().GetSlotKey(2), 36) << "the left arrow";
    EXPECT_EQ(Map().GetSlotMouse(3), 2);
    EXPECT_EQ(Map().GetSlotKey(3), -1) << "the mouse button replaced D";
    EXPECT_FALSE(Capturing());
    EXPECT_EQ(Get(VariableId::capture_part), 3) << "the last direction's index stays";
}

// Each screen kind takes only its own devices; a pad control is traded
// like a mouse button and ends the row at once.
TEST_F(RebindCapture, EachScreenKindTakesItsOwnDevicesOnly)
{
    inputtest::FakeController* pad = AddFakePad();
    Start(1, 0);
    pad->buttons.current.Set(4, true);
    Step();
    pad->buttons.current.Set(4, false);
    Step();
    EXPECT_TRUE(Capturing()) << "a pad control on the keyboard screen";
    const int32_t attackPad = Map().GetSlotPad(kSlotAttack);

    Start(2, 2);
    TapKey(SDL_SCANCODE_H);
    EXPECT_TRUE(Capturing()) << "a key on the pad screen";
    EXPECT_EQ(Map().GetSlotKey(kSlotPickup), -1);
    pad->buttons.current.Set(4, true);
    Step();
    pad->buttons.current.Set(4, false);
    const int32_t pressed = Map().GetLastPadControl();
    ASSERT_EQ(Map().GetLastDevice(), QWV2ActionMap::kDeviceGamepad);
    EXPECT_FALSE(Capturing());
    EXPECT_EQ(Map().GetSlotPad(kSlotPickup), pressed);
    if (pressed == attackPad) {
        EXPECT_NE(Map().GetSlotPad(kSlotAttack), pressed) << "traded away";
    }
}

// A pad capture waits for the pad and ignores Escape: once the pad is gone
// the capture ends with the binding as it was.
TEST_F(RebindCapture, APadCaptureEndsWhenThePadGoesAway)
{
    inputtest::FakeController* pad = AddFakePad();
    Start(1, 2);
    Step();
    EXPECT_TRUE(Capturing());
    const int32_t before = Map().GetSlotPad(kSlotAttack);
    input_->RemoveController(input_->GetControllerById(pad->GetId()));
    Step();
    EXPECT_FALSE(Capturing());
    EXPECT_EQ(Get(VariableId::menu_state), 1);
    EXPECT_EQ(Map().GetSlotPad(kSlotAttack), before);
}

}  // namespace
}  // namespace pausetest
