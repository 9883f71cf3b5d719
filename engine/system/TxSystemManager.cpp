/*
 * Keeps the running flag, the millisecond clock and the event channels; the Post methods queue
 * events, and listeners hear of them when Update dispatches the channels on its caller's thread.
 */
#include "engine/system/TxSystemManager.h"

#include "platform/Clock.h"

TxSystemManager::TxSystemManager() : startClock_(platform::MillisecondsSinceStart()) {}

TxSystemManager::~TxSystemManager() = default;

bool TxSystemManager::Init()
{
    SetRunning(true);
    return true;
}

bool TxSystemManager::Shutdown()
{
    SetRunning(false);
    return true;
}

uint64_t TxSystemManager::GetTime()
{
    // The clock counts whole milliseconds; the result is in microseconds.
    const int64_t elapsed = static_cast<int64_t>(platform::MillisecondsSinceStart()) - startClock_;
    // Multiplied in 64 bits, since 32 would overflow after about 36 minutes; 1500 ms gives
    // 1500000.
    return static_cast<uint64_t>(elapsed * 1000);
}

void TxSystemManager::Update(double dt)
{
    (void)dt;
    for (TxEventList<TxSystemEvent>& channel : channels_) channel.Dispatch();
}

void TxSystemManager::SetDisplayMode(int32_t width, int32_t height, int32_t vsync, int32_t mode) {}

void TxSystemManager::PostActivated() { channels_[kChannelActivated].Post(TxSystemEvent{}); }

void TxSystemManager::PostDeactivated() { channels_[kChannelDeactivated].Post(TxSystemEvent{}); }

void TxSystemManager::PostQuitRequest()
{
    // Cleared before the post, so a listener handling this quit event already finds IsRunning
    // false.
    SetRunning(false);
    channels_[kChannelQuit].Post(TxSystemEvent{});
}

void TxSystemManager::PostDisplayChanged() { channels_[kChannelDisplayChanged].Post(TxSystemEvent{}); }
