// Helpers shared by the PC system manager tests: fake window settings, a
// recording input manager, an idle program, and a fixture that makes a PC
// system manager on the test's own X server for one back-end.
#pragma once

#include "engine/input/TxPCInputManager.h"
#include "engine/graphics/TxDesktopRect.h"
#include "engine/system/TxCommandLine.h"
#include "engine/system/TxGameHooks.h"
#include "engine/system/TxPCSystemManager.h"
#include "engine/system/IdleProgram.h"
#include "engine/system/TxProgram.h"
#include "platform/window/RawInput.h"
#include "platform/window/TestDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pcsystem {

struct FakeSettings {
    int32_t width = 1024;
    int32_t height = 600;
    int32_t vsync = 0;
    int32_t mode = 0;
};

inline FakeSettings& Settings()
{
    static FakeSettings settings;
    return settings;
}

inline std::function<int()>& GameMain()
{
    static std::function<int()> main;
    return main;
}

inline void InstallHooks()
{
    TxGameHooks hooks;
    hooks.configuredWindowWidth = [] { return Settings().width; };
    hooks.configuredWindowHeight = [] { return Settings().height; };
    hooks.configuredWindowFlag = [] { return Settings().vsync > 0; };
    hooks.configuredWindowMode = [] { return Settings().mode; };
    hooks.windowTitle = [] { return TxString("test"); };
    hooks.gameMain = [] { return GameMain() ? GameMain()() : 0; };
    TxSetGameHooks(hooks);
}

// The PC input manager with a log of what the window code hands it; every
// entry also does its own work, so the controllers' state can be checked.
class RecordingInput : public TxPCInputManager {
public:
    static void Install(TxInputManager* input) { SetInstance(input); }

    void OnRawInput(platform::LPARAM handle) override
    {
        platform::RawInput raw;
        if (!platform::GetRawInputData(handle, raw)) {
            log.push_back("raw ?");
        } else if (raw.type == platform::RIM_TYPEKEYBOARD) {
            log.push_back("raw key " + std::to_string(raw.keyboard.vKey) +
                          ((raw.keyboard.flags & platform::RI_KEY_BREAK) ? " up" : " down"));
        }
        TxPCInputManager::OnRawInput(handle);
    }
    void OnSdlKeyDown(int32_t scancode, int32_t keycode) override
    {
        Note("key down", scancode, keycode);
        TxPCInputManager::OnSdlKeyDown(scancode, keycode);
    }
    void OnSdlKeyUp(int32_t scancode, int32_t keycode) override
    {
        Note("key up", scancode, keycode);
        TxPCInputManager::OnSdlKeyUp(scancode, keycode);
    }
    void SetMouseButton(int32_t button) override
    {
        Note("button down", button);
        TxPCInputManager::SetMouseButton(button);
    }
    void ClearMouseButton(int32_t button) override
    {
        Note("button up", button);
        TxPCInputManager::ClearMouseButton(button);
    }
    void SetMousePosition(float x, float y) override
    {
        Note("move", static_cast<int>(x), static_cast<int>(y));
        TxPCInputManager::SetMousePosition(x, y);
    }
    void AddMouseWheel(float x, float y) override
    {
        Note("wheel", static_cast<int>(x), static_cast<int>(y));
        TxPCInputManager::AddMouseWheel(x, y);
    }

    std::vector<std::string> log;

private:
    void Note(const char* what, int a) { log.push_back(std::string(what) + " " + std::to_string(a)); }
    void Note(const char* what, int a, int b)
    {
        log.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
    }
};

// Counts display-changed events (channel 5) delivered by Update.
struct DisplayChanges {
    int count = 0;
    void On(TxSystemEvent*) { ++count; }
};

// True when `expected` appears in `log` in order (other entries may lie
// between: the X server adds enter and focus events of its own).
inline bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected)
{
    size_t next = 0;
    for (const std::string& entry : log)
        if (next < expected.size() && entry == expected[next]) ++next;
    return next == expected.size();
}

class Session {
public:
    // Makes and initialises the manager for a back-end; check Ready().
    explicit Session(bool direct3D, FakeSettings settings = FakeSettings())
    {
        TxSetUseDirect3D(direct3D ? 1 : 0);
        Settings() = settings;
        InstallHooks();
        ready_ = TxSystemManager::Create<TxPCSystemManager>();
        system_ = dynamic_cast<TxPCSystemManager*>(TxSystemManager::Instance());
        if (system_)
            system_->GetChannel(TxSystemManager::kChannelDisplayChanged).AddListener(&changes_, &DisplayChanges::On);
    }

    ~Session()
    {
        if (system_)
            system_->GetChannel(TxSystemManager::kChannelDisplayChanged).RemoveListener(&changes_, &DisplayChanges::On);
        TxSystemManager::Destroy();
        TxSetUseDirect3D(1);
        TxSetGameHooks(TxGameHooks());
        GameMain() = nullptr;
    }

    bool Ready() const { return ready_ && system_ != nullptr; }
    TxPCSystemManager* operator->() const { return system_; }
    TxPCSystemManager* Get() const { return system_; }

    // Display-changed events delivered so far.
    int DisplayChangeCount()
    {
        system_->Update(0.0);
        return changes_.count;
    }

    // Pumps one message at a time (waking the pump first so that it never
    // blocks) until the condition holds; false when it still does not hold
    // after ten seconds.
    bool PumpUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            system_->WakePump();
            system_->PumpMessage();
        }
        return true;
    }

    // Handles `count` messages (each round posts one wake-up first).
    void PumpSome(int count)
    {
        for (int i = 0; i < count; ++i) {
            system_->WakePump();
            system_->PumpMessage();
        }
    }

private:
    bool ready_ = false;
    TxPCSystemManager* system_ = nullptr;
    DisplayChanges changes_;
};

}  // namespace pcsystem
