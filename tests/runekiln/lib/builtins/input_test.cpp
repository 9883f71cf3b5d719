#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BuiltinTestValues.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputFilter.h"
#include "runekiln/lib/input/InputManager.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

// A filter that records its questions and answers from a fixed key.
struct FilterLog {
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t answerTrueFor = -1;
};
FilterLog g_log;
bool logging_filter(int32_t kind, int32_t code)
{
    g_log.asked.emplace_back(kind, code);
    return code == g_log.answerTrueFor;
}
// Instances are opaque here; any non-null record stands for an instance
// whose object has the filter.
GMLInstance* const kFilteredInstance = reinterpret_cast<GMLInstance*>(0x1000);
InputFilter lookup(const GMLInstance* self) { return self == kFilteredInstance ? logging_filter : nullptr; }

class InputQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        InputManager::Create();
        g_log = FilterLog{};
    }
    void TearDown() override
    {
        set_instance_input_filter_lookup(nullptr);
        InputManager::Destroy();
        RunekilnGraphics::Destroy();
    }
    double Keyboard(int32_t key, bool direct = false, GMLInstance* self = nullptr)
    {
        Val k(key);
        Result r;
        if (direct) keyboard_check_direct(r.out(), self, self, k.get());
        else keyboard_check(r.out(), self, self, k.get());
        return r.Number();
    }
    InputManager& Input() { return *InputManager::Instance(); }
};

TEST_F(InputQueries, ModifierKeysMergeLeftAndRightOnlyInThePerStepState)
{
    struct Case {
        int32_t heldKey, query;
        double keyboardCheck;
    } cases[] = {
        {161, 16, 1}, {160, 16, 1}, {162, 17, 1}, {165, 18, 1}, {161, 17, 0}, {65, 65, 1}, {65, 66, 0},
    };
    for (const Case& c : cases) {
        Input().SetKeyHeld(c.heldKey, 1);
        EXPECT_EQ(Keyboard(c.query), c.keyboardCheck) << c.heldKey << " -> " << c.query;
        Input().SetKeyHeld(c.heldKey, 0);
    }
    // The device state is not merged: right shift held on the device does not
    // make key 16 held for keyboard_check_direct.
    Input().SetDeviceKeyState(161, 1);
    EXPECT_EQ(Keyboard(16, true), 0.0);
    EXPECT_EQ(Keyboard(161, true), 1.0);
}

TEST_F(InputQueries, OnlyTheStateOneCountsAsHeldAndBadCodesReadNotHeld)
{
    Input().SetKeyHeld(70, 2);
    EXPECT_EQ(Keyboard(70), 0.0);
    for (int32_t bad : {-1, 256, 100000, INT32_MIN}) {
        EXPECT_EQ(Keyboard(bad), 0.0) << bad;
        EXPECT_EQ(Keyboard(bad, true), 0.0) << bad;
    }
    Val button(-4);
    Result r;
    mouse_check_button(r.out(), nullptr, nullptr, button.get());
    EXPECT_EQ(r.Number(), 0.0);
}

TEST_F(InputQueries, AnInstanceWithAFilterIsAnsweredByItsHeldKinds)
{
    set_instance_input_filter_lookup(lookup);
    Input().SetKeyHeld(87, 1);  // the device says W is held; the filter says otherwise
    g_log.answerTrueFor = 83;
    EXPECT_EQ(Keyboard(87, false, kFilteredInstance), 0.0);
    EXPECT_EQ(Keyboard(83, true, kFilteredInstance), 1.0);
    Val button(1);
    Result r;
    mouse_check_button(r.out(), kFilteredInstance, kFilteredInstance, button.get());
    EXPECT_EQ(g_log.asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 87}, {2, 83}, {5, 1}}));
    // Without an instance, or for an instance without a filter, the input
    // manager answers.
    EXPECT_EQ(Keyboard(87, false, nullptr), 1.0);
    EXPECT_EQ(Keyboard(87, false, reinterpret_cast<GMLInstance*>(0x2000)), 1.0);
    EXPECT_EQ(g_log.asked.size(), 3u);
}

TEST_F(InputQueries, MouseButtonsAndWindowMouseSet)
{
    Input().SetMouseButtonState(2, 1);
    Val middle(2);
    Result r;
    mouse_check_button(r.out(), nullptr, nullptr, middle.get());
    EXPECT_EQ(r.Number(), 1.0);

    Val x(100.25), y(10);
    window_mouse_set(r.out(), x.get(), y.get());
    EXPECT_EQ(Input().MousePosition().x, 100.25f);
    EXPECT_EQ(Input().MousePosition().y, 758.0f);  // default base height 768
    RunekilnGraphics::Create();
    RunekilnGraphics::Instance()->SetBaseSize(800, 600);
    window_mouse_set(r.out(), x.get(), y.get());
    EXPECT_EQ(Input().MousePosition().y, 590.0f);
}

}  // namespace
}  // namespace gml
