#include "platform/steam/SteamLocalStats.h"

#include "platform/DurableFile.h"
#include "platform/LittleEndian.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace platform::steam {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    StoreLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

// Reads fields from a byte image, never past its end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), remaining_(size) {}

    bool U32(uint32_t& value)
    {
        if (remaining_ < 4) return false;
        value = LoadLe32(data_);
        Skip(4);
        return true;
    }

    bool Bytes(std::string& out, uint32_t count)
    {
        if (remaining_ < count) return false;
        out.assign(reinterpret_cast<const char*>(data_), count);
        Skip(count);
        return true;
    }

    size_t Remaining() const { return remaining_; }

private:
    void Skip(size_t count)
    {
        data_ += count;
        remaining_ -= count;
    }

    const uint8_t* data_;
    size_t remaining_;
};

// The smallest entry: a length, one name byte and the time.
constexpr size_t kMinEntrySize = 4 + 1 + 4;

}  // namespace

bool LocalUserStats::Unlock(std::string_view name, uint32_t time)
{
    if (name.empty() || name.size() > kMaxNameLength) return false;
    unlocked_.try_emplace(std::string(name), time);
    return true;
}

bool LocalUserStats::IsUnlocked(std::string_view name) const { return unlocked_.find(name) != unlocked_.end(); }

uint32_t LocalUserStats::UnlockTime(std::string_view name) const
{
    auto it = unlocked_.find(name);
    return it == unlocked_.end() ? 0 : it->second;
}

std::vector<uint8_t> LocalUserStats::Encode() const
{
    std::vector<uint8_t> out;
    PutU32(out, kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(unlocked_.size()));
    for (const auto& [name, time] : unlocked_) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutU32(out, time);
    }
    return out;
}

bool LocalUserStats::Decode(const uint8_t* data, size_t size)
{
    unlocked_.clear();
    if (data == nullptr && size != 0) return false;
    Reader in(data, size);
    uint32_t magic = 0, version = 0, count = 0;
    if (!in.U32(magic) || magic != kMagic || !in.U32(version) || version != kVersion || !in.U32(count)) return false;
    if (count > in.Remaining() / kMinEntrySize) return false;

    std::map<std::string, uint32_t, std::less<>> read;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t length = 0, time = 0;
        std::string name;
        if (!in.U32(length) || length == 0 || length > kMaxNameLength) return false;
        if (!in.Bytes(name, length) || !in.U32(time)) return false;
        read.insert_or_assign(std::move(name), time);
    }
    if (in.Remaining() != 0) return false;
    unlocked_.swap(read);
    return true;
}

bool LocalUserStats::Load(const std::string& path)
{
    unlocked_.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return !error;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    bool ok = true;
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > kMaxFileSize) {
            ok = false;
            break;
        }
        if (got < sizeof chunk) {
            ok = std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    if (!ok) return false;
    return Decode(bytes.data(), bytes.size());
}

bool LocalUserStats::Save(const std::string& path) const
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    std::vector<uint8_t> bytes = Encode();
    return ReplaceFileDurably(path.c_str(), bytes.data(), bytes.size());
}

}  // namespace platform::steam
