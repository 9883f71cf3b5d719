// The runtime input manager over the engine's PC devices: key tables, the
// typed text and its repeat, the mouse position, the mapping file, and the
// instances' key and mouse events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputTestSupport.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/instance_world.h"

namespace {

using gml::InputManager;
using rk_test::SentEvent;

// The PC devices and the runtime manager.
class RuntimeInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TxInputManager::Create<TxPCInputManager>());
        engine_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        InputManager::Create();
    }
    void TearDown() override
    {
        InputManager::Destroy();
        TxInputManager::Destroy();
    }
    static InputManager& Input() { return *InputManager::Instance(); }
    void Step()
    {
        engine_->Update();
        Input().UpdateEvents();
    }

    TxPCInputManager* engine_ = nullptr;
};

TEST(InputKeyTables, RuntimeAndEventCodesOfEngineKeys)
{
    InputManager input;
    struct Case {
        int32_t engine, key, event;
    } cases[] = {
        {65, 65, 65},    {31, 32, 32},    {36, 37, 37},    {39, 40, 40},    {160, 160, 16},  {161, 161, 16},
        {163, 163, 17},  {165, 165, 18},  {13, 13, 13},    {126, 126, 13},  {125, 125, 109}, {124, 124, 107},
        {107, 107, 107}, {191, 191, 111}, {111, 111, 111}, {190, 190, 110}, {108, 108, 110}, {0, -1, -1},
        {40, -1, -1},    {166, -1, -1},   {255, -1, -1},   {-1, -1, -1},    {256, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input.ToKeyCode(c.engine), c.key) << c.engine;
        EXPECT_EQ(input.ToEventCode(c.engine), c.event) << c.engine;
    }
}

TEST(InputKeyTables, TypingEditsTheText)
{
    struct Case {
        const char* name;
        std::string before;
        int32_t code;
        bool shift;
        std::string after;
    } cases[] = {
        {"letter", "", 65, false, "a"},
        {"shifted letter", "", 65, true, "A"},
        {"shift 3", "x", 51, true, "x\\#"},
        {"backspace after shift 3", "x\\#", 7, false, "x"},
        {"backspace", "ab", 7, false, "a"},
        {"backspace on nothing", "", 7, false, ""},
        {"equals", "", 124, false, "="},
        {"plus", "", 124, true, "+"},
        {"keypad point", "", 108, false, "."},
        {"no character", "a", 110, false, "a"},
        {"outside the table", "a", 300, false, "a"},
        {"negative", "a", -5, false, "a"},
    };
    for (const Case& c : cases) {
        InputManager input;
        input.SetKeyboardString(c.before);
        input.TypeCharacter(c.code, c.shift);
        EXPECT_EQ(input.KeyboardString(), c.after) << c.name;
    }
    InputManager input;
    input.SetKeyboardString(std::string(1024, 'x'));
    input.TypeCharacter(66, false);
    EXPECT_EQ(input.KeyboardString().size(), 1024u);
    EXPECT_EQ(input.KeyboardString().back(), 'b');
}

TEST(InputKeyTables, SensitivityMultipliers)
{
    InputManager input;
    EXPECT_EQ(input.Sensitivity(), 1.0f);
    struct Case {
        float s, multiplier;
    } cases[] = {{0.0f, 0.25f}, {0.25f, 0.625f}, {0.5f, 1.0f}, {0.75f, 3.0f}, {1.0f, 5.0f}};
    for (const Case& c : cases) {
        input.SetSensitivity(c.s);
        EXPECT_FLOAT_EQ(input.Sensitivity(), c.multiplier) << c.s;
    }
}

// A held key types once, again after 0.5 s and then every 0.04 s; the
// repeat types the key's own character.
TEST_F(RuntimeInput, HeldKeysRepeatTheirOwnCharacter)
{
    struct Case {
        SDL_Scancode key;
        int32_t keycode;
        char typed;
    } cases[] = {{SDL_SCANCODE_A, SDLK_a, 'a'},
                 {SDL_SCANCODE_EQUALS, SDLK_EQUALS, '='},
                 {SDL_SCANCODE_PERIOD, SDLK_PERIOD, '.'}};
    for (const Case& c : cases) {
        Input().SetKeyboardString("");
        engine_->OnSdlKeyDown(c.key, c.keycode);
        Step();
        EXPECT_EQ(Input().KeyboardString(), std::string(1, c.typed));
        Input().UpdateRepeatTimer(0.25);
        Step();
        EXPECT_EQ(Input().KeyboardString().size(), 1u);
        Input().UpdateRepeatTimer(0.25);
        Step();
        EXPECT_EQ(Input().KeyboardString(), std::string(2, c.typed));
        Input().UpdateRepeatTimer(0.04);
        Step();
        EXPECT_EQ(Input().KeyboardString(), std::string(3, c.typed));
        engine_->OnSdlKeyUp(c.key, c.keycode);
        Step();
        EXPECT_EQ(Input().RepeatKey(), -1);
        Input().UpdateRepeatTimer(1.0);
        Step();
        EXPECT_EQ(Input().KeyboardString(), std::string(3, c.typed));
    }
}

