// The Workshop's level package (".lvl"), little-endian, no header: an entry
// count (one byte, 0 to 4), the directory (each entry a name of 3 to 255
// characters ended by a zero byte, then its size as four bytes), then each
// entry's data in directory order. An entry unpacks beside the package into
// the package's path with its last three characters replaced by the last
// three of the entry's name.
//
// Packages come from other players, so one is read whole before anything
// is written: more than four entries, a name too short or too long, a cut
// directory or data block, bytes left over, an entry name whose last three
// characters are not letters or digits, or two entries sharing them (one
// file would overwrite the other) refuse the whole package.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gml::workshop {

struct PackageEntry {
    std::string name;
    std::vector<uint8_t> data;
};

inline constexpr size_t kPackageEntriesMost = 4;
inline constexpr size_t kEntryNameLeast = 3;
inline constexpr size_t kEntryNameMost = 255;

// The entries, or nothing for a package off the format.
std::optional<std::vector<PackageEntry>> UnpackLevelPackage(std::span<const uint8_t> bytes);
// The bytes of a package of these entries; empty when they break the
// format's rules (the unpacker's own).
std::vector<uint8_t> PackLevelPackage(std::span<const PackageEntry> entries);
// Where an entry of the package at this path unpacks: "a/123.lvl" and
// "x.obj" give "a/123.obj".
std::string UnpackedEntryPath(const std::string& package_path, const std::string& entry_name);

}  // namespace gml::workshop
