// The engine's audio service. It owns every source (sample or stream) and
// every channel, keeps the master volumes of sound effects and streams, and
// once per engine service update drives each channel's queued commands into
// the sound library. The only implementation is TxAudioManagerFMOD.
//
// Everything but the channel operations runs on the game thread.
#pragma once

#include "engine/audio/TxAudioChannel.h"
#include "engine/audio/TxAudioSource.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class TxAudioManager : public TxSingleton<TxAudioManager> {
public:
    TxAudioManager() = default;
    ~TxAudioManager() override = default;

    // The singleton's start is the manager's Start.
    bool Init() final { return Start(); }
    virtual bool Start() = 0;
    // Stops every live channel and empties both maps.
    bool Shutdown() override;

    // A new source, also entered in the sources map; empty when the file
    // cannot be used.
    virtual TxPointer<TxAudioSource> CreateSource(const TxString& path, int32_t kind, int32_t positional,
                                                  float volume) = 0;
    // Takes the source out of the map; it goes when its last handle does.
    void ReleaseSource(const TxPointer<TxAudioSource>& source);
    // A new channel, also entered in the channels map.
    TxPointer<TxAudioChannel> CreateChannel(int32_t kind, int32_t positional);
    // Stops every live channel of that kind that is playing.
    void StopChannelsOfKind(int32_t kind);

    void SetSoundVolume(float volume) { soundVolume_ = volume; }
    void SetStreamVolume(float volume) { streamVolume_ = volume; }
    float GetSoundVolume() const { return soundVolume_; }
    float GetStreamVolume() const { return streamVolume_; }
    // The master volume of a kind.
    float GetMasterVolume(int32_t kind) const { return kind == kTxAudioSample ? soundVolume_ : streamVolume_; }

    // Runs each channel's library step, drops the channels that stopped and
    // that nobody else holds, then updates the library.
    void Update();

    size_t CountSources() const { return sources_.size(); }
    size_t CountChannels() const { return channels_.size(); }

protected:
    virtual TxPointer<TxAudioChannel> MakeChannel(int32_t kind, int32_t positional) = 0;
    virtual void StepChannel(TxAudioChannel& channel) = 0;
    virtual void UpdateLibrary() = 0;

    void AddSource(const TxPointer<TxAudioSource>& source) { sources_[source.Get()] = source; }

    std::unordered_map<TxAudioSource*, TxPointer<TxAudioSource>> sources_;
    // In creation order, so that the library sees plays in the order made.
    std::vector<TxPointer<TxAudioChannel>> channels_;
    // Positional sound: none of this system's sources is positional.
    float listener_[3] = {0.0f, 0.0f, 0.0f};
    float soundVolume_ = 1.0f;
    float streamVolume_ = 1.0f;
    std::vector<std::pair<float, float>> distanceCurve_;
};