TEST_F(RuntimeInput, KeyStatesAndTheLastKey)
{
    engine_->OnSdlKeyDown(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
    engine_->OnSdlKeyDown(SDL_SCANCODE_LEFT, SDLK_LEFT);
    Step();
    EXPECT_EQ(Input().KeyCheck(16), 1);
    EXPECT_EQ(Input().KeyCheckDirect(16), 0);
    EXPECT_EQ(Input().KeyCheck(37), 1);
    EXPECT_EQ(Input().KeyPressed(36), 1);
    EXPECT_EQ(Input().KeyboardLastKey(), 161.0);
    Step();
    EXPECT_EQ(Input().KeyPressed(36), 0);
    engine_->OnSdlKeyUp(SDL_SCANCODE_LEFT, SDLK_LEFT);
    engine_->SetMouseButton(2);
    Step();
    EXPECT_EQ(Input().KeyReleased(36), 1);
    EXPECT_EQ(Input().KeyCheck(37), 0);
    EXPECT_EQ(Input().ButtonCheck(1), 1) << "the right button is runtime button 1";
    EXPECT_EQ(Input().ButtonPressed(1), 1);
}

// A tap between two steps, as a touchpad tap or a quick finger gives it:
// the press and the release both arrive before the step. The next step sees
// the key or button down once, pressed once and released at the step
// after; a typed key types its character once. So it does when the
// services are updated again in the middle of the frame (a present from
// script code) before the step reads the input, and two taps of the same
// key inside one step count as one press.
TEST_F(RuntimeInput, ATapBetweenTwoStepsIsSeenDownPressedAndReleasedOnce)
{
    struct Tap {
        const char* name;
        void (*press)(TxPCInputManager&);
        void (*release)(TxPCInputManager&);
        // The step's state: held, pressed, released.
        int32_t (*held)(const InputManager&);
        int32_t (*pressed)(const InputManager&);
        int32_t (*released)(const InputManager&);
        const char* typed;
    };
    const Tap taps[] = {
        {"left button", [](TxPCInputManager& e) { e.SetMouseButton(0); },
         [](TxPCInputManager& e) { e.ClearMouseButton(0); }, [](const InputManager& i) { return i.ButtonCheck(0); },
         [](const InputManager& i) { return i.ButtonPressed(0); },
         [](const InputManager& i) { return i.ButtonReleased(0); }, ""},
        {"right button", [](TxPCInputManager& e) { e.SetMouseButton(2); },
         [](TxPCInputManager& e) { e.ClearMouseButton(2); }, [](const InputManager& i) { return i.ButtonCheck(1); },
         [](const InputManager& i) { return i.ButtonPressed(1); },
         [](const InputManager& i) { return i.ButtonReleased(1); }, ""},
        {"letter key", [](TxPCInputManager& e) { e.OnSdlKeyDown(SDL_SCANCODE_K, SDLK_k); },
         [](TxPCInputManager& e) { e.OnSdlKeyUp(SDL_SCANCODE_K, SDLK_k); },
         [](const InputManager& i) { return i.KeyCheck('K'); }, [](const InputManager& i) { return i.KeyPressed('K'); },
         [](const InputManager& i) { return i.KeyReleased('K'); }, "k"},
        {"Return", [](TxPCInputManager& e) { e.OnSdlKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN); },
         [](TxPCInputManager& e) { e.OnSdlKeyUp(SDL_SCANCODE_RETURN, SDLK_RETURN); },
         [](const InputManager& i) { return i.KeyCheck(13); }, [](const InputManager& i) { return i.KeyPressed(13); },
         [](const InputManager& i) { return i.KeyReleased(13); }, ""},
    };
    enum class Between { Nothing, MidFrameRefresh, SecondTap };
    for (const Tap& tap : taps) {
        for (Between between : {Between::Nothing, Between::MidFrameRefresh, Between::SecondTap}) {
            SCOPED_TRACE(testing::Message() << tap.name << ", between: " << static_cast<int>(between));
            Input().SetKeyboardString("");
            tap.press(*engine_);
            tap.release(*engine_);
            if (between == Between::SecondTap) {
                tap.press(*engine_);
                tap.release(*engine_);
            }
            engine_->Update();
            if (between == Between::MidFrameRefresh) {
                const TxInputRefresh refresh;
                engine_->Update();
            }
            Input().UpdateEvents();
            EXPECT_EQ(tap.held(Input()), 1);
            EXPECT_EQ(tap.pressed(Input()), 1);
            EXPECT_EQ(tap.released(Input()), 0);
            EXPECT_EQ(Input().KeyboardString(), tap.typed);
            Step();
            EXPECT_EQ(tap.held(Input()), 0);
            EXPECT_EQ(tap.pressed(Input()), 0);
            EXPECT_EQ(tap.released(Input()), 1);
            Step();
            EXPECT_EQ(tap.released(Input()), 0);
            EXPECT_EQ(Input().KeyboardString(), tap.typed) << "typed once";
        }
    }
}

