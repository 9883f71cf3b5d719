// The archive targets' check: the directory is parsed here a second time,
// independently of TxArchive, and the archive must agree with it: readable
// exactly when the directory is whole and every entry lies inside the data,
// one entry per distinct name (cut at its first NUL, the first record of a
// name winning), and every entry that can be asked for by name reads
// exactly its bytes of the file.
#pragma once

#include "FuzzSupport.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFile.h"
#include "engine/files/archive/TxArchive.h"
#include "platform/ByteCursor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace fuzzsupport {

struct ExpectedArchive {
    bool readable = false;
    uint64_t dataStart = 0;
    // Name -> {offset, size}, the first record of a name winning.
    std::map<std::string, std::pair<uint64_t, uint64_t>> entries;
};

inline ExpectedArchive ParseArchive(const uint8_t* data, size_t size)
{
    ExpectedArchive out;
    if (size == 0) {
        out.readable = true;
        return out;
    }
    platform::ByteReader in(data, size);
    const int32_t count = in.ReadI32();
    if (in.Failed()) return out;
    std::vector<std::pair<std::string, std::pair<uint64_t, uint64_t>>> records;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t length = in.ReadU32();
        if (in.Failed() || length > 0x7FFFFFFF) return out;
        std::string name = in.ReadString(length);
        const uint64_t entrySize = in.ReadU64();
        const uint64_t offset = in.ReadU64();
        if (in.Failed()) return out;
        name = name.substr(0, name.find('\0'));
        records.push_back({name, {offset, entrySize}});
    }
    out.dataStart = in.Position();
    const uint64_t dataBytes = size - out.dataStart;
    for (const auto& [name, where] : records)
        if (where.first > dataBytes || where.second > dataBytes - where.first) return out;
    for (const auto& record : records) out.entries.insert(record);
    out.readable = true;
    return out;
}

inline std::string ReadWhole(const TxPointer<TxFile>& file)
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const uint32_t n = file->Read(buffer, sizeof buffer);
        if (n == 0) break;
        bytes.append(buffer, n);
    }
    return bytes;
}

// Checks an archive made over the bytes. At most `maxOpened` entries are
// opened and read.
inline void CheckArchive(const TxPointer<TxArchive>& archive, const uint8_t* data, size_t size, size_t maxOpened = 16)
{
    FUZZ_CHECK(archive);
    const ExpectedArchive expected = ParseArchive(data, size);
    FUZZ_CHECK(archive->IsReadable() == expected.readable);
    if (!expected.readable) {
        FUZZ_CHECK(archive->GetEntryCount() == 0);
        return;
    }
    FUZZ_CHECK(archive->GetEntryCount() == expected.entries.size());
    if (!expected.entries.empty()) FUZZ_CHECK(archive->GetDataStart() == expected.dataStart);
    size_t opened = 0;
    for (const auto& [name, where] : expected.entries) {
        const TxString stored(name.data(), static_cast<int32_t>(name.size()));
        FUZZ_CHECK(archive->Contains(stored));
        // A request's slashes are normalised; names that normalisation
        // changes cannot be asked for.
        TxString normalised(stored);
        normalised.NormalizeSlashes();
        if (normalised != stored || opened == maxOpened) continue;
        ++opened;
        TxPointer<TxFile> file;
        archive->OpenFile(file, TxString::Concat(TxStringView("archive:"), stored), kTxFileRead);
        FUZZ_CHECK(file);
        FUZZ_CHECK(file->WaitUntilReady());
        FUZZ_CHECK(file->GetSize() == where.second);
        const std::string bytes = ReadWhole(file);
        const size_t start = static_cast<size_t>(expected.dataStart + where.first);
        FUZZ_CHECK(bytes.size() == where.second);
        FUZZ_CHECK(bytes.empty() || std::memcmp(bytes.data(), data + start, bytes.size()) == 0);
    }
}

}  // namespace fuzzsupport
