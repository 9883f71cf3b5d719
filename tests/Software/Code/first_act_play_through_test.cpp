// The first level played as a user plays it, in this process with the
// game's own handlers on the content the content tool generates: a fresh
// start is driven with key presses through the start-up choice and the
// main menu (CONTINUE) to the level select, which opens the first act and
// starts its first scene, "BELOW DECK"; its level-name card leads into the
// level, which a scripted player (ScriptedPlayer.h: it reads the world and
// answers only through the keyboard and the mouse, with a person's
// reaction time and only at what the screen shows) clears floor by floor
// and leaves through its exit into the results; the first floor within
// five tries, as a new player of the genre would. The C library's generator
// starts each game as in a new process (whatever an earlier game of the
// process drew from it), is seeded again before the level's room is made,
// as its play begins and after each return to the checkpoint (whose load,
// which seeds it from the clock in the game, takes a fixed seed here), so
// the run is the same every time.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/ScriptedPlayer.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/TimeText.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/FileTestSupport.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/state/GameState.h"

namespace first_act_play_through_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kTitleCardRoom = 5;
constexpr int32_t kFirstLevelRoom = 11;
constexpr int32_t kResultsRoom = 67;
constexpr int32_t kUnlockRoom = 305;
constexpr int32_t kLevelSelectRoom = 118;
constexpr int32_t kDocksideLot = 66;
constexpr int32_t kPauseRoom = 96;
constexpr double kContinueRow = 1;
constexpr double kFirstAct = 1;
// The first level's number in the progress tables.
constexpr int32_t kFirstLevel = 1;
// The most ticks the scripted player may take over the level (two minutes
// of play at 60 a second, twice over).
constexpr int kLevelTickLimit = 60 * 60 * 4;
// The most tries the first floor may take.
constexpr size_t kFirstFloorTries = 5;

class FirstActPlayThrough : public demoapp::MenuRoadApp {
protected:
    // A checkpoint's load seeds the generator from the wall clock's
    // seconds; the ticks between that load and the seed the test sets
    // again would play a different game from one second to the next.
    FirstActPlayThrough()
    {
        gml::set_load_seed_source([] { return 1u; });
    }
    ~FirstActPlayThrough() override { gml::set_load_seed_source(nullptr); }
    static gml::GMLInstance* Card(double chapter)
    {
        return script::instance_of(gml::value_number(gml::value_element(
            script::slot(First(ObjectId::objLevelSelect), VariableId::chapter_cards), static_cast<uint32_t>(chapter))));
    }

