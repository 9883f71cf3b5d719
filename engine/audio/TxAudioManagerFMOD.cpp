/*
 * Connects the sound library to the engine's files and threads. The static callbacks find the
 * manager through g_current, turn the library's opaque handles into ids and look these up in
 * openFiles_ and jobs_. An asynchronous read becomes a pool job that stays listed in jobs_ until
 * JobFinished removes it, and that removal is what a cancel waits for. lock_ guards the file, job
 * and live source tables and is let go before file reads and pool calls.
 */
#include "engine/audio/TxAudioManagerFMOD.h"

#include "engine/audio/AudioStreamJob.h"
#include "engine/audio/TxAudioChannelFMOD.h"
#include "engine/audio/TxAudioSourceFMOD.h"
#include "engine/threads/TxThread.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

TxAudioManagerFMOD* g_current = nullptr;
TxAudioManagerFMOD::SleepFunction g_retrySleep = nullptr;

constexpr uint32_t kQueueCapacity = 64;
constexpr int32_t kPoolPriority = 50;
constexpr int32_t kDriverNameLength = 256;

// The pointer is never followed: it only carries the 32-bit id through the library and back.
void* HandleToPointer(int32_t handle) { return reinterpret_cast<void*>(static_cast<intptr_t>(handle)); }

int32_t PointerToHandle(void* handle) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(handle)); }

}  // namespace

TxAudioManagerFMOD::TxAudioManagerFMOD() { g_current = this; }

TxAudioManagerFMOD::~TxAudioManagerFMOD()
{
    // The library must be closed while this class's members still exist; the base destructor could
    // not do it.
    Shutdown();
    // Cleared only after the shutdown, because callbacks made during the close still need Current.
    // A manager made later keeps its place.
    if (g_current == this) g_current = nullptr;
}

TxAudioManagerFMOD* TxAudioManagerFMOD::Current() { return g_current; }

void TxAudioManagerFMOD::SetRetrySleep(SleepFunction sleep) { g_retrySleep = sleep; }

void TxAudioManagerFMOD::RetrySleep(uint32_t milliseconds)
{
    if (g_retrySleep != nullptr) g_retrySleep(milliseconds);
    else TxThread::Sleep(milliseconds);
}

bool TxAudioManagerFMOD::Start()
{
    pool_.Start(kQueueCapacity, 1, false, kPoolPriority, TxString("TxAudioManagerFMOD"));
    if (FMOD_System_Create(&system_) != FMOD::kOk) {
        system_ = nullptr;
        return false;
    }
    uint32_t version = 0;
    system_->getVersion(&version);
    if (version < kMinimumVersion) {
        Shutdown();
        return false;
    }
    system_->setFileSystem(&OpenFile, &CloseFile, &ReadFile, &SeekFile, &ReadFileAsync, &CancelFileAsync, -1);
    system_->setCallback(&OnSystemEvent);
    SelectDriver();
    FMOD::Result result = system_->init(kChannels, 0, nullptr);
    // Only a failure to create the output buffer gets a second try, in plain stereo.
    if (result == FMOD::kErrOutputCreateBuffer) {
        system_->setSpeakerMode(FMOD::kSpeakerModeStereo);
        result = system_->init(kChannels, 0, nullptr);
    }
    if (result != FMOD::kOk) {
        // The device would not open: the game runs on without sound, and
        // its sounds still end on time.
        std::fprintf(stderr, "Audio: the sound device could not be opened (%d); running without sound\n",
                     static_cast<int>(result));
        system_->setOutput(FMOD::kOutputNoSound);
        system_->init(kChannels, 0, nullptr);
    }
    // Set after init: SelectDriver reads it to tell the first set-up from a later device change.
    started_ = 1;
    return true;
}

void TxAudioManagerFMOD::SelectDriver()
{
    if (system_ == nullptr) return;
    int32_t count = 0;
    system_->getNumDrivers(&count);
    if (count == 0) {
        system_->setOutput(FMOD::kOutputNoSound);
        return;
    }
    // With three drivers of which the first refuses, the loop ends at driver 1. If all refuse,
    // driver equals count and the settings stay as they were.
    int32_t driver = 0;
    while (driver < count && system_->setDriver(driver) != FMOD::kOk) ++driver;
    if (driver == count) return;
    char name[kDriverNameLength] = {};
    system_->getDriverInfo(driver, name, kDriverNameLength);
    // The speaker mode, buffer size and software format below must be set before the library's
    // init, so a device change while running only switches the driver.
    if (started_ != 0) return;
    uint32_t caps = 0;
    FMOD::SpeakerMode mode = FMOD::kSpeakerModeStereo;
    system_->getDriverCaps(driver, &caps, &mode);
    system_->setSpeakerMode(mode);
    // Ten blocks of 1024 samples, about 213 ms at 48 kHz.
    if ((caps & FMOD::kCapsHardwareEmulated) != 0) system_->setDSPBufferSize(1024, 10);
    if (std::strstr(name, "SigmaTel") != nullptr)
        system_->setSoftwareFormat(48000, FMOD::kSoundFormatPcmFloat, 0, 0, FMOD::kResamplerLinear);
}

