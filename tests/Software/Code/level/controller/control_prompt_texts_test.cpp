// The game controller's prompt texts: the texts of the current language with
// the player's controls in place of the control tokens.
#include "tests/support/ActionMapTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "Software/Code/level/controller/controller/ControlPromptTexts.h"
#include "catalogue/InstanceVariables.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "tests/support/LocalisationFile.h"
#include "tests/support/ScriptWorld.h"

namespace control_prompt_texts_test {

using qwv2::catalogue::VariableId;

// Texts 0-18 as the prompts use them; the others are never loaded.
const std::vector<std::string> kTexts = {
    "Move [WASD]",
    "-",
    "[SPACE] to finish",
    "Look [SHIFT]",
    "Pick up [RMB], again [RMB]",
    "Attack [LMB]",
    "Throw [RMB]",
    "-",
    "[LMB] then [RMB]",
    "-",
    "Pad look [SHIFT]",
    "Pad lock [SCROLL WHEEL]",
    "Pad plain [LMB]",
    "-",
    "-",
    "-",
    "Plain [LMB]",
    "Lock [SCROLL WHEEL]",
    "Fire",
};

// A fake gamepad whose pad type is set at construction, so it is already in place when a case adds
// the pad to the input.
class TypedPad : public inputtest::FakeController {
public:
    TypedPad(int32_t id, int32_t padType) : FakeController(kTxControllerGamepad, id) { SetPadType(padType); }
};

// SetUp loads kTexts as the current language, Build runs control_prompts on a bare instance
// standing in for the controller, and Text reads back the strings it left in that instance's
// variables.
class ControlPromptTexts : public actiontest::ActionMapTest {
protected:
    void SetUp() override
    {
        ActionMapTest::SetUp();
        // The runtime gets the game's own variable and global counts, because Text indexes self_
        // by the catalogue's variable ids.
        ASSERT_TRUE(runtime_.Start({.variableCount = worldsupport::kGameVariableCount,
                                    .globalCount = worldsupport::kGameGlobalCount,
                                    .globals = true}));
        TxLocalizationManager::Create();
        const std::string bytes = worldsupport::localisation_file(kTexts);
        // The stream below gets a raw pointer into block_, so the bytes live in a member that
        // lasts beyond SetUp rather than in a local.
        block_.assign(bytes.begin(), bytes.end());
        ASSERT_TRUE(TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(block_.data(), block_.size(), false))));
        TxLocalizationManager::Instance()->SetLanguage(0);
        self_ = std::make_unique<gml::GMLInstance>();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, with the instance released while the runtime is still running.
        // Left to the destructors, runtime_ would go first, since it is declared after self_.
        self_.reset();
        TxLocalizationManager::Destroy();
        EXPECT_TRUE(runtime_.Stop());
        ActionMapTest::TearDown();
    }

    // A variable that holds no string yields a marker instead of a null dereference, so the
    // comparison fails with a readable message.
    std::string Text(VariableId variable)
    {
        const TxString* text = gml::value_text(self_->UserSlot(qwv2::catalogue::ToIndex(variable)));
        return text ? std::string(text->CStr(), static_cast<size_t>(text->Length())) : "<not a string>";
    }
    void Build()
    {
        gml::GMLValue result;
        // The result value is ignored; what counts is what the call writes into self_, passed here
        // as both instances.
        control_prompts(&result, self_.get(), self_.get());
    }

    std::vector<uint8_t> block_;
    std::unique_ptr<gml::GMLInstance> self_;
    gml::HeadlessRuntime runtime_;
};

struct Expected {
    VariableId variable;
    const char* text;
};

// One row of the table. Only the variables listed in expected are checked, so a case names just
// the prompts it is about.
struct PromptCase {
    const char* what;
    int32_t device;
    void (*bind)(QWV2ActionMap& map);
    int32_t padType;  // of a pad in player slot 0; -1 for none
    std::vector<Expected> expected;
};

