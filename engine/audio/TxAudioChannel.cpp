/*
 * Records what the game asks of a sound as state bits, settings and a command queue, without
 * calling the sound library. The public state changes at once, so a query straight after a call
 * sees it, while the queue keeps the order for the update that carries it out.
 */
#include "engine/audio/TxAudioChannel.h"

#include "engine/audio/TxAudioSource.h"

TxAudioChannel::TxAudioChannel(int32_t kind, int32_t positional) : kind_(kind), positional_(positional)
{
    commands_.reserve(4);
}

TxAudioChannel::~TxAudioChannel() = default;

void TxAudioChannel::Play(int32_t loopCount)
{
    platform::ScopedLock guard(lock_);
    state_ |= kPlaying;
    loopCount_ = loopCount;
    // A start applies the loop count itself, so an earlier pending change is dropped.
    dirty_ &= static_cast<uint8_t>(~kDirtyLoop);
    commands_.push_back(kCommandPlay);
}

void TxAudioChannel::Pause()
{
    platform::ScopedLock guard(lock_);
    // A repeated pause queues nothing.
    if ((state_ & kPaused) != 0) return;
    state_ |= kPaused;
    commands_.push_back(kCommandPause);
}

void TxAudioChannel::Resume()
{
    platform::ScopedLock guard(lock_);
    if ((state_ & kPaused) == 0) return;
    state_ &= static_cast<uint8_t>(~kPaused);
    commands_.push_back(kCommandResume);
}

void TxAudioChannel::Stop()
{
    platform::ScopedLock guard(lock_);
    if ((state_ & kPlaying) == 0) return;
    // The paused bit stays until the next update replaces the whole state.
    state_ &= static_cast<uint8_t>(~kPlaying);
    commands_.push_back(kCommandStop);
}

void TxAudioChannel::SetVolume(float volume)
{
    platform::ScopedLock guard(lock_);
    volume_ = volume;
    dirty_ |= kDirtyVolume;
}

bool TxAudioChannel::IsPlaying()
{
    platform::ScopedLock guard(lock_);
    return (state_ & kPlaying) != 0;
}

bool TxAudioChannel::IsPaused()
{
    platform::ScopedLock guard(lock_);
    return (state_ & kPaused) != 0;
}

bool TxAudioChannel::IsStopped()
{
    platform::ScopedLock guard(lock_);
    return (state_ & kPlaying) == 0;
}

uint8_t TxAudioChannel::GetState()
{
    platform::ScopedLock guard(lock_);
    return state_;
}
