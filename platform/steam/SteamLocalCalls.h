// The local Steam stand-in's leaderboard calls. A call is carried out when
// it is made; its result waits among the client's results until a callback
// run hands it to the call result registered for the call. Not locked: the
// client (SteamApi.cpp) calls it under its own lock, and drops that lock
// while a call result runs.
#pragma once

#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalBoards.h"
#include "platform/steam/SteamLocalResults.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::steam {

// How the calls behave (QWV2_STEAM_CALLS).
enum class CallMode { Normal, Fail, Refuse };
// The mode the environment asks for now.
CallMode CallModeFromEnvironment();

class LocalLeaderboardCalls {
public:
    explicit LocalLeaderboardCalls(LocalResults& results) : results_(results) {}

    // Reads the board list and the board file (a bad list gives no boards,
    // a bad board file no entries; the next upload replaces the file).
    void Open(const std::string& listPath, const std::string& boardsPath);
    // Forgets every board and page.
    void Close();

    SteamAPICall_t Find(const char* name, CallMode mode);
    const char* Name(SteamLeaderboard_t board) const;
    int EntryCount(SteamLeaderboard_t board) const;
    SteamAPICall_t Download(SteamLeaderboard_t board, ELeaderboardDataRequest request, int start, int end,
                            CallMode mode);
    bool Entry(SteamLeaderboardEntries_t page, int index, LeaderboardEntry_t* entry, int32_t* details,
               int maxDetails) const;
    SteamAPICall_t Upload(SteamLeaderboard_t board, ELeaderboardUploadScoreMethod method, int32_t score,
                          const int32_t* details, int detailCount, CallMode mode);

    const char* PersonaName() const;
    const char* FriendPersonaName(CSteamID user) const;

    // Frees the page of a delivered download.
    void Delivered(const Delivery& delivery);

private:
    struct PageEntry {
        LeaderboardEntry_t entry;
        std::vector<int32_t> details;
    };
    const BoardList::Board* Board(SteamLeaderboard_t board) const;
    SteamAPICall_t Complete(Delivery delivery);

    LocalResults& results_;
    std::string boardsPath_;
    BoardList list_;
    LocalBoards boards_;
    std::string localName_;
    std::map<SteamLeaderboardEntries_t, std::vector<PageEntry>> pages_;
    SteamLeaderboardEntries_t lastPage_ = 0;
};

}  // namespace platform::steam
