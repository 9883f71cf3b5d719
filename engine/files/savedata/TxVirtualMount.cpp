#include "engine/files/savedata/TxVirtualMount.h"

#include "engine/files/savedata/TxBufferStream.h"
#include "engine/files/savedata/TxVirtualFileStream.h"
#include "engine/files/TxStreamByteSource.h"
#include "platform/ByteCursor.h"

#include <cstring>
#include <vector>

namespace {

TxPointer<TxBuffer> NewBuffer() { return TxPointer<TxBuffer>(new TxBuffer()); }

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
    platform::ScopedLock hold(lock_);
    // The image is sized once: a store of many small records is then one
    // copy into the destination, not a series of growing ones. Its block is
    // kept for the next save: fresh pages cost a page fault each on first
    // touch, which for a large store takes longer than the serialising.
    uint64_t total = 4;
    for (const auto& [name, buffer] : files_)
        total += 8 + static_cast<uint64_t>(name.Length()) + (buffer ? buffer->Size() : 0);
    if (total > UINT32_MAX) return;
    std::vector<uint8_t>& bytes = image_;
    bytes.clear();
    bytes.reserve(static_cast<size_t>(total));
    platform::ByteWriter out(bytes);
    for (const auto& [name, buffer] : files_) {
        out.WriteSizedString(std::string_view(name.CStr(), static_cast<size_t>(name.Length())));
        uint32_t size = buffer ? buffer->Size() : 0;
        out.WriteU32(size);
        if (size != 0) out.WriteBytes(buffer->Data(), size);
    }
    out.WriteU32(kTerminator);
    destination->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    dirty_ = 0;
}

size_t TxVirtualMount::FileCount()
{
    platform::ScopedLock hold(lock_);
    return files_.size();
}

bool TxVirtualMount::Deserialize(const TxPointer<TxStream>& source, LoadReport* report)
{
    LoadReport found;
    const bool whole = Load(source, found);
    found.whole = whole;
    if (report != nullptr) *report = found;
    return whole;
}

bool TxVirtualMount::Load(const TxPointer<TxStream>& source, LoadReport& found)
{
    {
        platform::ScopedLock hold(lock_);
        files_.clear();
    }
    if (!source) return false;
    TxStreamByteSource bytes(*source);
    platform::ByteReader in(bytes);
    platform::ScopedLock hold(lock_);
    bool whole = true;
    for (;;) {
        // The data ends between two records, or inside a record's length.
        if (!in.Has(4)) {
            found.recordCut = in.Has(1);
            return false;
        }
        const uint32_t nameLength = in.ReadU32();
        if (nameLength == kTerminator) {
            dirty_ = 0;
            return whole && !in.Has(1);
        }
        // Every length is checked against what the data still holds before
        // anything is read or allocated: a corrupt or truncated store stops
        // here with the records read so far.
        if (nameLength == 0 || nameLength > kMaxNameLength) return false;
        if (!in.Has(nameLength)) {
            found.recordCut = true;
            return false;
        }
        const std::string name = in.ReadString(nameLength);
        TxString key(name.data(), static_cast<int32_t>(nameLength));
        key.NormalizeSlashes();
        if (!in.Has(4)) {
            found.recordCut = true;
            found.cutName = key.ToStdString();
            return false;
        }
        const int32_t dataLength = in.ReadI32();
        if (in.Failed()) return false;
        // The store never writes a negative length: read as an empty file,
        // as before, but the store is not whole.
        if (dataLength < 0) whole = false;
        TxPointer<TxBuffer> contents = NewBuffer();
        if (dataLength > 0) {
            if (!in.Has(static_cast<uint64_t>(dataLength))) {
                found.recordCut = true;
                found.cutName = key.ToStdString();
                return false;
            }
            if (!contents->Allocate(static_cast<uint32_t>(dataLength))) return false;
            if (!in.ReadBytes(contents->Data(), contents->Size())) return false;
        }
        // A later record of a name already loaded replaces the earlier one.
        files_[key] = contents;
    }
}
