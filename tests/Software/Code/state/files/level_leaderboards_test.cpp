// The level leaderboards through the local Steam stand-in: the natives, the
// service's queues and the call results as the application's step delivers
// them (the service's update, then the callback run).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/state/files/LevelLeaderboards.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/SteamLeaderboard.h"
#include "Software/Code/state/files/TimeText.h"
#include "catalogue/InstanceVariables.h"
#include "engine/files/FileTestSupport.h"
#include "engine/system/TxSteamworks.h"
#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalBoards.h"
#include "platform/steam/SteamLocalFolder.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "tests/support/ScriptWorld.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;
using platform::steam::BoardOrder;
using platform::steam::LocalBoards;
using qwv2::catalogue::VariableId;

// The ids lie outside 7000 to 7011, which SetUp gives to twelve players without a name. Of the
// two, only kPal is set up as a friend of the local user.
constexpr uint64_t kOther = 5001, kPal = 5002;

// Each test gets its own documents folder with a board list and a board file, a running runtime,
// an instance for the lb_ variables and a new service. Steam is not started here, so a test can
// run without it, or first change boards_, call SaveBoards and then StartSteam.
class LevelBoards : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders are made one level at a time, the parent before the folder inside it.
        filetest::MakeDirectory(documents_ / "My Games");
        filetest::MakeDirectory(documents_ / "My Games/Steam");
        // The first level's boards and the second level's time board only.
        filetest::WriteFile(platform::steam::BoardListPath(),
                            "BELOW_DECK_SCORE descending\nBELOW_DECK_TIME ascending\n"
                            "BELOW_DECK_SCORE_HARD descending\nBELOW_DECK_TIME_HARD ascending\n"
                            "CASEFILE_TIME ascending\nCITADEL_SCORE descending\nCITADEL_SCORE_HARD descending\n"
                            "# boards: 7\n");
        boards_.SetUser(kLocalSteamUser, "Me", false);
        boards_.SetUser(kOther, "Other", false);
        boards_.SetUser(kPal, "Pal", true);
        bool changed = false;
        // Scores run from 2000 for user 7000 down to 1989 for user 7011, so on the descending
        // board user 7000 + n has rank n + 1. The page tests work out their expected ranks and
        // scores from this.
        for (uint64_t user = 7000; user < 7012; ++user)
            boards_.Submit("BELOW_DECK_SCORE", BoardOrder::Descending, user, static_cast<int32_t>(9000 - user), {1, 2},
                           false, changed);
        boards_.Submit("BELOW_DECK_TIME", BoardOrder::Ascending, kPal, 83456, {40, 900}, false, changed);
        boards_.Submit("BELOW_DECK_TIME", BoardOrder::Ascending, kOther, 3723004, {41, 800}, false, changed);
        SaveBoards();

        // A fatal failure here ends SetUp, and the test framework then skips the test body, so no
        // test runs on a runtime that did not start.
        ASSERT_TRUE(runtime_.Start({.variableCount = worldsupport::kGameVariableCount,
                                    .globalCount = worldsupport::kGameGlobalCount,
                                    .handles = true,
                                    .globals = true}));
        self_ = std::make_unique<gml::GMLInstance>();
        // The result pages are held outside the fixture, so they are cleared before and after each
        // test; a page left by one test would otherwise be counted in the next.
        leaderboard_results_clear();
        SteamLeaderboard::Create();
    }

    // The service goes before Steam, and the instance before the runtime stops. A test that never
    // called StartSteam passes through the same steps.
    void TearDown() override
    {
        SteamLeaderboard::Destroy();
        TxSingleton<TxSteamworks>::Destroy();
        leaderboard_results_clear();
        self_.reset();
        EXPECT_TRUE(runtime_.Stop());
    }

    void SaveBoards() { ASSERT_TRUE(boards_.Save(platform::steam::BoardsPath())); }

    void StartSteam()
    {
        TxCreateSteamworks();
        ASSERT_TRUE(TxSteamworks::IsInitialized());
    }

    SteamLeaderboard& Service() { return *SteamLeaderboard::Instance(); }

    // The application's steps until the service has nothing left to do.
    int Pump(int most = 20)
    {
        // A return below most proves that the service came to rest, and 0 that it was at rest from
        // the start. A return equal to most says only that the limit was used up, because the rest
        // check is not made again after the last step.
        int steps = 0;
        for (; steps < most; ++steps) {
            if (!Service().Busy() && Service().QueuedRequests() == 0 && Service().QueuedUploads() == 0) break;
            // The update starts the calls and the callback run delivers their results, so one step
            // can do both. The order is the application's and the tests count steps by it.
            Service().Update();
            SteamAPI_RunCallbacks();
        }
        return steps;
    }

    // Level counts from 1 here, while level_board_name counts from 0: Query(2, 1, ...) reads
    // CASEFILE_TIME. Board is 0 for scores and 1 for times, and the answer ends up in the lb_
    // variables of self_ once Take has run.
    void Query(double level, double board, double kind, double hard, double from)
    {
        gml::script::Value out;
        leaderboard_query_level(out.get(), self_.get(), Value(level), Value(board), Value(kind), Value(hard),
                                Value(from));
    }
    void Take()
    {
        gml::script::Value out;
        leaderboard_results_take(out.get(), self_.get());
    }
    void Submit(double room, double score, double time, double detail, double hard)
    {
        gml::script::Value out;
        leaderboard_submit_level(out.get(), Value(room), Value(score), Value(time), Value(detail), Value(hard));
    }

    gml::GMLValue* Var(VariableId id) { return gml::script::own_slot(self_.get(), qwv2::catalogue::ToIndex(id)); }
    double Number(VariableId id) { return gml::value_number(Var(id)); }
    std::string Text(gml::GMLValue* value)
    {
        // A value that is no text gives a marker string, so a wrong type shows up as a failed
        // comparison and not as a null pointer being read.
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("(not text)");
    }
    std::string Text(VariableId id) { return Text(Var(id)); }
    std::string Text(VariableId id, uint32_t i) { return Text(gml::value_element_get(Var(id), i)); }
    double Number(VariableId id, uint32_t i) { return gml::value_number(gml::value_element_get(Var(id), i)); }

    // The local user's entries on a board, as the board file holds them.
    std::vector<platform::steam::BoardEntry> Stored(const char* board)
    {
        // The file is loaded into a new object each time, because boards_ holds only what the
        // fixture put in and knows nothing of the service's uploads.
        LocalBoards onDisk;
        EXPECT_TRUE(onDisk.Load(platform::steam::BoardsPath()));
        std::vector<platform::steam::BoardEntry> mine;
        for (const auto& entry : onDisk.Entries(board))
            if (entry.user == kLocalSteamUser) mine.push_back(entry);
        return mine;
    }

    // Members are built in this order and destroyed in reverse. The folder must come before the
    // variable that takes its path, and so it also outlives that variable.
    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
    // Neither variable has a value at the start, whatever the environment of the test run holds.
    // Two tests give QWV2_STEAM_CALLS a value in an inner scope, and the calls work again when
    // that scope ends.
    filetest::EnvOverride steamVariable_{"QWV2_STEAM", std::nullopt};
    filetest::EnvOverride callsVariable_{"QWV2_STEAM_CALLS", std::nullopt};
    LocalBoards boards_;
    std::unique_ptr<gml::GMLInstance> self_;
    gml::HeadlessRuntime runtime_;
};

