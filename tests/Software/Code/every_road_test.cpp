// Every road a player takes from a menu, a card, a restart or a death, in
// this process with the game's own handlers on the demo description's
// content (the tables the content tool writes for the program): each road
// is walked with key presses as a user types them, ends in the room it
// names, and a key pressed there changes something. Every tick counts how
// long the game has stood in a room without any instance (a black room
// that answers nothing); no road lets it stand there for 600 ticks (ten
// seconds). Two starts on the same save folder both reach the main menu,
// the second with what the first saved; a start that finds a kept file
// damaged tells it in the window first, once.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Software/Code/DemoApp.h"
#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/SaveDataOnDisk.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/menus/startup/DamageNotice.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/input/PadTestSupport.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace every_road_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLoaderRoom = 43;
constexpr int32_t kChoiceRoom = 44;
constexpr int32_t kOpeningRoom = 7;
constexpr int32_t kMenuRoom = 0;
constexpr int32_t kRestartRoom = 384;
constexpr int32_t kTutorialRoom = 2;
constexpr int32_t kTitleCardRoom = 5;
constexpr int32_t kFirstLevelRoom = 11;
constexpr int32_t kPrologueRoom = 15;
constexpr int32_t kResultsRoom = 67;
constexpr int32_t kActCardRoom = 82;
constexpr int32_t kLevelSelectRoom = 118;
constexpr int32_t kDocksideLot = 66;
constexpr int32_t kDemoLevelRoom = 179;
constexpr int32_t kCreditsRoom = 274;
constexpr int32_t kFirstCreditCardRoom = 270;
constexpr int32_t kThanksRoom = 273;
constexpr int32_t kTitleMenuRoom = 21;
constexpr int32_t kTapeTransitionRoom = 73;
constexpr int32_t kOptionsRoom = 301;
constexpr int32_t kUnlockRoom = 305;
// Ten seconds of ticks: the longest the game may stand in an empty room.
constexpr int kEmptyRoomLimit = 600;
// The main menu's rows.
constexpr double kNewGameRow = 0;
constexpr double kContinueRow = 1;
constexpr double kOptionsRow = 2;
constexpr double kQuitRow = 3;
// The rows the main menu's NEW GAME shows once the game has been finished.
constexpr double kNormalRow = 0;
constexpr double kHardRow = 1;
constexpr uint32_t kFinishedAchievement = 1;
constexpr int32_t kChosenGameRoom = 282;
// The pause menu's rows.
constexpr double kPlayRow = 0;
constexpr double kRewindRow = 1;
constexpr double kConfigRow = 2;
constexpr double kEjectRow = 5;

