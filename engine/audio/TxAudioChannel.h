// A playing (or about to play) sound: the state the game sees and the
// commands it queued, which the audio manager's update carries out in the
// sound library. Every operation takes the channel's own lock, so any
// thread may call them; they only set flags and append commands.
#pragma once

#include "engine/core/TxReference.h"
#include "engine/core/TxReferencedObject.h"
#include "platform/Sync.h"

#include <cstdint>
#include <vector>

class TxAudioSource;

// Source and channel kinds.
constexpr int32_t kTxAudioSample = 0;
constexpr int32_t kTxAudioStream = 1;

class TxAudioChannel : public TxReferencedObject {
public:
    // Queued commands, carried out in order by the next update.
    enum Command : int32_t { kCommandPlay = 0, kCommandPause = 1, kCommandResume = 2, kCommandStop = 3 };

    // State bits (the public byte and the library's).
    static constexpr uint8_t kPlaying = 0x1;
    static constexpr uint8_t kPaused = 0x2;
    // The library's handle was found gone.
    static constexpr uint8_t kHandleLost = 0x4;

    // Dirty bits: what the update has to pass on to the library.
    static constexpr uint8_t kDirtyVolume = 0x1;
    static constexpr uint8_t kDirtyFrequency = 0x2;
    static constexpr uint8_t kDirtyLevel = 0x4;
    static constexpr uint8_t kDirtyPan = 0x8;
    static constexpr uint8_t kDirtyPosition = 0x10;
    static constexpr uint8_t kDirtyLoop = 0x20;
    static constexpr uint8_t kDirtyVolumeAndPan = kDirtyVolume | kDirtyLevel | kDirtyPan | kDirtyPosition;

    TxAudioChannel(int32_t kind, int32_t positional);
    ~TxAudioChannel() override;

    // loopCount: 1 plays once, 0 forever, n times.
    void Play(int32_t loopCount);
    void Pause();
    void Resume();
    void Stop();
    void SetVolume(float volume);

    bool IsPlaying();
    bool IsPaused();
    // Not playing.
    bool IsStopped();
    int32_t GetKind() const { return kind_; }

    // The public state byte, for checks.
    uint8_t GetState();

protected:
    friend class TxAudioSource;

    int32_t kind_;
    int32_t positional_;
    uint8_t state_ = 0;
    uint8_t libraryState_ = 0;
    uint8_t dirty_ = 0;
    int32_t loopCount_ = 1;
    float position_[3] = {0.0f, 0.0f, 0.0f};
    float pitch_ = 1.0f;
    float levelBias_ = 1.0f;
    float volume_ = 1.0f;
    platform::CriticalSection lock_;
    std::vector<int32_t> commands_;
    TxReference<TxAudioSource> source_;
    float sourceFrequency_ = 44100.0f;
};
