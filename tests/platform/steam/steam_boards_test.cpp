/*
 * Runs the leaderboard side of the Steam API against files in a temporary Documents folder, then
 * tests the board list's parser and the board file's byte format directly. The fixture writes the
 * list and a filled board file before a test calls SteamAPI_Init. Its helpers start a call, bind
 * the handle to a Listener, run the callbacks and leave the result in the Listener for the test to
 * read. Handles come from Find after Init, and one call is finished before the next begins. The
 * parser and file tests need no Steam session and work on BoardList and LocalBoards alone.
 */
#include "engine/files/FileTestSupport.h"
#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalBoards.h"
#include "platform/steam/SteamLocalFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::steam::BoardList;
using platform::steam::BoardOrder;
using platform::steam::LocalBoards;

// Ids for the named players. They lie outside 2000 to 2011, the range SetUp uses for the crowd on
// the score board, so no submission replaces another player's entry.
constexpr uint64_t kRival = 1001, kFriend = 1002, kStranger = 1003;

// Records what the call results receive.
struct Listener {
    // The result is copied because the block that r points to belongs to the callback, while the
    // tests read found after SteamAPI_RunCallbacks has returned.
    void OnFound(LeaderboardFindResult_t* r, bool failed)
    {
        ++calls;
        found = *r;
        this->failed = failed;
    }
    // Turns a downloaded page into rows while its entries handle is at hand. The page is cleared
    // before the failure check, so a failed download leaves no rows of an earlier one behind. A
    // failing ASSERT here leaves only this callback, not the test that started the download.
    void OnDownloaded(LeaderboardScoresDownloaded_t* r, bool failed)
    {
        ++calls;
        this->failed = failed;
        page.clear();
        if (failed) return;
        for (int i = 0; i < r->m_cEntryCount; ++i) {
            LeaderboardEntry_t entry{};
            // The -1 values show whether details were written: an entry stored without details
            // must leave them, and its row then carries -1 as its detail.
            int32_t details[2] = {-1, -1};
            ASSERT_TRUE(
                SteamUserStats()->GetDownloadedLeaderboardEntry(r->m_hSteamLeaderboardEntries, i, &entry, details, 2));
            page.push_back({entry.m_steamIDUser.ConvertToUint64(), entry.m_nGlobalRank, entry.m_nScore, details[0]});
        }
        // The index one past the last entry must be refused. With three entries the loop reads 0
        // to 2, and this call asks for 3 with no place to write to.
        EXPECT_FALSE(SteamUserStats()->GetDownloadedLeaderboardEntry(r->m_hSteamLeaderboardEntries, r->m_cEntryCount,
                                                                     nullptr, nullptr, 0));
    }
    void OnUploaded(LeaderboardScoreUploaded_t* r, bool failed)
    {
        ++calls;
        uploaded = *r;
        this->failed = failed;
    }

    // One downloaded entry cut down to what the tests compare; detail is only the first of the two
    // details read. The defaulted comparison lets a whole page be checked against a vector of
    // expected rows.
    struct Row {
        uint64_t user;
        int32_t rank, score, detail;
        bool operator==(const Row&) const = default;
    };
    // Counts the callbacks of all three kinds and is not reset between calls, so a test compares
    // it with the running total.
    int calls = 0;
    bool failed = false;
    LeaderboardFindResult_t found{};
    LeaderboardScoreUploaded_t uploaded{};
    std::vector<Row> page;
    // One call result for each kind of call. Each is bound to one handle at a time, and setting it
    // again replaces the binding, so a helper must run the callbacks before the same kind of call
    // is made again.
    CCallResult<Listener, LeaderboardFindResult_t> findResult;
    CCallResult<Listener, LeaderboardScoresDownloaded_t> downloadResult;
    CCallResult<Listener, LeaderboardScoreUploaded_t> uploadResult;
};