class Roads : public demoapp::MenuRoadApp {
public:
    // The road tables below drive the game through these.
    using demoapp::DemoApp::Current;
    using demoapp::DemoApp::GoTo;
    using demoapp::MenuRoadApp::BoardThePrologueCar;
    using demoapp::MenuRoadApp::ChooseMenuRow;
    using demoapp::MenuRoadApp::ChoosePauseRow;
    using demoapp::MenuRoadApp::First;
    using demoapp::MenuRoadApp::Get;
    using demoapp::MenuRoadApp::TalkThroughThePrologue;
    using demoapp::MenuRoadApp::TapKey;
    using demoapp::MenuRoadApp::Ticks;
    using demoapp::MenuRoadApp::TickUntil;
    using demoapp::MenuRoadApp::TickUntilIn;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            demoapp::write_content(folder_, demoapp::content_tool_file("demo.json"), demoapp::RoomsTable::Whole));
    }
    void TearDown() override
    {
        if (app_) Stop();
        EXPECT_LT(longestEmpty_, kEmptyRoomLimit)
            << "the game stood " << longestEmpty_ << " ticks in empty room " << emptyRoom_;
    }

    // A start of the program: the native state as a new process has it.
    void Start()
    {
        qwv2::progress::reset_native_state();
        // A new process has told the player of nothing yet.
        platform::TakeDamageNotices();
        ASSERT_TRUE(qwv2::register_game_events(qwv2::game_subsystems()));
        Open(folder_);
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
        // The settings' mount (the controls file's), as the program's
        // start-up makes it.
        config_ = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(config_ && config_->WaitUntilAvailable());
    }
    void Stop()
    {
        config_.Release();
        Close();
    }

    // One tick of the main loop, and how long the game has stood in a room
    // without instances.
    void Tick() override
    {
        MenuRoadApp::Tick();
        if (Current() >= 0 && Live().empty()) {
            ++empty_;
            if (empty_ > longestEmpty_) {
                longestEmpty_ = empty_;
                emptyRoom_ = Current();
            }
        } else {
            empty_ = 0;
        }
    }
    // A key held for some ticks.
    void HoldKey(SDL_Scancode key, int ticks)
    {
        Input()->OnSdlKeyDown(key, 0);
        Ticks(ticks);
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }

    // The censorship choice stored, as a first start leaves it.
    static void StoreTheChoice()
    {
        TxPointer<TxFile> choice = TxFile::Open(TxString("savedata:censorship"), kTxFileWrite, true);
        ASSERT_TRUE(choice && choice->IsReady());
        choice->Write("0", 1);
    }
    // Started, and in the main menu once its fade-in is over.
    void StartInTheMenu()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        Tick();
        ASSERT_NO_FATAL_FAILURE(StoreTheChoice());
        GoTo(kMenuRoom);
        ASSERT_NO_FATAL_FAILURE(ExpectMenuAnswers(kMenuRoom));
    }

    bool QuitRequested() const { return app_->IsQuitRequested(); }

    // In the room with the main menu, which moves its light on S (and back
    // on W).
    void ExpectMenuAnswers(int32_t room, int limit = 120)
    {
        ASSERT_TRUE(TickUntilIn(room, limit)) << "now in room " << Current();
        ASSERT_NE(First(ObjectId::objMainMenu), nullptr);
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objMainMenu, VariableId::fade) <= 0; }, 200));
        const double lit = Get(ObjectId::objMainMenu, VariableId::selected);
        TapKey(SDL_SCANCODE_S);
        EXPECT_NE(Get(ObjectId::objMainMenu, VariableId::selected), lit) << "S moves the light";
        TapKey(SDL_SCANCODE_W);
        EXPECT_EQ(Get(ObjectId::objMainMenu, VariableId::selected), lit);
    }
    // NEW GAME once the game has been finished: the difficulty's two rows,
    // and the row chosen starts the game in its first room.
    void NewGameOfAFinishedGame(double row)
    {
        gml::value_set_real(gml::value_element(script::global(GlobalSlot::achievements), kFinishedAchievement), 1);
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(kNewGameRow));
        EXPECT_EQ(Get(ObjectId::objMainMenu, VariableId::menu_level), 1) << "the difficulty rows";
        EXPECT_EQ(Get(ObjectId::objMainMenu, VariableId::row_count), 2);
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(row));
        ASSERT_NO_FATAL_FAILURE(ExpectPlayerWalks(kChosenGameRoom));
        EXPECT_EQ(script::global_number(GlobalSlot::hard_mode), row == kHardRow ? 1 : 0);
    }
    // In a room with a player character that S walks (down, away from the
    // exits the rooms have beside their start).
    void ExpectPlayerWalks(int32_t room)
    {
        ASSERT_TRUE(TickUntilIn(room, 900)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil([] { return Player() != nullptr; }, 300)) << "no player in room " << room;
        // Whatever holds the player at the start (a fade, a card) lets go.
        ASSERT_TRUE(TickUntil(
            [] { return Player() != nullptr && script::get(Player(), VariableId::control_enabled) != 0; }, 600));
        const double y = script::get(Player(), script::Builtin::y);
        HoldKey(SDL_SCANCODE_S, 20);
        ASSERT_NE(Player(), nullptr);
        // The hard mode turns the view: the player walks the other way.
        EXPECT_NE(script::get(Player(), script::Builtin::y), y) << "S walks the player in room " << room;
    }

    // The pause menu opened by Esc in a level, its opening delay over.
    void Pause(int32_t level)
    {
        ASSERT_NO_FATAL_FAILURE(OpenThePauseMenu());
        EXPECT_EQ(script::global_number(GlobalSlot::pause_return_room), level);
    }

    // From the main menu through the level select into the first scene of
    // a chapter (the prologue's, 0, or the first act's, 1), with or without
    // its intro.
    void StartTheFirstScene(bool withIntro, double chapter = 1)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(kContinueRow));
        ASSERT_NO_FATAL_FAILURE(OpenChapter(chapter));
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objLevelSelect, VariableId::panel_mode) == -1; }, 400))
            << "the intro prompt";
        if (!withIntro) TapKey(SDL_SCANCODE_LEFT);
        EXPECT_EQ(Get(ObjectId::objLevelSelect, VariableId::start_mode), withIntro ? 1 : 0);
        ASSERT_TRUE(TickUntil([chapter] { return script::get(Card(chapter), VariableId::pick_frame) >= 4; }, 200));
        TapKey(SDL_SCANCODE_RETURN);
    }
    // On the level select: the light moved to the chapter, its card opened
    // and its first scene picked.
    void OpenChapter(double chapter)
    {
        ASSERT_TRUE(TickUntilIn(kLevelSelectRoom, 200));
        ASSERT_NE(First(ObjectId::objLevelSelect), nullptr);
        Ticks(30);
        for (int i = 0; i < 10 && Get(ObjectId::objLevelSelect, VariableId::selected_chapter) != chapter; ++i)
            TapKey(SDL_SCANCODE_RIGHT);
        ASSERT_EQ(Get(ObjectId::objLevelSelect, VariableId::selected_chapter), chapter);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_EQ(Get(ObjectId::objLevelSelect, VariableId::select_state), 1) << "the chapter opens";
        ASSERT_NE(Card(chapter), nullptr);
        ASSERT_TRUE(TickUntil([chapter] { return script::get(Card(chapter), VariableId::open_progress) >= 32; }, 60));
        TapKey(SDL_SCANCODE_RETURN);
    }
    static gml::GMLInstance* Card(double chapter)
    {
        return script::instance_of(gml::value_number(gml::value_element(
            script::slot(First(ObjectId::objLevelSelect), VariableId::chapter_cards), static_cast<uint32_t>(chapter))));
    }
    // In the first level, its fade-in over.
    void ReachTheFirstLevel()
    {
        ASSERT_NO_FATAL_FAILURE(StartTheFirstScene(false));
        ASSERT_TRUE(TickUntilIn(kTitleCardRoom, 300));
        ASSERT_NO_FATAL_FAILURE(ExpectPlayerWalks(kFirstLevelRoom));
    }
    // The player set down on the room's exit zone, which ends the level into
    // the results room (or, in a level's opening room, leads to `room`).
    void LeaveThroughTheExitZone(int32_t room = kResultsRoom)
    {
        // A level's first floor leads on down its stairs to the floor with
        // the exit zone (a room with one is left at once).
        ASSERT_TRUE(TakeTheStairsDown()) << "now in room " << Current();
        gml::GMLInstance* exit = First(ObjectId::objExitZone);
        ASSERT_NE(exit, nullptr);
        ASSERT_NE(Player(), nullptr);
        script::set(Player(), script::Builtin::x, script::get(exit, script::Builtin::x));
        script::set(Player(), script::Builtin::y, script::get(exit, script::Builtin::y));
        ASSERT_TRUE(TickUntil([room] { return Current() == room || Current() == kResultsRoom; }, 300))
            << "now in room " << Current();
        ASSERT_EQ(Current(), room);
    }
    // Enter on the results once their rows have counted up shows the grade,
    // and again leaves (through the unlock room when the level granted an
    // item) into the scene that follows the first level, the dockside lot,
    // where the character the car brings takes the controls and clicks move
    // its talk on until the way out opens.
    void LeaveTheResults()
    {
        for (int i = 0; i < 40 && Current() == kResultsRoom; ++i) {
            Ticks(30);
            TapKey(SDL_SCANCODE_RETURN);
        }
        ASSERT_TRUE(TickUntil([] { return Current() != kResultsRoom && Current() != kUnlockRoom; }, 900));
        ASSERT_EQ(Current(), kDocksideLot);
        ASSERT_TRUE(TickUntil(
            [] { return Player() != nullptr && script::get(Player(), VariableId::control_enabled) != 0; }, 600));
        ASSERT_TRUE(TickUntil(
            [this] {
                Press(0);
                return script::global_number(GlobalSlot::level_exit_open) == 1;
            },
            3000))
            << "the talk opens the way out";
    }
    // The player's death: a body where the player stands.
    static void Die()
    {
        gml::GMLInstance* player = Player();
        ASSERT_NE(player, nullptr);
        script::create(script::get(player, script::Builtin::x), script::get(player, script::Builtin::y),
                       ObjectId::objDeadBody);
        gml::instance_destroy(player);
    }

    int empty_ = 0;
    int longestEmpty_ = 0;
    int32_t emptyRoom_ = -1;
};