TEST(TimeText, MillisecondsAsTheScreensShowThem)
{
    struct Case {
        int32_t ms;
        const char* text;
    };
    // Hours appear only from 3600000 ms on and are not padded, while minutes and seconds keep two
    // digits. 3723004 is 3600000 + 2 * 60000 + 3 * 1000 + 4, hence 1:02:03.004.
    const Case cases[] = {
        {0, "00:00.000"},         {59999, "00:59.999"},     {83456, "01:23.456"},         {3599999, "59:59.999"},
        {3600000, "1:00:00.000"}, {3723004, "1:02:03.004"}, {360000000, "100:00:00.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_time_ms(c.ms), c.text) << c.ms;
    gml::script::Value out;
    // The script takes a real and drops its fraction: 83456.9 still ends in .456, not .457.
    time_text_from_ms(out.get(), Value(83456.9));
    ASSERT_NE(gml::value_text(out.get()), nullptr);
    EXPECT_STREQ(gml::value_text(out.get())->CStr(), "01:23.456");
}

TEST(LevelBoardNames, KeysSuffixesAndRooms)
{
    // The level index runs from 0 to 25 and an index on either side gives an empty name. Kind 0
    // adds the score suffix, 1 the time suffix and 2 neither; the hard suffix comes last.
    EXPECT_EQ(level_board_name(0, 1, true), "BELOW_DECK_TIME_HARD");
    EXPECT_EQ(level_board_name(25, 0, false), "THE_CHASM_SCORE");
    EXPECT_EQ(level_board_name(13, 2, false), "CITADEL");
    EXPECT_EQ(level_board_name(26, 0, false), "");
    EXPECT_EQ(level_board_name(-1, 0, false), "");
    struct Case {
        int32_t room;
        bool hard;
        int32_t level;
    };
    // Room 11 counts only in normal mode and 311 only in hard mode, both for level 0. Room 158 is
    // level 13 in both modes, so the mode has to be passed along with the room. Room 96 belongs to
    // no level.
    const Case cases[] = {{11, false, 0},   {311, true, 0},  {311, false, -1}, {11, true, -1},
                          {158, false, 13}, {158, true, 13}, {139, true, 25},  {96, false, -1}};
    for (const Case& c : cases) EXPECT_EQ(level_index_of_room(c.room, c.hard), c.level) << c.room;
}

TEST(LeaderboardNameText, NamesCannotBreakLinesOrOpenPictures)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    // The brackets are replaced and the tag is not cut out: cutting the inner tag from
    // "<<img>img>>" would leave a new "<img>". Only the all-lower and all-upper spellings are
    // changed, closing tags stay, and each control character becomes one space, so "\r\n" gives
    // two.
    const Case cases[] = {
        {"plain", "plain"},
        {"a#b#c", "a\\#b\\#c"},
        {"<img>key</img>", "[img]key</img>"},
        {"<IMG>key</IMG>", "[IMG]key</IMG>"},
        {"<<img>img>>", "<[img]img>>"},
        {"<ImG>", "<ImG>"},
        {"two\nlines\r\n", "two lines  "},
        {"tab\tbell\a", "tab bell "},
        {"#<img>#", "\\#[img]\\#"},
    };
    for (const Case& c : cases) EXPECT_EQ(leaderboard_name_text(c.name), c.shown) << c.name;
}

TEST_F(LevelBoards, AGlobalPageArrivesThroughTheCallbackRun)
{
    StartSteam();
    // Starting at 2 skips the first two ranks, so the twelve entries leave ranks 3 to 12, ten in
    // all.
    Query(1, 0, kGlobalFromRank, 0, 2);
    EXPECT_EQ(Number(VariableId::lb_waiting), 1);
    EXPECT_EQ(Number(VariableId::lb_request_id), 0) << "the first request id";
    // One update without a callback run stops halfway: the lookup has been started, but its result
    // cannot have arrived, so no page may exist yet.
    Service().Update();
    EXPECT_TRUE(Service().Busy()) << "the board is being looked up";
    EXPECT_TRUE(leaderboard_results_peek().empty());
    Pump();
    std::vector<LeaderboardResult> pages = leaderboard_results_peek();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].entryCount, 10);
    EXPECT_EQ(pages[0].total, 12);
    EXPECT_EQ(pages[0].kind, kGlobalFromRank);
    EXPECT_EQ(pages[0].rangeStart, 2);
    EXPECT_EQ(pages[0].entries[0].globalRank, 3);
    EXPECT_EQ(pages[0].entries[0].score, 9000 - 7002);

    Take();
    EXPECT_EQ(Number(VariableId::lb_waiting), 0);
    EXPECT_EQ(Number(VariableId::lb_count), 10);
    // Request ids start at 0, so -1 can stand for no request without being taken for the first
    // one.
    EXPECT_EQ(Number(VariableId::lb_request_id), -1);
    EXPECT_EQ(Text(VariableId::lb_player_name), "Me");
    // User 7002 has an entry but was never given a name with SetUser, so the placeholder is shown.
    EXPECT_EQ(Text(VariableId::lb_names, 0), "[unknown]");
    EXPECT_EQ(Text(VariableId::lb_ranks, 0), "3");
    EXPECT_EQ(Text(VariableId::lb_ranks, 9), "12");
    EXPECT_EQ(Number(VariableId::lb_details, 0), 1);
    EXPECT_EQ(Number(VariableId::lb_values, 0), 9000 - 7002) << "a score board's value is the score";
    EXPECT_TRUE(leaderboard_results_peek().empty());
}

