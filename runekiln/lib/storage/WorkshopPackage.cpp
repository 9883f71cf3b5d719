/*
 * Converts between a level package's bytes and its named entries. A package is a count byte, then
 * for each entry a zero-ended name and a four-byte size, then the entries' data in the same order.
 * Both directions apply the same name checks, because UnpackedEntryPath builds a file's path from
 * the last three characters of the entry name alone.
 */
#include "runekiln/lib/storage/WorkshopPackage.h"

#include <cctype>
#include <set>

namespace gml::workshop {

namespace {

constexpr size_t kEnding = 3;

// An entry name the package may hold; its ending is what its file is
// called by, so it must be letters or digits.
bool sound_name(const std::string& name)
{
    if (name.size() < kEntryNameLeast || name.size() > kEntryNameMost) return false;
    // kEntryNameLeast must not be below kEnding, or this start index would wrap.
    for (size_t i = name.size() - kEnding; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Two entries with the same ending would unpack to the same path. Names must have passed
// sound_name, so that each has a full ending to cut.
bool endings_apart(const std::vector<std::string>& names)
{
    std::set<std::string> endings;
    for (const std::string& name : names)
        if (!endings.insert(name.substr(name.size() - kEnding)).second) return false;
    return true;
}

}  // namespace

std::optional<std::vector<PackageEntry>> UnpackLevelPackage(std::span<const uint8_t> bytes)
{
    size_t at = 0;
    if (bytes.empty()) return std::nullopt;
    const size_t count = bytes[at++];
    if (count > kPackageEntriesMost) return std::nullopt;
    std::vector<std::string> names;
    std::vector<uint32_t> sizes;
    for (size_t e = 0; e < count; ++e) {
        std::string name;
        // Stops at one character past kEntryNameMost, which is enough for sound_name to refuse the
        // name.
        while (at < bytes.size() && bytes[at] != 0 && name.size() <= kEntryNameMost)
            name += static_cast<char>(bytes[at++]);
        if (at >= bytes.size() || bytes[at] != 0 || !sound_name(name)) return std::nullopt;
        ++at;
        // Here at is never past the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 4) return std::nullopt;
        // Lowest byte first: 2C 01 00 00 reads as 300.
        const uint32_t size = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
                              uint32_t(bytes[at + 3]) << 24;
        at += 4;
        names.push_back(std::move(name));
        sizes.push_back(size);
    }
    if (!endings_apart(names)) return std::nullopt;
    std::vector<PackageEntry> entries;
    for (size_t e = 0; e < count; ++e) {
        // Checked before the copy, so an overstated size allocates nothing.
        if (bytes.size() - at < sizes[e]) return std::nullopt;
        entries.push_back({names[e], std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                          bytes.begin() + static_cast<std::ptrdiff_t>(at + sizes[e]))});
        at += sizes[e];
    }
    // Leftover bytes refuse the package; a single zero byte is a valid package with no entries.
    if (at != bytes.size()) return std::nullopt;
    return entries;
}

std::vector<uint8_t> PackLevelPackage(std::span<const PackageEntry> entries)
{
    // An empty result means refusal, since even a package of no entries has its count byte.
    if (entries.size() > kPackageEntriesMost) return {};
    std::vector<std::string> names;
    for (const PackageEntry& entry : entries) {
        if (!sound_name(entry.name) || entry.data.size() > UINT32_MAX) return {};
        names.push_back(entry.name);
    }
    if (!endings_apart(names)) return {};
    std::vector<uint8_t> bytes{static_cast<uint8_t>(entries.size())};
    for (const PackageEntry& entry : entries) {
        bytes.insert(bytes.end(), entry.name.begin(), entry.name.end());
        bytes.push_back(0);
        const uint32_t size = static_cast<uint32_t>(entry.data.size());
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(size >> shift));
    }
    for (const PackageEntry& entry : entries) bytes.insert(bytes.end(), entry.data.begin(), entry.data.end());
    return bytes;
}

std::string UnpackedEntryPath(const std::string& package_path, const std::string& entry_name)
{
    if (package_path.size() < kEnding || entry_name.size() < kEnding) return package_path;
    // "123.lvl" with entry "level.obj" gives "123.obj".
    return package_path.substr(0, package_path.size() - kEnding) + entry_name.substr(entry_name.size() - kEnding);
}

}  // namespace gml::workshop
