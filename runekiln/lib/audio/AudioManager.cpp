/*
 * Connects sound and music calls to the engine audio service. Sounds are records in sounds_,
 * indexed by sound number, which LoadSounds or LoadSound must fill before FindSoundRecord returns
 * them for playing. Music is a list of tracks found by key; PlayMusic replaces the whole list with
 * one new track. Update has to run regularly: it lets the records drop finished channels and moves
 * a running fade along through SetMusicVolume.
 */
#include "runekiln/lib/audio/AudioManager.h"

#include "engine/audio/TxAudioManager.h"
#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/system/TxProgram.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

// Keys of the music tracks, process-wide.
int32_t g_nextTrackKey = 0;

TxAudioManager* engine_audio() { return TxAudioManager::Instance(); }

}  // namespace

AudioManager::AudioManager()
{
    if (const ResourceDatabase* data = ResourceDatabase::Instance(); data != nullptr && data->SoundCount() > 0)
        sounds_.resize(static_cast<size_t>(data->SoundCount()));
    if (engine_audio() == nullptr) {
        TxSingleton<TxAudioManager>::Create<TxAudioManagerFMOD>();
        madeEngine_ = true;
    }
}

AudioManager::~AudioManager()
{
    // Records and tracks hand their sources back to the engine, so both are dealt with before an
    // engine made here is destroyed.
    if (TxAudioManager* engine = engine_audio()) {
        engine->StopChannelsOfKind(kTxAudioSample);
        engine->StopChannelsOfKind(kTxAudioStream);
    }
    for (SoundRecord& record : sounds_) record.Unload();
    while (!sounds_.empty()) sounds_.pop_back();
    StopAllMusic();
    if (madeEngine_) TxSingleton<TxAudioManager>::Destroy();
    tracks_.clear();
}

// --- sounds ----------------------------------------------------------------------

void AudioManager::LoadSounds()
{
    const ResourceDatabase* data = ResourceDatabase::Instance();
    if (data == nullptr) return;
    // The database may have come after this manager.
    if (sounds_.empty() && data->SoundCount() > 0) sounds_.resize(static_cast<size_t>(data->SoundCount()));
    // The position in the database table is not the sound number: a record at position 3 with
    // soundIndex 7 fills sounds_[7]. The quit flag is looked at before each file, so quitting
    // waits for one load at most.
    for (int32_t position = 0; position < data->GetSoundRecordCount(); ++position) {
        if (TxProgram* program = TxProgram::GetInstance(); program != nullptr && program->IsQuitRequested()) return;
        const SoundTableRecord* record = data->GetSoundRecordAt(position);
        if (record == nullptr) continue;
        TxString path = TxString("archive:Sounds/") + data->GetSoundName(record->soundIndex) + ".wav";
        if (record->soundIndex >= 0 && record->soundIndex < GetSoundCount())
            sounds_[static_cast<size_t>(record->soundIndex)].Load(record, path);
    }
}

bool AudioManager::LoadSound(int32_t sound, const TxString& path)
{
    if (sound < 0 || sound >= GetSoundCount()) return false;
    const ResourceDatabase* data = ResourceDatabase::Instance();
    // A sound the database has no entry for still loads from the path, with a null database
    // record.
    const SoundTableRecord* record = nullptr;
    if (data != nullptr && data->HasSound(sound)) {
        for (int32_t position = 0; position < data->GetSoundRecordCount() && record == nullptr; ++position)
            if (data->GetSoundRecordAt(position)->soundIndex == sound) record = data->GetSoundRecordAt(position);
    }
    return sounds_[static_cast<size_t>(sound)].Load(record, path);
}

SoundRecord* AudioManager::FindSoundRecord(int32_t sound)
{
    if (sound < 0 || sound >= GetSoundCount()) return nullptr;
    SoundRecord& record = sounds_[static_cast<size_t>(sound)];
    // The pointer goes into sounds_, which is resized only while empty, so it stays valid until
    // the manager is destroyed.
    return record.IsLoaded() ? &record : nullptr;
}

void AudioManager::PlaySoundRecord(SoundRecord* record, int32_t loop)
{
    if (record != nullptr) record->Play(soundVolume_, loop != 0);
}

void AudioManager::StopSoundRecord(SoundRecord* record)
{
    if (record != nullptr && record->IsLoaded() && record->IsPlaying()) record->Stop();
}

bool AudioManager::IsSoundPlaying(const SoundRecord* record) const { return record != nullptr && record->IsPlaying(); }

void AudioManager::StopAllSounds()
{
    if (TxAudioManager* engine = engine_audio()) engine->StopChannelsOfKind(kTxAudioSample);
}

void AudioManager::SetSoundVolume(float volume)
{
    if (TxAudioManager* engine = engine_audio()) engine->SetSoundVolume(volume);
}

// --- music -----------------------------------------------------------------------