// The stand-in's folder with a board list and a board file of the test's
// own, Steam enabled and shut down at the end.
class SteamBoardsTest : public ::testing::Test {
protected:
    // Prepares the files but leaves SteamAPI_Init to each test, so that a test can replace the
    // list first. The paths depend on the environment overrides, which are members and so are
    // already in force here.
    void SetUp() override
    {
        filetest::MakeDirectory(documents_ / "My Games");
        filetest::MakeDirectory(documents_ / "My Games/Steam");
        filetest::WriteFile(platform::steam::BoardListPath(),
                            "LEVEL_SCORE descending\nLEVEL_TIME ascending\n\n# boards: 2\n");
        // The board file is made with the same class that reads it. The third argument of SetUser
        // marks a friend, which only kFriend is; the changed result of the submissions is of no
        // interest here.
        LocalBoards boards;
        boards.SetUser(kLocalSteamUser, "Me", false);
        boards.SetUser(kRival, "Rival", false);
        boards.SetUser(kFriend, "Pal", true);
        boards.SetUser(kStranger, "Stranger", false);
        bool changed = false;
        // Twelve players above and below the local user on the score board.
        for (uint64_t user = 2000; user < 2012; ++user)
            boards.Submit("LEVEL_SCORE", BoardOrder::Descending, user, static_cast<int32_t>(5000 - user), {}, false,
                          changed);
        // The score board ends up with 14 entries: twelve from the loop, the friend's and the
        // local user's. The local user is submitted last on purpose of the tie, as 2994 is also
        // the score of user 2006 and the earlier entry ranks first.
        boards.Submit("LEVEL_SCORE", BoardOrder::Descending, kFriend, 4000, {7, 8}, false, changed);
        boards.Submit("LEVEL_SCORE", BoardOrder::Descending, kLocalSteamUser, 2994, {1, 2}, false, changed);
        // The local user has no time yet, so the time board serves both for a page around a user
        // without an entry and for a first upload.
        boards.Submit("LEVEL_TIME", BoardOrder::Ascending, kRival, 61000, {3, 4}, false, changed);
        ASSERT_TRUE(boards.Save(platform::steam::BoardsPath()));
    }
    // Some tests have already shut Steam down themselves, so this may be the second shutdown in a
    // row.
    void TearDown() override { SteamAPI_Shutdown(); }

    // Gives the board's handle, or 0 when the call completes but the board is not listed. It
    // expects the call to be accepted, so names that are refused at once are tested by calling
    // FindLeaderboard directly.
    SteamLeaderboard_t Find(const char* name)
    {
        listener_.findResult.Set(SteamUserStats()->FindLeaderboard(name), &listener_, &Listener::OnFound);
        EXPECT_TRUE(listener_.findResult.IsActive()) << name;
        SteamAPI_RunCallbacks();
        return listener_.found.m_bLeaderboardFound ? listener_.found.m_hSteamLeaderboard : 0;
    }
    // The meaning of start and end depends on the request: ranks counted from 1 for a global page,
    // offsets from the local user's rank for a page around the user. The outcome is left in
    // listener_.page and listener_.failed.
    void Download(SteamLeaderboard_t board, ELeaderboardDataRequest request, int start, int end)
    {
        listener_.downloadResult.Set(SteamUserStats()->DownloadLeaderboardEntries(board, request, start, end),
                                     &listener_, &Listener::OnDownloaded);
        ASSERT_TRUE(listener_.downloadResult.IsActive());
        SteamAPI_RunCallbacks();
    }
    // Uploads with the keep-best method and the fixed details 11 and 12, by which a later check
    // can tell an uploaded entry from those that SetUp stored.
    void Upload(SteamLeaderboard_t board, int32_t score)
    {
        const int32_t details[2] = {11, 12};
        listener_.uploadResult.Set(
            SteamUserStats()->UploadLeaderboardScore(board, k_ELeaderboardUploadScoreMethodKeepBest, score, details, 2),
            &listener_, &Listener::OnUploaded);
        ASSERT_TRUE(listener_.uploadResult.IsActive());
        SteamAPI_RunCallbacks();
    }

