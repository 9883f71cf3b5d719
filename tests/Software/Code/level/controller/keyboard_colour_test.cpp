// The keyboard light: player slot 0's controller takes the packed colour in
// its light of index 0; black and controllers without that light change
// nothing.
#include <gtest/gtest.h>

#include "Software/Code/state/files/NativeSettings.h"
#include "engine/input/InputTestSupport.h"
#include "engine/input/TxInputElements.h"
#include "engine/input/TxInputManager.h"

namespace {

// A pad with two lights: index 1 registered before index 0, so a lookup
// that ignores the index would find the wrong one.
class LitPad : public inputtest::FakeController {
public:
    explicit LitPad(int32_t id) : FakeController(kTxControllerGamepad, id)
    {
        // Both elements are members of the pad, so their addresses are valid here: members are
        // constructed before the constructor's body runs.
        AddElement(&other);
        AddElement(&light);
    }
    TxLightColourElement other{1};
    TxLightColourElement light{0};
};

struct Bytes {
    int red, green, blue, changed;
};

class KeyboardColour : public ::testing::Test {
protected:
    void SetUp() override { TxInputManager::Create<inputtest::OpenInputManager>(); }
    void TearDown() override { TxInputManager::Destroy(); }

    static TxPointer<TxController> AddLitPad()
    {
        TxPointer<TxController> pad(new LitPad(TxInputManager::Instance()->AllocateControllerId()));
        TxInputManager::Instance()->AddController(pad);
        return pad;
    }
    static void Set(double colour)
    {
        gml::GMLValue result, value;
        gml::value_init_real(&value, colour);
        set_keyboard_colour(&result, &value);
        gml::value_destroy(&result);
    }
    // Copies the light's state into plain ints, so the values under test stay readable in the
    // checks and in failure messages.
    static Bytes Of(const TxLightColourElement& light) { return {light.red, light.green, light.blue, light.changed}; }
};

// The packed colour is read a byte at a time from the low end: 0xFF8040 gives red 0x40, green
// 0x80, blue 0xFF. Since 0x3000000 has its bits only above the third byte, it packs to 0 and
// counts as black.
TEST_F(KeyboardColour, TheFirstPlayersLightTakesThePackedColour)
{
    const struct {
        const char* name;
        double colour;
        Bytes expected;
    } cases[] = {
        {"red in the low byte, blue in the third", 0xFF8040, {0x40, 0x80, 0xFF, 1}},
        {"white", 0xFFFFFF, {255, 255, 255, 1}},
        {"a fraction is truncated", 255.9, {255, 0, 0, 1}},
        {"bits above the blue byte drop", 0x1000001, {1, 0, 0, 1}},
        {"black leaves the light alone", 0, {9, 9, 9, 0}},
        {"a colour that is black once packed leaves it alone", 0x3000000, {9, 9, 9, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pad for every case, so the changed mark of the previous case cannot carry over.
        // This pointer also keeps the pad alive while the raw one below is in use.
        const TxPointer<TxController> added = AddLitPad();
        LitPad* pad = static_cast<LitPad*>(added.Get());
        // No expected colour contains 9, so an untouched light can be told from one that was
        // written, even if it was written black.
        pad->light.red = pad->light.green = pad->light.blue = 9;
        Set(c.colour);
        const Bytes got = Of(pad->light);
        EXPECT_EQ(got.red, c.expected.red);
        EXPECT_EQ(got.green, c.expected.green);
        EXPECT_EQ(got.blue, c.expected.blue);
        EXPECT_EQ(got.changed, c.expected.changed);
        EXPECT_EQ(pad->other.changed, 0) << "only the light of index 0";
        // Leaves the manager without this pad, so the next case's light is not competing with it
        // for the first player's slot.
        TxInputManager::Instance()->RemoveController(added);
    }
}

// There is nothing to compare here: the test passes when the three calls return without a crash.
TEST_F(KeyboardColour, WithoutALitControllerNothingHappens)
{
    Set(0xFF8040);  // no controller at all
    TxPointer<TxController> plain =
        inputtest::Fake(kTxControllerGamepad, TxInputManager::Instance()->AllocateControllerId());
    TxInputManager::Instance()->AddController(plain);
    Set(0xFF8040);  // a controller without lights
    TxInputManager::Destroy();
    Set(0xFF8040);  // no input manager
    // TearDown destroys the manager, so one is put back after the call that ran without it.
    TxInputManager::Create<inputtest::OpenInputManager>();
}

}  // namespace
