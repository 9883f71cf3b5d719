// One asynchronous read of the sound library, run on the audio manager's
// stream pool. The job holds its own handle to the engine stream, so a
// close that comes while it runs cannot take the stream from under it; the
// manager counts the jobs of each file handle so that a cancel can wait for
// the one that runs.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/files/TxFile.h"
#include "engine/threads/TxPriorityThreadPool.h"
#include "platform/fmod/FmodTypes.h"

#include <cstdint>

class TxAudioManagerFMOD;

class AudioStreamJob : public TxPriorityThreadPool::PriorityJob {
public:
    // Counted as outstanding for the request's handle until destroyed.
    AudioStreamJob(TxAudioManagerFMOD* manager, FMOD::AsyncReadInfo* request, const TxPointer<TxFile>& file,
                   int32_t handle);
    ~AudioStreamJob() override;

    // Seeks to the request's offset, reads into its buffer, stores the
    // count and, last, the result (end of file when the file is shorter
    // than offset + size; not found without a file).
    bool Run() override;

    int32_t GetHandle() const { return handle_; }

private:
    TxAudioManagerFMOD* manager_;
    FMOD::AsyncReadInfo* request_;
    TxPointer<TxFile> file_;
    int32_t handle_;
};
