// A channel played through the sound library: the library step that the
// manager's update runs under the channel's lock.
#pragma once

#include "engine/audio/TxAudioChannel.h"
#include "platform/fmod/Fmod.h"

#include <cstdint>

class TxAudioManagerFMOD;
class TxAudioSourceFMOD;

class TxAudioChannelFMOD : public TxAudioChannel {
public:
    TxAudioChannelFMOD(int32_t kind, int32_t positional) : TxAudioChannel(kind, positional) {}

    // Refresh from the library, queued commands, dirty settings, then the
    // public state takes the library's.
    void Step(TxAudioManagerFMOD& manager);

    // The library's channel (none until played).
    FMOD::Channel* GetLibraryChannel();

private:
    // Every library call's result: a stolen or lost handle drops the
    // channel. True for success.
    bool Check(FMOD::Result result);
    void Refresh(TxAudioSourceFMOD* source);
    void StartPlaying(TxAudioManagerFMOD& manager, TxAudioSourceFMOD* source);
    void ApplyVolumeAndPan(TxAudioManagerFMOD& manager, TxAudioSourceFMOD* source);
    void ApplyFrequency();
    void ApplyLoopMode();

    FMOD::Channel* channel_ = nullptr;
};