    // The order of these members matters: documents_ must be built before documentsVariable_,
    // which takes its path. Destruction runs the other way, so the overrides end while the folder
    // object still exists.
    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
    filetest::EnvOverride steamVariable_{"QWV2_STEAM", std::nullopt};
    // A value for this variable from the surrounding environment would make calls fail or be
    // refused, so the fixture overrides it with none and one test sets it for a limited scope.
    filetest::EnvOverride callsVariable_{"QWV2_STEAM_CALLS", std::nullopt};
    Listener listener_;
};

TEST_F(SteamBoardsTest, ResultsArriveOnlyInTheCallbackRun)
{
    ASSERT_TRUE(SteamAPI_Init());
    SteamAPICall_t call = SteamUserStats()->FindLeaderboard("LEVEL_TIME");
    ASSERT_NE(call, k_uAPICallInvalid);
    // Binding the handle must not deliver anything by itself, even if the answer is already known;
    // the count stays 0 until the callbacks are run.
    listener_.findResult.Set(call, &listener_, &Listener::OnFound);
    EXPECT_EQ(listener_.calls, 0);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.calls, 1);
    EXPECT_FALSE(listener_.failed);
    ASSERT_EQ(listener_.found.m_bLeaderboardFound, 1);
    EXPECT_STREQ(SteamUserStats()->GetLeaderboardName(listener_.found.m_hSteamLeaderboard), "LEVEL_TIME");
    // The single entry is the rival's time from SetUp.
    EXPECT_EQ(SteamUserStats()->GetLeaderboardEntryCount(listener_.found.m_hSteamLeaderboard), 1);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.calls, 1) << "each result is delivered once";

    // A cancelled call result receives nothing.
    listener_.findResult.Set(SteamUserStats()->FindLeaderboard("LEVEL_TIME"), &listener_, &Listener::OnFound);
    // The call has been made but not delivered. Cancelling unbinds the listener, so the next run
    // must leave the count at 1.
    listener_.findResult.Cancel();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.calls, 1);
}

TEST_F(SteamBoardsTest, OnlyListedBoardsAreFound)
{
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_NE(Find("LEVEL_SCORE"), 0u);
    // An unlisted name is still a valid call that completes with found set to 0. The listed board
    // is looked up first, so the 0 checked below replaced an earlier 1.
    EXPECT_EQ(Find("NOT_LISTED"), 0u);
    EXPECT_EQ(listener_.found.m_bLeaderboardFound, 0);
    // An unknown handle gives an empty string and not a null pointer, so callers can use the name
    // without a check.
    EXPECT_STREQ(SteamUserStats()->GetLeaderboardName(12345), "");
    EXPECT_EQ(SteamUserStats()->FindLeaderboard(""), k_uAPICallInvalid);
    EXPECT_EQ(SteamUserStats()->FindLeaderboard(nullptr), k_uAPICallInvalid);
    // Names of no length, null names and names over Steam's limit of 128 characters are refused at
    // once with an invalid call handle, and no result follows.
    EXPECT_EQ(SteamUserStats()->FindLeaderboard(std::string(129, 'A').c_str()), k_uAPICallInvalid);
}

