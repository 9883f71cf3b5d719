/*
 * Attaches virtual SDL joysticks, runs the input manager frame by frame and checks what the engine
 * reports: ids, listener events, buttons, axes, pad families, rumble and mapping files. A
 * VirtualPad or a pushed SDL event changes the input, Update() takes it in, and the result is read
 * from the manager or from an element found on the controller. Each Update() stands for one frame,
 * so the number of calls before an expectation is part of the check. Tests on PadMappings prepare
 * the content folder before they start a manager, because the mapping database is read in Init().
 */
#include "InputTestSupport.h"
#include "PadTestSupport.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/input/TxPadType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using inputtest::ControllerEventLog;
using padtest::AsPad;
using padtest::PadInput;
using padtest::VirtualPad;

constexpr uint16_t kMicrosoft = 0x045E;

// The manager starts before the test body and shuts down after it. Pads declared inside a test are
// destroyed at the end of the body, so they are gone by the time Shutdown() runs.
class Pads : public ::testing::Test {
protected:
    Pads() { input_.Init(); }
    ~Pads() override { input_.Shutdown(); }

    // Ids of the gamepads in id order.
    std::vector<int32_t> PadIds()
    {
        std::vector<TxPointer<TxController>> pads;
        // The list is not sorted here: the id order is the manager's own, and the comparisons
        // below depend on it.
        input_.ListControllersOfKind(kTxControllerGamepad, pads);
        std::vector<int32_t> ids;
        for (const auto& pad : pads) ids.push_back(pad->GetId());
        return ids;
    }

    PadInput input_;
};

TEST_F(Pads, JoysticksAreUpdatedOnlyByTheScan)
{
    // With this hint at "0", SDL's event pump does not poll the joysticks by itself, so device
    // state changes only when the manager asks for it.
    const char* hint = SDL_GetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, "0");
}

// Pads take the ids after the mouse (0) and keyboard (1); an id is not given
// again in the same run. Arrivals and departures reach the listeners in the
// frame they are seen.
TEST_F(Pads, PadsComeAndGoWithTheirOwnIds)
{
    ControllerEventLog log;
    log.Listen(input_);
    std::vector<std::unique_ptr<VirtualPad>> pads;
    for (int i = 0; i < 3; ++i) {
        pads.push_back(std::make_unique<VirtualPad>(kMicrosoft, 0x028E));
        ASSERT_TRUE(pads.back()->Ok());
        // Updating after each attach fixes the order of the ids: pads[1] is certain to be id 3,
        // which the detach below relies on.
        input_.Update();
    }
    EXPECT_EQ(PadIds(), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"added 1", "added 0", "added 2", "added 3", "added 4"}));
    EXPECT_EQ(input_.GetFirstGamepad()->GetId(), 2);
    EXPECT_EQ(input_.GetSlotController(1)->GetId(), 3);

    pads[1]->Detach();
    input_.Update();
    EXPECT_EQ(PadIds(), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(log.entries.back(), "removed 3");
    // Slots count the pads that are present, while ids stay with their pad: once 3 has gone, slot
    // 1 moves on to pad 4.
    EXPECT_EQ(input_.GetSlotController(1)->GetId(), 4);

    VirtualPad another(kMicrosoft, 0x028E);
    input_.Update();
    input_.Update();
    EXPECT_EQ(PadIds(), (std::vector<int32_t>{2, 4, 5}));
    log.Stop(input_);
}

// Pads that leave the joystick list go one per frame.
TEST_F(Pads, VanishedPadsAreRemovedOnePerFrame)
{
    VirtualPad a(kMicrosoft, 0x028E);
    VirtualPad b(kMicrosoft, 0x028E);
    // One update takes in both arrivals; only departures are spread out, so the count goes 2, 1, 0
    // over three updates.
    input_.Update();
    ASSERT_EQ(PadIds().size(), 2u);
    a.Detach();
    b.Detach();
    input_.Update();
    EXPECT_EQ(PadIds().size(), 1u);
    input_.Update();
    EXPECT_TRUE(PadIds().empty());
}

