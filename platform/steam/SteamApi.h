// The Steam client interface as the engine and the game call it: start-up,
// shutdown, the callback run, and the interfaces they reach (utilities, user
// statistics with leaderboards, friends' persona names, the signed-in user
// and the Workshop's items).
//
// This build has no Steam client. The calls are served by a local,
// single-user implementation that keeps its data in files under the user's
// "My Games" folder (see SteamLocalFolder.h). Start-up succeeds unless the
// environment variable QWV2_STEAM is "off", which makes the program run as
// it does on a machine without Steam.
//
// Leaderboard calls are asynchronous: each answers a call handle, and its
// result reaches the call result registered for that handle only inside a
// later SteamAPI_RunCallbacks. Which boards exist, and their sort order,
// comes from the board list (see SteamLocalBoards.h). The environment
// variable QWV2_STEAM_CALLS, read at every call, makes the calls misbehave
// as Steam's do when its servers cannot be reached: "fail" delivers every
// result marked failed (nothing is changed), "refuse" answers no call handle
// (k_uAPICallInvalid) and delivers nothing.
//
// The Workshop's items come from an item list the stand-in reads from its
// folder (see SteamLocalItems.h): the workshop calls answer from it, and a
// subscription made or dropped in the list while the program runs is
// notified (to the callbacks registered for it) in the next callback run.
//
// Every call is made on the game thread (start-up and shutdown on the main
// thread); the local implementation is locked all the same.
#pragma once

#include "platform/steam/SteamRemoteStorage.h"
#include "platform/steam/SteamTypes.h"

#include <cstdint>

using SteamLeaderboard_t = uint64_t;
using SteamLeaderboardEntries_t = uint64_t;
// The longest board name.
constexpr int k_cchLeaderboardNameMax = 128;
// The most details an entry carries.
constexpr int k_cLeaderboardDetailsMax = 64;

enum ELeaderboardDataRequest {
    // Ranks start to end (from 1).
    k_ELeaderboardDataRequestGlobal = 0,
    // From start to end around the user's own rank (-4 to 5: four above, the
    // user, five below); nothing when the user has no entry.
    k_ELeaderboardDataRequestGlobalAroundUser = 1,
    // The user's and the friends' entries; start and end are not used.
    k_ELeaderboardDataRequestFriends = 2,
};

enum ELeaderboardUploadScoreMethod {
    k_ELeaderboardUploadScoreMethodNone = 0,
    // The board keeps the better of the old and the new score.
    k_ELeaderboardUploadScoreMethodKeepBest = 1,
    k_ELeaderboardUploadScoreMethodForceUpdate = 2,
};

struct LeaderboardFindResult_t {
    SteamLeaderboard_t m_hSteamLeaderboard;  // 0 when not found
    uint8_t m_bLeaderboardFound;
};

struct LeaderboardScoresDownloaded_t {
    SteamLeaderboard_t m_hSteamLeaderboard;
    SteamLeaderboardEntries_t m_hSteamLeaderboardEntries;
    int m_cEntryCount;
};

struct LeaderboardScoreUploaded_t {
    uint8_t m_bSuccess;
    SteamLeaderboard_t m_hSteamLeaderboard;
    int32_t m_nScore;
    uint8_t m_bScoreChanged;
    int m_nGlobalRankNew;
    int m_nGlobalRankPrevious;
};

struct LeaderboardEntry_t {
    CSteamID m_steamIDUser;
    int32_t m_nGlobalRank;
    int32_t m_nScore;
    int32_t m_cDetails;
    UGCHandle_t m_hUGC;
};

// Where the overlay shows its notifications.
enum ENotificationPosition {
    k_EPositionTopLeft = 0,
    k_EPositionTopRight = 1,
    k_EPositionBottomLeft = 2,
    k_EPositionBottomRight = 3,
};

class ISteamUtils {
public:
    virtual void SetOverlayNotificationPosition(ENotificationPosition position) = 0;

protected:
    ~ISteamUtils() = default;
};

class ISteamUserStats {
public:
    // Loads the current user's statistics and achievements; the other calls
    // fail until it has been made. False when nothing can be loaded.
    virtual bool RequestCurrentStats() = 0;
    // Marks the achievement as unlocked (in memory until StoreStats). False
    // before RequestCurrentStats, and for a null, empty or over-long name.
    virtual bool SetAchievement(const char* name) = 0;
    // Writes the statistics and achievements. False before
    // RequestCurrentStats and when the write fails.
    virtual bool StoreStats() = 0;

