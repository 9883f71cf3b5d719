#include "engine/files/savedata/TxDelayedSaveDataMount.h"

#include "engine/files/TxDiskPath.h"
#include "engine/files/TxFileEvent.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "engine/files/savedata/TxBufferStream.h"
#include "platform/Clock.h"
#include "platform/DurableFile.h"
#include "platform/KeptFile.h"
#include "platform/Thread.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Stores from 2 GiB up cannot be positioned by the disk streams.
constexpr uint64_t kMaxStoreSize = 0x7FFFFFFF;

// A record's name as a line may show it: bytes outside printable ASCII, and
// the quote, as "?".
std::string ShownRecordName(const std::string& name)
{
    std::string shown = name;
    for (char& c : shown)
        if (c < ' ' || c > '~' || c == '"') c = '?';
    return shown;
}

// What the game does with a damaged store it could set aside, as its line
// says it: it keeps the files read whole before the damage (or starts
// without its progress when there are none), drops the one cut short, and
// writes the new store.
std::string DamagedStoreOutcome(size_t kept, const TxVirtualMount::LoadReport& load)
{
    std::string outcome;
    if (kept == 0) outcome = "the game starts without its saved progress";
    else if (kept == 1) outcome = "the game keeps the file read whole before the damage";
    else outcome = "the game keeps the " + std::to_string(kept) + " files read whole before the damage";
    if (load.recordCut) {
        outcome += load.cutName.empty() ? ", drops a file cut short,"
                                        : ", drops \"savedata:" + ShownRecordName(load.cutName) + "\", cut short,";
    }
    if (kept == 0) outcome += " and writes a new store";
    else outcome += kept == 1 ? " and writes it into a new store" : " and writes them into a new store";
    return outcome;
}

}  // namespace

TxDelayedSaveDataMount::TxDelayedSaveDataMount(const TxString& name, const TxPointer<TxMount>& backing,
                                               const TxString& storePath, const TxPointer<TxUser>& owner)
    : TxVirtualMount(name, owner), backing_(backing), storePath_(storePath)
{
    thread_ = TxPointer<TxThread>(new TxThread(this, kWriterStack, TxThread::kKeepPriority, TxString("TxThread")));
    if (!thread_ || !thread_->WasStarted()) {
        // Without a writer nothing would ever be loaded: give up at once so
        // that nobody waits for this mount.
        {
            platform::ScopedLock hold(lock_);
            running_ = 0;
        }
        SetFailed(1);
    }
}

TxDelayedSaveDataMount::~TxDelayedSaveDataMount()
{
    RequestStop();
    {
        platform::ScopedLock hold(lock_);
        if (writerDestroyed_ != nullptr && writerThreadId_ == platform::CurrentThreadId()) *writerDestroyed_ = true;
    }
    // Waits for the writer to end (on the writer itself it lets it finish).
    thread_.Release();
    platform::ScopedLock hold(lock_);
    pendingSave_.Release();
}

void TxDelayedSaveDataMount::WakeWriter()
{
    platform::ScopedLock hold(signalLock_);
    signal_.WakeAll();
}

void TxDelayedSaveDataMount::WakeFinishers()
{
    platform::ScopedLock hold(signalLock_);
    idle_.WakeAll();
}

void TxDelayedSaveDataMount::Mount()
{
    platform::ScopedLock hold(lock_);
    loadRequested_ = 1;
    WakeWriter();
}

void TxDelayedSaveDataMount::RequestStop()
{
    platform::ScopedLock hold(lock_);
    running_ = 0;
    WakeWriter();
    WakeFinishers();
}

bool TxDelayedSaveDataMount::IsRunning()
{
    platform::ScopedLock hold(lock_);
    return running_ != 0;
}

void TxDelayedSaveDataMount::Update()
{
    platform::ScopedLock hold(lock_);
    if (dirty_ == 0 || pendingSave_) return;
    TxPointer<TxBuffer> contents(new TxBuffer());
    {
        TxPointer<TxStream> stream(new TxBufferStream(contents));
        Serialize(stream);
    }
    pendingSave_ = contents;
    WakeWriter();
}

bool TxDelayedSaveDataMount::FinishWrites(int32_t timeoutMs)
{
    const int64_t frequency = platform::CounterFrequency();
    const int64_t start = platform::QueryCounter();
    bool result = false;
    lock_.Enter();
    for (;;) {
        // What Update would do in the next tick: serialise a changed store
        // once the writer has taken the previous one.
        if (dirty_ != 0 && !pendingSave_ && running_ != 0) Update();
        if (!busy_ && loadRequested_ == 0 && !pendingSave_ && dirty_ == 0) {
            result = lastWriteOk_;
            break;
        }
        // Nothing will ever take the store: the writer has stopped, or the
        // store waits for a load that nobody asked for.
        if (running_ == 0) break;
        if (!busy_ && loadRequested_ == 0 && state_ == StoreState::kNotLoaded) break;

        int32_t wait = platform::kInfinite;
        if (timeoutMs != platform::kInfinite) {
            int64_t elapsed = (platform::QueryCounter() - start) * 1000 / frequency;
            if (timeoutMs < 0 || elapsed >= timeoutMs) break;
            wait = static_cast<int32_t>(timeoutMs - elapsed);
        }
        // The writer reports the end of each job under both locks, so taking
        // `signalLock_` before leaving `lock_` loses no wake-up.
        signalLock_.Enter();
        lock_.Leave();
        idle_.Sleep(signalLock_, wait);
        signalLock_.Leave();
        lock_.Enter();
    }
    lock_.Leave();
    return result;
}

