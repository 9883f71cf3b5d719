// The action map over the PC input manager: keys through SDL key events,
// mouse buttons through the SDL button calls, pads as SDL virtual joysticks
// or as a test controller whose buttons and axes the test sets.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "Software/Code/base/QWV2ActionMap.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/engine/input/PadTestSupport.h"
#include "engine/input/TxKeyboardLayout.h"

namespace actiontest {

// Pad control codes of the engine's button-name table.
constexpr int32_t kCodeA = 0x0401;
constexpr int32_t kCodeLeftVertical = 0x0502;
constexpr int32_t kCodeTriggerLeft = 0x0602;

class ActionMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        ASSERT_TRUE(TxInputManager::Create<padtest::PadInput>());
        input_ = static_cast<padtest::PadInput*>(TxInputManager::Instance());
        QWV2ActionMap::Create();
        Map().ResetToDefaults();
    }
    void TearDown() override
    {
        QWV2ActionMap::Destroy();
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
    }

    static QWV2ActionMap& Map() { return *QWV2ActionMap::Instance(); }
    padtest::PadInput& Input() { return *input_; }

    void Press(SDL_Scancode key) { input_->OnSdlKeyDown(key, 0); }
    void Release(SDL_Scancode key) { input_->OnSdlKeyUp(key, 0); }
    // The engine's frame, then the map's.
    void Frame()
    {
        input_->Update();
        Map().Update();
    }
    // The actions held now, in number order.
    static std::vector<int32_t> Held()
    {
        std::vector<int32_t> held;
        for (int32_t a = 0; a < QWV2ActionMap::kActionCount; ++a)
            if (Map().IsHeld(a)) held.push_back(a);
        return held;
    }

    // A test pad in player slot 0 (when no SDL pad is there).
    inputtest::FakeController* AddFakePad()
    {
        TxPointer<TxController> pad = inputtest::Fake(kTxControllerGamepad, input_->AllocateControllerId());
        input_->AddController(pad);
        return inputtest::AsFake(pad);
    }

    padtest::PadInput* input_ = nullptr;
};

}  // namespace actiontest