// The first start asks the censorship question and goes through room 7 to
// the main menu; a later start skips the question and plays the opening
// scene of room 7, which ends in the main menu, with the progress the first
// start saved.
TEST_F(Roads, BothStartsReachTheMainMenuAndTheLaterOneHasTheSavedProgress)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TickUntilIn(kChoiceRoom, 700)) << "the splash ends in the start-up choice";
    Ticks(10);
    TapKey(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(TickUntilIn(kOpeningRoom, 200));
    ASSERT_NO_FATAL_FAILURE(ExpectMenuAnswers(kMenuRoom, 3));
    EXPECT_EQ(script::global_number(GlobalSlot::startup_screen_done), 0) << "room 7 plays its scene when entered again";
    // A score of the first level, saved and flushed as the results do it.
    gml::GMLInstance* menu = First(ObjectId::objMainMenu);
    script::set_global(GlobalSlot::current_level, 1);
    script::set(menu, VariableId::level_score, 4321);
    gml::GMLValue ignored;
    highscores_save(&ignored, menu, menu);
    savedata_flush(&ignored);
    ASSERT_EQ(qwv2::progress::progress_number(GlobalSlot::high_scores, 1), 4321);
    Stop();

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(qwv2::progress::progress_number(GlobalSlot::high_scores, 1), 0) << "nothing read before the loader";
    ASSERT_TRUE(TickUntilIn(kChoiceRoom, 700));
    ASSERT_TRUE(TickUntilIn(kOpeningRoom, 3)) << "the stored choice is not asked again";
    Ticks(120);
    EXPECT_EQ(Current(), kOpeningRoom) << "the opening scene plays";
    ASSERT_NE(First(ObjectId::objOpeningSceneController), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectMenuAnswers(kMenuRoom, 300));
    EXPECT_EQ(qwv2::progress::progress_number(GlobalSlot::high_scores, 1), 4321) << "the first start's score";
}