    // Looks up a board the board list names (none is made); the result is
    // a LeaderboardFindResult_t. No call for a null, empty or over-long name.
    virtual SteamAPICall_t FindLeaderboard(const char* name) = 0;
    // The board's name; "" for a handle no lookup gave.
    virtual const char* GetLeaderboardName(SteamLeaderboard_t board) = 0;
    // The number of entries on the board; 0 for an unknown handle.
    virtual int GetLeaderboardEntryCount(SteamLeaderboard_t board) = 0;
    // A page of entries; the result is a LeaderboardScoresDownloaded_t whose
    // entries can be read with GetDownloadedLeaderboardEntry while its call
    // result runs. No call for an unknown handle.
    virtual SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board, ELeaderboardDataRequest request,
                                                      int start, int end) = 0;
    // Entry index of a downloaded page, with up to maxDetails details; false
    // for an index or handle outside the page.
    virtual bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int index, LeaderboardEntry_t* entry,
                                               int32_t* details, int maxDetails) = 0;
    // Enters the user's score; the result is a LeaderboardScoreUploaded_t.
    // No call for an unknown handle or more than k_cLeaderboardDetailsMax
    // details.
    virtual SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board, ELeaderboardUploadScoreMethod method,
                                                  int32_t score, const int32_t* details, int detailCount) = 0;

protected:
    ~ISteamUserStats() = default;
};

class ISteamFriends {
public:
    // The local user's persona name.
    virtual const char* GetPersonaName() = 0;
    // Another user's persona name; "[unknown]" for a user never seen.
    virtual const char* GetFriendPersonaName(CSteamID user) = 0;
    // Asks for what is known of a user (only the name with nameOnly); a
    // PersonaStateChange_t for the user follows in a callback run. False
    // when nothing is asked.
    virtual bool RequestUserInformation(CSteamID user, bool nameOnly) = 0;

protected:
    ~ISteamFriends() = default;
};

// Hands the result of the call to the call result (replacing an earlier
// registration of the same object); nothing for k_uAPICallInvalid.
void SteamAPI_RegisterCallResult(CCallbackBase* callResult, SteamAPICall_t call);
void SteamAPI_UnregisterCallResult(CCallbackBase* callResult, SteamAPICall_t call);
// Makes every later notification of this kind (a record's k_iCallback) run
// the callback, until it is unregistered; registrations outlive a shutdown.
void SteamAPI_RegisterCallback(CCallbackBase* callback, int kind);
void SteamAPI_UnregisterCallback(CCallbackBase* callback);
// Delivers the results of the calls that have completed, oldest first, each
// to the call result registered for it (a result nobody waits for is
// dropped), and the notifications posted since the last run to the
// callbacks registered for their kind. Nothing while the client is not
// initialised.
void SteamAPI_RunCallbacks();

// A member call result: Set(call, object, function) makes the result of the
// call run object->function(result, ioFailure) once, in a callback run.
template <class T, class P>
class CCallResult final : private CCallbackBase {
public:
    using Function = void (T::*)(P*, bool);

    CCallResult() = default;
    CCallResult(const CCallResult&) = delete;
    CCallResult& operator=(const CCallResult&) = delete;
    ~CCallResult() { Cancel(); }

    void Set(SteamAPICall_t call, T* object, Function function)
    {
        Cancel();
        call_ = call;
        object_ = object;
        function_ = function;
        if (call != k_uAPICallInvalid) SteamAPI_RegisterCallResult(this, call);
    }
    bool IsActive() const { return call_ != k_uAPICallInvalid; }
    void Cancel()
    {
        if (call_ != k_uAPICallInvalid) SteamAPI_UnregisterCallResult(this, call_);
        call_ = k_uAPICallInvalid;
    }

private:
    void Run(void* result, bool ioFailure, SteamAPICall_t call) override
    {
        if (call != call_) return;
        call_ = k_uAPICallInvalid;
        (object_->*function_)(static_cast<P*>(result), ioFailure);
    }
    int GetCallbackSizeBytes() override { return static_cast<int>(sizeof(P)); }

    SteamAPICall_t call_ = k_uAPICallInvalid;
    T* object_ = nullptr;
    Function function_ = nullptr;
};

// A member callback: while registered, every notification of kind P runs
// object->function(record) in a callback run.
template <class T, class P>
class CCallback final : private CCallbackBase {
public:
    using Function = void (T::*)(P*);

    CCallback() = default;
    CCallback(T* object, Function function) { Register(object, function); }
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;
    ~CCallback() { Unregister(); }

    void Register(T* object, Function function)
    {
        Unregister();
        object_ = object;
        function_ = function;
        SteamAPI_RegisterCallback(this, P::k_iCallback);
        registered_ = true;
    }
    void Unregister()
    {
        if (registered_) SteamAPI_UnregisterCallback(this);
        registered_ = false;
    }
    bool IsRegistered() const { return registered_; }

private:
    void Run(void* record, bool, SteamAPICall_t) override { (object_->*function_)(static_cast<P*>(record)); }
    int GetCallbackSizeBytes() override { return static_cast<int>(sizeof(P)); }

    T* object_ = nullptr;
    Function function_ = nullptr;
    bool registered_ = false;
};

// True when the client is available (always, unless QWV2_STEAM is "off").
// Calling it again after success changes nothing and answers true.
bool SteamAPI_Init();
// Drops the loaded statistics (unstored changes are lost) and ends the
// session; the interfaces answer null afterwards.
void SteamAPI_Shutdown();

// The interfaces while the client is initialised, null otherwise.
ISteamUtils* SteamUtils();
ISteamUserStats* SteamUserStats();
ISteamFriends* SteamFriends();
ISteamRemoteStorage* SteamRemoteStorage();
ISteamUser* SteamUser();
