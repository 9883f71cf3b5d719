/*
 * Runs the game's application object and its hooks on a headless runtime: start-up, the level
 * timer, rumble, pause requests, room sizes, level jumps and the order of the archives. The
 * fixture builds the application from a small table of roles, and the tests enter rooms, write
 * global slots and call StepBefore or StepAfter themselves instead of running whole frames.
 * InitGame comes first where a test needs what start-up creates, such as the action map. Much of
 * the state lives in singletons that outlast a test, so the fixture's TearDown clears them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Software/Code/program/LevelJump.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/program/QWV2Application.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/SteamLeaderboard.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/input/TxInputManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/room_world.h"
#include "tests/support/ScriptWorld.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace {

// Flush rooms also count as menu rooms: the rumble and pause tests enter room 2 for that reason.
constexpr int32_t kFlush[] = {2, 5};
constexpr int32_t kKeepViews[] = {1};
// Both lists mix numbers the data has with numbers it lacks, to show that start-up skips the
// latter. The fixture gives pages for sprites 0 and 1 only, and a table of four fonts, so sprite 9
// and font 40 lie outside.
constexpr int32_t kSprites[] = {0, 1, 9};
constexpr int32_t kFonts[] = {1, 3, 40};

// Room 0 has no role here, which makes it the ordinary room of the tests. Giving it one would
// change what the timer, rumble and pause tests measure.
constexpr QWV2GameRoles kRoles = {
    .neutralRoom = 4,
    .keptRoom = 3,
    .viewKeepingRooms = kKeepViews,
    .flushRooms = kFlush,
    .preloadedSprites = kSprites,
    .preloadedFonts = kFonts,
    .defaultFont = 3,
    .pauseObject = 3,
    .fullWindowGlobal = 20,
    .shakeGlobal = 21,
    .viewRectangleGlobals = {},
};

// A gamepad with one motor that the test can read. Its Update does nothing, so the pad itself
// never alters the strength. The motor is a member, already constructed when the constructor's
// body adds it, and it lives as long as the pad.
class RumbleController : public TxController {
public:
    explicit RumbleController(int32_t id) : TxController(kTxControllerGamepad, id) { AddElement(&motor); }
    void Update() override {}
    TxRumbleElement motor;
};

class GameApplication : public rk_test::RoomWorld {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = RoomWorld::Options();
        // InitGame pins fonts, reserves surfaces and makes a save buffer, so those parts of the
        // runtime must be there as well.
        options.surfaces = options.fonts = options.saves = true;
        // Room for the game's global slots, the level jump's among them.
        options.globalCount = worldsupport::kGameGlobalCount;
        return options;
    }

    // The graphics are those of the selected back-end, as the program makes
    // them.
    void SetUp() override
    {
        RoomWorld::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would run on a world that is not set up.
        if (HasFatalFailure()) return;
        gml::ResourceDatabase::Instance()->SetFonts({false, true, false, true});
        gml::AtlasManager::Instance()->InstallPages(2);
        // Sprite 0 is on page 1 and sprite 1 on no page, which is what the start-up test's page
        // counts rest on.
        gml::AtlasManager::Instance()->InstallSpritePages({1, -1});
        gml::RunekilnGraphics::Create();
        app_ = new QWV2Application(&kRoles);
        gml::RunekilnApplication::SetInstance(app_);
    }
    void TearDown() override
    {
        // The game's part of the shutdown (the runtime's part stops engine
        // services this test never started).
        if (QWV2ActionMap::Exists()) QWV2ActionMap::Destroy();
        SteamLeaderboard::Destroy();
        // The runtime's pointer is cleared before the object is deleted, so nothing can reach a
        // dead application through it.
        gml::RunekilnApplication::SetInstance(nullptr);
        delete app_;
        TxInputManager::Destroy();
        gml::RunekilnGraphics::Destroy();
        // The jump state is shared by the whole process, and a flag left set by one test would
        // start a jump in the next.
        level_jump_state() = LevelJumpState{};
        RoomWorld::TearDown();
    }

    static gml::GMLValue* Global(int32_t id) { return gml::script::global_slot(id); }

    QWV2Application* app_ = nullptr;
};

TEST_F(GameApplication, StartUpTakesWhatItNamesByRoleWhenTheDataHasIt)
{
    app_->InitGame();
    EXPECT_EQ(gml::AtlasManager::Instance()->PageUsers(1), 1) << "sprite 0's page stays loaded";
    EXPECT_EQ(gml::AtlasManager::Instance()->PageUsers(0), 0) << "sprite 1 has no page: skipped";
    EXPECT_EQ(gml::FontManager::Instance()->Pins(), 2) << "font 40 lies outside the table";
    EXPECT_NE(app_->IndicatorFont(), nullptr);
    EXPECT_EQ(app_->IndicatorFont()->fontIndex, 3);
    EXPECT_TRUE(Rooms().IsFlushRoom(2) && Rooms().IsFlushRoom(5));
    EXPECT_TRUE(Rooms().IsKeptRoom(3));
    EXPECT_EQ(Rooms().NeutralRoom(), 4);
    EXPECT_EQ(gml::SurfaceTable::Instance()->ReservedCount(), 17);
    gml::SaveBuffer* temp = gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"));
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->size, 4194304);
    EXPECT_TRUE(QWV2ActionMap::Exists());
    ASSERT_NE(SteamLeaderboard::Instance(), nullptr);
    EXPECT_TRUE(SteamLeaderboard::Instance()->Started());
}

TEST_F(GameApplication, TheLevelTimerStandsStillInTheNeutralRoom)
{
    app_->InitGame();
    ASSERT_TRUE(Enter(0));
    app_->StartLevelTimer();
    // Each step adds 1/60 of a second, so 60 steps make 1.0 up to rounding, which is why the
    // comparisons allow a small difference.
    for (int i = 0; i < 60; ++i) app_->StepBefore();
    EXPECT_NEAR(app_->LevelTime(), 1.0, 1e-9);
    ASSERT_TRUE(Enter(4));
    // The timer is not stopped here: it is the room that holds it. Back in room 0 it goes on from
    // 1.0 without being started again.
    for (int i = 0; i < 30; ++i) app_->StepBefore();
    EXPECT_NEAR(app_->LevelTime(), 1.0, 1e-9);
    ASSERT_TRUE(Enter(0));
    app_->StepBefore();
    EXPECT_NEAR(app_->LevelTime(), 1.0 + 1.0 / 60.0, 1e-9);
    app_->StopLevelTimer();
    app_->StepBefore();
    EXPECT_NEAR(app_->LevelTime(), 1.0 + 1.0 / 60.0, 1e-9);
}

TEST_F(GameApplication, TheTimerNativesCountStepsInWholeMilliseconds)
{
    app_->InitGame();
    ASSERT_TRUE(Enter(0));
    gml::GMLValue out;
    auto milliseconds = [&] {
        level_time_ms(&out);
        return gml::value_number(&out);
    };
    // A sum of 1/60 steps falls a hair short of whole seconds after 120.
    struct Case {
        int steps;
        double ms;
    };
    // The milliseconds are cut off, not rounded: one step is 16.67 and reads 16, and 120 steps
    // read 1999.
    const Case cases[] = {{0, 0}, {1, 16}, {60, 1000}, {120, 1999}};
    for (const Case& c : cases) {
        level_timer_start(&out);
        for (int i = 0; i < c.steps; ++i) app_->StepBefore();
        EXPECT_EQ(milliseconds(), c.ms) << c.steps << " steps";
    }
    // Stopped, the time is kept; started again, it begins at 0.
    level_timer_stop(&out);
    // The last case ran 120 steps, so 1999 is the time to be kept through these 30 steps.
    for (int i = 0; i < 30; ++i) app_->StepBefore();
    EXPECT_EQ(milliseconds(), 1999);
    level_timer_start(&out);
    EXPECT_EQ(milliseconds(), 0);
}

TEST_F(GameApplication, RumbleFollowsTheShakeOnAPad)
{
    app_->InitGame();
    ASSERT_TRUE(Enter(0));
    TxInputManager::Create();
    TxInputManager* input = TxInputManager::Instance();
    // The manager receives the pad through a TxPointer, so the test keeps a plain pointer for
    // reading the motor and does not delete it.
    auto* pad = new RumbleController(input->AllocateControllerId());
    input->AddController(TxPointer<TxController>(pad));
    struct Case {
        const char* name;
        double shake;
        int32_t device;
        float rumble;
    };
    // The expected values fit the shake divided by 8: 8.0 gives 1.0 and 0.75 gives 0.09375. A
    // shake of 0.5 would give 0.0625 but is not above the threshold, so it gives 0, as does any
    // shake while the keyboard is the last device.
    const Case cases[] = {
        {"strong shake on a pad", 8.0, QWV2ActionMap::kDeviceGamepad, 1.0f},
        {"exactly 0.5", 0.5, QWV2ActionMap::kDeviceGamepad, 0.0f},
        {"just above 0.5", 0.75, QWV2ActionMap::kDeviceGamepad, 0.09375f},
        {"keyboard in use", 8.0, QWV2ActionMap::kDeviceKeyboard, 0.0f},
    };
    for (const Case& c : cases) {
        // No case expects 0.5, so an expected 0 shows that the step wrote the motor and did not
        // merely leave it alone.
        pad->motor.strength = 0.5f;
        gml::value_set_real(Global(kRoles.shakeGlobal), c.shake);
        QWV2ActionMap::Instance()->SetLastDevice(c.device);
        app_->StepBefore();
        EXPECT_FLOAT_EQ(pad->motor.strength, c.rumble) << c.name;
    }
    // In a menu room the shake is stilled first.
    ASSERT_TRUE(Enter(2));
    gml::value_set_real(Global(kRoles.shakeGlobal), 8.0);
    // The last case left the keyboard in use, which silences the motor by itself. With the pad
    // back in use, the stillness has to come from the room.
    QWV2ActionMap::Instance()->SetLastDevice(QWV2ActionMap::kDeviceGamepad);
    app_->StepBefore();
    EXPECT_EQ(gml::value_number(Global(kRoles.shakeGlobal)), 0.0);
    EXPECT_FLOAT_EQ(pad->motor.strength, 0.0f);
}

TEST_F(GameApplication, APauseRequestIsUsedOnceAndDroppedInMenuRooms)
{
    app_->InitGame();
    ASSERT_TRUE(Enter(2));  // a flush room: a menu room
    // Requests are a flag, not a count: two of them are cleared by a single step.
    app_->OnPauseRequest(nullptr);
    app_->OnPauseRequest(nullptr);
    EXPECT_TRUE(app_->PauseRequested());
    app_->StepBefore();
    EXPECT_FALSE(app_->PauseRequested()) << "dropped";
    ASSERT_TRUE(Enter(0));
    // In an ordinary room one step also uses the request up, so it cannot ask for a second pause
    // later.
    app_->RequestPause();
    app_->StepBefore();
    EXPECT_FALSE(app_->PauseRequested());
}

// The action map reaches the running game through the hook the program
// sets: unplugging the pad in use asks for a pause.
TEST_F(GameApplication, TheActionMapsPauseRequestReachesTheGame)
{
    // InitGame has not run here, so the hook must already be in place once the fixture is set up.
    EXPECT_FALSE(app_->PauseRequested());
    QWV2ActionMap::RequestPause();
    EXPECT_TRUE(app_->PauseRequested());
}

TEST_F(GameApplication, RoomSizesFollowTheirRoles)
{
    gml::value_set_real(Global(kRoles.fullWindowGlobal), 0.0);
    std::array<gml::RoomRecord, 5> rooms;
    for (int16_t i = 0; i < 5; ++i) {
        rooms[i].roomIndex = i;
        rooms[i].width = 1000;
        rooms[i].height = 800;
        // View 0 is 640 by 480 shown at 1280 by 960. Its widths are kept and its heights follow
        // 16:9: 640 * 9 / 16 = 360 and 1280 * 9 / 16 = 720. View 1 has heights but no width, and a
        // height worked out from that width would be 0.
        rooms[i].views[0] = {1, 0, 0, 640, 480, 0, 0, 1280, 960, 0, 0, 0, 0, 0};
        rooms[i].views[1] = {0, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    }
    adjust_room_sizes(rooms.data(), 5);
    EXPECT_EQ(rooms[0].views[0].hView, 360) << "16:9";
    EXPECT_EQ(rooms[0].views[0].hPort, 720);
    EXPECT_EQ(rooms[0].views[1].hView, 100) << "a view without width is left alone";
    EXPECT_EQ(rooms[1].views[0].hView, 480) << "a room that keeps its views";
    EXPECT_EQ(rooms[4].height, 270) << "the neutral room";
    EXPECT_EQ(rooms[3].width, static_cast<int16_t>(gml::graphics_base_width())) << "the kept room";
    EXPECT_EQ(rooms[3].views[0].hPort, static_cast<int16_t>(gml::graphics_base_height()));
    EXPECT_EQ(rooms[0].width, 1000);

    gml::value_set_real(Global(kRoles.fullWindowGlobal), 1.0);
    // The same records are adjusted a second time, now with the full window on. Room 0, whose size
    // the first pass left at 1000, takes the base size.
    adjust_room_sizes(rooms.data(), 5);
    EXPECT_EQ(rooms[0].width, static_cast<int16_t>(gml::graphics_base_width())) << "full window";
    EXPECT_EQ(rooms[0].height, static_cast<int16_t>(gml::graphics_base_height()));
}

TEST_F(GameApplication, LevelJumpsRestartInTheRoomOfTheirGlobal)
{
    ASSERT_TRUE(Enter(0));
    LevelJumpState& jump = level_jump_state();
    // The flag alone does not start a jump. With -1 for the pending level it stays set, and no
    // room is requested.
    jump.jumpFlag = 1;
    jump.pendingLevel = -1;
    app_->StepAfter();
    EXPECT_EQ(jump.jumpFlag, 1) << "no level pending: nothing happens";
    EXPECT_EQ(Rooms().RoomRequest(), -1);

    struct Case {
        const char* name;
        bool array;
        double room;
        int32_t pending;
    };
    // The room number is cut to a whole one, so 2.9 leads to room 2. Of an array only element 0
    // counts, and a number without a room, such as 90, falls back to room 0.
    const Case cases[] = {
        {"a number", false, 2.9, 2}, {"an array's element 0", true, 1, 1}, {"no such room", false, 90, 0}};
    // A mode that selects neither chapter table leaves the room global as set.
    gml::value_set_real(Global(qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::hard_mode)), 0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jump.jumpFlag = 1;
        jump.pendingLevel = 3;
        gml::GMLValue* room = Global(kJumpRoomGlobal);
        // The case before may have left an array in the slot, so it is made a plain number again
        // first.
        gml::value_set_real(room, 0.0);
        if (c.array) gml::value_set_real(gml::value_element(room, 0), c.room);
        else gml::value_set_real(room, c.room);
        // A different number in element 1 shows that only element 0 is read.
        if (c.array) gml::value_set_real(gml::value_element(room, 1), 7.0);
        app_->StepAfter();
        // The flag is what the jump uses up. The pending level stays at 3, so it cannot serve to
        // tell that the jump is done.
        EXPECT_EQ(jump.jumpFlag, 0);
        EXPECT_EQ(jump.pendingLevel, 3) << "the scripts cancel it";
        EXPECT_EQ(Rooms().RoomRequest(), c.pending);
        EXPECT_TRUE(Rooms().RestartFlag());
        // Carrying out the change shows that the requested room can really be entered, and leaves
        // no request waiting for the next case.
        ASSERT_TRUE(Change());
        EXPECT_EQ(Current(), c.pending);
    }
}

TEST(GameHooks, SplashImageWithoutALanguageIsTheEnglishOne)
{
    EXPECT_EQ(splash_image_name().ToStdString(), "splash_en.png");
}

// The patch archive beside the data archive is searched first.
std::string read_archive_file(const char* path)
{
    TxPointer<TxFile> file = TxFile::Open(TxString(path), kTxFileRead, true);
    // A file that cannot be opened gives a text no test file contains, so the comparison fails
    // with a readable value.
    if (!file || !file->IsReady()) return "<none>";
    std::string text(static_cast<size_t>(file->GetSize()), '\0');
    file->Read(text.data(), static_cast<uint32_t>(text.size()));
    return text;
}

TEST(GameHooks, ThePatchArchiveWinsOverTheDataArchive)
{
    filetest::TempFolder folder;
    filetest::WriteFile(folder / "a", "data");
    filetest::WriteFile(folder / "b", "data-b");
    // This file goes into the patch archive under the name GL/a, so the two archives hold
    // different contents for one name. GL/b is in the data archive alone and shows that the patch
    // does not hide what it lacks.
    filetest::WriteFile(folder / "c", "patch");
    // The command ends with an opening quote on purpose: the archive's path follows it, and the
    // quote after ".wad" closes it.
    const std::string tool =
        std::string("'") + RK_PYTHON + "' '" + RK_SOURCE_DIR + "/tools/content/wad.py' wad --out '";
    ASSERT_EQ(std::system((tool + folder / "qwv2_data_desktop.wad' --file GL/a=" + folder / "a" +
                           " --file GL/b=" + folder / "b")
                              .c_str()),
              0);
    // The root path belongs to the whole process, so the old one is kept and put back at the end.
    TxString saved = TxFileSystem::GetRootPath(kTxMountContent);
    TxFileSystem::SetRootPath(kTxMountContent, TxString(folder.Path().c_str()), true);
    TxFileSystem::Create<TxPCFileSystem>();
    TxFileSystem* files = TxFileSystem::Instance();
    ASSERT_TRUE(files->CreateMount(kTxMountContent));
    const TxString dataPath("content:qwv2_data_desktop.wad");

    struct Case {
        bool patch;
        const char* a;
    };
    // The order matters: the first case needs a folder without a patch archive, and the second
    // writes one beside the data archive. The data archive is mounted anew in each case, so the
    // patch is looked for again.
    for (Case c : {Case{false, "data"}, Case{true, "patch"}}) {
        if (c.patch) {
            ASSERT_EQ(std::system((tool + folder / "qwv2_patch_desktop.wad' --file GL/a=" + folder / "c").c_str()), 0);
        }
        TxPointer<TxMount> archive = files->CreateFileMount(TxString("archive"), kTxFileMountArchive, dataPath);
        ASSERT_TRUE(archive);
        files->RegisterMount(archive);
        mount_patch_archive(archive, dataPath);
        EXPECT_EQ(read_archive_file("archive:GL/a"), c.a);
        EXPECT_EQ(read_archive_file("archive:GL/b"), "data-b");
    }
    TxFileSystem::Destroy();
    TxFileSystem::SetRootPath(kTxMountContent, saved, true);
}

}  // namespace