TEST_F(SteamBoardsTest, EachKindOfDownloadGivesItsPage)
{
    ASSERT_TRUE(SteamAPI_Init());
    SteamLeaderboard_t board = Find("LEVEL_SCORE");
    ASSERT_NE(board, 0u);
    ASSERT_EQ(SteamUserStats()->GetLeaderboardEntryCount(board), 14);
    // The friend's 4000 ranks first, then 2000-2011 with 3000 down to 2989;
    // the local user's 2994 ties with 2006's and ranks after it (9), the
    // earlier entry first.
    Download(board, k_ELeaderboardDataRequestGlobal, 1, 3);
    EXPECT_EQ(listener_.page,
              (std::vector<Listener::Row>{{kFriend, 1, 4000, 7}, {2000, 2, 3000, -1}, {2001, 3, 2999, -1}}))
        << "an entry without details leaves the caller's details as they were";

    // Offsets -1 to 1 around the local user's rank 9 give ranks 8 to 10. User 2006 holds the same
    // score but keeps rank 8 because its entry came first.
    Download(board, k_ELeaderboardDataRequestGlobalAroundUser, -1, 1);
    EXPECT_EQ(listener_.page,
              (std::vector<Listener::Row>{{2006, 8, 2994, -1}, {kLocalSteamUser, 9, 2994, 1}, {2007, 10, 2993, -1}}));

    // The range 1 to 1 does not narrow a friends page: both the friend and the local user come
    // back. They keep their global ranks 1 and 9 and are not renumbered 1 and 2.
    Download(board, k_ELeaderboardDataRequestFriends, 1, 1);
    EXPECT_EQ(listener_.page, (std::vector<Listener::Row>{{kFriend, 1, 4000, 7}, {kLocalSteamUser, 9, 2994, 1}}));

    // Ranks past the end and a page around a user without an entry.
    Download(board, k_ELeaderboardDataRequestGlobal, 14, 30);
    // Only rank 14 exists in the range 14 to 30, so the page is shortened to the one entry and the
    // call does not fail.
    EXPECT_EQ(listener_.page.size(), 1u);
    SteamLeaderboard_t times = Find("LEVEL_TIME");
    Download(times, k_ELeaderboardDataRequestGlobalAroundUser, -4, 5);
    // The local user has no time, so there is no rank to count the offsets from. That is an empty
    // page, not a failed call.
    EXPECT_TRUE(listener_.page.empty());
    EXPECT_FALSE(listener_.failed);
}

TEST_F(SteamBoardsTest, UploadsKeepTheBestInTheBoardsOrderAndSurviveASession)
{
    ASSERT_TRUE(SteamAPI_Init());
    SteamLeaderboard_t times = Find("LEVEL_TIME");
    // One upload: the score sent, whether it replaces the stored one, and the rank that is
    // reported afterwards for the entry the board keeps.
    struct Case {
        int32_t score;
        bool changed;
        int rank;
    };
    // Times: lower is better; the rival holds 61000.
    const Case cases[] = {{70000, true, 2}, {80000, false, 2}, {60000, true, 1}, {65000, false, 1}};
    // The cases build on each other. 70000 enters behind the rival's 61000 at rank 2; 80000 is
    // worse and changes nothing; 60000 takes rank 1; 65000 is worse than the kept 60000, so the
    // rank stays 1. An upload that changes nothing still reports success.
    for (const Case& c : cases) {
        Upload(times, c.score);
        EXPECT_EQ(listener_.uploaded.m_bSuccess, 1) << c.score;
        EXPECT_EQ(listener_.uploaded.m_bScoreChanged, c.changed ? 1 : 0) << c.score;
        EXPECT_EQ(listener_.uploaded.m_nGlobalRankNew, c.rank) << c.score;
    }
    // Shutting down ends the session before the file is read, so the checks below see what is on
    // disk and not what the session holds in memory.
    SteamAPI_Shutdown();

    LocalBoards onDisk;
    ASSERT_TRUE(onDisk.Load(platform::steam::BoardsPath()));
    const auto& entries = onDisk.Entries("LEVEL_TIME");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].user, kLocalSteamUser);
    EXPECT_EQ(entries[0].score, 60000);
    EXPECT_EQ(entries[0].details, (std::vector<int32_t>{11, 12}));

    // A second session must give the same board through the API. Find runs as an argument and
    // finishes its own callback run before the download starts, and the new session's handle is
    // used, not the old one.
    ASSERT_TRUE(SteamAPI_Init());
    Download(Find("LEVEL_TIME"), k_ELeaderboardDataRequestGlobal, 1, 10);
    EXPECT_EQ(listener_.page, (std::vector<Listener::Row>{{kLocalSteamUser, 1, 60000, 11}, {kRival, 2, 61000, 3}}));
}

