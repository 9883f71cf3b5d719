/*
 * Creates, steps and drops the channels, and forgets sources on request. Taking something out of a
 * table here gives up only the manager's own handle, so an object held elsewhere lives on.
 * StopChannelsOfKind leaves the stopped channels listed; a later Update drops them.
 */
#include "engine/audio/TxAudioManager.h"

bool TxAudioManager::Shutdown()
{
    for (TxPointer<TxAudioChannel>& channel : channels_)
        if (channel) channel->Stop();
    channels_.clear();
    sources_.clear();
    return true;
}

void TxAudioManager::ReleaseSource(const TxPointer<TxAudioSource>& source)
{
    if (!source) return;
    // The map's handle may be the last one: it goes after the erase.
    auto found = sources_.find(source.Get());
    if (found == sources_.end()) return;
    TxPointer<TxAudioSource> held = std::move(found->second);
    sources_.erase(found);
}

TxPointer<TxAudioChannel> TxAudioManager::CreateChannel(int32_t kind, int32_t positional)
{
    TxPointer<TxAudioChannel> channel = MakeChannel(kind, positional);
    if (channel) channels_.push_back(channel);
    return channel;
}

void TxAudioManager::StopChannelsOfKind(int32_t kind)
{
    for (TxPointer<TxAudioChannel>& entry : channels_) {
        // This handle keeps the channel alive for the length of the Stop call.
        TxPointer<TxAudioChannel> channel = entry;
        if (channel && channel->GetKind() == kind && channel->IsPlaying()) channel->Stop();
    }
}

void TxAudioManager::Update()
{
    size_t kept = 0;
    for (size_t i = 0; i < channels_.size(); ++i) {
        TxPointer<TxAudioChannel> channel = channels_[i];
        bool keep = static_cast<bool>(channel);
        if (keep) {
            StepChannel(*channel);
            // Two handles: the map's and this one; nobody else holds it.
            if (!channel->IsPlaying() && channel.GetControlBlock()->StrongCount() == 2) keep = false;
        }
        if (keep) {
            // Kept entries close up in order: if B of A, B, C is dropped, C moves to slot 1 and
            // kept ends at 2.
            if (kept != i) channels_[kept] = std::move(channels_[i]);
            ++kept;
        }
    }
    // Dropped entries release their channels here.
    channels_.resize(kept);
    UpdateLibrary();
}
