// One sound resource as the runtime plays it: the sample loaded from the
// data archive and the channels it plays on, each with the volume the next
// update passes to it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/TxAudioChannel.h"
#include "engine/audio/TxAudioSource.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"

namespace gml {

struct SoundTableRecord;

// A play of the sound. The entry releases its channel handle when it goes.
struct SoundChannelEntry {
    float volume = 1.0f;
    TxPointer<TxAudioChannel> channel;
};

class SoundRecord {
public:
    SoundRecord() = default;
    // Unloads (stopping and releasing the channels and the source).
    ~SoundRecord();
    SoundRecord(SoundRecord&& other) noexcept = default;
    SoundRecord& operator=(SoundRecord&&) = delete;
    SoundRecord(const SoundRecord&) = delete;
    SoundRecord& operator=(const SoundRecord&) = delete;

    // Opens the file (waiting until it is ready); a file that is there and
    // not empty becomes the record's sample when the engine makes a source
    // of it. True when the record is loaded.
    bool Load(const SoundTableRecord* databaseRecord, const TxString& path);
    // Clears the loaded flag, stops and releases every channel and hands the
    // source back to the engine.
    void Unload();

    bool IsLoaded() const { return loaded_; }
    // Some entry has a channel that is not stopped.
    bool IsPlaying() const;
    // Every entry's volume; the next update passes it to the channel.
    void SetVolume(float volume);

    // A new play of the sample at that volume; loop plays forever, else
    // once. Nothing when not loaded or the engine gives no channel.
    void Play(float volume, bool loop);
    // Every entry that has a channel stops it and drops its handle.
    void Stop();
    // Removes the entries whose channel is gone or stopped and sets the
    // volume of the others on their channels.
    void Update();

    const SoundTableRecord* GetDatabaseRecord() const { return databaseRecord_; }
    const TxPointer<TxAudioSource>& GetSource() const { return source_; }
    const std::vector<SoundChannelEntry>& GetEntries() const { return entries_; }

private:
    bool loaded_ = false;
    const SoundTableRecord* databaseRecord_ = nullptr;
    TxPointer<TxAudioSource> source_;
    std::vector<SoundChannelEntry> entries_;
};

}  // namespace gml
