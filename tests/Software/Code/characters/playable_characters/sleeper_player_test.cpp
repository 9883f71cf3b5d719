// Object 169: the head-on takeover of its contact-first sweep (facing 270,
// 280 and 300 against an enemy heading 90), the knock-down of the special
// kinds with two blows, and its wake-up opening's dialogue and room request.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/characters/playable_characters/PlayerSleeper.h"

namespace qwv2 {
// Checks what one step of the character's sweep does to an enemy it touches, and then how its
// opening leads through a dialogue to a room request. The two sweep tests call the step function
// directly, so nothing else moves, and flush the destroy queue before they count what is left. The
// opening test runs whole frames instead, because it depends on the exact step at which things
// happen.
SubsystemTables cutscenes_registrations();
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// A pose with a sweep kind (the charge pose).
constexpr double kSleeperSweepPose = 126;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kSleeperPlayerHomes[] = {&qwv2::cutscenes_registrations,
                                                                 &qwv2::executions_registrations};

// Starts with one character at (200, 100) in the sweep pose and without control. The head-on test
// replaces it with a new one for each case.
class SleeperPlayer : public CharacterWorld {
protected:
    SleeperPlayer() : CharacterWorld(kSleeperPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        sleeper_ = Put(ObjectId::objPlayerSleeper, 200, 100);
        SetSprite(sleeper_, kSleeperSweepPose);
        SetVar(sleeper_, VariableId::has_control, 0);
    }
    gml::GMLInstance* sleeper_ = nullptr;
};

TEST_F(SleeperPlayer, AnEnemyHeadOnIsTakenOverByTheFacingFinisher)
{
    struct Case {
        const char* what;
        // The facing less 180 is rounded to the nearest 45 degrees and compared with the enemy's
        // heading of 90. For 280 that is 100, which rounds to 90; for 300 it is 120, past the
        // border at 112.5, and rounds to 135.
        double facing;
        bool takeover;
    } cases[] = {
        {"facing 270: F - 180 is 90", 270, true},
        {"facing 280: rounds to 90 as well", 280, true},
        {"facing 300: rounds to 135", 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This also removes the character from SetUp, which would otherwise be counted among the
        // sleepers below.
        DestroyAll(ObjectId::objPlayerParent);
        DestroyAll(ObjectId::objEnemyParent);
        DestroyAll(ObjectId::objFacingFinisher);
        sleeper_ = Put(ObjectId::objPlayerSleeper, 200, 100);
        // The second one stands far from the enemy. Its disappearance shows that a takeover
        // removes all characters of this kind, not just the one that made contact.
        gml::GMLInstance* twin = Put(ObjectId::objPlayerSleeper, 400, 300);
        SetSprite(sleeper_, kSleeperSweepPose);
        SetVar(sleeper_, VariableId::face_direction, c.facing);
        SetVar(twin, VariableId::face_direction, c.facing);
        // Ten pixels below the character and heading up, so a facing of 270 looks straight at it.
        gml::GMLInstance* enemy = Put(ObjectId::objEnemyCommonKind, 200, 110);
        gml::script::set(enemy, Builtin::direction, 90);
        // An arbitrary count that must turn up again on the finisher.
        SetVar(enemy, VariableId::ammo, 7);
        EXPECT_EQ(qwv2::player::meets_head_on(90, c.facing), c.takeover);
        objPlayerSleeper_Step(sleeper_, sleeper_);
        // Destroyed instances wait in a queue, so it is emptied before the instances are counted.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        const std::vector<gml::GMLInstance*> finishers = Instances(ObjectId::objFacingFinisher);
        ASSERT_EQ(finishers.size(), c.takeover ? 1u : 0u);
        EXPECT_EQ(Instances(ObjectId::objPlayerSleeper).empty(), c.takeover) << "both sleepers go";
        // Without a takeover there is no finisher, and the checks below would read past the end of
        // the list.
        if (!c.takeover) continue;
        gml::GMLInstance* finisher = finishers[0];
        EXPECT_EQ(gml::script::get(finisher, Builtin::image_angle), c.facing);
        EXPECT_EQ(Var(finisher, VariableId::body_sprite), 1769);
        EXPECT_EQ(Var(finisher, VariableId::ammo), 7);
        EXPECT_EQ(Var(finisher, VariableId::victim_x), 200);
        EXPECT_EQ(Var(finisher, VariableId::victim_y), 110);
        EXPECT_FALSE(Alive(enemy));
    }
}

TEST_F(SleeperPlayer, TheSpecialKindsAreKnockedDownWithTwoBlows)
{
    SetVar(sleeper_, VariableId::face_direction, 0);
    gml::GMLInstance* special = Put(ObjectId::objEnemySweepExemptA, 210, 100);
    // The same sort of enemy but out of reach: it must stay alive and keep passive at 0.
    gml::GMLInstance* away = Put(ObjectId::objEnemySweepExemptB, 400, 300);
    objPlayerSleeper_Step(sleeper_, sleeper_);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(special));
    EXPECT_EQ(Instances(ObjectId::objEnemyDowned).size(), 1u);
    EXPECT_EQ(Playing(SoundId::sound_17), 1);
    EXPECT_TRUE(Alive(away)) << "contact is tested first";
    EXPECT_EQ(Var(away, VariableId::passive), 0);
}

TEST_F(SleeperPlayer, TheWakeUpOpeningStartsADialogueAtFrameSeven)
{
    // A dialogue left open would break the check that none exists before the opening reaches frame
    // 7.
    DismissDialogues();
    Fire(sleeper_, gml::kEventAlarm, 1);
    EXPECT_EQ(Sprite(sleeper_), 2886);
    EXPECT_EQ(Var(sleeper_, VariableId::can_aim), 0);
    // At 0.25 a step, 28 steps reach frame 7, and the step after that starts the dialogue.
    Frame(28);
    EXPECT_FALSE(gml::script::exists(ObjectId::objDialogueController));
    Frame();
    gml::GMLInstance* dialogue = gml::script::first_instance(ObjectId::objDialogueController);
    ASSERT_NE(dialogue, nullptr);
    // Each page takes the press its 10-step delay lets through; the press on
    // the last page closes the dialogue.
    const int pages = static_cast<int>(gml::script::get(dialogue, VariableId::last_page)) + 1;
    // One page takes 10 * 1 + 1 = 11 steps and three pages take 31.
    EXPECT_EQ(StepUntil([] { return !gml::script::exists(ObjectId::objDialogueController); }), 10 * pages + 1);
    // From frame 7 to 12 is 5 / 0.25 = 20 steps. Checking after 19 and again after 20 pins the
    // request to that exact step.
    Frame(19);
    EXPECT_EQ(Get(VariableId::room_change_to_room), 0);
    Frame();
    EXPECT_EQ(Get(VariableId::room_change_to_room), 1);
}

}  // namespace
}  // namespace playerobjectstest