TEST_F(LevelBoards, TimeBoardValuesAreTimeTextsAndFriendsPagesHoldFriends)
{
    StartSteam();
    // Both Pal and Other have a time on this board, so a count of 1 shows that the page was
    // narrowed to friends.
    Query(1, 1, kFriends, 0, 0);
    Pump();
    Take();
    ASSERT_EQ(Number(VariableId::lb_count), 1);
    EXPECT_EQ(Text(VariableId::lb_names, 0), "Pal");
    EXPECT_EQ(Text(VariableId::lb_values, 0), "01:23.456");
    EXPECT_EQ(Number(VariableId::lb_details, 0), 40);

    Query(1, 1, kGlobalFromRank, 0, 0);
    Pump();
    Take();
    ASSERT_EQ(Number(VariableId::lb_count), 2);
    EXPECT_EQ(Text(VariableId::lb_values, 1), "1:02:03.004");
}

TEST_F(LevelBoards, APageAroundAPlayerWithoutAnEntryBecomesTheTopTen)
{
    StartSteam();
    // The local user has no entry here. The page itself says what it became: its kind and start
    // are those of a top ten page, not those that were asked for.
    Query(1, 0, kAroundPlayer, 0, -1);
    Pump();
    std::vector<LeaderboardResult> pages = leaderboard_results_peek();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].kind, kGlobalFromRank);
    EXPECT_EQ(pages[0].rangeStart, 0);
    EXPECT_EQ(pages[0].entryCount, 10);
    EXPECT_EQ(pages[0].entries[0].globalRank, 1);
    EXPECT_EQ(pages[0].entries[9].globalRank, 10);
}

