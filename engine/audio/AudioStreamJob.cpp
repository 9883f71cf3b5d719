/*
 * Serves one read request of the sound library on a worker thread, and tells the manager when the
 * job is destroyed.
 */
#include "engine/audio/AudioStreamJob.h"

#include "engine/audio/TxAudioManagerFMOD.h"

AudioStreamJob::AudioStreamJob(TxAudioManagerFMOD* manager, FMOD::AsyncReadInfo* request, const TxPointer<TxFile>& file,
                               int32_t handle)
    : PriorityJob(request->priority), manager_(manager), request_(request), file_(file), handle_(handle)
{
}

AudioStreamJob::~AudioStreamJob() { manager_->JobFinished(this); }

bool AudioStreamJob::Run()
{
    FMOD::AsyncReadInfo* request = request_;
    if (!file_) {
        request->bytesRead = 0;
        request->SetResult(FMOD::kErrFileNotFound);
        return true;
    }
    file_->Seek(request->offset);
    request->bytesRead = file_->Read(request->buffer, request->sizeBytes);
    // Widened before adding, so a large offset cannot wrap. In a 1000-byte file, offset 900 with
    // size 100 is fine, while size 200 ends at 1100 and reports end of file.
    uint64_t end = static_cast<uint64_t>(request->offset) + request->sizeBytes;
    // The result goes last: the library takes the request back with it.
    request->SetResult(file_->GetSize() < end ? FMOD::kErrFileEof : FMOD::kOk);
    return true;
}
