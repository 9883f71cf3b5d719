#include "runekiln/lib/audio/AudioManager.h"

namespace gml {

bool SoundRecord::IsPlaying() const
{
    for (const SoundChannelEntry& entry : channels)
        if (entry.hasChannel && !entry.finished) return true;
    return false;
}

SoundRecord* AudioManager::FindSoundRecord(int32_t sound)
{
    auto found = records_.find(sound);
    return found == records_.end() || !found->second.loaded ? nullptr : &found->second;
}

void AudioManager::PlaySoundRecord(SoundRecord* record, int32_t loop)
{
    if (!record || !record->loaded) return;
    SoundChannelEntry entry;
    entry.hasChannel = true;
    entry.looping = loop != 0;
    record->channels.push_back(entry);
}

void AudioManager::StopSoundRecord(SoundRecord* record)
{
    if (!record) return;
    for (SoundChannelEntry& entry : record->channels)
        if (entry.hasChannel) entry.finished = true;
}

void AudioManager::StopAllSounds()
{
    for (auto& [index, record] : records_) StopSoundRecord(&record);
}

void AudioManager::StopChannels() { StopAllSounds(); }

SoundRecord* AudioManager::LoadSoundRecord(int32_t sound)
{
    SoundRecord& record = records_[sound];
    record.soundIndex = sound;
    record.loaded = true;
    return &record;
}

void AudioManager::FinishChannels(int32_t sound)
{
    if (SoundRecord* record = FindSoundRecord(sound)) StopSoundRecord(record);
}

}  // namespace gml