TEST_F(SteamBoardsTest, PersonaNamesComeFromTheBoardFile)
{
    ASSERT_TRUE(SteamAPI_Init());
    ISteamFriends* friends = SteamFriends();
    ASSERT_NE(friends, nullptr);
    EXPECT_STREQ(friends->GetPersonaName(), "Me");
    EXPECT_STREQ(friends->GetFriendPersonaName(CSteamID(kFriend)), "Pal");
    EXPECT_STREQ(friends->GetFriendPersonaName(CSteamID(kLocalSteamUser)), "Me");
    // Id 999 is not in the board file, and the caller gets Steam's placeholder text instead of a
    // null or empty name.
    EXPECT_STREQ(friends->GetFriendPersonaName(CSteamID(999)), "[unknown]");
    SteamAPI_Shutdown();
    // After shutdown the interface is gone, so a pointer fetched earlier, such as friends, must
    // not be used any more.
    EXPECT_EQ(SteamFriends(), nullptr);
}

TEST_F(SteamBoardsTest, TheSwitchMakesCallsFailOrBeRefused)
{
    ASSERT_TRUE(SteamAPI_Init());
    // The handle is fetched before the override, since this lookup would itself fail under it. The
    // variable is changed after SteamAPI_Init, so it has to take effect for calls in a running
    // session.
    SteamLeaderboard_t times = Find("LEVEL_TIME");
    {
        filetest::EnvOverride fail("QWV2_STEAM_CALLS", std::string("fail"));
        listener_.findResult.Set(SteamUserStats()->FindLeaderboard("LEVEL_TIME"), &listener_, &Listener::OnFound);
        SteamAPI_RunCallbacks();
        EXPECT_TRUE(listener_.failed);
        // 1000 would beat the rival's 61000 and take rank 1, so an upload that got through by
        // mistake would show in the page checked at the end.
        Upload(times, 1000);
        EXPECT_TRUE(listener_.failed);
        Download(times, k_ELeaderboardDataRequestGlobal, 1, 10);
        EXPECT_TRUE(listener_.failed);
    }
    {
        filetest::EnvOverride refuse("QWV2_STEAM_CALLS", std::string("refuse"));
        // A refused call gives the invalid handle at once, so there is nothing to bind and no
        // callback run here. A failed call, in contrast, gets a handle and reports the failure
        // through its result.
        EXPECT_EQ(SteamUserStats()->FindLeaderboard("LEVEL_TIME"), k_uAPICallInvalid);
        EXPECT_EQ(SteamUserStats()->DownloadLeaderboardEntries(times, k_ELeaderboardDataRequestGlobal, 1, 10),
                  k_uAPICallInvalid);
        const int32_t details[2] = {0, 0};
        EXPECT_EQ(
            SteamUserStats()->UploadLeaderboardScore(times, k_ELeaderboardUploadScoreMethodKeepBest, 1000, details, 2),
            k_uAPICallInvalid);
    }
    // Neither a failed nor a refused upload changed the board.
    Download(times, k_ELeaderboardDataRequestGlobal, 1, 10);
    EXPECT_FALSE(listener_.failed);
    EXPECT_EQ(listener_.page, (std::vector<Listener::Row>{{kRival, 1, 61000, 3}}));
}

TEST_F(SteamBoardsTest, ABadBoardListMeansNoBoards)
{
    // The first line and the count of 2 are both right; only the order word of the second line is
    // wrong. One bad line discards the whole list, so even the well-formed board is not found.
    filetest::WriteFile(platform::steam::BoardListPath(), "LEVEL_SCORE descending\nLEVEL_TIME sideways\n# boards: 2\n");
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(Find("LEVEL_SCORE"), 0u);
}