constexpr int32_t kLmb = 0, kRmb = 2, kKeyF = 70;

TEST_F(ControlPromptTexts, TokensBecomeTheControlsOfTheDeviceInUse)
{
    // The last two cases differ only in pad type, which picks the source text: lock comes from
    // text 17 for the first pad and text 11 for the XInput-class one, and lock_alt from 16 and 12.
    // On both pads lock_alt keeps its [LMB] token as written.
    const PromptCase cases[] = {
        {"keyboard, default bindings",
         0,
         [](QWV2ActionMap&) {},
         -1,
         {{VariableId::prompt_move, "Move [WASD]"},
          {VariableId::prompt_look, "Look [LSHIFT]"},
          {VariableId::prompt_pickup, "Pick up [RMB], again [RMB]"},
          {VariableId::prompt_throw, "Throw [RMB]"},
          {VariableId::prompt_finish, "[SPACE] to finish"},
          {VariableId::prompt_attack, "Attack [LMB]"},
          {VariableId::prompt_lock, "Lock [SCROLL]"},
          {VariableId::prompt_fire, "Fire"},
          {VariableId::prompt_clear, "[LMB] then [RMB]"},
          {VariableId::prompt_lock_alt, "Plain [LMB]"}}},
        {"mouse, attack rebound to a key",
         1,
         [](QWV2ActionMap& map) { map.SetSlotKey(4, kKeyF); },
         -1,
         {{VariableId::prompt_attack, "Attack [F]"}, {VariableId::prompt_clear, "[F] then [RMB]"}}},
        {"attack and pickup swapped between the buttons",
         0,
         [](QWV2ActionMap& map) {
             // Each slot's key is set to -1 before its button is given. The clear text shows that
             // tokens are replaced one after another: "[LMB] then [RMB]" becomes "[RMB] then
             // [RMB]" for attack, then "[LMB] then [LMB]" for pickup.
             map.SetSlotKey(4, -1);
             map.SetSlotMouse(4, kRmb);
             map.SetSlotKey(5, -1);
             map.SetSlotMouse(5, kLmb);
         },
         -1,
         {{VariableId::prompt_attack, "Attack [RMB]"},
          {VariableId::prompt_pickup, "Pick up [LMB], again [LMB]"},
          {VariableId::prompt_clear, "[LMB] then [LMB]"}}},
        {"a pad that is not XInput-class",
         2,
         [](QWV2ActionMap&) {},
         kTxPadTypeCrossFamilyA,
         {{VariableId::prompt_move, "Move <img>ctrl_move</img>"},
          {VariableId::prompt_attack, "Attack <img>ctrl_attack</img>"},
          {VariableId::prompt_lock, "Lock <img>ctrl_finish_special</img>"},
          {VariableId::prompt_lock_alt, "Plain [LMB]"}}},
        {"an XInput-class pad",
         2,
         [](QWV2ActionMap&) {},
         kTxPadTypeXInput,
         {{VariableId::prompt_lock, "Pad lock <img>ctrl_finish_special</img>"},
          {VariableId::prompt_lock_alt, "Pad plain [LMB]"},
          {VariableId::prompt_fire, "Fire"}}},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The map and self_ are shared by all cases, so bindings start from the defaults each time
        // and Build has to write over the strings of the case before.
        Map().ResetToDefaults();
        c.bind(Map());
        Map().SetLastDevice(c.device);
        TxPointer<TxController> pad;
        if (c.padType >= 0) {
            pad = TxPointer<TxController>(new TypedPad(Input().AllocateControllerId(), c.padType));
            Input().AddController(pad);
        }
        Build();
        for (const Expected& e : c.expected)
            EXPECT_EQ(Text(e.variable), e.text) << "variable " << static_cast<int>(e.variable);
        // The pad must go before the next case, which expects its own pad in slot 0. The checks
        // above are EXPECTs, so a mismatch still reaches this line.
        if (pad) Input().RemoveController(pad);
    }
}

}  // namespace control_prompt_texts_test
