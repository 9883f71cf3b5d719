// The Steam client's basic types: call handles, content and item ids, users,
// result codes, and the base of what a callback run hands results to.
#pragma once

#include <cstdint>

using SteamAPICall_t = uint64_t;
using UGCHandle_t = uint64_t;
using PublishedFileId_t = uint64_t;
constexpr SteamAPICall_t k_uAPICallInvalid = 0;

// A user; the local implementation's one user has kLocalSteamUser.
class CSteamID {
public:
    CSteamID() = default;
    explicit CSteamID(uint64_t id) : id_(id) {}
    uint64_t ConvertToUint64() const { return id_; }
    // The account number: the low 32 bits.
    uint32_t GetAccountID() const { return static_cast<uint32_t>(id_); }
    bool operator==(const CSteamID&) const = default;

private:
    uint64_t id_ = 0;
};
constexpr uint64_t kLocalSteamUser = 76561197960265729ull;

// What a call's result says happened (the values Steam uses).
enum EResult {
    k_EResultOK = 1,
    k_EResultFail = 2,
    k_EResultFileNotFound = 9,
    k_EResultLimitExceeded = 25,
};

// What SteamAPI_RunCallbacks hands a call's result or a notification to.
class CCallbackBase {
public:
    virtual void Run(void* result, bool ioFailure, SteamAPICall_t call) = 0;
    virtual int GetCallbackSizeBytes() = 0;

protected:
    ~CCallbackBase() = default;
};
