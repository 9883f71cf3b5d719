// The audio manager on the sound library: sources are library sounds,
// channels are library channels, the library reads its files through the
// engine's file system and its stream reads run on the one-thread priority
// pool "TxAudioManagerFMOD".
#pragma once

#include "engine/audio/TxAudioManager.h"
#include "engine/files/TxFile.h"
#include "engine/threads/TxPriorityThreadPool.h"
#include "platform/Sync.h"
#include "platform/fmod/Fmod.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class AudioStreamJob;
class TxAudioSourceFMOD;

class TxAudioManagerFMOD : public TxAudioManager {
public:
    // Library version this manager needs at least.
    static constexpr uint32_t kMinimumVersion = 0x44428;
    static constexpr int32_t kChannels = 100;
    // A play whose stream still opens is tried again every 10 ms, for 2 s.
    static constexpr uint32_t kRetryMs = 10;
    static constexpr uint32_t kRetryLimitMs = 2000;

    TxAudioManagerFMOD();
    ~TxAudioManagerFMOD() override;

    // Starts the stream pool, makes and configures the library system,
    // picks a device (none: no sound) and initialises it. False when the
    // library is too old.
    bool Start() override;
    // Stops the channels, empties the maps, closes and releases the library
    // and stops the pool.
    bool Shutdown() override;

    TxPointer<TxAudioSource> CreateSource(const TxString& path, int32_t kind, int32_t positional,
                                          float volume) override;

    FMOD::System* GetSystem() const { return system_; }
    bool IsStarted() const { return started_ != 0; }
    // Files the library has open.
    size_t CountOpenFiles();
    // Asynchronous reads of a file handle queued or running.
    size_t CountReads(void* handle);

    // The wait between two tries of a play (TxThread::Sleep unless a test
    // puts its own).
    using SleepFunction = void (*)(uint32_t milliseconds);
    static void SetRetrySleep(SleepFunction sleep);
    static void RetrySleep(uint32_t milliseconds);

    // The manager the library's callbacks serve (the one made last).
    static TxAudioManagerFMOD* Current();

    // Sources register themselves so that the shutdown can take their
    // sounds from them before the library goes.
    void RegisterSource(TxAudioSourceFMOD* source);
    void UnregisterSource(TxAudioSourceFMOD* source);
    // A job leaves the jobs of its file handle when it is destroyed.
    void JobFinished(AudioStreamJob* job);

protected:
    TxPointer<TxAudioChannel> MakeChannel(int32_t kind, int32_t positional) override;
    void StepChannel(TxAudioChannel& channel) override;
    void UpdateLibrary() override;

public:
    // The library's file callbacks, over the engine's file system (called on
    // the library's threads and the pool's). Open opens read-only and waits
    // until the file is ready; the handle is a counter value. An
    // asynchronous read queues an AudioStreamJob; an asynchronous cancel
    // takes the handle's queued jobs out of the pool and waits for the one
    // that runs.
    static FMOD::Result OpenFile(const char* name, uint32_t* fileSize, void** handle);
    static FMOD::Result CloseFile(void* handle);
    static FMOD::Result ReadFile(void* handle, void* buffer, uint32_t sizeBytes, uint32_t* bytesRead);
    static FMOD::Result SeekFile(void* handle, uint32_t position);
    static FMOD::Result ReadFileAsync(FMOD::AsyncReadInfo* info);
    static FMOD::Result CancelFileAsync(void* handle);

private:
    // Device choice: no device means no sound; otherwise the first one that
    // can be set; before the start also its speaker mode and buffer set-up.
    void SelectDriver();

    static FMOD::Result OnSystemEvent(FMOD::System* system, FMOD::SystemCallbackType type, void*, void*);

    TxPointer<TxFile> FindFile(int32_t handle);

    FMOD::System* system_ = nullptr;
    int32_t started_ = 0;
    int32_t fileHandleCounter_ = 0;
    platform::CriticalSection lock_;
    std::map<int32_t, TxPointer<TxFile>> openFiles_;
    // Jobs not yet destroyed, per file handle (queued or running).
    std::map<int32_t, std::vector<AudioStreamJob*>> jobs_;
    platform::ConditionVariable jobsChanged_;
    std::set<TxAudioSourceFMOD*> liveSources_;
    // Last: it stops (and its jobs go) before the rest.
    TxPriorityThreadPool pool_;
};
