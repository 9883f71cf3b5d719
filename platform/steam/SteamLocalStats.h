// The achievements of the local Steam stand-in's one user, and their file.
//
// File (little-endian, written field by field):
//   uint32 magic  0x54535751 (the bytes "QWST")
//   uint32 version 1
//   uint32 count
//   count entries, in name order:
//     uint32 nameLength (1 .. kMaxNameLength)
//     nameLength bytes  the achievement's name (no terminator)
//     uint32 unlockTime seconds since 1970 (UTC) when it was unlocked
// A file that is missing gives no achievements. A file that is truncated,
// corrupt or has bytes after the last entry gives no achievements either:
// it is never partly applied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::steam {

class LocalUserStats {
public:
    static constexpr uint32_t kMagic = 0x54535751;
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kMaxNameLength = 128;
    // Files above this size are not read (a real one holds a few hundred
    // entries).
    static constexpr size_t kMaxFileSize = 1 << 20;

    // Marks the achievement unlocked at `time`; one unlocked before keeps
    // its first time. False for an empty or over-long name.
    bool Unlock(std::string_view name, uint32_t time);
    bool IsUnlocked(std::string_view name) const;
    // The unlock time, 0 when the achievement is locked.
    uint32_t UnlockTime(std::string_view name) const;
    size_t Count() const { return unlocked_.size(); }
    void Clear() { unlocked_.clear(); }

    std::vector<uint8_t> Encode() const;
    // Replaces the contents with the file image; on any defect the contents
    // end up empty and the answer is false.
    bool Decode(const uint8_t* data, size_t size);

    // Replaces the contents with the file at path. A missing file gives
    // empty contents and true; an unreadable or corrupt one gives empty
    // contents and false, and is set aside with its bytes (see
    // LoadLocalRecord).
    bool Load(const std::string& path);
    // Writes the file (making its folders first) so that an interrupted
    // write leaves the previous file; false when it could not be written,
    // or when the last Load found it damaged and could not set it aside.
    bool Save(const std::string& path) const;

private:
    std::map<std::string, uint32_t, std::less<>> unlocked_;
    bool writable_ = true;
};

}  // namespace platform::steam