// A refresh in the middle of a frame keeps a tap that arrives after the
// frame's update for the next step, and the previous bits of the frame.
TEST_F(RuntimeInput, ATapDuringAMidFrameRefreshWaitsForTheNextStep)
{
    Step();
    engine_->SetMouseButton(0);
    engine_->ClearMouseButton(0);
    {
        const TxInputRefresh refresh;
        engine_->Update();
    }
    Step();
    EXPECT_EQ(Input().ButtonPressed(0), 1);
    Step();
    EXPECT_EQ(Input().ButtonReleased(0), 1);
}

// A loop of presents with no frame between them (a box waiting for the
// user) is a run of frames of its own: a tap in it reads as down and then
// as up, so the loop sees it once, and the key that was down when the loop
// began goes up in it.
TEST_F(RuntimeInput, ALoopOfMidFrameRefreshesSeesEachTapDownThenUp)
{
    engine_->OnSdlKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
    engine_->OnSdlKeyUp(SDL_SCANCODE_RETURN, SDLK_RETURN);
    engine_->Update();
    const TxInputRefresh refresh;
    std::vector<int32_t> seen;
    for (int i = 0; i < 4; ++i) {
        engine_->Update();
        seen.push_back(engine_->IsKeyDown(13));
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 0, 0, 0})) << "the tap before the loop";
    engine_->OnSdlKeyDown(SDL_SCANCODE_K, SDLK_k);
    engine_->OnSdlKeyUp(SDL_SCANCODE_K, SDLK_k);
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        engine_->Update();
        seen.push_back(engine_->IsKeyDown('K'));
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 1) << "a tap in the loop is seen at the next present";
    EXPECT_EQ(seen.back(), 0) << "and is up again";
}

// While the player aims (each step asked for it).
TEST_F(RuntimeInput, TheMouseMovesBySensitivityWithinTheScreen)
{
    Input().RequestAim();
    Step();
    Input().SetMousePosition(100.0f, 100.0f);
    Input().SetSensitivity(1.0f);  // times 5
    engine_->SetMousePosition(10.0f, 0.0f);
    Input().RequestAim();
    Step();
    EXPECT_EQ(Input().MousePosition().x, 150.0f);
    EXPECT_EQ(Input().MousePosition().y, 100.0f);
    engine_->SetMousePosition(10.0f, 4.0f);  // 4 down the window: y measured upward falls
    Input().RequestAim();
    Step();
    EXPECT_EQ(Input().MousePosition().y, 80.0f);
    engine_->SetMousePosition(-1000.0f, 1000.0f);
    Input().RequestAim();
    Step();
    EXPECT_EQ(Input().MousePosition().x, 0.0f);
    EXPECT_EQ(Input().MousePosition().y, 0.0f);
}