    // CONTINUE, the first act's card opened and its first scene started
    // without the intro.
    void StartTheFirstLevel()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(kContinueRow));
        ASSERT_TRUE(TickUntilIn(kLevelSelectRoom, 200));
        Ticks(30);
        for (int i = 0; i < 10 && Get(ObjectId::objLevelSelect, VariableId::selected_chapter) != kFirstAct; ++i)
            TapKey(SDL_SCANCODE_RIGHT);
        ASSERT_EQ(Get(ObjectId::objLevelSelect, VariableId::selected_chapter), kFirstAct);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_NE(Card(kFirstAct), nullptr);
        ASSERT_TRUE(TickUntil([] { return script::get(Card(kFirstAct), VariableId::open_progress) >= 32; }, 60));
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objLevelSelect, VariableId::panel_mode) == -1; }, 400))
            << "the intro prompt";
        TapKey(SDL_SCANCODE_LEFT);
        ASSERT_TRUE(TickUntil([] { return script::get(Card(kFirstAct), VariableId::pick_frame) >= 4; }, 200));
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_TRUE(TickUntilIn(kTitleCardRoom, 300));
        // Seeded before the level's room is made: its instances draw from
        // the generator as they are created.
        platform::CSrand(1);
        ASSERT_TRUE(TickUntilIn(kFirstLevelRoom, 900)) << "now in room " << Current();
        // And again as the level's play begins, as after a restart.
        platform::CSrand(playSeed_);
    }

    // The scripted player plays until the level ends in the results, and
    // after a death, as a user does, presses R once the prompt shows and
    // plays the level again from its checkpoint; the ticks it took.
    int PlayToTheResults(scripted::ScriptedPlayer& player)
    {
        int ticks = 0;
        for (; ticks < kLevelTickLimit && Current() != kResultsRoom; ++ticks) {
            if (scripted::ScriptedPlayer::Dead()) {
                ++deaths_;
                if (Current() == kFirstLevelRoom && !FirstFloorCleared())
                    firstFloorTries_.push_back({false, (ticks - tryStart_) / 60.0});
                player.ReleaseAll();
                for (; ticks < kLevelTickLimit && Get(ObjectId::objGameController, VariableId::restart_ready) != 1;
                     ++ticks)
                    Tick();
                Input()->OnSdlKeyDown(SDL_SCANCODE_R, 0);
                Tick();
                Input()->OnSdlKeyUp(SDL_SCANCODE_R, 0);
                for (int wait = 0; wait < 120 && scripted::ScriptedPlayer::Dead(); ++wait, ++ticks) Tick();
                // Loading the checkpoint seeds the generator from the clock,
                // as the game does; each try from the checkpoint plays its
                // own fixed game again.
                platform::CSrand(playSeed_ + static_cast<uint32_t>(deaths_));
                // The level's clock goes on from the checkpoint's time.
                script::Value clock;
                level_time_ms(clock.out());
                clockAtRestart_ = clock.Number();
                restartTick_ = ticks;
                tryStart_ = ticks;
                continue;
            }
            if (Current() != kPauseRoom) player.Step();
            // The enemies left on the floor the player is on, up to the
            // tick that leaves it for the results.
            if (!floors_.empty() && Current() == floors_.back()) enemiesAtTheExit_ = EnemiesNow();
            Tick();
            NoteTheFloor();
            // The stair taken: the try that got there cleared the first floor.
            if (!FirstFloorCleared() && floors_.size() > 1)
                firstFloorTries_.push_back({true, (ticks + 1 - tryStart_) / 60.0});
            // The level-clear banner stops the level's clock; the walk to
            // the exit after it is not timed.
            if (level_timer_running()) clockStopTick_ = -1;
            else if (clockStopTick_ < 0) clockStopTick_ = ticks + 1;
        }
        player.ReleaseAll();
        return ticks;
    }
    // A floor entered for the first time: its room and its enemies, which
    // the level's count takes in.
    void NoteTheFloor()
    {
        const int32_t room = Current();
        if (room == kPauseRoom || room == kResultsRoom || room == kUnlockRoom) return;
        if (!floors_.empty() && floors_.back() == room) return;
        for (int32_t seen : floors_)
            if (seen == room) return;
        floors_.push_back(room);
        levelEnemies_ += EnemiesNow();
        for (ObjectId tough : {ObjectId::objMafiaFat, ObjectId::objPoliceFat, ObjectId::objGangFat, ObjectId::objFatAlt,
                               ObjectId::objTrooperFat, ObjectId::objTrooperFatAlt})
            levelToughs_ += static_cast<int>(scripted::live(tough).size());
    }
    static int EnemiesNow()
    {
        return static_cast<int>(scripted::live(ObjectId::objEnemyParent).size() +
                                scripted::live(ObjectId::objEnemyDowned).size());
    }
    // An instance of the room: what it is, where it stands, how it moves
    // and the frame it shows.
    struct Placed {
        int32_t object;
        double x, y, direction, speed, image;
        bool operator==(const Placed&) const = default;
    };
    static std::vector<Placed> LevelNow()
    {
        std::vector<Placed> placed;
        for (gml::GMLInstanceCore* c = gml::InstanceManager::Instance()->ByObject().Head(); c; c = c->nextByObject)
            if (c->IsLive()) placed.push_back({c->objectIndex, c->x, c->y, c->direction, c->speed, c->imageIndex});
        return placed;
    }

    // The results' count-up let run, Enter on them until they give way to
    // the scene that follows the level, the dockside lot (through the
    // unlock screen the first level's reward shows); from there the level
    // select is opened to read the level's card.
    void LeaveTheResults()
    {
        for (int i = 0; i < 40 && Current() == kResultsRoom; ++i) {
            Ticks(30);
            TapKey(SDL_SCANCODE_RETURN);
        }
        for (int i = 0; i < 40 && Current() == kUnlockRoom; ++i) {
            Ticks(30);
            TapKey(SDL_SCANCODE_RETURN);
        }
        ASSERT_TRUE(TickUntil([] { return Current() != kResultsRoom && Current() != kUnlockRoom; }, 900));
        ASSERT_EQ(Current(), kDocksideLot);
        GoTo(kLevelSelectRoom);
        ASSERT_TRUE(TickUntilIn(kLevelSelectRoom, 200));
    }

    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string();
    }
    // The lines of a progress file.
    static std::vector<std::string> Lines(const std::optional<std::string>& file)
    {
        std::vector<std::string> lines;
        std::string line;
        for (char c : file.value_or(""))
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line.push_back(c);
            }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // A try at the first floor, from the level's start or its checkpoint:
    // whether it cleared the floor (took its stair) or ended in a death,
    // and the seconds of game time it took.
    struct Try {
        bool cleared;
        double seconds;
    };
    bool FirstFloorCleared() const { return !firstFloorTries_.empty() && firstFloorTries_.back().cleared; }
    std::string TriesText() const
    {
        std::string text;
        char line[80];
        for (size_t i = 0; i < firstFloorTries_.size(); ++i) {
            std::snprintf(line, sizeof line, "%stry %zu %s after %.1f s", i ? "; " : "", i + 1,
                          firstFloorTries_[i].cleared ? "cleared the floor" : "died", firstFloorTries_[i].seconds);
            text += line;
        }
        return text;
    }

    // The generator's seed as the level's play begins, from its entry or
    // from its checkpoint: each test plays its own fixed game.
    uint32_t playSeed_ = 1;
    int deaths_ = 0;
    // The level's clock and the tick count when play last went on from
    // the checkpoint (0 and 0 without a death).
    double clockAtRestart_ = 0;
    int restartTick_ = 0;
    // The tick the level's clock last stopped at, -1 while it runs.
    int clockStopTick_ = -1;
    // The floors the level went through, in order, and their enemies.
    std::vector<int32_t> floors_;
    int levelEnemies_ = 0;
    int enemiesAtTheExit_ = -1;
    int levelToughs_ = 0;
    // The tries at the first floor and the tick the last one began.
    std::vector<Try> firstFloorTries_;
    int tryStart_ = 0;
};