// A start that finds a kept file damaged: what it puts in the save folder
// before the start, and whether the start then asks the start-up choice.
enum class NoticeAnswer { kEnter, kClick, kPadA };
struct DamagedStart {
    const char* name;
    void (*damage)(const std::string& folder);
    bool asksTheChoice;
    double firstLevelScore;  // the score the game then has for the first level
    NoticeAnswer answer;     // how the player goes on from the notice
};

void WriteSaveFolderFile(const std::string& folder, const char* name, const std::string& bytes)
{
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    filetest::WriteFile(folder + "/" + name, bytes);
}

const DamagedStart kDamagedStarts[] = {
    {"AStoreOfNothingButZeros",
     [](const std::string& folder) { WriteSaveFolderFile(folder, "savedata.vfs", std::string(64, '\0')); }, true, 0,
     NoticeAnswer::kPadA},
    // The choice and a score, whole, and the store's end cut off.
    {"AStoreWithoutItsEnd",
     [](const std::string& folder) {
         WriteSaveFolderFile(folder, "savedata.vfs",
                             savedisk::Record("censorship", "0") + savedisk::Record("highscore", "0\n4321\n"));
     },
     false, 4321, NoticeAnswer::kEnter},
    // A record cut short after the choice: the choice is kept.
    {"AStoreCutInARecord",
     [](const std::string& folder) {
         WriteSaveFolderFile(
             folder, "savedata.vfs",
             savedisk::Record("censorship", "0") + savedisk::Record("highscore", "0\n4321\n").substr(0, 20));
     },
     false, 0, NoticeAnswer::kClick},
};

void PrintTo(const DamagedStart& start, std::ostream* out) { *out << start.name; }

class DamagedStarts : public Roads, public ::testing::WithParamInterface<DamagedStart> {};

