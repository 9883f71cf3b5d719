#include "engine/files/archive/TxArchive.h"

#include "engine/files/TxFile.h"
#include "engine/files/TxStreamByteSource.h"
#include "engine/files/archive/TxArchiveFile.h"
#include "engine/files/archive/TxAsyncStreamReader.h"

#include <cstring>
#include <string>

namespace {

// The read-ahead ring used for the directory.
constexpr int32_t kReadAheadBuffers = 4;
constexpr int32_t kReadAheadBufferSize = 65536;

// The smallest directory record: a name length, an empty name, size, offset.
constexpr uint64_t kMinRecordBytes = 4 + 8 + 8;

// The bytes of the text up to its first NUL. An empty name (a directory
// record may hold one) gives the empty text without looking at the bytes,
// which may then be null.
TxString UpToNul(const char* bytes, int32_t length)
{
    if (bytes == nullptr || length <= 0) return TxString();
    const void* nul = std::memchr(bytes, '\0', static_cast<size_t>(length));
    if (nul != nullptr) length = static_cast<int32_t>(static_cast<const char*>(nul) - bytes);
    return TxString(bytes, length);
}

}  // namespace

TxArchive::TxArchive(const TxString& path, const TxString& name) : TxMount(name, TxPointer<TxUser>()), path_(path)
{
    TxString normalised(path_);
    normalised.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(normalised, kTxFileRead, true);
    if (!file || file->IsReady() == 0) return;
    TxPointer<TxStream> reader(
        new TxAsyncStreamReader(TxPointer<TxStream>(file), kReadAheadBuffers, kReadAheadBufferSize, 0, 0));
    readable_ = ReadDirectory(*reader);
    // Dropping the reader stops and joins its thread; the archive keeps no
    // file of its own.
}

TxArchive::~TxArchive()
{
    platform::ScopedLock hold(chainLock_);
    chained_.clear();
}

bool TxArchive::ReadDirectory(TxStream& reader)
{
    struct Record {
        TxString name;
        uint64_t offset;
        uint64_t size;
    };

    entries_.clear();
    TxStreamByteSource source(reader);
    platform::ByteReader in(source);
    if (in.Remaining() == 0) {
        // An empty file is an empty archive.
        dataStart_ = reader.Tell();
        return true;
    }
    const int32_t count = in.ReadI32();
    // Every count and length is checked against the bytes that remain
    // before anything is allocated or read.
    if (in.Failed() || (count > 0 && !in.Fits(static_cast<uint64_t>(count), kMinRecordBytes))) return false;

    std::vector<Record> records;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t nameLength = in.ReadU32();
        if (in.Failed() || nameLength > 0x7FFFFFFF || !in.Has(static_cast<uint64_t>(nameLength) + 16)) return false;
        const std::string name = in.ReadString(nameLength);
        Record record{UpToNul(name.data(), static_cast<int32_t>(name.size())), 0, 0};
        record.size = in.ReadU64();
        record.offset = in.ReadU64();
        if (in.Failed()) return false;
        records.push_back(std::move(record));
    }
    dataStart_ = reader.Tell();
    const uint64_t total = reader.GetSize();

    uint64_t dataBytes = total > dataStart_ ? total - dataStart_ : 0;
    for (const Record& record : records)
        if (record.offset > dataBytes || record.size > dataBytes - record.offset) return false;
    for (Record& record : records) {
        // The first entry of a name wins.
        if (entries_.find(record.name) != entries_.end()) continue;
        TxString key = record.name;
        entries_.emplace(std::move(key), TxArchiveEntry{std::move(record.name), record.offset, record.size});
    }
    return true;
}

std::vector<TxPointer<TxArchive>> TxArchive::ChainedNewestFirst()
{
    platform::ScopedLock hold(chainLock_);
    return std::vector<TxPointer<TxArchive>>(chained_.rbegin(), chained_.rend());
}

void TxArchive::AddChainedArchive(const TxPointer<TxArchive>& archive)
{
    if (!archive || archive.Get() == this) return;
    platform::ScopedLock hold(chainLock_);
    chained_.push_back(archive);
}

bool TxArchive::Contains(const TxString& name)
{
    for (const TxPointer<TxArchive>& archive : ChainedNewestFirst())
        if (archive->Contains(name)) return true;
    return entries_.find(name) != entries_.end();
}

void TxArchive::OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode)
{
    out.Release();
    for (const TxPointer<TxArchive>& archive : ChainedNewestFirst()) {
        archive->OpenFile(out, path, mode);
        if (out) return;
    }
    TxString stripped = path.StripMountPrefix();
    TxString name = UpToNul(stripped.CStr(), stripped.Length());
    auto found = entries_.find(name);
    if (found == entries_.end()) return;
    // Entries hold a handle to their archive; an archive nobody shares cannot
    // hand one out.
    if (GetControlBlock() == nullptr) return;
    TxPointer<TxArchive> self = TxPointer<TxArchive>::FromObject(this);
    if (!self) return;
    const TxArchiveEntry& entry = found->second;
    TxString entryName(entry.name);
    entryName.NormalizeSlashes();
    out = TxPointer<TxFile>(
        new TxArchiveFile(TxReference<TxArchive>(self), dataStart_ + entry.offset, entry.size, entryName));
}

void TxArchive::OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t flags)
{
    out.Release();
}

TxPointer<TxStream> TxArchive::OpenDataStream()
{
    TxString normalised(path_);
    normalised.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(normalised, kTxFileRead, true);
    if (!file || !file->WaitUntilReady()) return TxPointer<TxStream>();
    return TxPointer<TxStream>(file);
}