TEST(SteamBoardListTest, ParsesNamesAndOrdersAndRefusesBadLines)
{
    struct Case {
        const char* what;
        const char* text;
        bool ok;
        size_t boards;
    };
    // The closing line with the right count is what proves a list complete. It must be the last
    // line, have its own line end and match the number of boards before it. Spaces around the
    // words, blank lines, other lines starting with # and CRLF line ends are accepted before it.
    const Case cases[] = {
        {"a list of no boards", "# boards: 0\n", true, 0},
        {"two boards, blank lines, comments, CRLF",
         "# name order\nA_SCORE descending\r\n\r\n  B_TIME   ascending  \n# boards: 2\r\n", true, 2},
        {"empty", "", false, 0},
        {"no closing line", "A ascending\n", false, 0},
        {"no closing line nor final line end", "A ascending", false, 0},
        {"a closing line without its line end", "A ascending\n# boards: 1", false, 0},
        {"a closing line cut in its count", "A ascending\nB ascending\n# boards: \n", false, 0},
        {"a count that is no number", "A ascending\n# boards: one\n", false, 0},
        {"a count above the boards", "A ascending\n# boards: 2\n", false, 0},
        {"a count below the boards", "A ascending\nB ascending\n# boards: 1\n", false, 0},
        {"a board after the closing line", "A ascending\n# boards: 1\nB ascending\n", false, 0},
        {"a blank line after the closing line", "A ascending\n# boards: 1\n\n", false, 0},
        {"no order", "A_SCORE\n# boards: 1\n", false, 0},
        {"unknown order", "A_SCORE best\n# boards: 1\n", false, 0},
        {"repeated board", "A ascending\nA descending\n# boards: 2\n", false, 0},
        {"over-long name",
         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
         "AAAAAAAAAAAAAAAAAAAAAAAA ascending\n# boards: 1\n",
         false, 0},
    };
    for (const Case& c : cases) {
        BoardList list;
        EXPECT_EQ(list.Parse(c.text), c.ok) << c.what;
        // A refused list must also hold no boards, so the lines that were read before the bad one
        // may not remain.
        EXPECT_EQ(list.boards.size(), c.boards) << c.what;
    }
    BoardList list;
    ASSERT_TRUE(list.Parse("A_SCORE descending\nB_TIME ascending\n# boards: 2\n"));
    EXPECT_EQ(list.boards[0].order, BoardOrder::Descending);
    EXPECT_EQ(list.boards[1].order, BoardOrder::Ascending);
    ASSERT_TRUE(list.Find("B_TIME").has_value());
    // Find gives the position in the list, counted from 0, and no value for an unlisted name;
    // position 0 is therefore a valid answer and must not be tested as false.
    EXPECT_EQ(*list.Find("B_TIME"), 1u);
    EXPECT_FALSE(list.Find("C").has_value());
}

TEST_F(SteamBoardsTest, AListCutAnywhereIsNamedAndNoBoardExists)
{
    // The set-up's list cut after every byte but its last, line ends too:
    // a cut that drops the last board's line must not leave a shorter list.
    const std::string whole = *filetest::ReadFile(platform::steam::BoardListPath());
    // The list is 57 bytes long, so the cuts leave 0 to 56 bytes. After 44 bytes both board lines
    // are whole and only the closing line tells that something is gone; at 56 only the last line
    // end is missing. All of these must be refused.
    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE("cut after byte " + std::to_string(size));
        filetest::WriteFile(platform::steam::BoardListPath(), whole.substr(0, size));
        // Only SteamAPI_Init is captured, as the message must come from there, once for each
        // session. The shutdown at the end of the loop lets the next Init read the newly cut list.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SteamAPI_Init());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the Steam list \"Steam/leaderboards.txt\" is damaged: no leaderboard exists\n");
        EXPECT_EQ(Find("LEVEL_SCORE"), 0u);
        EXPECT_EQ(Find("LEVEL_TIME"), 0u);
        SteamAPI_Shutdown();
    }
    // The last cut left all but the final byte, and the file must still hold exactly that: the
    // damaged list is reported but not repaired, moved or emptied.
    EXPECT_EQ(*filetest::ReadFile(platform::steam::BoardListPath()), whole.substr(0, whole.size() - 1))
        << "the list is left as it is";
    // Whole, both boards are found, and nothing is said.
    filetest::WriteFile(platform::steam::BoardListPath(), whole);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(Find("LEVEL_SCORE"), 0u);
    EXPECT_NE(Find("LEVEL_TIME"), 0u);
}