// The damage is told in the window before the start-up choice (or, on a
// start that asks none, before the opening scene); Enter goes on, and the
// road reaches the main menu. The next start, on the files this one left,
// tells nothing.
TEST_P(DamagedStarts, TellTheDamageOnceAndGoOnToTheMainMenu)
{
    // The program run here keeps its store under the file system's own
    // save-data root.
    const std::string folder = home_.Path() + "/Documents/My Games/SaveData";
    ASSERT_NO_FATAL_FAILURE(GetParam().damage(folder));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TickUntilIn(kChoiceRoom, 700));
    ASSERT_TRUE(startup_notice_showing());
    EXPECT_NE(startup_notice_text().body.find(".damaged"), std::string::npos) << "it names the copy";
    // A pad, plugged in while the notice shows, when the player answers with it.
    std::unique_ptr<padtest::VirtualPad> pad;
    if (GetParam().answer == NoticeAnswer::kPadA) pad = std::make_unique<padtest::VirtualPad>(0x045E, 0x028E);
    Ticks(120);
    EXPECT_EQ(Current(), kChoiceRoom) << "the notice waits for the player";
    switch (GetParam().answer) {
    case NoticeAnswer::kEnter:
        TapKey(SDL_SCANCODE_RETURN);
        break;
    case NoticeAnswer::kClick:
        Press(0);
        Tick();
        break;
    case NoticeAnswer::kPadA:
        ASSERT_TRUE(pad->Ok());
        pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
        Tick();
        pad->SetButton(SDL_CONTROLLER_BUTTON_A, false);
        Tick();
        break;
    }
    EXPECT_FALSE(startup_notice_showing());
    if (GetParam().asksTheChoice) {
        Ticks(10);
        ASSERT_EQ(Current(), kChoiceRoom) << "the choice follows";
        TapKey(SDL_SCANCODE_RETURN);
    }
    ASSERT_TRUE(TickUntilIn(kOpeningRoom, 200));
    // After the choice room 7 goes on at once; without it its scene plays.
    ASSERT_NO_FATAL_FAILURE(ExpectMenuAnswers(kMenuRoom, 900));
    EXPECT_EQ(qwv2::progress::progress_number(GlobalSlot::high_scores, 1), GetParam().firstLevelScore)
        << "the records read whole are kept";
    Stop();

    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TickUntilIn(kChoiceRoom, 700));
    EXPECT_FALSE(startup_notice_showing());
    ASSERT_TRUE(TickUntilIn(kOpeningRoom, 3)) << "nothing is told again";
}

INSTANTIATE_TEST_SUITE_P(Roads, DamagedStarts, ::testing::ValuesIn(kDamagedStarts),
                         [](const ::testing::TestParamInfo<DamagedStart>& info) {
                             return std::string(info.param.name);
                         });

// A road: its name and its walk from the main menu of a fresh start, which
// asserts the room it reaches and that a key changes something there.
struct Road {
    const char* name;
    void (*walk)(Roads& game);
};