// The pointer is the free one unless the player aims: the mouse follows its
// motion one to one at every sensitivity (the editor and the menus read the
// mouse where the pointer is); while the player aims the motion counts
// times the sensitivity.
TEST_F(RuntimeInput, TheSensitivityCountsOnlyWhileThePlayerAims)
{
    struct Case {
        float s;
        bool aiming;
        float movedBy;
    } cases[] = {
        {0.0f, false, 40.0f}, {0.59f, false, 40.0f}, {1.0f, false, 40.0f},
        {0.0f, true, 10.0f},  {0.59f, true, 68.8f},  {1.0f, true, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensitivity " << c.s << (c.aiming ? ", aiming" : ", free"));
        Input().SetSensitivity(c.s);
        engine_->SetMousePosition(300.0f, 200.0f);
        if (c.aiming) Input().RequestAim();
        Step();
        ASSERT_EQ(Input().Aiming(), c.aiming);
        const float before = Input().MousePosition().x;
        // Held, the place SDL reports stops at the window's edge.
        engine_->OnSdlMouseMotion(c.aiming ? 1279.0f : 340.0f, 200.0f, 40.0f, 0.0f, c.aiming);
        if (c.aiming) Input().RequestAim();
        Step();
        EXPECT_NEAR(Input().MousePosition().x - before, c.movedBy, 1e-3);
        Step();  // the aim let go
    }
}

// The player stops aiming (a step no frame asked for the aim): the pointer
// is put where the mouse was at the last step the player aimed, so that it
// shows there, and the mouse takes the pointer's motion from there on without
// a jump, wherever the device's motion had taken the pointer position.
TEST_F(RuntimeInput, ThePointerShowsWhereTheAimWasOnceThePlayerStopsAiming)
{
    Input().SetSensitivity(0.0f);  // times 0.25
    engine_->SetMousePosition(640.0f, 300.0f);
    Step();
    Input().FollowPointer();
    for (int i = 0; i < 10; ++i) {
        engine_->OnSdlMouseMotion(1279.0f, 360.0f, 100.0f, -40.0f, true);
        Input().RequestAim();
        Step();
    }
    const gml::MousePoint aimed = Input().MousePosition();
    EXPECT_NEAR(aimed.x, 640.0f + 250.0f, 1e-3);
    // While the player aims the pointer is hidden: the mouse stays where the
    // player put it, not at the pointer position the motion reached.
    Input().FollowPointer();
    EXPECT_NEAR(Input().MousePosition().x, aimed.x, 1e-3);

    Step();
    EXPECT_FALSE(Input().Aiming());
    EXPECT_NEAR(engine_->GetStandardMouse()->GetPendingX(), aimed.x, 1e-3) << "the pointer put where the aim was";
    const float height = static_cast<float>(gml::graphics_base_height());
    EXPECT_NEAR(engine_->GetStandardMouse()->GetPendingY(), height - aimed.y, 1e-3);
    EXPECT_NEAR(Input().MousePosition().x, aimed.x, 1e-3);
    Step();
    EXPECT_NEAR(Input().MousePosition().x, aimed.x, 1e-3) << "no jump once the pointer is there";
    engine_->OnSdlMouseMotion(aimed.x + 30.0f, height - aimed.y, 30.0f, 0.0f, false);
    Step();
    EXPECT_NEAR(Input().MousePosition().x, aimed.x + 30.0f, 1e-3) << "the free pointer's motion, one to one";
}

TEST_F(RuntimeInput, PadAxesAndRumble)
{
    TxPointer<TxController> pad = inputtest::Fake(kTxControllerGamepad, engine_->AllocateControllerId());
    engine_->AddController(pad);
    inputtest::FakeController* fake = inputtest::AsFake(pad);
    Step();
    for (int32_t axis = 4; axis <= 9; ++axis) fake->axes[axis].value = 0.1f * static_cast<float>(axis);
    EXPECT_FLOAT_EQ(Input().LeftStickX(0), 0.4f);
    EXPECT_FLOAT_EQ(Input().LeftStickY(0), -0.5f);
    EXPECT_FLOAT_EQ(Input().LeftTrigger(0), 0.6f);
    EXPECT_FLOAT_EQ(Input().RightStickX(1), 0.7f) << "the right stick always reads pad 0";
    EXPECT_FLOAT_EQ(Input().RightStickY(), -0.8f);
    EXPECT_FLOAT_EQ(Input().RightTrigger(0), 0.9f);
    EXPECT_EQ(Input().LeftStickX(1), 0.0f);
    // The fake pad has no motor; nothing happens and nothing is read.
    Input().SetRumble(0, 1.0f);
    EXPECT_EQ(Input().Rumble(0), 0.0f);
    Input().SetRumble(3, 1.0f);
}

// --- the mapping file ---------------------------------------------------------------------

std::vector<uint8_t> mapping_file(std::initializer_list<int32_t> words)
{
    std::vector<uint8_t> bytes;
    platform::ByteWriter out(bytes);
    for (int32_t w : words) out.WriteI32(w);
    return bytes;
}

int32_t read_mappings(InputManager& input, const std::vector<uint8_t>& bytes, size_t length, int32_t objects)
{
    platform::ByteReader in(bytes.data(), length);
    return input.ReadMappings(in, length, objects);
}

TEST(InputMappings, RecordsAndObjectsOutsideTheTable)
{
    // Object 2: keys 65, 68, button 0; object 9 (outside): the index alone;
    // object 0: no keys, buttons 1 and 2.
    const std::vector<uint8_t> file = mapping_file({2, 2, 65, 68, 1, 0, 9, 0, 0, 2, 1, 2});
    InputManager input;
    EXPECT_EQ(read_mappings(input, file, file.size(), 5), 2);
    ASSERT_NE(input.Mapping(2), nullptr);
    EXPECT_EQ(input.Mapping(2)->keys, (std::vector<int32_t>{65, 68}));
    EXPECT_EQ(input.Mapping(2)->buttons, (std::vector<int32_t>{0}));
    ASSERT_NE(input.Mapping(0), nullptr);
    EXPECT_EQ(input.Mapping(0)->keys, std::vector<int32_t>{});
    EXPECT_EQ(input.Mapping(0)->buttons, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(input.Mapping(1), nullptr);
    EXPECT_EQ(input.Mapping(9), nullptr);
    EXPECT_EQ(input.Mapping(-1), nullptr);
}

TEST(InputMappings, EveryTruncationKeepsOnlyWholeRecords)
{
    const std::vector<uint8_t> file = mapping_file({2, 2, 65, 68, 1, 0, 0, 0, 2, 1, 2});
    for (size_t length = 0; length <= file.size(); ++length) {
        InputManager input;
        const int32_t kept = read_mappings(input, file, length, 5);
        const int32_t expected = length >= 24 ? (length >= file.size() ? 2 : 1) : 0;
        EXPECT_EQ(kept, expected) << length;
        if (expected == 0) {
            EXPECT_EQ(input.Mapping(2), nullptr) << length;
        }
        if (expected < 2) {
            EXPECT_EQ(input.Mapping(0), nullptr) << length;
        }
    }
}

TEST(InputMappings, CountsAreBoundedByTheBytesLeft)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t kept;
    } cases[] = {
        {"key count past the end", mapping_file({1, 0x7FFFFFFF, 65, 0}), 0},
        {"button count past the end", mapping_file({1, 1, 65, 1000000}), 0},
        {"negative counts read as none", mapping_file({1, -5, -7, 3, 0}), 1},
        {"a good record before a bad one", mapping_file({1, 1, 65, 0, 2, 400, 1}), 1},
    };
    for (const Case& c : cases) {
        InputManager input;
        EXPECT_EQ(read_mappings(input, c.bytes, c.bytes.size(), 5), c.kept) << c.name;
    }
}