void TxDelayedSaveDataMount::RetryFileEvent(TxFileEvent* event)
{
    if (event == nullptr) return;
    platform::ScopedLock hold(lock_);
    if (event->operation == kTxFileOperationWrite && !pendingSave_ && event->data) pendingSave_ = event->data;
    WakeWriter();
}

bool TxDelayedSaveDataMount::RemoveDirectory(const TxString& path)
{
    if (RelativeName(path) == "/" && backing_) backing_->DeleteFile(storePath_);
    return true;
}

void TxDelayedSaveDataMount::Run()
{
    bool destroyed = false;
    lock_.Enter();
    writerThreadId_ = platform::CurrentThreadId();
    writerDestroyed_ = &destroyed;
    for (;;) {
        // A save waits until the store has been loaded (or found missing);
        // a load always goes first.
        while (running_ != 0 && loadRequested_ == 0 && (!pendingSave_ || state_ == StoreState::kNotLoaded)) {
            signalLock_.Enter();
            lock_.Leave();
            signal_.Sleep(signalLock_, platform::kInfinite);
            signalLock_.Leave();
            lock_.Enter();
        }
        if (running_ == 0) break;
        bool load = loadRequested_ != 0;
        loadRequested_ = 0;
        busy_ = true;
        lock_.Leave();
        {
            // The events a job posts carry handles to the mount, so the
            // game may drop its last handle while the writer still holds
            // one. The writer therefore holds one handle for the whole job
            // and drops it only here, where it no longer touches the mount
            // if that destroyed it.
            TxPointer<TxMount> keep;
            if (TxFileSystem::Instance() != nullptr) {
                keep = Self();
                if (!keep && GetControlBlock() != nullptr) {
                    // The last handle is already gone: the destructor is
                    // stopping this thread.
                    platform::ScopedLock hold(lock_);
                    writerDestroyed_ = nullptr;
                    return;
                }
            }
            if (load) LoadStore();
            else WriteStore();
        }
        if (destroyed) return;
        lock_.Enter();
        busy_ = false;
        WakeFinishers();
    }
    writerDestroyed_ = nullptr;
    lock_.Leave();
}

TxPointer<TxBuffer> TxDelayedSaveDataMount::EmptyStoreImage()
{
    // The terminator 0xDEADBEEF, little-endian.
    static constexpr uint8_t kTerminatorBytes[] = {0xEF, 0xBE, 0xAD, 0xDE};
    TxPointer<TxBuffer> image(new TxBuffer());
    if (image->Allocate(sizeof kTerminatorBytes)) std::memcpy(image->Data(), kTerminatorBytes, sizeof kTerminatorBytes);
    return image;
}

TxDelayedSaveDataMount::StoreRead TxDelayedSaveDataMount::ReadStoreFile(TxPointer<TxBuffer>& contents)
{
    if (!backing_) return StoreRead::kDamaged;
    if (auto* disk = dynamic_cast<TxPCStorageMount*>(backing_.Get())) {
        // On the disk the store is read to its end, whatever its size says.
        TxString diskPath;
        if (!TxResolveDiskPath(disk->GetRoot(), storePath_, diskPath)) return StoreRead::kDamaged;
        diskPath_ = diskPath.ToStdString();
        std::vector<uint8_t> bytes;
        platform::KeptRead read = platform::ReadKeptFile(diskPath_, kMaxStoreSize, bytes);
        if (read == platform::KeptRead::kMissing) return StoreRead::kMissing;
        if (read == platform::KeptRead::kFailed) return StoreRead::kDamaged;
        contents = TxPointer<TxBuffer>(new TxBuffer());
        if (!contents->Allocate(static_cast<uint32_t>(bytes.size()))) return StoreRead::kDamaged;
        if (!bytes.empty()) std::memcpy(contents->Data(), bytes.data(), bytes.size());
        return StoreRead::kRead;
    }
    TxPointer<TxFile> file;
    backing_->OpenFile(file, storePath_, kTxFileRead);
    if (file && file->WaitUntilReady()) {
        uint64_t size = file->GetSize();
        contents = TxPointer<TxBuffer>(new TxBuffer());
        if (size > kMaxStoreSize || !contents->Allocate(static_cast<uint32_t>(size))) return StoreRead::kDamaged;
        uint32_t read = size != 0 ? file->Read(contents->Data(), contents->Size()) : 0;
        return read == contents->Size() ? StoreRead::kRead : StoreRead::kDamaged;
    }
    // Only a store that is not there at all means "no store yet".
    file.Release();
    if (!backing_->FileExists(storePath_) && !backing_->DirectoryExists(storePath_)) return StoreRead::kMissing;
    return StoreRead::kDamaged;
}

