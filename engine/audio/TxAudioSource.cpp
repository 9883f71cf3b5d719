/*
 * Starts a play by having the manager make and list a channel, then binding that channel to this
 * source.
 */
#include "engine/audio/TxAudioSource.h"

#include "engine/audio/TxAudioChannel.h"
#include "engine/audio/TxAudioManager.h"

TxAudioSource::TxAudioSource(TxAudioManager* manager, int32_t kind, int32_t positional, float volume)
    : manager_(manager), kind_(kind), positional_(positional), volume_(volume)
{
}

TxAudioSource::~TxAudioSource() = default;

TxPointer<TxAudioChannel> TxAudioSource::Play()
{
    if (manager_ == nullptr) return TxPointer<TxAudioChannel>();
    TxPointer<TxAudioChannel> channel = manager_->CreateChannel(kind_, positional_);
    if (!channel) return channel;
    // The channel is already listed, so it is filled in under its lock; its handle keeps this
    // source alive.
    platform::ScopedLock guard(channel->lock_);
    channel->source_ = TxPointer<TxAudioSource>(this);
    channel->sourceFrequency_ = defaultFrequency_;
    return channel;
}
