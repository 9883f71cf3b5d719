/*
 * Runs the level controller's create event over deliberately wrong values and checks what it
 * leaves in the controller, the globals, the view, the save folder and the walls. The fixture
 * starts a headless runtime, then a file system with a save mount, and takes them down in reverse.
 * Controller() is the common entry: the room, mouse, enemies, files or walls that the event is
 * meant to find must be in place before the call. Two tables serve both ends of the check:
 * Controller() spoils the variables they name, and the first test compares those variables with
 * the values beside them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Software/Code/level/controller/GameControllerCreate.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/level/controller/WallWorld.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "support/ScreenMouse.h"

namespace game_controller_create_test {

using namespace walltest;
using qwv2::catalogue::GlobalSlot;

// Off the origin and with unequal coordinates, so an overlay made at 0, 0 or with x and y swapped
// fails the position check in the room test.
constexpr double kControllerX = 200, kControllerY = 232;
// What the variables hold before the controller is created, so a value the
// creation leaves alone shows.
constexpr double kStale = 77;

class GameControllerCreate : public ::testing::Test, public WallRuntime {
protected:
    void SetUp() override
    {
        // The root paths are static state shared by the whole test program. They are saved before
        // the first assertion because TearDown still runs when an ASSERT stops SetUp, and it
        // writes all of saved_ back.
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        gml::HeadlessOptions options = Options();
        options.fileHandles = options.saves = options.input = true;
        ASSERT_TRUE(Start(options));
        TxFileSystem::Create<TxPCFileSystem>();
        // The mount can only be made once the file system instance exists, and WriteSaveFile opens
        // its files through it, so SetUp waits until it is available.
        mount_ = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(mount_ && mount_->WaitUntilAvailable());
        // The view is half of the 1440 x 768 screen each way. The expected aim values depend on
        // this ratio: a mouse at 0, 0 gives (0 - 720) / 2 = -360 and (0 - 384) / 2 = -192.
        gml::room_array_set(gml::kViewWView, 0, 720);
        gml::room_array_set(gml::kViewHView, 0, 384);
        screenmouse::Place(0, 0);
    }
    void TearDown() override
    {
        // The mount is a member and would outlive this method, so it is released by hand before
        // its file system is destroyed. The runtime stops after both, and the root paths go back
        // last.
        mount_.Release();
        TxFileSystem::Destroy();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    // A controller whose creation has run over stale values.
    static GMLInstance* Controller()
    {
        GMLInstance* controller = Put(ObjectId::objGameController, kControllerX, kControllerY);
        // No row of either table expects 77, so a variable the event fails to write cannot match
        // its expected value by chance.
        for (const auto& entry : kOwnValues) script::set(controller, entry.variable, kStale);
        for (const auto& entry : kGlobalValues) script::set_global(entry.global, kStale);
        // The event function is called directly, not through the event tables, with the controller
        // as both of its instance arguments.
        objGameController_Create(controller, controller);
        return controller;
    }

    // A failed ASSERT here ends only this helper; the calling test is marked as failed but carries
    // on.
    static void WriteSaveFile(const char* name, const std::string& bytes)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString((std::string("savedata:") + name).c_str()), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady()) << name;
        file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        // Closed here so that the file is complete before the create event and the existence
        // checks look for it.
        file->Close();
    }
    static bool SaveFileExists(const char* name) { return qwv2::progress::progress_file_exists(name); }

    // One row both names a variable to spoil before creation and gives the value expected after
    // it, so a new row needs no other change to be tested.
    struct OwnValue {
        VariableId variable;
        double value;
    };
    struct GlobalValue {
        GlobalSlot global;
        double value;
    };
    // The starting values outside the rooms and modes that change them.
    static constexpr OwnValue kOwnValues[] = {
        {VariableId::prompt_device, 0},
        {VariableId::transition_pending, 0},
        {VariableId::fade_level, 0},
        {VariableId::fade_delay, 0},
        {VariableId::transition_restart_game, 0},
        {VariableId::transition_to_room, 0},
        {VariableId::transition_room, -123},
        {VariableId::transition_track_flag, 0},
        {VariableId::transition_track, -1},
        {VariableId::transition_music_off, 0},
        {VariableId::restart_ready, 0},
        {VariableId::screen_width, 1440},
        {VariableId::screen_height, 768},
        {VariableId::arena_done, 0},
        {VariableId::has_location_name, 0},
        {VariableId::caption_alpha, 0},
        {VariableId::caption_timer, 120},
        {VariableId::hud_tint, 1},
        {VariableId::prompt_wave, 0},
        {VariableId::grain_y, 0},
        {VariableId::facing, 0},
        {VariableId::skip_prompt_alpha, 0},
        {VariableId::skip_hold, 0},
        {VariableId::restart_box_width, 0},
        {VariableId::hud_message_timer, 240},
        {VariableId::hud_message_state, 0},
        {VariableId::hud_slide_right, 160},
        {VariableId::hud_slide_left, -160},
        {VariableId::hud_slide_left2, -160},
        {VariableId::target_id, -1234},
        {VariableId::anim_phase, 0},
        {VariableId::white_flash, 0},
        {VariableId::scene_flash, 0},
        {VariableId::skip_prompt_mark, -1234},
        {VariableId::player_flag, 0},
        {VariableId::weapon_mode, 0},
    };
    // The aim cursor starts at the mouse (at the screen's corner here),
    // from the screen's centre in view units.
    static constexpr GlobalValue kGlobalValues[] = {
        {GlobalSlot::paused, 0},          {GlobalSlot::saving, 0},
        {GlobalSlot::enemies_chasing, 0}, {GlobalSlot::enemy_state_total, 0},
        {GlobalSlot::draw_frames, 0},     {GlobalSlot::shake, 0},
        {GlobalSlot::skip_hold_steps, 0}, {GlobalSlot::aim_x, -360},
        {GlobalSlot::aim_y, -192},        {GlobalSlot::aim_target, -1234},
    };

    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    // Takes its value from home_, so home_ must stay declared above it: members are initialised in
    // the order of their declaration.
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    TxString saved_[kTxMountKindCount];
    TxPointer<TxMount> mount_;
};

TEST_F(GameControllerCreate, GivesEveryStartingValue)
{
    GMLInstance* controller = Controller();
    for (const OwnValue& entry : kOwnValues)
        EXPECT_EQ(script::get(controller, entry.variable), entry.value)
            << "variable " << static_cast<int>(entry.variable);
    for (const GlobalValue& entry : kGlobalValues)
        EXPECT_EQ(script::global_number(entry.global), entry.value) << "global " << static_cast<int>(entry.global);
    // The animation speed and the message text are not in the tables, so they are checked by hand
    // and were not set to 77 beforehand.
    EXPECT_DOUBLE_EQ(script::get(controller, script::Builtin::image_speed), 0.4);
    const TxString* text = gml::value_text(script::slot(controller, VariableId::hud_message_text));
    ASSERT_NE(text, nullptr) << "the message text is a string";
    EXPECT_EQ(text->Length(), 0);
}

struct RoomCase {
    int32_t room;
    double arenaReset;  // stale unless the room resets it
    double whiteFlash;
    double fadeDelay;
    double arenaDone;
    int32_t overlays;  // effect layers made at the controller
};

TEST_F(GameControllerCreate, RoomsWithTheirOwnStartingValues)
{
    // The first row is the ordinary room that the others differ from. Rooms 142 and 143 are listed
    // because they break the run from 139 to 144: their arena does not start as done, while that
    // of the other four does.
    const RoomCase cases[] = {
        {kRoomIndex, kStale, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0},        {79, kStale, 1, 0, 0, 0},
        {81, kStale, 0, 180, 0, 0},       {139, kStale, 0, 0, 1, 0}, {140, kStale, 0, 0, 1, 0},
        {141, kStale, 0, 0, 1, 0},        {142, kStale, 0, 0, 0, 0}, {143, kStale, 0, 0, 0, 0},
        {144, kStale, 0, 0, 1, 0},        {228, kStale, 1, 0, 0, 0}, {185, kStale, 0, 0, 0, 1},
        {147, kStale, 0, 0, 0, 1},        {343, kStale, 0, 0, 0, 1}, {303, kStale, 0, 0, 0, 1},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room);
        worldsupport::enter_room(c.room);
        // arena_reset is not in kGlobalValues, so Controller() does not spoil it. Set afresh for
        // each room, it stays 77 everywhere but in room 2, which sets it to 0.
        script::set_global(GlobalSlot::arena_reset, kStale);
        GMLInstance* controller = Controller();
        EXPECT_EQ(script::global_number(GlobalSlot::arena_reset), c.arenaReset);
        EXPECT_EQ(script::get(controller, VariableId::white_flash), c.whiteFlash);
        EXPECT_EQ(script::get(controller, VariableId::fade_delay), c.fadeDelay);
        EXPECT_EQ(script::get(controller, VariableId::arena_done), c.arenaDone);
        EXPECT_EQ(Count(ObjectId::objSwayingBandsOverlay), c.overlays);
        // The body runs once per overlay and not at all when there is none, so the count above is
        // what catches a missing one.
        script::with_object(ObjectId::objSwayingBandsOverlay, [](GMLInstance* overlay) {
            EXPECT_EQ(script::get(overlay, script::Builtin::x), kControllerX);
            EXPECT_EQ(script::get(overlay, script::Builtin::y), kControllerY);
        });
        Clear();
    }
}

// The aim starts where the mouse is on the screen, from the screen's centre
// in view units (the view is half the 1440 x 768 screen), wherever the view
// stands in the room: the room position under the mouse moves with the view.
TEST_F(GameControllerCreate, TheAimStartsAtTheMouseOnTheScreenWhereverTheViewIs)
{
    struct Case {
        const char* name;
        double viewX, viewY, mouseX, mouseY, aimX, aimY;
    };
    // In the third row the mouse is 360 right of and 192 below the screen's centre at 720, 384;
    // halved, that is 180, 96. The view position 200, 100 must not enter the sum.
    const Case cases[] = {
        {"the screen's centre", 0, 0, 720, 384, 0, 0},
        {"the top-left corner, the view scrolled", 200, 100, 0, 0, -360, -192},
        {"right of and below the centre, the view scrolled", 200, 100, 1080, 576, 180, 96},
        {"the bottom-right corner, the view far into the room", 1000, 640, 1440, 768, 360, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::room_array_set(gml::kViewXView, 0, c.viewX);
        gml::room_array_set(gml::kViewYView, 0, c.viewY);
        screenmouse::Place(c.mouseX, c.mouseY);
        // Spoils both aim globals again before creating, so the result of the previous case cannot
        // pass for this one.
        Controller();
        EXPECT_EQ(script::global_number(GlobalSlot::aim_x), c.aimX);
        EXPECT_EQ(script::global_number(GlobalSlot::aim_y), c.aimY);
    }
}

TEST_F(GameControllerCreate, HardModeTurnsTheViewHalfRound)
{
    const struct {
        double hardMode;
        double angle;
    } cases[] = {{0, 0}, {1, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hardMode);
        script::set_global(GlobalSlot::hard_mode, c.hardMode);
        // 45 is neither expected angle, so the event must write the angle in both modes, including
        // the plain 0.
        gml::room_array_set(gml::kViewAngle, 0, 45);
        Controller();
        EXPECT_EQ(gml::room_array_number(gml::kViewAngle, 0), c.angle);
        Clear();
    }
}

TEST_F(GameControllerCreate, BuildsTheMotionGridOnlyWhenTheLevelHasEnemies)
{
    for (const bool enemies : {false, true}) {
        SCOPED_TRACE(enemies ? "with an enemy" : "without enemies");
        // Cleared for each case so that a handle left by an earlier one is not taken for a new
        // grid.
        script::set_global(GlobalSlot::path_grid, -1);
        if (enemies) Put(ObjectId::objEnemyCommonKind, 400, 400);
        GMLInstance* controller = Controller();
        const double grid = script::global_number(GlobalSlot::path_grid);
        // A handle counts only if the registry still finds a grid under it; a negative one is
        // never looked up.
        const bool built =
            grid >= 0 && gml::HandleRegistry::Instance()->MotionGrids().Get(static_cast<int32_t>(grid)) != nullptr;
        EXPECT_EQ(built, enemies);
        // A level with no enemies at creation does not start as cleared in this room.
        EXPECT_EQ(script::get(controller, VariableId::arena_done), 0);
        Clear();
    }
}

TEST_F(GameControllerCreate, DeletesAStalePlayerFileAndNoOther)
{
    // The first case shows that the event copes with there being no player file to delete.
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "a player file" : "no player file");
        WriteSaveFile("censorship", "0");
        if (stale) WriteSaveFile("player", "3\n");
        Controller();
        EXPECT_FALSE(SaveFileExists("player"));
        EXPECT_TRUE(SaveFileExists("censorship"));
        Clear();
    }
}

TEST_F(GameControllerCreate, PreparesTheWallsAfterAddingJointPieces)
{
    // A horizontal piece with a wall up to its right gets a joint piece;
    // a stacked duplicate goes and a two-piece run is merged.
    GMLInstance* piece = Put(ObjectId::objWallKind7, 320, 320, kHorizontalPiece);
    Put(ObjectId::objWallKind8, 320 + 8, 320 - kPiece, kVerticalPiece);
    // Has no wall beside it, so it must come through unchanged in number and gain no extra pieces.
    GMLInstance* lone = Put(ObjectId::objWallKind32, 640, 320, kHorizontalPiece);
    const std::vector<GMLInstance*> run = MakeRun(ObjectId::objWallKind31, true, 2, 800, 64);
    // The id is kept, not the pointer, because the instance is expected to be gone when the test
    // asks about it.
    const int32_t duplicate = Id(Put(ObjectId::objWallKind31, 800, 64, kVerticalPiece));
    Controller();

    EXPECT_EQ(Count(ObjectId::objWallShadowPatch), 1);
    script::with_object(ObjectId::objWallShadowPatch, [piece](GMLInstance* joint) {
        EXPECT_EQ(script::get(joint, script::Builtin::x), 320 + kPiece);
        EXPECT_EQ(script::get(joint, script::Builtin::y), 320);
        EXPECT_EQ(script::get(piece, VariableId::new_id), joint->id);
    });
    EXPECT_EQ(Count(ObjectId::objWallEdgePiece), 0) << "nothing above the lone piece";
    EXPECT_TRUE(Alive(Id(lone)));
    EXPECT_FALSE(Alive(duplicate));
    // Three pieces of this kind went in: the run of two and the duplicate. The duplicate is
    // destroyed and the run becomes one piece, its first, whose mask is checked next.
    EXPECT_EQ(Count(ObjectId::objWallKind31), 1);
    EXPECT_EQ(Mask(run.front()), 2949);
}

}  // namespace game_controller_create_test