// --- the instances' events ------------------------------------------------------------------

// Object 3 has key and mouse handlers and no filter; object 4 has the same
// handlers and a filter answering from a fixed state.
struct FilterState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::vector<std::pair<int32_t, int32_t>> asked;
};
FilterState g_filter;

bool state_filter(int32_t kind, int32_t code)
{
    g_filter.asked.emplace_back(kind, code);
    switch (kind) {
    case 0:
    case 3:
        return g_filter.pressed;
    case 1:
    case 4:
        return g_filter.released;
    default:
        return g_filter.held;
    }
}

// An instance world with the engine's and the runtime's input managers over
// event tables of events_ and filters_.
class InputWorld : public rk_test::InstanceWorld {
protected:
    // Rebuilds the event tables for objects of these parents and starts the
    // input managers with these mappings.
    void StartInput(const std::vector<int32_t>& parents, const std::vector<uint8_t>& mappings)
    {
        gml::event_tables_clear();
        const gml::RegistrationList lists[] = {{"test", events_, filters_}};
        gml::EventTableSource source;
        source.objectCount = static_cast<int32_t>(parents.size());
        source.parents = parents;
        source.lists = lists;
        gml::event_tables_build(source);

        ASSERT_TRUE(TxInputManager::Create<TxPCInputManager>());
        engine_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        InputManager::Create();
        platform::ByteReader in(mappings.data(), mappings.size());
        InputManager::Instance()->ReadMappings(in, mappings.size(), source.objectCount);
        g_filter = FilterState{};
    }
    void TearDown() override
    {
        InputManager::Destroy();
        TxInputManager::Destroy();
        InstanceWorld::TearDown();
    }

    TxPCInputManager* engine_ = nullptr;
    std::vector<gml::EventRegistration> events_;
    std::vector<gml::InputFilterRegistration> filters_;
};

class InstanceInput : public InputWorld {
protected:
    void SetUp() override
    {
        std::vector<gml::ObjectRecord> objects = rk_test::default_objects();
        objects[3].collision = 1;
        Build(std::move(objects));
        events_ = rk_test::recorded_events();
        for (int32_t object : {3, 4}) {
            const gml::EventRegistration added[] = {
                {object, 9, 65, rk_test::record_event<9, 65>}, {object, 9, 1, rk_test::record_event<9, 1>},
                {object, 5, 65, rk_test::record_event<5, 65>}, {object, 5, 16, rk_test::record_event<5, 16>},
                {object, 5, 1, rk_test::record_event<5, 1>},   {object, 10, 65, rk_test::record_event<10, 65>},
                {object, 10, 1, rk_test::record_event<10, 1>}, {object, 6, 53, rk_test::record_event<6, 53>},
                {object, 6, 4, rk_test::record_event<6, 4>},   {object, 6, 50, rk_test::record_event<6, 50>},
                {object, 6, 0, rk_test::record_event<6, 0>},   {object, 6, 56, rk_test::record_event<6, 56>},
                {object, 6, 7, rk_test::record_event<6, 7>},   {object, 6, 61, rk_test::record_event<6, 61>},
                {object, 6, 60, rk_test::record_event<6, 60>},
            };
            events_.insert(events_.end(), std::begin(added), std::end(added));
        }
        filters_ = {{4, state_filter}};
        ASSERT_NO_FATAL_FAILURE(StartInput({-1, 0, 1, -1, -1}, mapping_file({4, 1, 65, 1, 0})));
    }
    static InputManager& Input() { return *InputManager::Instance(); }
    // One step with the mouse globals of the previous step at (x, y).
    void Step(double x = -100.0, double y = -100.0)
    {
        engine_->Update();
        Sent().clear();
        Input().SetMouseGlobals(x, y);
        Input().UpdateEvents();
    }
    std::vector<SentEvent> InputEvents(int32_t id)
    {
        std::vector<SentEvent> events;
        for (const SentEvent& e : Sent())
            if (e.id == id && (e.type == 5 || e.type == 6 || e.type == 9 || e.type == 10)) events.push_back(e);
        return events;
    }
};