void AudioManager::SetMusicVolume(float volume)
{
    // The music volume is the stream master volume alone, which the engine
    // multiplies into every stream channel's own volume (always 1 here):
    // setting it on the channels as well would apply it twice. Setting the
    // channels' volume again only makes the engine's next update pass the
    // new master volume to the playing tracks.
    if (TxAudioManager* engine = engine_audio()) engine->SetStreamVolume(volume);
    musicVolume_ = volume;
    for (MusicTrack& track : tracks_) {
        TxPointer<TxAudioChannel> channel = track.channel.Lock();
        if (channel && channel->IsPlaying()) channel->SetVolume(1.0f);
    }
}

void AudioManager::StartMusicFade(float target, double milliseconds)
{
    // A fade begun during another starts from the volume reached so far. Update takes equal start
    // and end times as no fade.
    fadeStart_ = Now();
    fadeFrom_ = musicVolume_;
    fadeEnd_ = fadeStart_ + milliseconds * 0.001;
    fadeTarget_ = target;
}

void AudioManager::PlayMusic(const TxString& name, int32_t loop)
{
    // Tracks only watch their channels, so clearing the list without stopping first would leave
    // the old stream playing with no key to stop it by.
    StopAllMusic();
    tracks_.clear();
    StartTrack(CreateTrack(name), loop);
}

int32_t AudioManager::CreateTrack(const TxString& name)
{
    MusicTrack track;
    track.key = g_nextTrackKey++;
    track.name = name;
    TxString path(name);
    path.NormalizeSlashes();
    if (TxAudioManager* engine = engine_audio()) track.source = engine->CreateSource(path, kTxAudioStream, 0, 1.0f);
    tracks_.push_back(std::move(track));
    return tracks_.back().key;
}

void AudioManager::StartTrack(int32_t key, int32_t loop)
{
    MusicTrack* track = FindTrack(key);
    if (track == nullptr) return;
    TxPointer<TxAudioChannel> channel = track->channel.Lock();
    // A track already playing is left alone, and its loop setting is kept.
    if (channel && channel->IsPlaying()) return;
    track->loop = loop != 0 ? 1 : 0;
    // A channel that still exists is used again; otherwise the source is asked for a new one. If
    // the source is gone there is no channel, and nothing plays.
    if (!channel) {
        if (TxPointer<TxAudioSource> source = track->source.Lock()) channel = source->Play();
        track->channel = channel;
    }
    // The channel takes a play count, where 0 means endless.
    if (channel) channel->Play(loop != 0 ? 0 : 1);
}

void AudioManager::PauseMusic()
{
    for (MusicTrack& track : tracks_) {
        TxPointer<TxAudioChannel> channel = track.channel.Lock();
        if (channel && channel->IsPlaying()) channel->Pause();
    }
}

void AudioManager::ResumeMusic()
{
    for (MusicTrack& track : tracks_) {
        TxPointer<TxAudioChannel> channel = track.channel.Lock();
        // Only paused channels go on, so a stopped track is not started again.
        if (channel && channel->IsPaused()) channel->Resume();
    }
}

void AudioManager::StopTrack(int32_t key)
{
    MusicTrack* track = FindTrack(key);
    if (track == nullptr) return;
    if (TxPointer<TxAudioChannel> channel = track->channel.Lock()) channel->Stop();
    // The stream closes once nobody holds it.
    if (TxPointer<TxAudioSource> source = track->source.Lock())
        if (TxAudioManager* engine = engine_audio()) engine->ReleaseSource(source);
}

void AudioManager::StopAllMusic()
{
    for (size_t i = 0; i < tracks_.size(); ++i) StopTrack(tracks_[i].key);
}

MusicTrack* AudioManager::FindTrack(int32_t key)
{
    for (MusicTrack& track : tracks_)
        if (track.key == key) return &track;
    return nullptr;
}

// --- the step --------------------------------------------------------------------

void AudioManager::Update(double)
{
    // The clock is ticked first so that the fade below works with this step's time.
    clock_.Tick();
    for (SoundRecord& record : sounds_)
        if (record.IsLoaded()) record.Update();
    if (fadeEnd_ != fadeStart_) {
        const double t = Now() - fadeStart_;
        const auto d = static_cast<float>(fadeEnd_ - fadeStart_);
        // Linear from the start volume: a fade from 1 to 0 over 2 s gives (0 - 1) * 0.5 / 2 + 1 =
        // 0.75 after half a second.
        auto volume = static_cast<float>((fadeTarget_ - fadeFrom_) * t / d + fadeFrom_);
        if (t >= d) {
            // Equal times switch the fade off, and the exact target replaces a value that may have
            // run past it.
            fadeStart_ = fadeEnd_;
            volume = fadeTarget_;
        }
        SetMusicVolume(volume);
    }
}

}  // namespace gml
