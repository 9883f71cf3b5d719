// The game's own input path for the tests of objects that take input: keys
// and buttons on the PC input manager (its pads rumble into a log), the
// action map's default bindings, the input mappings the content tool
// writes, and the runtime's input events, sent to every instance through
// its object's input filter. Open after the runtime has started, close
// before it stops.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Software/Code/base/GameObjects.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "tests/engine/files/FileTestSupport.h"
#include "tests/engine/input/PadTestSupport.h"
#include "engine/input/TxKeyboardLayout.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/input/InputManager.h"

namespace inputpath {

class GameInputPath {
public:
    void Open()
    {
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        ASSERT_TRUE(TxInputManager::Create<padtest::PadInput>());
        input = static_cast<padtest::PadInput*>(TxInputManager::Instance());
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        ASSERT_TRUE(gml::InputManager::Create());
        ASSERT_NO_FATAL_FAILURE(ReadMappings());
    }
    void Close()
    {
        gml::InputManager::Destroy();
        QWV2ActionMap::Destroy();
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
        input = nullptr;
    }

    // One step's input: the devices, the action map, the objects' events.
    void Frame()
    {
        input->Update();
        QWV2ActionMap::Instance()->Update();
        gml::InputManager::Instance()->SendInstanceInputEvents();
    }

    padtest::PadInput* input = nullptr;

private:
    // The mappings as the content tool writes them for the game: written
    // once per test program (its cases open the path one after another).
    static void ReadMappings()
    {
        static std::string bytes;
        if (bytes.empty()) {
            filetest::TempFolder folder;
            const std::string out = folder / "qwv2_input_mappings.bin";
            const std::string command = std::string("'") + RK_PYTHON + "' '" + RK_SOURCE_DIR +
                                        "/tools/content/input_mappings.py' build --out '" + out + "'";
            ASSERT_EQ(std::system(command.c_str()), 0);
            bytes = filetest::ReadFile(out).value_or("");
            ASSERT_FALSE(bytes.empty());
        }
        platform::ByteReader in(bytes.data(), bytes.size());
        ASSERT_GT(gml::InputManager::Instance()->ReadMappings(in, bytes.size(), qwv2::kGameObjectCount), 0);
    }
};

}  // namespace inputpath