// A board file with two users and two boards.
LocalBoards SampleBoards()
{
    // The submissions are made out of order: B_TIME before A_SCORE, and the slower 500 before the
    // faster 400. The encoded image must therefore get its order from the class and not from the
    // calls.
    LocalBoards boards;
    boards.SetUser(kLocalSteamUser, "Me", false);
    boards.SetUser(kFriend, "Pal", true);
    bool changed = false;
    boards.Submit("B_TIME", BoardOrder::Ascending, kFriend, 500, {1, 2}, false, changed);
    boards.Submit("B_TIME", BoardOrder::Ascending, kLocalSteamUser, 400, {}, false, changed);
    boards.Submit("A_SCORE", BoardOrder::Descending, kFriend, 9, {3}, false, changed);
    return boards;
}

// Appends a 32-bit value with its lowest byte first, whatever the machine's own byte order: 400
// becomes 90 01 00 00 in hexadecimal.
void PutWord(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
// A 64-bit value goes out as two words, the low one first, which keeps all eight bytes in
// ascending order of weight.
void PutLong(std::vector<uint8_t>& out, uint64_t value)
{
    PutWord(out, static_cast<uint32_t>(value));
    PutWord(out, static_cast<uint32_t>(value >> 32));
}
// Text is its length as a word and then its bytes, with no terminator, so "Pal" takes seven bytes.
void PutText(std::vector<uint8_t>& out, const std::string& name)
{
    PutWord(out, static_cast<uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

TEST(SteamBoardFileTest, RoundTripKeepsUsersBoardsAndOrder)
{
    LocalBoards boards = SampleBoards();
    std::vector<uint8_t> image = boards.Encode();

    // The expected image is put together by hand, since a mistake shared by Encode and Decode
    // would pass a plain round trip. It holds magic, version, the users with id, friend flag and
    // name, then the boards with their entries of id, score, detail count and details. A board's
    // sort order has no field; callers give it to Submit.
    std::vector<uint8_t> expected;
    PutWord(expected, LocalBoards::kMagic);
    PutWord(expected, 1);
    PutWord(expected, 2);
    PutLong(expected, kFriend);
    expected.push_back(1);
    PutText(expected, "Pal");
    PutLong(expected, kLocalSteamUser);
    expected.push_back(0);
    PutText(expected, "Me");
    PutWord(expected, 2);
    PutText(expected, "A_SCORE");
    PutWord(expected, 1);
    PutLong(expected, kFriend);
    PutWord(expected, 9);
    PutWord(expected, 1);
    PutWord(expected, 3);
    // The local user's 400 precedes the friend's 500 because lower is better here, although it was
    // submitted later. An entry without details still writes its detail count, 0.
    PutText(expected, "B_TIME");
    PutWord(expected, 2);
    PutLong(expected, kLocalSteamUser);
    PutWord(expected, 400);
    PutWord(expected, 0);
    PutLong(expected, kFriend);
    PutWord(expected, 500);
    PutWord(expected, 2);
    PutWord(expected, 1);
    PutWord(expected, 2);
    EXPECT_EQ(image, expected);

    LocalBoards decoded;
    ASSERT_TRUE(decoded.Decode(image.data(), image.size()));
    EXPECT_EQ(decoded.Encode(), image);
    ASSERT_NE(decoded.User(kFriend), nullptr);
    EXPECT_TRUE(decoded.User(kFriend)->isFriend);
    EXPECT_EQ(decoded.User(kLocalSteamUser)->name, "Me");
}

TEST(SteamBoardFileTest, DefectiveImagesAndEveryTruncationGiveNothing)
{
    auto header = [](uint32_t magic, uint32_t version) {
        std::vector<uint8_t> out;
        PutWord(out, magic);
        PutWord(out, version);
        return out;
    };
    // Builds an image up to the end of its user list, each user named "x". With no users it is the
    // prefix to which the board cases below append.
    auto withUsers = [&](std::initializer_list<std::pair<uint64_t, uint8_t>> users) {
        std::vector<uint8_t> out = header(LocalBoards::kMagic, 1);
        PutWord(out, static_cast<uint32_t>(users.size()));
        for (auto [id, flag] : users) {
            PutLong(out, id);
            out.push_back(flag);
            PutText(out, "x");
        }
        return out;
    };
    // Adds one board to an image without users, so the entries' ids need no matching user record.
    // Each entry has the score 5, and the loop's limit of 100 keeps the image small even for a
    // very large detail count.
    auto withBoard = [&](const std::string& name, std::initializer_list<uint64_t> users, uint32_t details) {
        std::vector<uint8_t> out = withUsers({});
        PutWord(out, 1);
        PutText(out, name);
        PutWord(out, static_cast<uint32_t>(users.size()));
        for (uint64_t id : users) {
            PutLong(out, id);
            PutWord(out, 5);
            PutWord(out, details);
            for (uint32_t i = 0; i < details && i < 100; ++i) PutWord(out, i);
        }
        return out;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
    };
    // A sound image with one extra byte: everything in it can be read, so only a check that the
    // data is used up can refuse it.
    std::vector<uint8_t> trailing = SampleBoards().Encode();
    trailing.push_back(0);
    std::vector<uint8_t> twoBoards = withUsers({});
    PutWord(twoBoards, 2);
    for (int i = 0; i < 2; ++i) {
        PutText(twoBoards, "SAME");
        PutWord(twoBoards, 0);
    }
    const Case cases[] = {
        {"wrong magic", header(LocalBoards::kMagic + 1, 1)},
        {"wrong version", header(LocalBoards::kMagic, 2)},
        {"user count beyond the data",
         [&] {
             std::vector<uint8_t> out = header(LocalBoards::kMagic, 1);
             // The count claims 4294967295 users with no bytes behind it, so the decoder may not
             // rely on a count before it has the data.
             PutWord(out, 0xFFFFFFFF);
             return out;
         }()},
        {"friend flag 2", withUsers({{1, 2}})},
        {"repeated user", withUsers({{1, 0}, {1, 1}})},
        {"empty board name", withBoard("", {}, 0)},
        {"user twice on a board", withBoard("A", {1, 1}, 0)},
        {"too many details", withBoard("A", {1}, LocalBoards::kMaxDetails + 1)},
        {"repeated board", twoBoards},
        {"bytes after the last board", trailing},
    };
    for (const Case& c : cases) {
        // Decoding starts from a filled object, so the checks show that a refused image clears the
        // old users and boards and does not merely fail to add new ones.
        LocalBoards boards = SampleBoards();
        EXPECT_FALSE(boards.Decode(c.image.data(), c.image.size())) << c.what;
        EXPECT_TRUE(boards.Entries("B_TIME").empty()) << c.what;
        EXPECT_EQ(boards.User(kFriend), nullptr) << c.what;
    }

    std::vector<uint8_t> image = SampleBoards().Encode();
    // Stops one byte short of the whole image, the shortest possible damage. A cut inside the last
    // board must also remove the users and boards that were read in full before it.
    for (size_t size = 0; size < image.size(); ++size) {
        LocalBoards boards = SampleBoards();
        EXPECT_FALSE(boards.Decode(image.data(), size)) << "truncated to " << size;
        EXPECT_TRUE(boards.Entries("B_TIME").empty());
        EXPECT_EQ(boards.User(kFriend), nullptr);
    }
}

TEST(SteamBoardFileTest, MissingFileIsEmptyAndCorruptFileIsRefused)
{
    filetest::TempFolder folder;
    LocalBoards boards = SampleBoards();
    // A missing file is the normal state before the first save, so Load succeeds. It still empties
    // the object, which was filled beforehand to show this.
    EXPECT_TRUE(boards.Load(folder / "absent.bin"));
    EXPECT_TRUE(boards.Entries("B_TIME").empty());
    filetest::WriteFile(folder / "bad.bin", "QWLB garbage");
    boards = SampleBoards();
    // Unlike a missing file, one that cannot be decoded makes Load return false, and the object,
    // filled again just before, ends up empty as well.
    EXPECT_FALSE(boards.Load(folder / "bad.bin"));
    EXPECT_TRUE(boards.Entries("B_TIME").empty());
}

}  // namespace