TEST_F(LevelBoards, APageAroundThePlayerCentresOnTheirRank)
{
    bool changed = false;
    // The score 1992 ties with user 7008, who is ninth. The tie puts the local user behind the
    // entry already there, so at rank 10 of 13.
    boards_.Submit("BELOW_DECK_SCORE", BoardOrder::Descending, kLocalSteamUser, 9000 - 7008, {5, 6}, false, changed);
    SaveBoards();
    StartSteam();
    Query(1, 0, kAroundPlayer, 0, -1);
    Pump();
    Take();
    // Ranks 6 to 13: four above the player (rank 10), the player, the rest.
    ASSERT_EQ(Number(VariableId::lb_count), 8);
    EXPECT_EQ(Text(VariableId::lb_ranks, 0), "6");
    EXPECT_EQ(Text(VariableId::lb_names, 4), "Me");
    EXPECT_EQ(Number(VariableId::lb_details, 4), 5);
}

TEST_F(LevelBoards, OnlyTheNewestOfSeveralQueriesIsAnswered)
{
    StartSteam();
    Query(1, 0, kGlobalFromRank, 0, 0);
    const double first = Number(VariableId::lb_request_id);
    Query(1, 1, kGlobalFromRank, 0, 0);
    // The first and third queries name the same board, so the start of 5 is what tells their pages
    // apart.
    Query(1, 0, kGlobalFromRank, 0, 5);
    const double third = Number(VariableId::lb_request_id);
    EXPECT_EQ(third, first + 2);
    Pump();
    std::vector<LeaderboardResult> pages = leaderboard_results_peek();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].requestId, third);
    EXPECT_EQ(pages[0].rangeStart, 5);
}

