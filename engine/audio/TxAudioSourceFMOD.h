// A source as a sound of the sound library: a sample read whole from its
// file and decoded from memory, or a stream that opens without blocking
// and counts as loaded once the library has opened it.
#pragma once

#include "engine/audio/TxAudioSource.h"
#include "engine/core/TxString.h"
#include "platform/fmod/Fmod.h"

#include <cstdint>

class TxAudioManagerFMOD;

class TxAudioSourceFMOD : public TxAudioSource {
public:
    TxAudioSourceFMOD(TxAudioManagerFMOD* manager, int32_t kind, int32_t positional, float volume);
    // Releases the sound (its voices stop first).
    ~TxAudioSourceFMOD() override;

    // Sample: the library's sound of the file's bytes; stream: the
    // non-blocking stream of the path. False when the library gives none.
    bool Create(FMOD::System* system, const TxString& path);

    FMOD::Sound* GetSound() const { return sound_; }
    // Takes the library's defaults (frequency, loop mode) and becomes
    // loaded.
    void TakeDefaults();
    // The library is going away and releases the sound itself.
    void Detach();

private:
    TxAudioManagerFMOD* owner_;
    FMOD::Sound* sound_ = nullptr;
};
