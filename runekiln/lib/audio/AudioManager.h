// The runtime's audio manager, between the scripts' sound functions and the
// engine audio service: one sound record per sound resource (samples from
// "archive:Sounds/<name>.wav"), plays at a per-play volume, the list of
// music tracks played as streams, the music volume with its timed linear
// fade, and the clean-up of finished channels every game step. Game thread
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/core/TxTimer.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/audio/MusicTrack.h"
#include "runekiln/lib/audio/SoundRecord.h"

namespace gml {

class AudioManager : public TxSingleton<AudioManager> {
public:
    // Sound records for the database's sound count, all unloaded. Makes and
    // starts the engine audio manager when there is none yet.
    AudioManager();
    // Stops every channel, unloads and destroys the records (the last
    // first), stops every track, and shuts down the engine audio manager
    // when this manager made it.
    ~AudioManager() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Loads every sound of the database, in database order, from
    // "archive:Sounds/<name>.wav"; stops early when the program is asked to
    // quit. A missing or empty file leaves its sound unloaded.
    void LoadSounds();
    // Loads the record of one sound from the given file.
    bool LoadSound(int32_t sound, const TxString& path);

    // The record of a loaded sound, else null.
    SoundRecord* FindSoundRecord(int32_t sound);
    // Plays a loaded record at the sound volume; loop plays it forever.
    void PlaySoundRecord(SoundRecord* record, int32_t loop);
    // Stops every channel of a loaded record.
    void StopSoundRecord(SoundRecord* record);
    bool IsSoundPlaying(const SoundRecord* record) const;
    // Stops every sound channel (restarts, level jumps).
    void StopAllSounds();
    // The engine's master volume of sound effects.
    void SetSoundVolume(float volume);

    // The engine's stream master volume becomes the music volume; playing
    // tracks take it at the next engine update.
    void SetMusicVolume(float volume);
    // A linear fade from the current music volume to the target over that
    // many milliseconds, carried out by the updates; 0 ms changes nothing.
    void StartMusicFade(float target, double milliseconds);
    // Stops and drops every track, then plays the named stream from its
    // beginning (the name is its path).
    void PlayMusic(const TxString& name, int32_t loop);
    void PauseMusic();
    void ResumeMusic();
    // Stops the track's channel and hands its stream back to the engine.
    void StopTrack(int32_t key);
    // StopTrack for every track; the tracks stay in the list.
    void StopAllMusic();

    // Once per game step: ticks the clock, drops finished sound channels,
    // passes the sounds' volumes on and carries the music fade on.
    void Update(double dt);

    float GetMusicVolume() const { return musicVolume_; }
    float GetSoundVolume() const { return soundVolume_; }
    const std::vector<MusicTrack>& GetTracks() const { return tracks_; }
    int32_t GetSoundCount() const { return static_cast<int32_t>(sounds_.size()); }
    // The clock the fades run on (the high-resolution counter by default).
    void SetClock(TxClock& clock) { clock_.SetClock(clock); }

private:
    MusicTrack* FindTrack(int32_t key);
    int32_t CreateTrack(const TxString& name);
    void StartTrack(int32_t key, int32_t loop);
    double Now() const { return clock_.GetTotal(); }

    std::vector<SoundRecord> sounds_;
    std::vector<MusicTrack> tracks_;
    double fadeStart_ = 0.0;
    float fadeFrom_ = 0.0f;
    double fadeEnd_ = 0.0;
    float fadeTarget_ = 0.0f;
    TxTimer clock_;
    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
    // The engine audio manager was made here (not by the engine services).
    bool madeEngine_ = false;
};

}  // namespace gml