TEST_F(LevelBoards, UploadsKeepTheBestAndCarryTheOtherValue)
{
    StartSteam();
    // Room 11 is the first level: score 500 in 90 s, detail 3.
    Submit(11, 500, 90000, 3, 0);
    // One finished level queues two uploads, one for the score board and one for the time board.
    EXPECT_EQ(Service().QueuedUploads(), 2u);
    Pump();
    EXPECT_EQ(Service().QueuedUploads(), 0u);
    // A worse score and a better time: only the time board changes.
    Submit(11, 400, 80000, 4, 0);
    Pump();
    auto score = Stored("BELOW_DECK_SCORE");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].score, 500);
    // A score entry carries the detail and the time of its own run, a time entry the detail and
    // the score. The second run changes only the time board, so 4 and 400 must not show up here.
    EXPECT_EQ(score[0].details, (std::vector<int32_t>{3, 90000}));
    auto time = Stored("BELOW_DECK_TIME");
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(time[0].score, 80000);
    EXPECT_EQ(time[0].details, (std::vector<int32_t>{4, 400}));
    EXPECT_TRUE(Stored("BELOW_DECK_SCORE_HARD").empty());
}

TEST_F(LevelBoards, ARoomInBothTablesUsesTheHardBoardsOnlyInHardMode)
{
    StartSteam();
    // CITADEL_TIME is not on the board list, so only the score upload of each submit can arrive.
    // That is why only the score boards are looked at.
    Submit(158, 100, 1000, 0, 0);
    Pump();
    EXPECT_EQ(Stored("CITADEL_SCORE").size(), 1u);
    EXPECT_TRUE(Stored("CITADEL_SCORE_HARD").empty());
    Submit(158, 200, 1000, 0, 1);
    Pump();
    EXPECT_EQ(Stored("CITADEL_SCORE_HARD").size(), 1u);
    // A room that is no level room submits nothing.
    Submit(96, 100, 1000, 0, 0);
    EXPECT_EQ(Service().QueuedUploads(), 0u);
}

TEST_F(LevelBoards, AMissingBoardDropsItsUploadAndAnswersItsRequestEmpty)
{
    StartSteam();
    // CASEFILE_SCORE is not on the list; CASEFILE_TIME is.
    Submit(58, 300, 5000, 0, 0);
    // These uploads wait behind those of room 58, whose score board does not exist. If a missing
    // board held up the queue, they would never arrive.
    Submit(11, 700, 6000, 0, 0);
    EXPECT_LT(Pump(), 20) << "the service comes to rest";
    EXPECT_EQ(Service().QueuedUploads(), 0u);
    EXPECT_TRUE(Stored("CASEFILE_TIME").size() == 1u) << "the later upload to an existing board went through";
    EXPECT_EQ(Stored("BELOW_DECK_SCORE").size(), 1u);

    Query(2, 0, kAroundPlayer, 0, -1);
    Pump();
    Take();
    // The request is answered with an empty page, which ends the waiting; the screen would
    // otherwise wait for a board that never comes.
    EXPECT_EQ(Number(VariableId::lb_waiting), 0);
    EXPECT_EQ(Number(VariableId::lb_count), 0);
}

TEST_F(LevelBoards, RefusedCallsClearBusyAndAreTriedAgain)
{
    StartSteam();
    Query(1, 0, kGlobalFromRank, 0, 0);
    {
        filetest::EnvOverride refuse("QWV2_STEAM_CALLS", std::string("refuse"));
        for (int i = 0; i < 3; ++i) {
            Service().Update();
            SteamAPI_RunCallbacks();
            // A refused call will never be followed by a callback, so the service has to clear its
            // busy state itself. If it stayed set, no later update could try again.
            EXPECT_FALSE(Service().Busy());
        }
        EXPECT_EQ(Service().QueuedRequests(), 1u);
    }
    Pump();
    ASSERT_EQ(leaderboard_results_peek().size(), 1u);
    EXPECT_EQ(leaderboard_results_peek()[0].entryCount, 10);
}