// The scan keeps one SDL reference per pad and gives it back once: when the
// pad's controller goes, SDL has closed the device.
TEST_F(Pads, EachPadHoldsOneDeviceReferenceUntilItGoes)
{
    VirtualPad pad(kMicrosoft, 0x028E);
    // SDL counts each open of a controller. If the scan opened the pad again every frame, 30
    // references would pile up, and the single close after Detach() would leave the device open
    // and the last lookup non-null.
    for (int frame = 0; frame < 30; ++frame) input_.Update();
    ASSERT_NE(SDL_GameControllerFromInstanceID(pad.Instance()), nullptr);
    pad.Detach();
    input_.Update();
    EXPECT_TRUE(PadIds().empty());
    EXPECT_EQ(SDL_GameControllerFromInstanceID(pad.Instance()), nullptr);

    // A manager that goes while its pad is attached closes it as well.
    VirtualPad kept(kMicrosoft, 0x028E);
    {
        // The fixture's manager is not updated after this pad is attached, so the reference seen
        // here is the one taken by the second manager, and its Shutdown() has to give it back.
        PadInput other;
        other.Init();
        for (int frame = 0; frame < 5; ++frame) other.Update();
        EXPECT_NE(SDL_GameControllerFromInstanceID(kept.Instance()), nullptr);
        other.Shutdown();
    }
    EXPECT_EQ(SDL_GameControllerFromInstanceID(kept.Instance()), nullptr);
}

TEST_F(Pads, JoysticksThatAreNoGameControllersAreIgnored)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
    desc.naxes = 3;
    desc.nbuttons = 2;
    desc.name = "Flight Stick";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0);
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index);
    if (SDL_IsGameController(index)) GTEST_SKIP() << "SDL maps this joystick";
    for (int frame = 0; frame < 3; ++frame) input_.Update();
    EXPECT_TRUE(PadIds().empty());
    // Detaching takes a device index, and indices shift as devices come and go. The instance id
    // stays the same, so it is used to find the current index.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
}

// Engine button i reads the SDL button of the table, and nothing else.
TEST_F(Pads, ButtonsFollowTheEngineLayout)
{
    VirtualPad pad(kMicrosoft, 0x028E);
    input_.Update();
    const SDL_GameControllerButton sdl[] = {
        SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_GUIDE,
    };
    // Looked up once and read after every update: the manager refills the same element for as long
    // as the pad stays attached.
    const TxButtonSetElement* buttons = input_.GetFirstGamepad()->FindElement<TxButtonSetElement>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->current.GetBitCount(), 15u);
    for (int32_t engine = 0; engine < 15; ++engine) {
        SCOPED_TRACE(engine);
        pad.SetButton(sdl[engine], true);
        input_.Update();
        // Comparing the whole word also proves that no other button reacts. Engine button 4 (SDL's
        // A) must give exactly 1 << 4 = 16, and its control code is (4 << 8) | 1 = 0x0401: the
        // button index above a low byte of 1.
        EXPECT_EQ(buttons->current.GetWord(0), 1u << engine);
        EXPECT_EQ(input_.GetPadButton(0, (engine << 8) | 1), 1.0f);
        pad.SetButton(sdl[engine], false);
        input_.Update();
        EXPECT_EQ(buttons->current.GetWord(0), 0u);
        // The update moves the old word into previous, so a bit set there and clear in current
        // marks a release.
        EXPECT_EQ(buttons->previous.GetWord(0), 1u << engine);
    }
    pad.SetButton(SDL_CONTROLLER_BUTTON_MISC1, true);
    input_.Update();
    EXPECT_EQ(buttons->current.GetWord(0), 0u);
}

