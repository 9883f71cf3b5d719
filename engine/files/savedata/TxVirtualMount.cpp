#include "engine/files/savedata/TxVirtualMount.h"

#include "engine/files/savedata/TxBufferStream.h"
#include "engine/files/savedata/TxVirtualFileStream.h"
#include "platform/LittleEndian.h"

#include <cstring>

namespace {

TxPointer<TxBuffer> NewBuffer() { return TxPointer<TxBuffer>(new TxBuffer()); }

void WriteUint32(TxStream& stream, uint32_t value)
{
    uint8_t bytes[4];
    platform::StoreLe32(bytes, value);
    stream.Write(bytes, 4);
}

bool ReadUint32(TxStream& stream, uint32_t& value)
{
    uint8_t bytes[4];
    if (stream.Read(bytes, 4) != 4) return false;
    value = platform::LoadLe32(bytes);
    return true;
}

// Bytes the stream can still give.
uint64_t Remaining(TxStream& stream)
{
    uint64_t size = stream.GetSize();
    uint64_t position = stream.Tell();
    return size > position ? size - position : 0;
}

}  // namespace

TxVirtualMount::TxVirtualMount(const TxString& name, const TxPointer<TxUser>& owner) : TxMount(name, owner) {}

TxVirtualMount::~TxVirtualMount()
{
    platform::ScopedLock hold(lock_);
    files_.clear();
}

TxString TxVirtualMount::RelativeName(const TxString& path) { return path.StripMountPrefix(); }

TxPointer<TxBuffer>* TxVirtualMount::FindOrCreateEntry(const TxString& path, int32_t mode)
{
    TxString name = RelativeName(path);
    bool write = (mode & kTxFileWrite) != 0;
    auto found = files_.find(name);
    if (found != files_.end()) {
        if (write && !found->second) found->second = NewBuffer();
        return &found->second;
    }
    if (!write) return nullptr;
    // A record name must be 1 to 256 bytes: the store could not be read back
    // past a record with any other name.
    uint32_t length = static_cast<uint32_t>(name.Length());
    if (length == 0 || length > kMaxNameLength) return nullptr;
    TxPointer<TxBuffer>& entry = files_[name];
    entry = NewBuffer();
    return &entry;
}

void TxVirtualMount::OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode)
{
    platform::ScopedLock hold(lock_);
    TxPointer<TxBuffer>* entry = FindOrCreateEntry(path, mode);
    TxPointer<TxBuffer> contents = entry != nullptr ? *entry : TxPointer<TxBuffer>();
    out = TxPointer<TxFile>(new TxVirtualFileStream(contents, Self(), path, mode));
}

bool TxVirtualMount::DeleteFile(const TxString& path)
{
    TxString name = RelativeName(path);
    platform::ScopedLock hold(lock_);
    return files_.erase(name) != 0;
}

bool TxVirtualMount::FileExists(const TxString& path)
{
    TxString name = RelativeName(path);
    platform::ScopedLock hold(lock_);
    return files_.find(name) != files_.end();
}

void TxVirtualMount::OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern,
                                   int32_t flags)
{
    out.Release();
}

void TxVirtualMount::Serialize(const TxPointer<TxStream>& destination)
{
    if (!destination) return;
    TxStream& stream = *destination;
    platform::ScopedLock hold(lock_);
    for (const auto& [name, buffer] : files_) {
        WriteUint32(stream, static_cast<uint32_t>(name.Length()));
        stream.Write(name.CStr(), static_cast<uint32_t>(name.Length()));
        uint32_t size = buffer ? buffer->Size() : 0;
        WriteUint32(stream, size);
        if (size != 0) stream.Write(buffer->Data(), size);
    }
    WriteUint32(stream, kTerminator);
    dirty_ = 0;
}

void TxVirtualMount::Deserialize(const TxPointer<TxStream>& source)
{
    {
        platform::ScopedLock hold(lock_);
        files_.clear();
    }
    if (!source) return;
    TxStream& stream = *source;
    platform::ScopedLock hold(lock_);
    char name[kMaxNameLength];
    uint32_t nameLength = 0;
    while (ReadUint32(stream, nameLength)) {
        if (nameLength == kTerminator) {
            dirty_ = 0;
            return;
        }
        // Every length is checked against what the data still holds before
        // anything is read or allocated: a corrupt or truncated store stops
        // here with the records read so far.
        if (nameLength == 0 || nameLength > kMaxNameLength) return;
        if (Remaining(stream) < static_cast<uint64_t>(nameLength) + 4) return;
        if (stream.Read(name, nameLength) != nameLength) return;
        uint32_t dataLength = 0;
        if (!ReadUint32(stream, dataLength)) return;
        TxPointer<TxBuffer> contents = NewBuffer();
        int32_t signedLength = static_cast<int32_t>(dataLength);
        if (signedLength > 0) {
            if (Remaining(stream) < static_cast<uint64_t>(signedLength)) return;
            if (!contents->Allocate(static_cast<uint32_t>(signedLength))) return;
            if (stream.Read(contents->Data(), contents->Size()) != contents->Size()) return;
        }
        TxString key(name, static_cast<int32_t>(nameLength));
        key.NormalizeSlashes();
        // A later record of a name already loaded replaces the earlier one.
        files_[key] = contents;
    }
}