void TxDelayedSaveDataMount::LoadStore()
{
    TxPointer<TxBuffer> contents;
    StoreRead read = ReadStoreFile(contents);
    LoadReport load;
    // The records read whole are kept, whatever follows them; a store that
    // could not be read at all starts empty.
    if (read == StoreRead::kRead) Deserialize(TxPointer<TxStream>(new TxBufferStream(contents)), &load);
    else Deserialize(TxPointer<TxStream>());
    if (read == StoreRead::kRead && !load.whole) read = StoreRead::kDamaged;
    contents.Release();

    if (read == StoreRead::kDamaged) {
        // Its bytes are kept beside it before a new store is written in its
        // place; one that cannot be set aside is never written over.
        const size_t kept = FileCount();
        const std::string aside = diskPath_.empty() ? std::string() : platform::SetDamagedFileAside(diskPath_);
        platform::ReportDamagedFile("save store", storePath_.CStr(), DamagedStoreOutcome(kept, load).c_str(), aside);
        platform::TellPlayerOfDamage({platform::FileNameOf(storePath_.ToStdString()), aside, kept != 0});
        if (aside.empty()) {
            {
                platform::ScopedLock hold(lock_);
                state_ = StoreState::kUnreadable;
            }
            SetFailed(1);
            return;
        }
        // The new store holds what was kept, and is written at once: the
        // mount becomes available once it is on the disk.
        TxPointer<TxBuffer> image(new TxBuffer());
        Serialize(TxPointer<TxStream>(new TxBufferStream(image)));
        platform::ScopedLock hold(lock_);
        state_ = StoreState::kUsable;
        if (!pendingSave_) pendingSave_ = image;
        return;
    }
    if (read == StoreRead::kMissing) {
        // Write an empty store file (or the save already waiting); the mount
        // becomes available once that write has succeeded.
        TxPointer<TxBuffer> empty = EmptyStoreImage();
        platform::ScopedLock hold(lock_);
        state_ = StoreState::kUsable;
        if (!pendingSave_) pendingSave_ = empty;
        return;
    }
    // Read whole: a temporary left by a write that was stopped goes.
    if (!diskPath_.empty()) platform::RemoveStaleTemporary(diskPath_);
    {
        platform::ScopedLock hold(lock_);
        state_ = StoreState::kUsable;
    }
    if (IsFailed() != 0) SetFailed(0);
    SetAvailable(1);
}

bool TxDelayedSaveDataMount::WriteStoreFile(const TxPointer<TxBuffer>& contents)
{
    TxString folder = storePath_.GetDirectory();
    if (!backing_->DirectoryExists(folder)) backing_->CreateDirectory(folder, true);

    if (auto* disk = dynamic_cast<TxPCStorageMount*>(backing_.Get())) {
        // On the disk the new store replaces the old one only once it is
        // completely written and synced.
        TxString diskPath;
        if (!TxResolveDiskPath(disk->GetRoot(), storePath_, diskPath)) return false;
        return platform::ReplaceFileDurably(diskPath.CStr(), contents->Data(), contents->Size());
    }

    TxPointer<TxFile> file;
    backing_->OpenFile(file, storePath_, kTxFileWrite);
    if (!file || !file->WaitUntilReady()) return false;
    uint32_t size = contents->Size();
    bool complete = size == 0 || file->Write(contents->Data(), size) == size;
    file->Flush();
    file->Close();
    return complete;
}

void TxDelayedSaveDataMount::WriteStore()
{
    // The file system is looked up at every use: it may go away while the
    // store is being written. Every event is posted before the mount's state
    // changes, so that whoever waits for that change (the loader, shutdown)
    // finds the writer done with the file system.
    if (TxFileSystem* fileSystem = TxFileSystem::Instance()) fileSystem->PostWriteBegin(Self());

    TxPointer<TxBuffer> contents;
    bool usable;
    {
        platform::ScopedLock hold(lock_);
        contents.Swap(pendingSave_);
        usable = state_ == StoreState::kUsable;
    }
    bool written = contents && usable && backing_ && WriteStoreFile(contents);
    if (contents && !written) {
        // The old store stays as it was; the record keeps the data so that a
        // retry can write it.
        if (TxFileSystem* fileSystem = TxFileSystem::Instance()) {
            TxFileEvent event;
            event.mount = Self();
            event.path = storePath_;
            event.operation = kTxFileOperationWrite;
            event.reason = kWriteFailedReason;
            event.size = static_cast<int32_t>(contents->Size());
            event.data = contents;
            fileSystem->PostFailure(event);
        }
    }
    if (TxFileSystem* fileSystem = TxFileSystem::Instance()) fileSystem->PostWriteEnd(Self());
    if (contents) {
        platform::ScopedLock hold(lock_);
        lastWriteOk_ = written;
    }

    if (written) {
        if (IsFailed() != 0) SetFailed(0);
        if (IsAvailable() == 0) SetAvailable(1);
    } else if (contents && IsAvailable() == 0) {
        // A mount that never became usable gives up, so that the loader's
        // wait for it ends.
        SetFailed(1);
    }
}