// A button pressed and released between two updates (both of its events
// arriving before the next update, as a quick press gives them) is down at
// that update, pressed once, and up at the one after; so it is when the
// input is refreshed again in the middle of the frame before the step, and
// two such taps of one button between two updates count as one press.
TEST_F(Pads, AButtonTappedBetweenTwoUpdatesIsSeenDownOnceThenUp)
{
    VirtualPad pad(kMicrosoft, 0x028E);
    input_.Update();
    const TxButtonSetElement* buttons = input_.GetFirstGamepad()->FindElement<TxButtonSetElement>();
    ASSERT_NE(buttons, nullptr);
    // Pushes only the event and leaves the virtual device's own state at "up". Polling the device
    // would therefore miss the tap; it can be seen only through the event queue.
    const auto send = [&pad](SDL_GameControllerButton button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = pad.Instance();
        event.cbutton.button = static_cast<uint8_t>(button);
        event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    };
    struct Case {
        SDL_GameControllerButton button;
        int32_t engine;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, 4}, {SDL_CONTROLLER_BUTTON_START, 12}, {SDL_CONTROLLER_BUTTON_DPAD_UP, 0}};
    enum class Between { Nothing, MidFrameRefresh, SecondTap };
    for (const Case& c : cases) {
        for (Between between : {Between::Nothing, Between::MidFrameRefresh, Between::SecondTap}) {
            SCOPED_TRACE(testing::Message()
                         << "engine button " << c.engine << ", between: " << static_cast<int>(between));
            send(c.button, true);
            send(c.button, false);
            if (between == Between::SecondTap) {
                send(c.button, true);
                send(c.button, false);
            }
            input_.Update();
            if (between == Between::MidFrameRefresh) {
                // The refresh object lives until the closing brace, so it covers this one
                // Update(). That update must neither use up the tap nor move current into
                // previous, or the two checks after it would see the button already up or already
                // held.
                const TxInputRefresh refresh;
                input_.Update();
            }
            EXPECT_EQ(buttons->current.GetWord(0), 1u << c.engine) << "down at the update after the tap";
            EXPECT_EQ(buttons->previous.GetWord(0), 0u) << "pressed there";
            // The three updates walk through the whole tap as current/previous pairs: down/up,
            // then up/down, then up/up. A tap left over from the second-tap case would show up
            // here as another press.
            input_.Update();
            EXPECT_EQ(buttons->current.GetWord(0), 0u) << "up at the next";
            EXPECT_EQ(buttons->previous.GetWord(0), 1u << c.engine) << "released there";
            input_.Update();
            EXPECT_EQ(buttons->previous.GetWord(0), 0u) << "released once";
        }
    }
    // Events of another device leave the pad alone.
    SDL_Event other{};
    other.type = SDL_CONTROLLERBUTTONDOWN;
    other.cbutton.which = pad.Instance() + 1000;
    other.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_PushEvent(&other);
    input_.Update();
    EXPECT_EQ(buttons->current.GetWord(0), 0u);
}

