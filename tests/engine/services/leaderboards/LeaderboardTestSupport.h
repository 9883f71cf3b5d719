// Helpers of the leaderboard tests: a manager whose queue can be looked at
// and whose batches run at every update, a leaderboard that records its
// submissions, and a writer of store images.
#pragma once

#include "engine/files/TxMemoryStream.h"
#include "engine/services/leaderboards/TxLeaderboardManager.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A leaderboard that is ready (or not) and records what it was given.
class RecordingLeaderboard : public TxLeaderboard {
public:
    RecordingLeaderboard(TxStringView name, bool ready) : TxLeaderboard(name) { SetReady(ready); }

    TxThreadPool::JobHandle Submit(int32_t requestId, const TxLeaderboardScore& score, TxPointer<TxUser> user) override
    {
        submitted.emplace_back(requestId, score.score);
        return answer;
    }

    std::vector<std::pair<int32_t, int64_t>> submitted;  // {request id, score}
    TxThreadPool::JobHandle answer{nullptr, 0};
};

class TestLeaderboardManager : public TxLeaderboardManager {
public:
    TestLeaderboardManager() { Start(); }

    // The platform's leaderboards: the recording one when set, else none.
    TxPointer<TxLeaderboard> CreateLeaderboard(TxStringView name) override
    {
        ++created;
        if (board) return TxPointer<TxLeaderboard>(board);
        return TxPointer<TxLeaderboard>(new TxDefaultLeaderboard(name));
    }

    // Every update runs a batch.
    void BatchAtEveryUpdate() { batchSeconds_ = -1.0; }

    // The queue, oldest first, as {id, name}.
    std::vector<std::pair<int32_t, std::string>> Queued()
    {
        platform::ScopedLock hold(lock_);
        std::vector<std::pair<int32_t, std::string>> out;
        for (uint32_t i = queue_.readIndex; i != queue_.writeIndex; ++i) {
            const TxLeaderboardRequest& request = queue_.slots[i & (queue_.capacity - 1)];
            out.emplace_back(request.id, request.name.ToStdString());
        }
        return out;
    }

    std::vector<std::string> QueuedNames()
    {
        std::vector<std::string> names;
        for (auto& entry : Queued()) names.push_back(entry.second);
        return names;
    }

    bool IsDirty()
    {
        platform::ScopedLock hold(lock_);
        return dirty_ != 0;
    }

    std::string Save()
    {
        TxPointer<TxMemoryStream> stream(new TxMemoryStream());
        SaveStore(stream);
        return std::string(reinterpret_cast<const char*>(stream->GetData()), static_cast<size_t>(stream->GetSize()));
    }

    int32_t Load(const std::string& bytes)
    {
        TxPointer<TxMemoryStream> stream(new TxMemoryStream());
        stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        stream->Seek(0);
        return LoadStore(stream);
    }

    TxPointer<TxLeaderboard> board;
    int32_t created = 0;
};

// Writes store images field by field.
class StoreImage {
public:
    StoreImage& U32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(value >> shift));
        return *this;
    }
    StoreImage& U64(uint64_t value)
    {
        for (int shift = 0; shift < 64; shift += 8) bytes_.push_back(static_cast<char>(value >> shift));
        return *this;
    }
    StoreImage& Text(const std::string& text)
    {
        U32(static_cast<uint32_t>(text.size()));
        bytes_ += text;
        bytes_.push_back('\0');
        return *this;
    }
    StoreImage& Raw(const std::string& raw)
    {
        bytes_ += raw;
        return *this;
    }
    // One request entry.
    StoreImage& Request(const std::string& name, uint64_t score, const std::string& text, const std::string& payload,
                        int32_t kind)
    {
        Text(name).U64(score).Text(text).U32(static_cast<uint32_t>(payload.size())).Raw(payload);
        return U32(static_cast<uint32_t>(kind));
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// A store of two names and two requests, written as the manager writes it.
inline std::string SampleStore()
{
    return StoreImage()
        .U32(2)
        .U32(2)
        .Text("alpha")
        .U32(3)
        .Text("beta")
        .U32(0xFFFFFFFF)
        .Request("level_1", 0x0102030405060708ull, "best run", std::string("\x01\x00\x02", 3), 5)
        .Request("level_2", 0xFFFFFFFFFFFFFFFFull, "", "", 0)
        .Bytes();
}
