// The leaderboard store: writing and reading the manager's name table and
// request queue.
#include "engine/services/leaderboards/TxLeaderboardManager.h"
#include "engine/files/TxStreamByteSource.h"
#include "platform/ByteCursor.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The smallest name entry: a length, the zero byte and the value.
constexpr uint64_t kMinNameEntry = 4 + 1 + 4;
// The smallest request: name length and zero byte, score, text length and
// zero byte, payload size, kind.
constexpr uint64_t kMinRequest = 4 + 1 + 8 + 4 + 1 + 4 + 4;

// A length-prefixed text followed by its zero byte.
void PutText(platform::ByteWriter& out, const TxString& text)
{
    out.WriteSizedString(std::string_view(text.CStr(), static_cast<size_t>(text.Length())));
    out.WriteU8(0);
}

// A length, that many bytes and a zero byte.
bool ReadText(platform::ByteReader& in, TxString& out)
{
    const uint32_t length = in.ReadU32();
    if (in.Failed() || !in.Has(static_cast<uint64_t>(length) + 1)) return false;
    const std::string text = in.ReadString(length);
    if (in.ReadU8() != 0 || in.Failed()) return false;
    out = TxString(text.data(), static_cast<int32_t>(length));
    return true;
}

// A size and that many bytes, into a new buffer (none for size 0).
bool ReadPayload(platform::ByteReader& in, TxPointer<TxBuffer>& out)
{
    const uint32_t size = in.ReadU32();
    if (in.Failed() || !in.Has(size)) return false;
    out.Release();
    if (size == 0) return true;
    TxPointer<TxBuffer> buffer(new TxBuffer());
    if (!buffer || !buffer->Allocate(size)) return false;
    if (!in.ReadBytes(buffer->Data(), size)) return false;
    out = std::move(buffer);
    return true;
}

struct StoredRequest {
    TxString name;
    TxLeaderboardScore score;
    int32_t kind = 0;
};

}  // namespace

int32_t TxLeaderboardManager::SaveStore(TxPointer<TxStream> stream)
{
    std::vector<uint8_t> bytes;
    platform::ByteWriter out(bytes);
    {
        platform::ScopedLock hold(lock_);
        out.WriteU32(static_cast<uint32_t>(nameTable_.size()));
        out.WriteU32(queue_.Count());
        for (const auto& [name, value] : nameTable_) {
            PutText(out, name);
            out.WriteI32(value);
        }
        for (uint32_t index = queue_.readIndex; index != queue_.writeIndex; ++index) {
            const TxLeaderboardRequest& request = queue_.slots[index & (queue_.capacity - 1)];
            PutText(out, request.name);
            out.WriteI64(request.score.score);
            PutText(out, request.score.text);
            const TxPointer<TxBuffer>& payload = request.score.payload;
            uint32_t payloadSize = payload ? payload->Size() : 0;
            out.WriteU32(payloadSize);
            if (payloadSize != 0) out.WriteBytes(payload->Data(), payloadSize);
            out.WriteI32(request.kind);
        }
    }
    if (stream) stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return 1;
}

int32_t TxLeaderboardManager::LoadStore(TxPointer<TxStream> stream)
{
    if (!stream) return 0;
    TxStreamByteSource source(*stream);
    platform::ByteReader in(source);
    if (in.Remaining() > kMaxStoreBytes) return 0;

    // The whole store is checked before any of it is used.
    const uint32_t nameCount = in.ReadU32();
    const uint32_t requestCount = in.ReadU32();
    if (in.Failed() || !in.Has(nameCount * kMinNameEntry + requestCount * kMinRequest)) return 0;

    std::vector<std::pair<TxString, int32_t>> names;
    names.reserve(nameCount);
    for (uint32_t i = 0; i < nameCount; ++i) {
        std::pair<TxString, int32_t> entry;
        if (!ReadText(in, entry.first)) return 0;
        entry.second = in.ReadI32();
        if (in.Failed()) return 0;
        names.push_back(std::move(entry));
    }
    std::vector<StoredRequest> requests(requestCount);
    for (StoredRequest& request : requests) {
        if (!ReadText(in, request.name)) return 0;
        request.score.score = in.ReadI64();
        if (!ReadText(in, request.score.text) || !ReadPayload(in, request.score.payload)) return 0;
        request.kind = in.ReadI32();
        if (in.Failed()) return 0;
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