bool TxAudioManagerFMOD::Shutdown()
{
    // The base goes first, while the library still exists: channels can be stopped, and sources
    // held by nothing but the map release their own sounds and unregister.
    TxAudioManager::Shutdown();
    if (system_ != nullptr) {
        // Sounds still held elsewhere are released by the library's close.
        std::set<TxAudioSourceFMOD*> left;
        {
            platform::ScopedLock guard(lock_);
            // Swapped out under the lock, so that the sources are detached without holding it.
            left.swap(liveSources_);
        }
        for (TxAudioSourceFMOD* source : left) source->Detach();
        system_->close();
        system_->release();
        system_ = nullptr;
    }
    // The pool stops after the library has closed, so that it can still finish a read which a
    // cancel during the close waits for.
    pool_.Stop();
    started_ = 0;
    return true;
}

TxPointer<TxAudioSource> TxAudioManagerFMOD::CreateSource(const TxString& path, int32_t kind, int32_t positional,
                                                          float volume)
{
    if (system_ == nullptr) return TxPointer<TxAudioSource>();
    TxPointer<TxAudioSource> source(new TxAudioSourceFMOD(this, kind, positional, volume));
    // On failure the local handle is the only one, so the source is destroyed and unregisters
    // itself. Only a source that was created gets into the map.
    if (!static_cast<TxAudioSourceFMOD*>(source.Get())->Create(system_, path)) return TxPointer<TxAudioSource>();
    AddSource(source);
    return source;
}

TxPointer<TxAudioChannel> TxAudioManagerFMOD::MakeChannel(int32_t kind, int32_t positional)
{
    return TxPointer<TxAudioChannel>(new TxAudioChannelFMOD(kind, positional));
}

// The cast holds because the channels in the list all come from MakeChannel.
void TxAudioManagerFMOD::StepChannel(TxAudioChannel& channel) { static_cast<TxAudioChannelFMOD&>(channel).Step(*this); }

void TxAudioManagerFMOD::UpdateLibrary()
{
    if (system_ != nullptr) system_->update();
}

void TxAudioManagerFMOD::RegisterSource(TxAudioSourceFMOD* source)
{
    platform::ScopedLock guard(lock_);
    liveSources_.insert(source);
}

void TxAudioManagerFMOD::UnregisterSource(TxAudioSourceFMOD* source)
{
    platform::ScopedLock guard(lock_);
    liveSources_.erase(source);
}

size_t TxAudioManagerFMOD::CountOpenFiles()
{
    platform::ScopedLock guard(lock_);
    return openFiles_.size();
}

size_t TxAudioManagerFMOD::CountReads(void* handle)
{
    platform::ScopedLock guard(lock_);
    auto found = jobs_.find(PointerToHandle(handle));
    return found != jobs_.end() ? found->second.size() : 0;
}

TxPointer<TxFile> TxAudioManagerFMOD::FindFile(int32_t handle)
{
    // The caller gets a handle of its own, so the file object survives even if CloseFile erases
    // the entry meanwhile.
    platform::ScopedLock guard(lock_);
    auto found = openFiles_.find(handle);
    return found != openFiles_.end() ? found->second : TxPointer<TxFile>();
}

// --- the library's callbacks -------------------------------------------------

FMOD::Result TxAudioManagerFMOD::OpenFile(const char* name, uint32_t* fileSize, void** handle)
{
    TxAudioManagerFMOD* manager = Current();
    if (manager == nullptr || name == nullptr) return FMOD::kErrFileNotFound;
    TxString path(name);
    path.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, true);
    if (!file || !file->IsReady()) return FMOD::kErrFileNotFound;
    // The library takes a 32-bit size, so a 5 GB file is reported as 0xFFFFFFFF bytes.
    uint64_t size = file->GetSize();
    // Locked only now, so that waiting for a slow file does not hold up the other callbacks.
    platform::ScopedLock guard(manager->lock_);
    // Counted up before use: the first file gets id 1, which does not look like a null handle.
    int32_t id = ++manager->fileHandleCounter_;
    manager->openFiles_[id] = file;
    *fileSize = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
    *handle = HandleToPointer(id);
    return FMOD::kOk;
}

FMOD::Result TxAudioManagerFMOD::CloseFile(void* handle)
{
    TxAudioManagerFMOD* manager = Current();
    if (manager == nullptr) return FMOD::kErrFileNotFound;
    int32_t id = PointerToHandle(handle);
    TxPointer<TxFile> file = manager->FindFile(id);
    if (!file) return FMOD::kErrFileNotFound;
    file->Close();
    // The guard is declared after the file handle and so ends first: the lock is free again when
    // the handle goes.
    platform::ScopedLock guard(manager->lock_);
    manager->openFiles_.erase(id);
    return FMOD::kOk;
}

