// Something the audio manager can play: a sample decoded into memory or a
// stream read while it plays. Sources are shared objects; the manager holds
// each in its sources map until ReleaseSource.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"

#include <cstdint>

class TxAudioChannel;
class TxAudioManager;

class TxAudioSource : public TxReferencedObject {
public:
    TxAudioSource(TxAudioManager* manager, int32_t kind, int32_t positional, float volume);
    ~TxAudioSource() override;

    // A new channel of the source's kind, bound to the source and starting
    // at its default frequency; empty when there is no manager.
    TxPointer<TxAudioChannel> Play();

    int32_t GetKind() const { return kind_; }
    int32_t GetPositional() const { return positional_; }
    float GetVolume() const { return volume_; }
    float GetDefaultFrequency() const { return defaultFrequency_; }
    int32_t GetLoop() const { return loop_; }
    bool IsLoaded() const { return loaded_ != 0; }

protected:
    TxAudioManager* manager_;
    int32_t kind_;
    int32_t positional_;
    float volume_;
    // What the library reports once the sound is known.
    float defaultFrequency_ = 44100.0f;
    int32_t loop_ = 0;
    int32_t loaded_ = 0;
};