TEST_F(Pads, AxesAreScaledAndTheSticksHaveADeadZone)
{
    VirtualPad pad(kMicrosoft, 0x028E);
    // The device's trigger axes span -32768..32767, which SDL maps onto
    // 0..32767: they rest at -32768.
    struct Case {
        const char* name;
        SDL_GameControllerAxis axis;
        int16_t raw;
        int16_t rest;
        int32_t code;  // axis control code
        float expected;
    };
    // Sticks are divided by 32768, lose the 0.25 dead zone and are stretched by 4/3: 9830 gives
    // 0.29999, then 0.04999, then 0.06665, while 6554 gives 0.20001 and falls inside the zone.
    // Triggers have no dead zone: raw 0 becomes 16383 in SDL and reads just under 0.5.
    const Case cases[] = {
        {"left x full right", SDL_CONTROLLER_AXIS_LEFTX, 32767, 0, 0x0402, (32767.0f / 32768.0f - 0.25f) * 1.3333334f},
        {"left y full up", SDL_CONTROLLER_AXIS_LEFTY, -32768, 0, 0x0502, -1.0f},
        {"left trigger half", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, -32768, 0x0602, 16383.0f / 32768.0f},
        {"right x 30%", SDL_CONTROLLER_AXIS_RIGHTX, 9830, 0, 0x0702, 0.0666504f},
        {"right y 20%", SDL_CONTROLLER_AXIS_RIGHTY, 6554, 0, 0x0802, 0.0f},
        {"right trigger full", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, -32768, 0x0902, 32767.0f / 32768.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pad.SetAxis(c.axis, c.raw);
        input_.Update();
        EXPECT_NEAR(input_.GetPadAxis(0, c.code), c.expected, 1e-5f);
        // Both axes of a stick share one dead zone, so each case has to end at rest. With left x
        // still fully out, left y full up would be shortened to about -0.707 instead of -1.
        pad.SetAxis(c.axis, c.rest);
        input_.Update();
        EXPECT_EQ(input_.GetPadAxis(0, c.code), 0.0f);
    }
    // Fully diagonal: the direction is kept, the length is 1.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 23170);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 23170);
    input_.Update();
    // 23170 / 32768 is 0.70709 on each axis, a length of almost 1. A dead zone applied to each
    // axis alone would give (0.70709 - 0.25) * 4/3 = 0.609 here.
    EXPECT_NEAR(input_.GetPadAxis(0, 0x0402), 0.7071f, 1e-4f);
    EXPECT_NEAR(input_.GetPadAxis(0, 0x0502), 0.7071f, 1e-4f);
}

// The zone works on the length of (x, y), not on each axis: (0.15, 0.2) has length 0.25 and
// becomes zero, and exactly 0.25 still counts as inside. Lengths above 1 are cut to 1, so (1, 1)
// comes out as (0.7071, 0.7071). The zero vector has no direction and must stay zero, as a NaN
// would fail the comparison.
TEST(StickDeadZone, NothingInsideAQuarterAndFullLengthAtTheRim)
{
    struct Case {
        float x, y;
        float outX, outY;
    };
    const Case cases[] = {
        {0.3f, 0.0f, 0.0666667f, 0.0f},
        {0.2f, 0.0f, 0.0f, 0.0f},
        {0.25f, 0.0f, 0.0f, 0.0f},
        {0.0f, -0.3f, 0.0f, -0.0666667f},
        {1.0f, 0.0f, 1.0f, 0.0f},
        {0.7071068f, 0.7071068f, 0.7071068f, 0.7071068f},
        {1.0f, 1.0f, 0.7071068f, 0.7071068f},
        {-0.6f, 0.8f, -0.6f, 0.8f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {0.15f, 0.2f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float x = c.x, y = c.y;
        TxSDLGamepadController::ApplyStickDeadZone(x, y);
        EXPECT_NEAR(x, c.outX, 1e-5f) << c.x << ", " << c.y;
        EXPECT_NEAR(y, c.outY, 1e-5f) << c.x << ", " << c.y;
    }
}

TEST(PadType, KeysAreVendorAndProductLittleEndian)
{
    // Each id is written low byte first: 0x054C gives "4c05" and 0x05C4 gives "c405". The last
    // argument overrides both ids and yields the fixed key "xinput".
    EXPECT_EQ(TxPadTypeKey(0x054C, 0x05C4, false), "4c05c405");
    EXPECT_EQ(TxPadTypeKey(0x0925, 0x0005, false), "25090500");
    EXPECT_EQ(TxPadTypeKey(0x8888, 0x0308, false), "88880803");
    EXPECT_EQ(TxPadTypeKey(0x0000, 0x0000, false), "00000000");
    EXPECT_EQ(TxPadTypeKey(0x054C, 0x05C4, true), "xinput");
    // Keys are matched exactly, including case, and a key that is not known gives type 0.
    const std::pair<const char*, int32_t> keys[] = {
        {"xinput", 1},   {"4c05c405", 4}, {"25090500", 3}, {"4c056802", 3}, {"88880803", 3},
        {"03000000", 0}, {"4c05cc09", 0}, {"", 0},         {"XINPUT", 0},
    };
    for (const auto& [key, type] : keys) EXPECT_EQ(TxPadTypeFromKey(key), type) << key;
}

// The family comes from the USB ids SDL reports, Xbox-class pads by SDL's
// own typing.
TEST_F(Pads, PadFamilyComesFromTheUsbIds)
{
    struct Case {
        const char* name;
        uint16_t vendor;
        uint16_t product;
        int32_t type;
    };
    // The vendor alone does not decide: three cases share 0x054C and give types 4, 3 and 0.
    const Case cases[] = {
        {"Xbox 360", kMicrosoft, 0x028E, 1}, {"Xbox One", kMicrosoft, 0x02EA, 1}, {"DualShock 4", 0x054C, 0x05C4, 4},
        {"DualShock 3", 0x054C, 0x0268, 3},  {"0925:0005", 0x0925, 0x0005, 3},    {"8888:0308", 0x8888, 0x0308, 3},
        {"DualSense", 0x054C, 0x0CE6, 0},    {"unknown", 0x1234, 0x5678, 0},      {"no ids", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualPad pad(c.vendor, c.product);
        ASSERT_TRUE(pad.Ok());
        input_.Update();
        ASSERT_TRUE(input_.GetFirstGamepad());
        EXPECT_EQ(input_.GetFirstGamepad()->GetPadType(), c.type);
        // The pad has to be gone before the next case, because GetFirstGamepad() would otherwise
        // return this one again.
        pad.Detach();
        input_.Update();
    }
}

// An unchanged strength sends nothing; a change stops what plays and plays
// the new strength.
TEST_F(Pads, RumbleFollowsTheRequestedStrength)
{
    VirtualPad pad(kMicrosoft, 0x028E);
    input_.Update();
    TxRumbleElement* rumble = input_.GetFirstGamepad()->FindElement<TxRumbleElement>();
    ASSERT_NE(rumble, nullptr);
    // In turn: 0.5 plays, its two repeats are silent, 0 stops, the second 0 is silent, 0.25 plays
    // with nothing to stop first, 0.75 stops and plays, and the last 0 stops. That makes the six
    // entries expected below.
    const float strengths[] = {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f, 0.75f, 0.0f};
    for (float strength : strengths) {
        rumble->strength = strength;
        input_.Update();
    }
    EXPECT_EQ(*input_.rumbles,
              (padtest::RumbleLog{"play 0.500000", "stop", "play 0.250000", "stop", "play 0.750000", "stop"}));
}

// A pad without rumble keeps its rumble element.
TEST_F(Pads, APadThatCannotRumbleStillTakesStrengths)
{
    TxPCInputManager plain;  // SDL haptic: virtual pads have none
    plain.Init();
    VirtualPad pad(kMicrosoft, 0x028E);
    plain.Update();
    ASSERT_TRUE(plain.GetFirstGamepad());
    TxRumbleElement* rumble = plain.GetFirstGamepad()->FindElement<TxRumbleElement>();
    ASSERT_NE(rumble, nullptr);
    rumble->strength = 1.0f;
    plain.Update();
    // The strength stays as it was requested, even though nothing can play it.
    EXPECT_EQ(rumble->strength, 1.0f);
    plain.Shutdown();
}

// The mapping database of the content folder is loaded at start; only the
// lines of this platform apply.
class PadMappings : public ::testing::Test {
protected:
    PadMappings() : savedRoot_(TxFileSystem::GetRootPath(kTxMountContent)) {}
    // The file system goes before the content root is put back. folder_ is a member, so it is
    // destroyed only after this body and outlives the file system that was using it.
    ~PadMappings() override
    {
        TxFileSystem::Destroy();
        TxFileSystem::SetRootPath(kTxMountContent, savedRoot_, true);
    }

    void StartFiles()
    {
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path().c_str()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxFileSystem::Instance()->CreateMount(kTxMountContent);
    }
    // Each call replaces the whole file, since opening the stream truncates it. Binary mode keeps
    // the length exactly that of the text.
    void WriteDatabase(const std::string& text)
    {
        std::ofstream out(folder_ / "gamecontrollerdb.txt", std::ios::binary);
        out << text;
    }

    filetest::TempFolder folder_;
    TxString savedRoot_;
};

TEST_F(PadMappings, TheDatabaseRemapsThePad)
{
    VirtualPad pad(0x1209, 0x7A11, "Remapped Test Pad");
    ASSERT_TRUE(pad.Ok());
    const std::string guid = pad.Guid();
    // Both lines carry the pad's own GUID, so only the platform field tells them apart. The first
    // puts device button 0 on B, the second uses buttons 2 and 3 and leaves button 0 on neither A
    // nor B.
    const std::string database = "# test pads\n" + guid + ",Remapped Test Pad,a:b1,b:b0,platform:Linux,\n" + guid +
                                 ",Remapped Test Pad,a:b2,b:b3,platform:Windows,\n";
    // Every shorter file is read without harm (a cut line has no platform).
    StartFiles();
    // Starts from an empty file and grows by 7 bytes, so the cuts fall at different places within
    // the comment, GUIDs, names and bindings. Each length needs a new manager, because the file is
    // read in Init().
    for (size_t length = 0; length < database.size(); length += 7) {
        WriteDatabase(database.substr(0, length));
        PadInput input;
        input.Init();
        input.Shutdown();
    }
    WriteDatabase(database);
    PadInput input;
    input.Init();
    input.Update();
    ASSERT_TRUE(input.GetFirstGamepad());

    pad.SetButton(static_cast<SDL_GameControllerButton>(0), true);  // the device's first button
    input.Update();
    // B down and A up shows that the first line was applied: without it, button 0 would be
    // expected on A, as in the other tests.
    EXPECT_EQ(input.GetPadButton(0, 0x0501), 1.0f);  // B
    EXPECT_EQ(input.GetPadButton(0, 0x0401), 0.0f);
    input.Shutdown();
}

TEST_F(PadMappings, AMissingDatabaseLeavesTheBuiltInMappings)
{
    StartFiles();
    VirtualPad pad(kMicrosoft, 0x028E);
    PadInput input;
    // No database was written to the folder, and Init() must still succeed. Code 0x0401 is engine
    // button 4, A.
    EXPECT_TRUE(input.Init());
    pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    input.Update();
    input.Update();
    EXPECT_EQ(input.GetPadButton(0, 0x0401), 1.0f);
    input.Shutdown();
}

}  // namespace