TEST_F(LevelBoards, FailedCallsAreRetried)
{
    StartSteam();
    Submit(11, 500, 90000, 3, 0);
    Query(1, 1, kFriends, 0, 0);
    {
        filetest::EnvOverride fail("QWV2_STEAM_CALLS", std::string("fail"));
        // Here the calls do start but report failure. The request and both uploads must still be
        // in their queues afterwards, so that the next pump can finish them.
        EXPECT_EQ(Pump(6), 6) << "nothing completes while every call fails";
        EXPECT_EQ(Service().QueuedRequests(), 1u);
        EXPECT_EQ(Service().QueuedUploads(), 2u);
        EXPECT_TRUE(leaderboard_results_peek().empty());
    }
    Pump();
    EXPECT_EQ(leaderboard_results_peek().size(), 1u);
    EXPECT_EQ(Stored("BELOW_DECK_SCORE").size(), 1u);
    EXPECT_EQ(Stored("BELOW_DECK_TIME").size(), 1u);
}

TEST_F(LevelBoards, PersonaNamesReachTheScreenAsTextOnly)
{
    const char* names[] = {"two#marks#", "<img>a</img>", "<IMG>b</IMG>", "line\nbreak"};
    bool changed = false;
    for (uint64_t i = 0; i < 4; ++i) {
        boards_.SetUser(8000 + i, names[i], false);
        // The times 1000 to 1003 rise with the index on an ascending board that has no other
        // entries, so row i of the page holds names[i].
        boards_.Submit("CASEFILE_TIME", BoardOrder::Ascending, 8000 + i, static_cast<int32_t>(1000 + i), {}, false,
                       changed);
    }
    boards_.SetUser(kLocalSteamUser, "me#<img>x</img>", false);
    SaveBoards();
    StartSteam();
    Query(2, 1, kGlobalFromRank, 0, 0);
    Pump();
    Take();
    ASSERT_EQ(Number(VariableId::lb_count), 4);
    EXPECT_EQ(Text(VariableId::lb_names, 0), "two\\#marks\\#");
    EXPECT_EQ(Text(VariableId::lb_names, 1), "[img]a</img>");
    EXPECT_EQ(Text(VariableId::lb_names, 2), "[IMG]b</IMG>");
    EXPECT_EQ(Text(VariableId::lb_names, 3), "line break");
    EXPECT_EQ(Text(VariableId::lb_player_name), "me\\#[img]x</img>");
}

TEST_F(LevelBoards, WithoutSteamOrOutsideTheLevelsAQueryGetsAnEmptyPageAtOnce)
{
    struct Case {
        const char* what;
        bool steam;
        double level;
    };
    // The case without Steam has to come first, since nothing in the loop shuts Steam down again.
    const Case cases[] = {{"no Steam", false, 1}, {"level 0", true, 0}, {"level 27", true, 27}};
    for (const Case& c : cases) {
        if (c.steam) StartSteam();
        // The old count of 5 makes sure that the 0 below was written by Take and was not there
        // already.
        gml::value_set_real(Var(VariableId::lb_count), 5);
        Query(c.level, 0, kGlobalFromRank, 0, 0);
        // The query reports waiting although its empty page is ready at once. The screen can
        // therefore follow the same path in all cases: ask, then take.
        EXPECT_EQ(Number(VariableId::lb_waiting), 1) << c.what;
        EXPECT_EQ(Service().QueuedRequests(), 0u) << c.what;
        Take();
        EXPECT_EQ(Number(VariableId::lb_waiting), 0) << c.what;
        EXPECT_EQ(Number(VariableId::lb_count), 0) << c.what;
        EXPECT_EQ(Number(VariableId::lb_request_id), -1) << c.what;
    }
}

TEST_F(LevelBoards, WithoutSteamNothingIsUploaded)
{
    Submit(11, 500, 90000, 3, 0);
    EXPECT_EQ(Service().QueuedUploads(), 0u);
    Service().Update();
    EXPECT_FALSE(Service().Busy());
}

}  // namespace
