/*
 * Keeps one sample source and a list of its plays, so that the same sound can play several times
 * at once. Load must succeed before Play does anything; a successful Play adds an entry, and
 * Update, called repeatedly, drops the ended ones and sets the volume of the rest.
 */
#include "runekiln/lib/audio/SoundRecord.h"

#include "engine/audio/TxAudioManager.h"
#include "engine/files/TxFile.h"

namespace gml {

SoundRecord::~SoundRecord() { Unload(); }

bool SoundRecord::Load(const SoundTableRecord* databaseRecord, const TxString& path)
{
    // Unloading first means that a failed load leaves the record unloaded, even if it held a
    // sample before.
    Unload();
    TxAudioManager* engine = TxAudioManager::Instance();
    if (engine == nullptr) return false;
    TxString name(path);
    name.NormalizeSlashes();
    {
        // A missing or empty file leaves the sound unloaded.
        TxPointer<TxFile> file = TxFile::Open(name, kTxFileRead, true);
        if (!file || file->GetSize() == 0) return false;
        file->Close();
    }
    source_ = engine->CreateSource(name, kTxAudioSample, 0, 1.0f);
    if (!source_) return false;
    loaded_ = true;
    databaseRecord_ = databaseRecord;
    return true;
}

void SoundRecord::Unload()
{
    if (!loaded_) return;
    loaded_ = false;
    // Channels are stopped before the source they play is handed back.
    for (SoundChannelEntry& entry : entries_)
        if (entry.channel) entry.channel->Stop();
    entries_.clear();
    if (TxAudioManager* engine = TxAudioManager::Instance(); engine != nullptr && source_)
        engine->ReleaseSource(source_);
    source_ = TxPointer<TxAudioSource>();
}

bool SoundRecord::IsPlaying() const
{
    for (const SoundChannelEntry& entry : entries_)
        if (entry.channel && !entry.channel->IsStopped()) return true;
    return false;
}

void SoundRecord::SetVolume(float volume)
{
    for (SoundChannelEntry& entry : entries_) entry.volume = volume;
}

void SoundRecord::Play(float volume, bool loop)
{
    if (!loaded_ || !source_) return;
    TxPointer<TxAudioChannel> channel = source_->Play();
    if (!channel) return;
    channel->SetVolume(volume);
    channel->Play(loop ? 0 : 1);
    entries_.push_back(SoundChannelEntry{volume, std::move(channel)});
}

void SoundRecord::Stop()
{
    for (SoundChannelEntry& entry : entries_) {
        if (!entry.channel) continue;
        entry.channel->Stop();
        // The entry itself stays, with no channel, until Update or Unload removes it.
        entry.channel = TxPointer<TxAudioChannel>();
    }
}

void SoundRecord::Update()
{
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        SoundChannelEntry& entry = entries_[i];
        if (!entry.channel || entry.channel->IsStopped()) continue;
        entry.channel->SetVolume(entry.volume);
        // Live entries close up in order: with the first of three stopped, the second moves to 0,
        // the third to 1 and kept ends at 2.
        if (kept != i) entries_[kept] = std::move(entry);
        ++kept;
    }
    // The dropped entries release their channels here.
    entries_.resize(kept);
}

}  // namespace gml
