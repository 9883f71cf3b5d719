// The platform-neutral base of the one system manager. It owns the process's
// running flag, a clock, and six event channels through which the platform
// announces activation changes, quit requests and display changes. Events
// are posted on any thread and delivered, in order, on the thread that calls
// Update (the game thread during the game, the update-system thread while
// the engine services stop).
#pragma once

#include "engine/system/TxSingleton.h"
#include "engine/system/TxSystemEvent.h"
#include "engine/threads/TxEventList.h"

#include <atomic>
#include <cstdint>

class TxSystemManager : public TxSingleton<TxSystemManager> {
public:
    // Channel numbers.
    static constexpr int32_t kChannelActivated = 0;       // the window became active
    static constexpr int32_t kChannelPause = 1;           // never posted by the platform
    static constexpr int32_t kChannelDeactivated = 2;     // the window lost activation
    static constexpr int32_t kChannelResume = 3;          // never posted by the platform
    static constexpr int32_t kChannelQuit = 4;            // a quit request
    static constexpr int32_t kChannelDisplayChanged = 5;  // display settings applied with a new size
    static constexpr int32_t kChannelCount = 6;

    // Empty channels, running set, the clock started.
    TxSystemManager();
    ~TxSystemManager() override;

    // Sets the running flag; true.
    bool Init() override;
    // Clears the running flag; true.
    bool Shutdown() override;
    // The platform's main loop; its result is the process's exit status.
    virtual int Run() = 0;
    // Microseconds since construction, in steps of 1000.
    virtual uint64_t GetTime();
    // Delivers the pending events of channels 0 to 5, in that order. An event
    // a listener posts on a later channel is delivered in the same call, one
    // posted on the same or an earlier channel at the next. dt is not used.
    virtual void Update(double dt);
    // Asks the platform to change the display settings; nothing here.
    virtual void SetDisplayMode(int32_t width, int32_t height, int32_t vsync, int32_t mode);

    void PostActivated();
    void PostDeactivated();
    // Clears the running flag at once, then queues the quit event.
    void PostQuitRequest();
    void PostDisplayChanged();

    // The channel of an index 0..5.
    TxEventList<TxSystemEvent>& GetChannel(int32_t index) { return channels_[index]; }

    bool IsRunning() const { return running_.load(std::memory_order_acquire) != 0; }

protected:
    void SetRunning(bool running) { running_.store(running ? 1 : 0, std::memory_order_release); }

private:
    TxEventList<TxSystemEvent> channels_[kChannelCount];
    // Written by the game thread, the main thread or any poster of a quit
    // request; polled by the main thread's message pump.
    std::atomic<uint8_t> running_{1};
    int32_t startClock_;  // milliseconds since process start at construction
};