FMOD::Result TxAudioManagerFMOD::ReadFile(void* handle, void* buffer, uint32_t sizeBytes, uint32_t* bytesRead)
{
    TxAudioManagerFMOD* manager = Current();
    TxPointer<TxFile> file = manager != nullptr ? manager->FindFile(PointerToHandle(handle)) : TxPointer<TxFile>();
    if (!file) return FMOD::kErrFileNotFound;
    uint32_t read = file->Read(buffer, sizeBytes);
    *bytesRead = read;
    // A short read still delivers its bytes: asked for 4096 with 1000 read, it reports 1000 and
    // end of file.
    return read < sizeBytes ? FMOD::kErrFileEof : FMOD::kOk;
}

FMOD::Result TxAudioManagerFMOD::SeekFile(void* handle, uint32_t position)
{
    TxAudioManagerFMOD* manager = Current();
    TxPointer<TxFile> file = manager != nullptr ? manager->FindFile(PointerToHandle(handle)) : TxPointer<TxFile>();
    if (!file) return FMOD::kErrFileNotFound;
    file->Seek(position);
    return FMOD::kOk;
}

FMOD::Result TxAudioManagerFMOD::ReadFileAsync(FMOD::AsyncReadInfo* info)
{
    TxAudioManagerFMOD* manager = Current();
    if (manager == nullptr || info == nullptr) return FMOD::kErrInvalidParam;
    int32_t id = PointerToHandle(info->handle);
    AudioStreamJob* job = nullptr;
    {
        platform::ScopedLock guard(manager->lock_);
        auto found = manager->openFiles_.find(id);
        TxPointer<TxFile> file = found != manager->openFiles_.end() ? found->second : TxPointer<TxFile>();
        job = new AudioStreamJob(manager, info, file, id);
        // Listed before it is queued. A job that finished before it was listed would leave its
        // entry behind, and CancelFileAsync would wait for it without end.
        manager->jobs_[id].push_back(job);
    }
    // The job may already have run and been destroyed when QueueJob returns, so it is not touched
    // from here on.
    if (manager->pool_.QueueJob(job).id == 0) {
        // Not queued (the pool has stopped): the job is gone unrun.
        info->bytesRead = 0;
        // The result is set last, since it tells the library that the request is done.
        info->SetResult(FMOD::kErrFileBad);
    }
    // A failure is reported through the request, not through this return value.
    return FMOD::kOk;
}

FMOD::Result TxAudioManagerFMOD::CancelFileAsync(void* handle)
{
    TxAudioManagerFMOD* manager = Current();
    if (manager == nullptr) return FMOD::kOk;
    int32_t id = PointerToHandle(handle);
    // The ids are gathered under the lock but cancelled outside it, because a job that is
    // destroyed calls JobFinished, which takes the same lock. A job whose id is still 0 is not
    // cancelled, yet it is waited for below.
    std::vector<int32_t> queued;
    {
        platform::ScopedLock guard(manager->lock_);
        auto found = manager->jobs_.find(id);
        if (found != manager->jobs_.end())
            for (AudioStreamJob* job : found->second)
                if (job->GetId() != 0) queued.push_back(job->GetId());
    }
    // Queued jobs leave the queue unrun; one that already runs is waited
    // for, so nothing writes into the request after this returns.
    for (int32_t jobId : queued) manager->pool_.CancelJob(jobId);
    // The sleep gives up the lock so that JobFinished can get in. The condition is tested again
    // after each wake, so a timeout or a job of another handle does no harm.
    platform::ScopedLock guard(manager->lock_);
    while (manager->jobs_.count(id) != 0) manager->jobsChanged_.Sleep(manager->lock_, 100);
    return FMOD::kOk;
}

void TxAudioManagerFMOD::JobFinished(AudioStreamJob* job)
{
    platform::ScopedLock guard(lock_);
    auto found = jobs_.find(job->GetHandle());
    if (found != jobs_.end()) {
        std::vector<AudioStreamJob*>& list = found->second;
        list.erase(std::remove(list.begin(), list.end(), job), list.end());
        // The empty list has to go as well: CancelFileAsync waits until the handle has no entry at
        // all.
        if (list.empty()) jobs_.erase(found);
    }
    // Cancels of different handles may be waiting on the same variable, so all are woken.
    jobsChanged_.WakeAll();
}

FMOD::Result TxAudioManagerFMOD::OnSystemEvent(FMOD::System* system, FMOD::SystemCallbackType type, void*, void*)
{
    TxAudioManagerFMOD* manager = Current();
    // An event from a library system other than this manager's is ignored.
    if (type == FMOD::kSystemCallbackDeviceListChanged && manager != nullptr && manager->system_ == system)
        manager->SelectDriver();
    return FMOD::kOk;
}
