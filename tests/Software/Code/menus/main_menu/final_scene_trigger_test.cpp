// The final-scene unlock trigger with its player and actor: a use while the
// player stands at it takes the player over and unlocks the secret level in
// the level file of the difficulty, which is replaced only by a whole copy
// (a write that cannot open leaves the old file); the use animation's cue
// as the frame passes 3 and the hand-back at 8; the music fade with the
// level controller's exit countdown; the room end's pause and track.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/menus/main_menu/FinalSceneTrigger.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "tests/support/MenuRoom.h"
#include "Software/Code/scenes/story_scenes/SceneHold.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace finalscenetest {
namespace {

using namespace choicetest;
using gml::script::Value;

std::vector<int>& final_scene_sleeps()
{
    static std::vector<int> sleeps;
    return sleeps;
}
void final_scene_record_sleep(int milliseconds) { final_scene_sleeps().push_back(milliseconds); }
void final_scene_no_present() {}
constexpr qwv2::story::SceneHoldHooks kFinalSceneHooks{final_scene_no_present, final_scene_record_sleep};

class FinalScene : public MenuRoom {
protected:
    static constexpr double kX = 200;
    static constexpr double kY = 120;

    qwv2::SubsystemTables Tables() override { return qwv2::main_menu_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2)}; }
    // The trigger and the scene's player take part in collisions.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.tables = [tables = options.tables](gml::ResourceDatabase& data) {
            tables(data);
            std::vector<gml::ObjectRecord> objects = game_objects();
            for (ObjectId object : {ObjectId::objFinalSceneTrigger, ObjectId::objFinalScenePlayer})
                objects[static_cast<size_t>(ToIndex(object))].collision = 1;
            data.SetObjects(std::move(objects));
        };
        return options;
    }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        qwv2::story::scene_hold_set_hooks(&kFinalSceneHooks);
        final_scene_sleeps().clear();
        SetGlobal(GlobalSlot::hard_mode, 0);
        SetGlobal(GlobalSlot::music_volume, 1);
        for (uint32_t k = 0; k < 27; ++k) {
            SetFlag(GlobalSlot::levels_normal, k, k < 5 ? 1 : 0);
            SetFlag(GlobalSlot::levels_hard, k, k < 2 ? 1 : 0);
        }
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        trigger_ = Put(ObjectId::objFinalSceneTrigger, kX, kY);
        ASSERT_NE(trigger_, nullptr);
        SetBuiltin(trigger_, gml::kVarImageIndex, 1);
        player_ = Put(ObjectId::objFinalScenePlayer, kX, kY + 8);
        ASSERT_NE(player_, nullptr);
        actor_ = Create(ObjectId::objFinalSceneActor, 40, 40);
    }
    void TearDown() override
    {
        qwv2::story::scene_hold_set_hooks(nullptr);
        for (ObjectId object :
             {ObjectId::objFinalSceneTrigger, ObjectId::objFinalScenePlayer, ObjectId::objFinalSceneActor,
              ObjectId::objGameController, ObjectId::objAchievementNamesDisplay})
            Clear(object);
        MenuRoom::TearDown();
    }

    // An instance of 8 x 8 sprite (its mask too) at unit scale.
    static gml::GMLInstance* Put(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Create(object, x, y);
        gml::script::set(instance, gml::script::Builtin::image_xscale, 1.0);
        gml::script::set(instance, gml::script::Builtin::image_yscale, 1.0);
        gml::script::set(instance, gml::script::Builtin::sprite_index, ToIndex(SpriteId::sprFinalAfterUse));
        return instance;
    }
    static void SetFlag(GlobalSlot flags, uint32_t k, double value)
    {
        gml::value_set_real(gml::value_element(Global(flags), k), value);
    }
    static double Flag(GlobalSlot flags, uint32_t k)
    {
        return gml::value_number(gml::value_element_get(Global(flags), k));
    }
    // The file a writer of these flags leaves: 27 lines, each ended.
    static std::string LevelFile(GlobalSlot flags)
    {
        std::string bytes;
        for (uint32_t k = 0; k < 27; ++k) bytes += Flag(flags, k) != 0 ? "1\n" : "0\n";
        return bytes;
    }
    void Use() { Click(trigger_); }
    void Step() { Perform(trigger_, gml::kEventStep, gml::kStepNormal); }
    double Frame(gml::GMLInstance* instance) { return Builtin(instance, gml::kVarImageIndex); }

    gml::GMLInstance* trigger_ = nullptr;
    gml::GMLInstance* player_ = nullptr;
    gml::GMLInstance* actor_ = nullptr;
};

struct Difficulty {
    const char* name;
    double hardMode;
    const char* file;
    const char* other;
    GlobalSlot flags;
    GlobalSlot otherFlags;
};
constexpr Difficulty kDifficulties[] = {
    {"normal", 0, "levels.dat", "hardlevels.dat", GlobalSlot::levels_normal, GlobalSlot::levels_hard},
    {"hard", 1, "hardlevels.dat", "levels.dat", GlobalSlot::levels_hard, GlobalSlot::levels_normal},
};