// The seeds the level is played with: the scripted player clears it with
// each, so that a change in what the first act's objects draw from the
// generator (a new decor object, a sprite with another frame) leaves it a
// level to clear, not a fixed path that a single seed happens to allow.
// GCC names the sanitizers with macros, Clang answers __has_feature.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define RK_PLAYED_UNDER_A_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define RK_PLAYED_UNDER_A_SANITIZER 1
#endif
#endif
#if defined(RK_PLAYED_UNDER_A_SANITIZER)
// The sanitizers run the game several times slower and look for races and
// memory faults, not for levels a seed does not clear: one seed plays the
// level through there (the Release build plays every one).
constexpr uint32_t kPlaySeeds[] = {13};
#else
constexpr uint32_t kPlaySeeds[] = {13, 4, 5, 6, 10, 16};
#endif

class FirstActPlayThroughSeeds : public FirstActPlayThrough, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(FirstActPlayThroughSeeds, TheScriptedPlayerClearsTheLevelAndTheResultsKeepItsTimeScoreAndTheNextLevel)
{
    playSeed_ = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartIntoTheMenu());
    ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel());
    ASSERT_GT(EnemiesNow(), 0) << "the level has enemies";
    NoteTheFloor();
    scripted::ScriptedPlayer player;
    const int ticks = PlayToTheResults(player);
    RecordProperty("deaths", deaths_);
    RecordProperty("ticks", ticks);
    RecordProperty("first_floor_tries", TriesText());
    std::printf("BELOW DECK's first floor: %s\n", TriesText().c_str());
    // A new player's first floor: a person's reactions clear it within five
    // tries (each from the level's start).
    ASSERT_TRUE(FirstFloorCleared()) << TriesText();
    EXPECT_LE(firstFloorTries_.size(), kFirstFloorTries) << TriesText();
    ASSERT_EQ(Current(), kResultsRoom) << "the level ended after " << ticks << " ticks, enemies left " << EnemiesNow()
                                       << ", floors " << floors_.size();
    EXPECT_EQ(enemiesAtTheExit_, 0) << "every enemy dead when the last floor was left";
    // Down the stair floor by floor: the cabins, the engine deck, then the
    // results.
    EXPECT_EQ(floors_, (std::vector<int32_t>{kFirstLevelRoom, kFirstLevelRoom + 1}));
    const int enemies = levelEnemies_;
    const int toughs = levelToughs_;
    // Every kill counts but a tough kind's fall under gunfire, which scores
    // its points only.
    const double kills = script::global_number(GlobalSlot::kill_count);
    EXPECT_LE(kills, enemies);
    EXPECT_GE(kills, enemies - toughs);
    const double time = script::global_number(GlobalSlot::level_time);
    ASSERT_GE(clockStopTick_, 0) << "the level's clock stopped";
    EXPECT_NEAR(time, clockAtRestart_ + (clockStopTick_ - restartTick_) * 1000.0 / 60.0, 1000.0)
        << "TOTAL TIME against the ticks played from the last checkpoint to the level's clear (" << deaths_
        << " deaths)";
    ASSERT_NE(First(ObjectId::objResultsScreen), nullptr);
    const std::string grade = Text(script::slot(First(ObjectId::objResultsScreen), VariableId::grade));
    ASSERT_NO_FATAL_FAILURE(LeaveTheResults());

    // The progress the results saved: the score and time of the level, the
    // next level open; in the tables and in the files.
    using qwv2::progress::progress_number;
    const double score = progress_number(GlobalSlot::high_scores, kFirstLevel);
    EXPECT_GT(score, 0);
    EXPECT_EQ(progress_number(GlobalSlot::best_times, kFirstLevel), time);
    EXPECT_EQ(progress_number(GlobalSlot::levels_unlocked, kFirstLevel + 1), 1) << "the second level opens";
    const std::vector<std::string> scores = Lines(SavedFile("highscore"));
    const std::vector<std::string> times = Lines(SavedFile("besttime"));
    const std::vector<std::string> levels = Lines(SavedFile("levels.dat"));
    ASSERT_GT(scores.size(), static_cast<size_t>(kFirstLevel));
    ASSERT_GT(times.size(), static_cast<size_t>(kFirstLevel));
    ASSERT_GT(levels.size(), static_cast<size_t>(kFirstLevel + 1));
    EXPECT_EQ(std::stod(scores[kFirstLevel]), score);
    EXPECT_EQ(std::stod(times[kFirstLevel]), time);
    EXPECT_EQ(std::stod(levels[kFirstLevel + 1]), 1);
    // The level select shows them on the level's card.
    gml::GMLInstance* select = First(ObjectId::objLevelSelect);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(std::stod(Text(gml::value_element_2d(script::slot(select, VariableId::level_stats), kFirstLevel, 0))),
              score);
    script::Value clock;
    gml::GMLValue ms;
    gml::value_init_real(&ms, time);
    time_text_from_ms(clock.get(), &ms);
    EXPECT_EQ(Text(gml::value_element_2d(script::slot(select, VariableId::level_stats), kFirstLevel, 1)), clock.Text());
    EXPECT_EQ(Text(gml::value_element(script::slot(select, VariableId::level_grades), kFirstLevel)), grade);
    EXPECT_FALSE(grade.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstActPlayThroughSeeds, ::testing::ValuesIn(kPlaySeeds),
                         [](const ::testing::TestParamInfo<uint32_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

TEST_F(FirstActPlayThrough, ADeathThenRPlaysTheLevelAgainFromItsStart)
{
    ASSERT_NO_FATAL_FAILURE(StartIntoTheMenu());
    ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel());
    const int enemies = EnemiesNow();
    scripted::ScriptedPlayer player;
    for (int ticks = 0; ticks < kLevelTickLimit && !scripted::ScriptedPlayer::Dead(); ++ticks) {
        player.StepCarelessly();
        Tick();
    }
    ASSERT_TRUE(scripted::ScriptedPlayer::Dead()) << "the careless player lives on";
    player.ReleaseAll();
    ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objGameController, VariableId::restart_ready) == 1; }, 300));
    TapKey(SDL_SCANCODE_R);
    // The checkpoint is loaded at the next request check; the level then
    // fades in with the player in control.
    const auto back = [] {
        gml::GMLInstance* p = scripted::ScriptedPlayer::Player();
        return p != nullptr && !scripted::ScriptedPlayer::Dead() && script::get(p, VariableId::control_enabled) != 0 &&
               scripted::live(ObjectId::objDeadBody).empty();
    };
    ASSERT_TRUE(TickUntil(back, 300)) << "the level comes back, now in room " << Current();
    Ticks(10);
    ASSERT_TRUE(back()) << "the player stays";
    EXPECT_EQ(Current(), kFirstLevelRoom) << "the level's own start, not the game's";
    EXPECT_EQ(EnemiesNow(), enemies) << "every enemy back at the level's start";
    EXPECT_EQ(script::global_number(GlobalSlot::kill_count), 0);
}

