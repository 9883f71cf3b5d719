// The Steam stand-in's waiting results: each completed call's result and
// each notification waits here until a callback run hands it on, a call's
// result to the call result registered for its handle, a notification to
// every callback registered for its kind. Not locked: the client
// (SteamApi.cpp) uses it under its own lock.
#pragma once

#include "platform/steam/SteamApi.h"

#include <cstdint>
#include <deque>
#include <map>
#include <variant>
#include <vector>

namespace platform::steam {

// A completed call (call set) or a notification (call k_uAPICallInvalid,
// kind its record's k_iCallback).
struct Delivery {
    SteamAPICall_t call = k_uAPICallInvalid;
    int kind = 0;
    // The call result the result goes to, set as it is taken (null: nobody
    // waits).
    CCallbackBase* target = nullptr;
    bool failed = false;
    std::variant<LeaderboardFindResult_t, LeaderboardScoresDownloaded_t, LeaderboardScoreUploaded_t,
                 RemoteStorageEnumerateUserPublishedFilesResult_t, RemoteStorageEnumerateUserSubscribedFilesResult_t,
                 RemoteStorageGetPublishedFileDetailsResult_t, RemoteStorageDownloadUGCResult_t,
                 RemoteStoragePublishedFileSubscribed_t, RemoteStoragePublishedFileUnsubscribed_t, PersonaStateChange_t>
        result;
    void* Result()
    {
        return std::visit([](auto& r) -> void* { return &r; }, result);
    }
};

class LocalResults {
public:
    // Gives the result the next call handle and queues it; the handle.
    SteamAPICall_t Complete(Delivery delivery);
    // Queues a notification of its record's kind.
    template <class Record>
    void Notify(const Record& record)
    {
        Delivery delivery;
        delivery.kind = Record::k_iCallback;
        delivery.result = record;
        waiting_.push_back(delivery);
    }

    void Register(CCallbackBase* callResult, SteamAPICall_t call);
    void Unregister(CCallbackBase* callResult, SteamAPICall_t call);
    void RegisterCallback(CCallbackBase* callback, int kind);
    void UnregisterCallback(CCallbackBase* callback);

    // What waits, oldest first.
    size_t Waiting() const { return waiting_.size(); }
    // Takes the oldest; a call's result with its call result unregistered.
    Delivery Take();
    // The callbacks registered for a kind, in registration order.
    std::vector<CCallbackBase*> Callbacks(int kind) const;
    bool IsRegistered(CCallbackBase* callback, int kind) const;

    // Forgets what waits and the call results' registrations; callbacks stay
    // registered (their owners unregister them).
    void Clear();

private:
    std::deque<Delivery> waiting_;
    std::map<SteamAPICall_t, CCallbackBase*> registered_;
    std::vector<std::pair<CCallbackBase*, int>> callbacks_;
    SteamAPICall_t lastCall_ = 0;
};

}  // namespace platform::steam
