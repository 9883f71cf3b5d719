#include "platform/steam/SteamLocalStats.h"

#include "platform/ByteCursor.h"
#include "platform/steam/SteamLocalFolder.h"

namespace platform::steam {

namespace {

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
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.WriteU32(kMagic);
    out.WriteU32(kVersion);
    out.WriteU32(static_cast<uint32_t>(unlocked_.size()));
    for (const auto& [name, time] : unlocked_) {
        out.WriteSizedString(name);
        out.WriteU32(time);
    }
    return bytes;
}

bool LocalUserStats::Decode(const uint8_t* data, size_t size)
{
    unlocked_.clear();
    if (data == nullptr && size != 0) return false;
    ByteReader in(data, size);
    const uint32_t magic = in.ReadU32();
    const uint32_t version = in.ReadU32();
    const uint32_t count = in.ReadU32();
    if (in.Failed() || magic != kMagic || version != kVersion) return false;
    if (!in.Fits(count, kMinEntrySize)) return false;

    std::map<std::string, uint32_t, std::less<>> read;
    for (uint32_t i = 0; i < count; ++i) {
        std::string name = in.ReadSizedString(kMaxNameLength);
        const uint32_t time = in.ReadU32();
        if (in.Failed() || name.empty()) return false;
        read.insert_or_assign(std::move(name), time);
    }
    if (in.Remaining() != 0) return false;
    unlocked_.swap(read);
    return true;
}

bool LocalUserStats::Load(const std::string& path)
{
    unlocked_.clear();
    RecordLoad load = LoadLocalRecord(
        path, kMaxFileSize, [this](const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); });
    writable_ = load != RecordLoad::kLeftAlone;
    return load == RecordLoad::kMissing || load == RecordLoad::kRead;
}

bool LocalUserStats::Save(const std::string& path) const { return writable_ && WriteLocalFile(path, Encode()); }

}  // namespace platform::steam