// The road to the level played twice in this process, each time from a
// fresh start in a home of its own, after an earlier game left the
// generator in another state: the level is entered the same. The menus and
// the level's card draw from the generator before the test seeds it, and
// what the card has drawn changes what the level's room draws as it is
// made.
TEST_F(FirstActPlayThrough, TheLevelIsEnteredTheSameWhateverAnEarlierGameLeftInTheGenerator)
{
    std::vector<std::vector<Placed>> entered;
    for (uint32_t leftOver : {1u, 977u}) {
        filetest::TempFolder home;
        filetest::EnvOverride homeVariable("HOME", home.Path());
        platform::CSrand(leftOver);
        ASSERT_NO_FATAL_FAILURE(StartIntoTheMenu());
        ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel());
        entered.push_back(LevelNow());
        config_.Release();
        Close();
    }
    ASSERT_FALSE(entered[0].empty());
    ASSERT_EQ(entered[0].size(), entered[1].size()) << "instances in the level as it is entered";
    for (size_t i = 0; i < entered[0].size(); ++i)
        ASSERT_TRUE(entered[0][i] == entered[1][i])
            << "instance " << i << ": object " << entered[0][i].object << " at " << entered[0][i].x << ", "
            << entered[0][i].y << " against object " << entered[1][i].object << " at " << entered[1][i].x << ", "
            << entered[1][i].y;
}

}  // namespace first_act_play_through_test