TEST_F(FinalScene, AUseAtTheTriggerTakesThePlayerOverAndUnlocksTheSecretLevelOfTheDifficulty)
{
    for (const Difficulty& d : kDifficulties) {
        SCOPED_TRACE(d.name);
        SetGlobal(GlobalSlot::hard_mode, d.hardMode);
        SetFlag(d.flags, 26, 0);
        SetFlag(d.otherFlags, 26, 0);
        SetFlag(GlobalSlot::endings, 0, 0);
        Write(d.file, std::string(40, '1') + "\n");  // an old file, longer than the new one
        Write(d.other, "untouched");
        SetBuiltin(trigger_, gml::kVarImageIndex, 1);
        gml::script::set(trigger_, VariableId::state, 0);
        gml::script::set(player_, gml::script::Builtin::x, kX + 4);
        gml::script::set(player_, gml::script::Builtin::y, kY + 10);

        Use();
        EXPECT_EQ(Own(trigger_, VariableId::state), 1);
        EXPECT_EQ(Own(player_, VariableId::active), 0);
        EXPECT_EQ(Own(player_, VariableId::input_enabled), 0);
        EXPECT_EQ(Own(player_, VariableId::anim_counter), 0);
        EXPECT_EQ(Builtin(player_, gml::kVarImageIndex), 0);
        EXPECT_EQ(Builtin(player_, gml::kVarSpriteIndex), ToIndex(SpriteId::sprFinalUseAnim));
        EXPECT_EQ(Own(player_, VariableId::angle), gml::point_direction(kX + 4, kY + 10, kX - 9, kY + 12))
            << "it faces a point left of and below the trigger";
        EXPECT_EQ(Builtin(trigger_, gml::kVarMaskIndex), ToIndex(SpriteId::sprFinalAfterUse)) << "mask set back";
        EXPECT_EQ(Flag(d.flags, 26), 1);
        EXPECT_EQ(Flag(d.otherFlags, 26), 0);
        EXPECT_EQ(Flag(GlobalSlot::endings, 0), 1);
        EXPECT_EQ(Flag(GlobalSlot::achievements, 23), 1);
        EXPECT_EQ(Read(d.file), std::optional<std::string>(LevelFile(d.flags))) << "27 lines, nothing of the old";
        EXPECT_EQ(Read(d.other), std::optional<std::string>("untouched"));
        EXPECT_FALSE(Read(std::string(d.file) + ".new").has_value()) << "the copy beside is removed";
    }
}

// A use does nothing while the trigger is busy or shows another frame; away
// from the player only the mask is set back.
TEST_F(FinalScene, ARefusedUseChangesNothing)
{
    struct Case {
        const char* name;
        double frame;
        double state;
        double playerX;
        double maskAfter;  // -2: as it was
    } const cases[] = {
        {"player not below the mask", 1, 0, kX + 40, ToIndex(SpriteId::sprFinalAfterUse)},
        {"player above the trigger", 1, 0, kX, ToIndex(SpriteId::sprFinalAfterUse)},
        {"frame 0", 0, 0, kX, -2},
        {"frame 1.5", 1.5, 0, kX, -2},
        {"busy", 1, 1, kX, -2},
    };
    Write("levels.dat", "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuiltin(trigger_, gml::kVarImageIndex, c.frame);
        SetBuiltin(trigger_, gml::kVarMaskIndex, 7);
        gml::script::set(trigger_, VariableId::state, c.state);
        gml::script::set(player_, gml::script::Builtin::x, c.playerX);
        gml::script::set(player_, gml::script::Builtin::y,
                         std::string(c.name) == "player above the trigger" ? kY - 20 : kY + 8);
        gml::script::set(player_, VariableId::active, 1);
        Use();
        EXPECT_EQ(Own(trigger_, VariableId::state), c.state);
        EXPECT_EQ(Own(player_, VariableId::active), 1);
        EXPECT_EQ(Flag(GlobalSlot::levels_normal, 26), 0);
        EXPECT_EQ(Read("levels.dat"), std::optional<std::string>("old"));
        EXPECT_EQ(Builtin(trigger_, gml::kVarMaskIndex), c.maskAfter == -2 ? 7 : c.maskAfter);
    }
}