const Road kRoads[] = {
    {"NewGamePlaysTheActCardAndThePrologue",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ChooseMenuRow(kNewGameRow));
         ASSERT_TRUE(game.TickUntilIn(kActCardRoom, 200));
         ASSERT_NO_FATAL_FAILURE(game.TalkThroughThePrologue());
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kPrologueRoom));
     }},
    {"NewGameOfAFinishedGameAsksTheDifficultyAndNormalPlaysItsFirstRoom",
     [](Roads& game) { ASSERT_NO_FATAL_FAILURE(game.NewGameOfAFinishedGame(kNormalRow)); }},
    {"NewGameOfAFinishedGameAsksTheDifficultyAndHardPlaysItsFirstRoom",
     [](Roads& game) { ASSERT_NO_FATAL_FAILURE(game.NewGameOfAFinishedGame(kHardRow)); }},
    {"ContinueOpensTheLevelSelect",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ChooseMenuRow(kContinueRow));
         ASSERT_TRUE(game.TickUntilIn(kLevelSelectRoom, 200));
         game.Ticks(30);
         const double chapter = Roads::Get(ObjectId::objLevelSelect, VariableId::selected_chapter);
         game.TapKey(SDL_SCANCODE_RIGHT);
         EXPECT_NE(Roads::Get(ObjectId::objLevelSelect, VariableId::selected_chapter), chapter);
     }},
    {"OptionsOpensTheOptionsAndEscComesBack",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ChooseMenuRow(kOptionsRow));
         ASSERT_TRUE(game.TickUntilIn(kOptionsRoom, 200));
         game.Ticks(60);
         game.TapKey(SDL_SCANCODE_ESCAPE);
         ASSERT_NO_FATAL_FAILURE(game.ExpectMenuAnswers(kMenuRoom, 200));
     }},
    {"QuitGameEndsTheGame",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ChooseMenuRow(kQuitRow));
         EXPECT_TRUE(game.TickUntil([&game] { return game.QuitRequested(); }, 200));
     }},
    {"TheFirstActsSceneWithoutItsIntroGoesThroughItsCardToTheLevel",
     [](Roads& game) { ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel()); }},
    {"TheFirstActsSceneWithItsIntroGoesThroughTheActCardToThePrologue",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.StartTheFirstScene(true));
         ASSERT_TRUE(game.TickUntilIn(kActCardRoom, 300));
         ASSERT_NO_FATAL_FAILURE(game.TalkThroughThePrologue());
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kPrologueRoom));
     }},
    {"ThePrologueOfTheLevelSelectWithItsIntroPlaysTheOpeningSceneThenTheTutorial",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.StartTheFirstScene(true, 0));
         ASSERT_TRUE(game.TickUntilIn(kOpeningRoom, 300));
         game.Ticks(60);
         ASSERT_EQ(Roads::Current(), kOpeningRoom) << "the scene plays";
         game.TapKey(SDL_SCANCODE_RETURN);
         ASSERT_TRUE(game.TickUntilIn(kTutorialRoom, 60)) << "Enter cuts the scene short";
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kTutorialRoom));
     }},
    {"ThePrologueOfTheLevelSelectWithoutItsIntroGoesToTheTutorial",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.StartTheFirstScene(false, 0));
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kTutorialRoom));
     }},
    {"TheProloguesCarLeadsThroughTheCardToTheLevelWhoseExitEndsInTheResults",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ChooseMenuRow(kNewGameRow));
         ASSERT_NO_FATAL_FAILURE(game.TalkThroughThePrologue());
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kPrologueRoom));
         ASSERT_NO_FATAL_FAILURE(game.BoardThePrologueCar(kTitleCardRoom));
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kFirstLevelRoom));
         ASSERT_NO_FATAL_FAILURE(game.LeaveThroughTheExitZone());
         ASSERT_NO_FATAL_FAILURE(game.LeaveTheResults());
     }},
    {"PausePlayResumesTheLevel",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel());
         ASSERT_NO_FATAL_FAILURE(game.Pause(kFirstLevelRoom));
         ASSERT_NO_FATAL_FAILURE(game.ChoosePauseRow(kPlayRow));
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kFirstLevelRoom));
     }},
    {"PauseConfigOpensTheControlsAndEscComesBack",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel());
         ASSERT_NO_FATAL_FAILURE(game.Pause(kFirstLevelRoom));
         ASSERT_NO_FATAL_FAILURE(game.ChoosePauseRow(kConfigRow));
         ASSERT_NE(Roads::First(ObjectId::objPauseControlsMenu), nullptr);
         const double row = Roads::Get(ObjectId::objPauseControlsMenu, VariableId::selected);
         game.TapKey(SDL_SCANCODE_DOWN);
         EXPECT_NE(Roads::Get(ObjectId::objPauseControlsMenu, VariableId::selected), row);
         game.TapKey(SDL_SCANCODE_ESCAPE);
         ASSERT_NE(Roads::First(ObjectId::objPauseMenu), nullptr);
         ASSERT_TRUE(
             game.TickUntil([] { return Roads::Get(ObjectId::objPauseMenu, VariableId::open_delay) <= 0; }, 30));
         ASSERT_NO_FATAL_FAILURE(game.ChoosePauseRow(kPlayRow));
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kFirstLevelRoom));
     }},
    {"PauseRewindTakesTheLevelBack",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel());
         ASSERT_NO_FATAL_FAILURE(game.Pause(kFirstLevelRoom));
         ASSERT_NO_FATAL_FAILURE(game.ChoosePauseRow(kRewindRow));
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kFirstLevelRoom));
     }},
    {"PauseEjectRestartsTheGameIntoTheMainMenu",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel());
         ASSERT_NO_FATAL_FAILURE(game.Pause(kFirstLevelRoom));
         ASSERT_NO_FATAL_FAILURE(game.ChoosePauseRow(kEjectRow));
         ASSERT_TRUE(game.TickUntilIn(kLoaderRoom, 30));
         ASSERT_NO_FATAL_FAILURE(game.ExpectMenuAnswers(kRestartRoom));
         ASSERT_NO_FATAL_FAILURE(game.ChooseMenuRow(kContinueRow));
         EXPECT_TRUE(game.TickUntilIn(kLevelSelectRoom, 200)) << "the restart room's menu leads on";
     }},
    {"RAfterADeathInTheLevelPlaysItAgainFromItsStart",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel());
         ASSERT_NO_FATAL_FAILURE(Roads::Die());
         ASSERT_TRUE(game.TickUntil(
             [] { return Roads::Get(ObjectId::objGameController, VariableId::restart_ready) == 1; }, 300));
         game.TapKey(SDL_SCANCODE_R);
         game.Ticks(5);
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kFirstLevelRoom));
     }},
    {"ADeathInTheDemoLevelRefusesRButThePauseLeadsOn",
     [](Roads& game) {
         Roads::GoTo(kDemoLevelRoom);
         ASSERT_NO_FATAL_FAILURE(game.ExpectPlayerWalks(kDemoLevelRoom));
         ASSERT_NO_FATAL_FAILURE(Roads::Die());
         game.Ticks(120);
         game.TapKey(SDL_SCANCODE_R);
         game.Ticks(60);
         EXPECT_EQ(Roads::Current(), kDemoLevelRoom) << "R is refused here";
         ASSERT_NO_FATAL_FAILURE(game.Pause(kDemoLevelRoom));
         ASSERT_NO_FATAL_FAILURE(game.ChoosePauseRow(kEjectRow));
         ASSERT_NO_FATAL_FAILURE(game.ExpectMenuAnswers(kRestartRoom));
     }},
    {"TheResultsLeadIntoTheSceneAfterTheLevel",
     [](Roads& game) {
         ASSERT_NO_FATAL_FAILURE(game.ReachTheFirstLevel());
         ASSERT_NO_FATAL_FAILURE(game.LeaveThroughTheExitZone());
         ASSERT_NO_FATAL_FAILURE(game.LeaveTheResults());
     }},
    {"TheCreditCardsLeadThroughTheThanksToTheMainMenu",
     [](Roads& game) {
         Roads::GoTo(kFirstCreditCardRoom);
         ASSERT_TRUE(game.TickUntilIn(kThanksRoom, 12000));
         ASSERT_NO_FATAL_FAILURE(game.ExpectMenuAnswers(kMenuRoom, 3000));
     }},
    {"TheTitleMenuLeadsThroughTheTapeTransitionToTheMainMenu",
     [](Roads& game) {
         Roads::GoTo(kTitleMenuRoom);
         ASSERT_TRUE(game.TickUntilIn(kTapeTransitionRoom, 600));
         ASSERT_NE(Roads::First(ObjectId::objTapeTransition), nullptr);
         ASSERT_NO_FATAL_FAILURE(game.ExpectMenuAnswers(kMenuRoom, 900));
     }},
    {"TheCreditsEndAndEscRestartsTheGame",
     [](Roads& game) {
         Roads::GoTo(kCreditsRoom);
         ASSERT_TRUE(game.TickUntilIn(kCreditsRoom, 10));
         gml::GMLInstance* credits = Roads::First(ObjectId::objCreditsScroll);
         ASSERT_NE(credits, nullptr);
         game.TapKey(SDL_SCANCODE_ESCAPE);
         EXPECT_EQ(Roads::Current(), kCreditsRoom) << "Esc waits for the end";
         // The roll is near its end.
         script::set(credits, VariableId::roll_y, -100000);
         ASSERT_TRUE(game.TickUntil([credits] { return script::get(credits, VariableId::end_fade) >= 1; }, 700));
         game.TapKey(SDL_SCANCODE_ESCAPE);
         ASSERT_TRUE(game.TickUntilIn(kLoaderRoom, 30));
         ASSERT_NO_FATAL_FAILURE(game.ExpectMenuAnswers(kRestartRoom));
     }},
};

class EveryRoad : public Roads, public ::testing::WithParamInterface<Road> {};

TEST_P(EveryRoad, LeadsToARoomThatAnswers)
{
    ASSERT_NO_FATAL_FAILURE(StartInTheMenu());
    ASSERT_NO_FATAL_FAILURE(GetParam().walk(*this));
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace every_road_test
