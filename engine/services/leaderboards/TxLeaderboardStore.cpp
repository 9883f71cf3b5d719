// The leaderboard store: writing and reading the manager's name table and
// request queue.
#include "engine/services/leaderboards/TxLeaderboardManager.h"
#include "platform/LittleEndian.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// The smallest name entry: a length, the zero byte and the value.
constexpr uint64_t kMinNameEntry = 4 + 1 + 4;
// The smallest request: name length and zero byte, score, text length and
// zero byte, payload size, kind.
constexpr uint64_t kMinRequest = 4 + 1 + 8 + 4 + 1 + 4 + 4;

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    platform::StoreLe32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

void PutU64(std::vector<uint8_t>& out, uint64_t value)
{
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A length-prefixed text followed by its zero byte.
void PutText(std::vector<uint8_t>& out, const TxString& text)
{
    PutU32(out, static_cast<uint32_t>(text.Length()));
    out.insert(out.end(), text.CStr(), text.CStr() + text.Length());
    out.push_back(0);
}

// Reads the fields of a store image; every read first checks that the bytes
// are there, so nothing is allocated or read for a length the image cannot
// hold.
class StoreReader {
public:
    StoreReader(const uint8_t* data, uint64_t size) : data_(data), remaining_(size) {}

    uint64_t Remaining() const { return remaining_; }

    bool U32(uint32_t& value)
    {
        if (remaining_ < 4) return false;
        value = platform::LoadLe32(data_);
        Skip(4);
        return true;
    }

    bool U64(uint64_t& value)
    {
        if (remaining_ < 8) return false;
        value = 0;
        for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(data_[i]) << (8 * i);
        Skip(8);
        return true;
    }

    bool I32(int32_t& value)
    {
        uint32_t bits;
        if (!U32(bits)) return false;
        value = static_cast<int32_t>(bits);
        return true;
    }

    // A length, that many bytes and a zero byte.
    bool Text(TxString& out)
    {
        uint32_t length;
        if (!U32(length)) return false;
        if (static_cast<uint64_t>(length) + 1 > remaining_) return false;
        if (data_[length] != 0) return false;
        out = TxString(reinterpret_cast<const char*>(data_), static_cast<int32_t>(length));
        Skip(static_cast<uint64_t>(length) + 1);
        return true;
    }

    // A size and that many bytes, into a new buffer (none for size 0).
    bool Payload(TxPointer<TxBuffer>& out)
    {
        uint32_t size;
        if (!U32(size) || size > remaining_) return false;
        out.Release();
        if (size == 0) return true;
        TxPointer<TxBuffer> buffer(new TxBuffer());
        if (!buffer || !buffer->Allocate(size)) return false;
        std::memcpy(buffer->Data(), data_, size);
        Skip(size);
        out = std::move(buffer);
        return true;
    }

private:
    void Skip(uint64_t count)
    {
        data_ += count;
        remaining_ -= count;
    }

    const uint8_t* data_;
    uint64_t remaining_;
};

struct StoredRequest {
    TxString name;
    TxLeaderboardScore score;
    int32_t kind = 0;
};

// Reads the rest of the stream; false when it is too large or cannot be
// read completely.
bool ReadAll(TxStream& stream, std::vector<uint8_t>& out)
{
    uint64_t size = stream.GetSize();
    uint64_t position = stream.Tell();
    uint64_t remaining = size > position ? size - position : 0;
    if (remaining > TxLeaderboardManager::kMaxStoreBytes) return false;
    out.resize(static_cast<size_t>(remaining));
    uint64_t done = 0;
    while (done < remaining) {
        uint32_t got = stream.Read(out.data() + done, static_cast<uint32_t>(remaining - done));
        if (got == 0) return false;
        done += got;
    }
    return true;
}

}  // namespace

int32_t TxLeaderboardManager::SaveStore(TxPointer<TxStream> stream)
{
    std::vector<uint8_t> bytes;
    {
        platform::ScopedLock hold(lock_);
        PutU32(bytes, static_cast<uint32_t>(nameTable_.size()));
        PutU32(bytes, queue_.Count());
        for (const auto& [name, value] : nameTable_) {
            PutText(bytes, name);
            PutU32(bytes, static_cast<uint32_t>(value));
        }
        for (uint32_t index = queue_.readIndex; index != queue_.writeIndex; ++index) {
            const TxLeaderboardRequest& request = queue_.slots[index & (queue_.capacity - 1)];
            PutText(bytes, request.name);
            PutU64(bytes, static_cast<uint64_t>(request.score.score));
            PutText(bytes, request.score.text);
            const TxPointer<TxBuffer>& payload = request.score.payload;
            uint32_t payloadSize = payload ? payload->Size() : 0;
            PutU32(bytes, payloadSize);
            if (payloadSize != 0) bytes.insert(bytes.end(), payload->Data(), payload->Data() + payloadSize);
            PutU32(bytes, static_cast<uint32_t>(request.kind));
        }
    }
    if (stream) stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return 1;
}

int32_t TxLeaderboardManager::LoadStore(TxPointer<TxStream> stream)
{
    if (!stream) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadAll(*stream, bytes)) return 0;

    // The whole store is checked before any of it is used.
    StoreReader in(bytes.data(), bytes.size());
    uint32_t nameCount, requestCount;
    if (!in.U32(nameCount) || !in.U32(requestCount)) return 0;
    if (nameCount * kMinNameEntry + requestCount * kMinRequest > in.Remaining()) return 0;

    std::vector<std::pair<TxString, int32_t>> names;
    names.reserve(nameCount);
    for (uint32_t i = 0; i < nameCount; ++i) {
        std::pair<TxString, int32_t> entry;
        if (!in.Text(entry.first) || !in.I32(entry.second)) return 0;
        names.push_back(std::move(entry));
    }
    std::vector<StoredRequest> requests(requestCount);
    for (StoredRequest& request : requests) {
        uint64_t score;
        if (!in.Text(request.name) || !in.U64(score) || !in.Text(request.score.text) ||
            !in.Payload(request.score.payload) || !in.I32(request.kind))
            return 0;
        request.score.score = static_cast<int64_t>(score);
    }
    if (in.Remaining() != 0) return 0;

    {
        platform::ScopedLock hold(lock_);
        for (auto& [name, value] : names) nameTable_.insert_or_assign(std::move(name), value);
    }
    for (const StoredRequest& request : requests)
        QueueRequest(request.name, request.score, TxPointer<TxReferencedObject>(), request.kind);
    return 1;
}
