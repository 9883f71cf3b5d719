// The runtime's audio manager as the sound built-ins, restarts and level
// jumps use it: one sound record per loaded sound, each with the channel
// entries it plays on. Loading the sounds and driving the engine's channels
// belong to the audio subsystem, which loads the records (LoadSoundRecord)
// and reports finished channels (FinishChannels).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/system/TxSingleton.h"

namespace gml {

struct SoundChannelEntry {
    bool hasChannel = false;
    bool finished = false;
    bool looping = false;
    float volume = 1.0f;
    float targetVolume = 1.0f;
    float fade = 0.0f;
};

struct SoundRecord {
    int32_t soundIndex = -1;
    bool loaded = false;
    std::vector<SoundChannelEntry> channels;

    // Any channel entry has a channel that has not finished.
    bool IsPlaying() const;
};

class AudioManager : public TxSingleton<AudioManager> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // The record of a loaded sound, or null.
    SoundRecord* FindSoundRecord(int32_t sound);
    // Starts the sound on a channel of its own (only when loaded).
    void PlaySoundRecord(SoundRecord* record, int32_t loop);
    // Stops every channel of the sound.
    void StopSoundRecord(SoundRecord* record);
    // Stops every sound (restarts).
    void StopAllSounds();
    // Clears the engine's channels of group 0 (level jumps).
    void StopChannels();

    // Filled by the sound loading.
    SoundRecord* LoadSoundRecord(int32_t sound);
    // Marks every channel of the sound as finished.
    void FinishChannels(int32_t sound);

private:
    std::map<int32_t, SoundRecord> records_;
};

}  // namespace gml