TEST_F(InstanceInput, AHeldLetterPressesHoldsAndReleases)
{
    const int32_t id = Create(3)->id;
    engine_->OnSdlKeyDown(SDL_SCANCODE_A, SDLK_a);
    Step();
    EXPECT_EQ(InputEvents(id), (std::vector<SentEvent>{{id, 9, 65}, {id, 9, 1}, {id, 5, 65}, {id, 5, 1}}));
    Step();
    EXPECT_EQ(InputEvents(id), (std::vector<SentEvent>{{id, 5, 65}, {id, 5, 1}}));
    engine_->OnSdlKeyUp(SDL_SCANCODE_A, SDLK_a);
    Step();
    EXPECT_EQ(InputEvents(id), (std::vector<SentEvent>{{id, 10, 65}, {id, 10, 1}}));
}

TEST_F(InstanceInput, BothShiftKeysGiveTwoEvents)
{
    const int32_t id = Create(3)->id;
    engine_->OnSdlKeyDown(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    engine_->OnSdlKeyDown(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
    Step();
    Step();
    EXPECT_EQ(InputEvents(id), (std::vector<SentEvent>{{id, 5, 16}, {id, 5, 1}, {id, 5, 16}, {id, 5, 1}}));
}

// The on-instance events need the mouse (last step's globals) on the
// instance's shape; the global press comes either way.
TEST_F(InstanceInput, MousePressesOnAndOffTheInstance)
{
    gml::GMLInstance* inside = Create(3, 100.0, 100.0);
    ASSERT_NE(inside->core->shape, nullptr);
    const int32_t id = inside->id;
    struct Case {
        const char* name;
        double x, y;
        std::vector<SentEvent> events;
    } cases[] = {
        {"off the shape", 300.0, 300.0, {{id, 6, 53}, {id, 6, 50}}},
        {"on the shape", 102.0, 101.0, {{id, 6, 53}, {id, 6, 4}, {id, 6, 50}, {id, 6, 0}}},
    };
    for (const Case& c : cases) {
        engine_->SetMouseButton(0);
        Step(c.x, c.y);
        EXPECT_EQ(InputEvents(id), c.events) << c.name;
        engine_->ClearMouseButton(0);
        Step();
    }
}

TEST_F(InstanceInput, FilteredObjectsGetTheirMappedCodesWhenTheFilterSays)
{
    const int32_t id = Create(4)->id;
    // Devices quiet; the filter says the mapped key and button are pressed.
    g_filter.held = true;
    g_filter.pressed = true;
    Step();
    EXPECT_EQ(InputEvents(id),
              (std::vector<SentEvent>{{id, 9, 65}, {id, 9, 1}, {id, 5, 65}, {id, 5, 1}, {id, 6, 53}, {id, 6, 50}}));
    EXPECT_EQ(g_filter.asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 65}, {0, 65}, {5, 0}, {3, 0}}));
    g_filter = FilterState{};
    g_filter.released = true;
    Step();
    EXPECT_EQ(InputEvents(id), (std::vector<SentEvent>{{id, 10, 65}, {id, 10, 1}, {id, 6, 56}}));
    // Device keys reach no filtered object.
    g_filter = FilterState{};
    engine_->OnSdlKeyDown(SDL_SCANCODE_A, SDLK_a);
    Step();
    EXPECT_EQ(InputEvents(id), std::vector<SentEvent>{});
}

TEST_F(InstanceInput, ARoomChangeInAKeyHandlerEndsThePass)
{
    const int32_t first = Create(3)->id;
    const int32_t second = Create(3)->id;
    OnEvent([&](gml::GMLInstance* self, int32_t type, int32_t subtype) {
        if (type == 9 && subtype == 65 && self->id == first) gml::RoomManager::Instance()->SetRoomRequest(5);
    });
    engine_->OnSdlKeyDown(SDL_SCANCODE_A, SDLK_a);
    Step();
    // The press's own event and its any-key event are one send.
    EXPECT_EQ(InputEvents(first), (std::vector<SentEvent>{{first, 9, 65}, {first, 9, 1}}));
    EXPECT_EQ(InputEvents(second), std::vector<SentEvent>{});
    gml::RoomManager::Instance()->SetRoomRequest(-1);
}

TEST_F(InstanceInput, TheWheelReachesEveryInstance)
{
    const int32_t first = Create(3)->id;
    const int32_t second = Create(4)->id;
    engine_->AddMouseWheel(0.0f, -1.0f);
    Step();
    EXPECT_EQ(InputEvents(first), (std::vector<SentEvent>{{first, 6, 61}}));
    EXPECT_EQ(InputEvents(second), (std::vector<SentEvent>{{second, 6, 61}}));
    engine_->AddMouseWheel(0.0f, 2.0f);
    Step();
    EXPECT_EQ(InputEvents(first), (std::vector<SentEvent>{{first, 6, 60}}));
}