// With every text-file handle taken the copy beside cannot be written: the
// old file keeps its unlocks (it used to be deleted first, and lost) and
// nothing is left beside it; with one handle free the copy and then the file
// are written in turn, and the copy goes.
TEST_F(FinalScene, AWriteThatCannotOpenLeavesTheOldLevelFile)
{
    const std::string old = LevelFile(GlobalSlot::levels_normal);
    SetFlag(GlobalSlot::levels_normal, 26, 1);
    for (int free : {0, 1}) {
        SCOPED_TRACE(free);
        Write("levels.dat", old);
        std::vector<double> taken;
        for (int n = 0; n < 16 - free; ++n) {
            Value name("levels.dat"), handle;
            gml::file_text_open_read(handle.out(), name);
            ASSERT_NE(handle.get()->tag, gml::ValueTag::Undefined);
            taken.push_back(handle.Number());
        }
        qwv2::front::level_file_replace(trigger_, "levels.dat", GlobalSlot::levels_normal);
        EXPECT_EQ(Read("levels.dat"), std::optional<std::string>(free ? LevelFile(GlobalSlot::levels_normal) : old));
        EXPECT_FALSE(Read("levels.dat.new").has_value());
        for (double handle : taken) {
            Value id(handle), ignored;
            gml::file_text_close(ignored.out(), id);
        }
    }
}

// The use animation at 0.15 frames a step: the cue in the one step in which
// the frame first reaches 3, control back once it has reached 8, and no
// frame more after that.
TEST_F(FinalScene, TheUseAnimationCuesOnceAtFrameThreeAndHandsBackAtEight)
{
    Use();
    gml::script::set(actor_, VariableId::counter, 5);
    gml::script::set(actor_, VariableId::choice, 2);
    gml::script::set(actor_, VariableId::mode, 1);
    int cueStep = -1;
    int handBack = -1;
    double frame = 0;
    int firstAtThree = -1;
    for (int step = 1; step <= 80; ++step) {
        Step();
        if (handBack < 0) {
            if (frame < 8) frame += 0.15;
            else handBack = step;
        }
        if (firstAtThree < 0 && frame >= 3) firstAtThree = step;
        EXPECT_EQ(Frame(player_), frame) << step;
        if (cueStep < 0 && GlobalNumber(GlobalSlot::final_scene_cue) == 1) cueStep = step;
    }
    EXPECT_EQ(cueStep, firstAtThree);
    EXPECT_EQ(Frame(trigger_), 0) << "spent: a further use is refused";
    EXPECT_EQ(Own(actor_, VariableId::counter), 0);
    EXPECT_EQ(Own(actor_, VariableId::choice), 0);
    EXPECT_EQ(Own(actor_, VariableId::mode), 7);
    EXPECT_GT(handBack, 0);
    EXPECT_GE(Frame(player_), 8);
    EXPECT_EQ(Own(trigger_, VariableId::state), 0);
    EXPECT_EQ(Own(player_, VariableId::active), 1);
    EXPECT_EQ(Own(player_, VariableId::input_enabled), 1);
    EXPECT_EQ(Builtin(player_, gml::kVarSpriteIndex), ToIndex(SpriteId::sprFinalAfterUse));

    // The cue happened once: an actor reset again stays so.
    gml::script::set(actor_, VariableId::mode, 1);
    Use();
    Step();
    EXPECT_EQ(Own(actor_, VariableId::mode), 1);
    EXPECT_EQ(Own(trigger_, VariableId::state), 0);
}

TEST_F(FinalScene, AMissingActorOrControllerIsNoFault)
{
    Clear(ObjectId::objFinalSceneActor);
    Use();
    for (int step = 0; step < 60; ++step) Step();
    EXPECT_EQ(GlobalNumber(GlobalSlot::final_scene_cue), 1);
    EXPECT_EQ(Frame(trigger_), 0);
}

// The music follows the level controller's exit countdown while its choice
// is made and the countdown lies between 0 and 180.
TEST_F(FinalScene, TheMusicFadesWithTheExitCountdown)
{
    gml::GMLInstance* controller = Create(ObjectId::objGameController, 0, 0);
    struct Case {
        double timer;
        double chosen;
        double level;  // -1: left alone
    } const cases[] = {
        {90, 1, 0.5}, {179, 1, 179.0 / 180}, {1, 1, 1.0 / 180}, {0, 1, -1}, {180, 1, -1}, {90, 0, -1}, {90, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        qwv2::progress::native_state().musicRelativeLevel = -1;
        gml::script::set(controller, VariableId::exit_timer, c.timer);
        gml::script::set(controller, VariableId::chosen, c.chosen);
        Step();
        // The native level is kept in single precision.
        EXPECT_NEAR(qwv2::progress::native_state().musicRelativeLevel, c.level, 1e-7);
    }
}

TEST_F(FinalScene, TheRoomEndPausesAndStartsTheInterludeUnlessLeftForThePauseScreen)
{
    SetGlobal(GlobalSlot::resumed_from_pause, 1);
    Perform(trigger_, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_TRUE(final_scene_sleeps().empty());
    EXPECT_EQ(GlobalText(GlobalSlot::music_track), "");

    SetGlobal(GlobalSlot::resumed_from_pause, 0);
    Perform(trigger_, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(final_scene_sleeps(), std::vector<int>{1000});
    EXPECT_NE(GlobalText(GlobalSlot::music_track).find("Intermezzo.mp3"), std::string::npos);
}

}  // namespace
}  // namespace finalscenetest
