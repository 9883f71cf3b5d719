// Builds content archives byte by byte, so that tests can write well-formed
// archives and deliberately damaged ones.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace archivetest {

inline void PutLe(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct RawEntry {
    std::string name;
    uint64_t size;
    uint64_t offset;
};

// The count, then the given directory records as they are, then the data.
inline std::string RawArchive(int32_t count, const std::vector<RawEntry>& records, const std::string& data)
{
    std::string out;
    PutLe(out, static_cast<uint32_t>(count), 4);
    for (const RawEntry& record : records) {
        PutLe(out, record.name.size(), 4);
        out += record.name;
        PutLe(out, record.size, 8);
        PutLe(out, record.offset, 8);
    }
    return out + data;
}

// A well-formed archive: entries in order, their data one after another.
inline std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<RawEntry> records;
    std::string data;
    for (const auto& [name, bytes] : entries) {
        records.push_back({name, bytes.size(), data.size()});
        data += bytes;
    }
    return RawArchive(static_cast<int32_t>(entries.size()), records, data);
}

}  // namespace archivetest