// --- which instances the pass visits, and in what order ---------------------------------------

// Eight objects without parents, each with a sprite:
//   0 no input handlers;            1 filter, mapped key 65;
//   2 keyboard 5/65 only;           3 any-key handlers 9/1 and 5/1 only;
//   4 filter without a mapping;     5 filter, mapped key 65;
//   6 key press and keyboard 65;    7 the press on the instance (6/4) only.
// The filtered objects handle 9/65 and 5/65.
class InputPassOrder : public InputWorld {
protected:
    void SetUp() override
    {
        std::vector<gml::ObjectRecord> objects(8);
        for (int32_t i = 0; i < 8; ++i) {
            objects[i].objectIndex = i;
            objects[i].spriteIndex = 0;
            objects[i].collision = 1;
        }
        Build(std::move(objects));
        events_ = rk_test::recorded_events();
        const gml::EventRegistration added[] = {
            {1, 9, 65, rk_test::record_event<9, 65>}, {1, 5, 65, rk_test::record_event<5, 65>},
            {2, 5, 65, rk_test::record_event<5, 65>}, {3, 9, 1, rk_test::record_event<9, 1>},
            {3, 5, 1, rk_test::record_event<5, 1>},   {4, 9, 65, rk_test::record_event<9, 65>},
            {4, 5, 65, rk_test::record_event<5, 65>}, {5, 9, 65, rk_test::record_event<9, 65>},
            {5, 5, 65, rk_test::record_event<5, 65>}, {6, 9, 65, rk_test::record_event<9, 65>},
            {6, 5, 65, rk_test::record_event<5, 65>}, {7, 6, 4, rk_test::record_event<6, 4>},
        };
        events_.insert(events_.end(), std::begin(added), std::end(added));
        filters_ = {{1, state_filter}, {4, state_filter}, {5, state_filter}};
        ASSERT_NO_FATAL_FAILURE(StartInput(std::vector<int32_t>(8, -1), mapping_file({1, 1, 65, 0, 5, 1, 65, 0})));
    }
    // Instances in creation order, each of (object, depth); made_ keeps them.
    void Place(std::initializer_list<std::pair<int32_t, int32_t>> instances)
    {
        for (auto [object, depth] : instances) Add(object, depth);
    }
    gml::GMLInstance* Add(int32_t object, int32_t depth = 0, double x = 0.0, double y = 0.0)
    {
        gml::GMLInstance* instance = Create(object, x, y);
        EXPECT_NE(instance, nullptr);
        if (instance) {
            instance->core->SetDepthValue(depth);
            made_.push_back(instance->id);
        }
        return instance;
    }
    void Step(double mouseX = -100.0, double mouseY = -100.0)
    {
        engine_->Update();
        Sent().clear();
        InputManager::Instance()->SetMouseGlobals(mouseX, mouseY);
        InputManager::Instance()->UpdateEvents();
    }
    // The step's key and mouse events, with instances named by their place
    // in made_ (-1: an instance the test did not make).
    std::vector<SentEvent> InputEvents() const
    {
        std::vector<SentEvent> events;
        for (const SentEvent& e : Sent()) {
            if (e.type != 5 && e.type != 6 && e.type != 9 && e.type != 10) continue;
            const auto at = std::find(made_.begin(), made_.end(), e.id);
            events.push_back({at == made_.end() ? -1 : static_cast<int32_t>(at - made_.begin()), e.type, e.subtype});
        }
        return events;
    }
    int32_t Id(size_t index) const { return made_.at(index); }

    std::vector<int32_t> made_;
};

// Events follow the update order (object, then depth descending, then
// creation); objects that get nothing are passed over.
TEST_F(InputPassOrder, EventsFollowTheUpdateOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> instances;
        bool keyDown;
        bool filterHeld;
        std::vector<SentEvent> events;
    } cases[] = {
        {"quiet step: filtered objects with a mapping only",
         {{6, 0}, {1, 0}, {5, 0}, {0, 0}, {1, 5}, {2, 0}, {4, 0}, {5, 0}},
         false,
         true,
         {{4, 9, 65}, {4, 5, 65}, {1, 9, 65}, {1, 5, 65}, {2, 9, 65}, {2, 5, 65}, {7, 9, 65}, {7, 5, 65}}},
        {"quiet step, filters quiet: nothing", {{6, 0}, {1, 0}, {2, 0}, {5, 0}}, false, false, {}},
        {"pressed key: objects with handlers, own or any-key",
         {{6, 0}, {3, 0}, {0, 0}, {2, 0}, {3, -5}, {1, 0}, {7, 0}},
         true,
         false,
         {{3, 5, 65}, {1, 9, 1}, {1, 5, 1}, {4, 9, 1}, {4, 5, 1}, {0, 9, 65}, {0, 5, 65}}},
        {"pressed key and filters: both kinds in the one walk",
         {{5, 0}, {2, 0}, {1, 0}, {6, 0}},
         true,
         true,
         {{2, 9, 65}, {2, 5, 65}, {1, 5, 65}, {0, 9, 65}, {0, 5, 65}, {3, 9, 65}, {3, 5, 65}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        made_.clear();
        for (auto [object, depth] : c.instances) Add(object, depth);
        g_filter = FilterState{};
        g_filter.held = c.filterHeld;
        g_filter.pressed = c.filterHeld;
        if (c.keyDown) engine_->OnSdlKeyDown(SDL_SCANCODE_A, SDLK_a);
        Step();
        EXPECT_EQ(InputEvents(), c.events);
        engine_->OnSdlKeyUp(SDL_SCANCODE_A, SDLK_a);
        g_filter = FilterState{};
        Step();
        for (int32_t id : made_) instance_destroy(Manager().FindById(id)->instance);
        Manager().FlushDestroyQueue();
    }
}

// Instances made by a handler ahead of the walk get their events in the
// same pass, those made behind it do not; so in a step without device
// events too.
TEST_F(InputPassOrder, InstancesMadeDuringThePassAheadOfTheWalkGetEvents)
{
    Place({{1, 0}, {5, 0}});
    OnEvent([&](gml::GMLInstance* self, int32_t type, int32_t subtype) {
        if (type != 5 || subtype != 65) return;
        if (self->id == Id(0)) {
            Add(5);  // 2: a later object
            Add(1);  // 3: the same object, after the walk's place
            Add(0);  // 4: an earlier object, unfiltered
        } else if (self->id == Id(1)) {
            Add(1);  // 5: behind the walk
        }
    });
    g_filter.held = true;
    Step();
    EXPECT_EQ(InputEvents(), (std::vector<SentEvent>{{0, 5, 65}, {3, 5, 65}, {1, 5, 65}, {2, 5, 65}}));
    OnEvent(nullptr);
    Step();
    EXPECT_EQ(InputEvents(), (std::vector<SentEvent>{{0, 5, 65}, {3, 5, 65}, {5, 5, 65}, {1, 5, 65}, {2, 5, 65}}));
}

// A handler that destroys an instance ahead of the walk keeps it from its
// events; one whose depth change moves an instance not yet visited behind
// the walk has it visited next.
TEST_F(InputPassOrder, DestructionAndDepthChangesDuringThePass)
{
    Place({{2, 0}, {2, 0}, {6, 0}, {6, -1}});
    engine_->OnSdlKeyDown(SDL_SCANCODE_A, SDLK_a);
    Step();
    OnEvent([&](gml::GMLInstance* self, int32_t type, int32_t subtype) {
        if (type != 5 || subtype != 65 || self->id != Id(0)) return;
        instance_destroy(Manager().FindById(Id(2))->instance);
        Manager().FindById(Id(1))->SetDepthValue(10);
    });
    Step();
    EXPECT_EQ(InputEvents(), (std::vector<SentEvent>{{0, 5, 65}, {1, 5, 65}, {3, 5, 65}}));
    OnEvent(nullptr);
    Step();
    EXPECT_EQ(InputEvents(), (std::vector<SentEvent>{{1, 5, 65}, {0, 5, 65}, {3, 5, 65}}));
}

// With a room change pending before the pass, the first instance's first
// send ends it, whether or not that instance has a handler.
TEST_F(InputPassOrder, ARoomChangePendingBeforeThePassEndsItAtTheFirstSend)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> instances;
        std::vector<SentEvent> events;
    } cases[] = {
        {"first without handlers", {{0, 0}, {2, 0}}, {}},
        {"first with a handler", {{2, 0}, {2, 0}, {6, 0}}, {{0, 5, 65}}},
    };
    engine_->OnSdlKeyDown(SDL_SCANCODE_A, SDLK_a);
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        made_.clear();
        for (auto [object, depth] : c.instances) Add(object, depth);
        gml::RoomManager::Instance()->SetRoomRequest(5);
        Step();
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        EXPECT_EQ(InputEvents(), c.events);
        for (int32_t id : made_) instance_destroy(Manager().FindById(id)->instance);
        Manager().FlushDestroyQueue();
    }
}

// An object whose only mouse handler is the press on the instance gets it
// when the mouse is on the instance, and nothing otherwise.
TEST_F(InputPassOrder, APressOnTheInstanceAlone)
{
    Add(7, 0, 100.0, 100.0);
    Add(2);
    struct Case {
        const char* name;
        double x, y;
        std::vector<SentEvent> events;
    } cases[] = {
        {"off the shape", 300.0, 300.0, {}},
        {"on the shape", 102.0, 101.0, {{0, 6, 4}}},
    };
    for (const Case& c : cases) {
        engine_->SetMouseButton(0);
        Step(c.x, c.y);
        EXPECT_EQ(InputEvents(), c.events) << c.name;
        engine_->ClearMouseButton(0);
        Step();
    }
}

}  // namespace
