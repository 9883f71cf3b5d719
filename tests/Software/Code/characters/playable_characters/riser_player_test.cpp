// Object 1067: the lying start of rooms 92 and 326 (60 steps still, 200
// steps up, then control and a checkpoint), its once-only and pause rules,
// the room-99 sprite without pick-up, and achievement 20 in room 92.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/state/files/TempSave.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace qwv2 {
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

constexpr double kLyingSprite = 1806;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kRiserPlayerHomes[] = {&qwv2::executions_registrations};

// Sets the globals that the riser's rules read to a known state before each test, and puts three
// of them back afterwards.
class RiserPlayer : public CharacterWorld {
protected:
    RiserPlayer() : CharacterWorld(kRiserPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        Set(GlobalSlot::lying_start_done, 0.0);
        Set(GlobalSlot::no_item_run, 0.0);
        Set(GlobalSlot::pause_screen_open, 0.0);
        // All 29 entries are cleared, so that an achievement gained earlier cannot pass for one
        // gained in the test.
        for (uint32_t entry = 0; entry < 29; ++entry)
            gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievements), entry), 0.0);
        gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = 0;
    }
    void TearDown() override
    {
        Set(GlobalSlot::lying_start_done, 0.0);
        Set(GlobalSlot::no_item_run, 0.0);
        Set(GlobalSlot::pause_screen_open, 0.0);
        CharacterWorld::TearDown();
    }
    // Putting an instance in the room does not run its room start, so that event is fired here by
    // hand. The characters already there are removed first, which lets a test enter several rooms
    // in a row with just one riser.
    gml::GMLInstance* Enter(int32_t room)
    {
        PlayIn(room);
        DestroyAll(ObjectId::objPlayerParent);
        gml::GMLInstance* riser = Put(ObjectId::objPlayerRiser, 200, 100);
        Fire(riser, gml::kEventOther, gml::kOtherRoomStart);
        return riser;
    }
    static double Achievement(uint32_t n)
    {
        return gml::value_number(gml::value_element(gml::script::global(GlobalSlot::achievements), n));
    }
};

// The whole rise takes 60 + 200 + 1 = 261 steps. The frame stands at 0 for the first 60, then
// reaches 25 in 200 steps, which is 0.125 a step; the one after that changes the sprite and gives
// control.
TEST_F(RiserPlayer, TheLyingStartGetsUpAfterSixtyAndTwoHundredSteps)
{
    gml::GMLInstance* riser = Enter(92);
    EXPECT_EQ(Var(riser, VariableId::ammo), 12);
    EXPECT_EQ(Sprite(riser), kLyingSprite);
    EXPECT_EQ(Var(riser, VariableId::face_direction), 270);
    EXPECT_EQ(Var(riser, VariableId::has_control), 0);
    EXPECT_EQ(Get(GlobalSlot::lying_start_done), 1);
    EXPECT_EQ(Get(GlobalSlot::no_item_run), 1);
    Frame(60);
    EXPECT_EQ(Index(riser), 0) << "still for the countdown of 60";
    Frame(200);
    EXPECT_EQ(Index(riser), 25);
    EXPECT_EQ(Sprite(riser), kLyingSprite);
    // No checkpoint may exist while the character is still lying, since one taken now would hold
    // it without control.
    EXPECT_FALSE(tempsave_exists());
    Frame();
    EXPECT_EQ(Sprite(riser), 1785);
    EXPECT_EQ(Index(riser), 0);
    EXPECT_EQ(Var(riser, VariableId::has_control), 1);
    EXPECT_EQ(Var(riser, VariableId::can_aim), 1);
    EXPECT_TRUE(tempsave_exists()) << "the checkpoint is taken as it gets up";
}

// Lying down needs room 92 or 326, no earlier lying start and no pause screen; when one of these
// fails the character has control at once.
TEST_F(RiserPlayer, TheLyingStartHappensOnceAndNeverWhilePaused)
{
    struct Case {
        const char* what;
        int32_t room;
        double done, paused;
        bool lies;
    } cases[] = {
        {"room 92", 92, 0, 0, true},
        {"room 326", 326, 0, 0, true},
        {"room 92 a second time", 92, 1, 0, false},
        {"room 92 with the pause screen open", 92, 0, 1, false},
        {"another room", kPlainRoom, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A lying start sets this global itself, so each case writes it again before entering;
        // otherwise the second row would already find it at 1.
        Set(GlobalSlot::lying_start_done, c.done);
        Set(GlobalSlot::pause_screen_open, c.paused);
        gml::GMLInstance* riser = Enter(c.room);
        EXPECT_EQ(Sprite(riser) == kLyingSprite, c.lies);
        EXPECT_EQ(Var(riser, VariableId::has_control), c.lies ? 0 : 1);
    }
}

TEST_F(RiserPlayer, AchievementTwentyWaitsForAnEmptyRoomInAnItemFreeRun)
{
    // Entering room 92 for the first time also sets no_item_run to 1, so in the first check only
    // the enemy holds the achievement back.
    gml::GMLInstance* riser = Enter(92);
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyCommonKind, 400, 300);
    Frame();
    EXPECT_EQ(Achievement(20), 0) << "an enemy is left";
    DestroyAll(ObjectId::objEnemyParent);
    // The room is empty now and the flag alone is off, which separates the two conditions;
    // switching it on again grants the achievement in the very next step.
    Set(GlobalSlot::no_item_run, 0.0);
    Frame();
    EXPECT_EQ(Achievement(20), 0) << "an item was taken";
    Set(GlobalSlot::no_item_run, 1.0);
    Frame();
    EXPECT_EQ(Achievement(20), 1) << "also during the lying start";
    EXPECT_EQ(Sprite(riser), kLyingSprite);
    (void)enemy;
}

TEST_F(RiserPlayer, InRoomNinetyNineItStartsInASpriteWithoutPickUp)
{
    PlayIn(99);
    // Enter is not used here: the sprite must be right as soon as the character is made, before
    // any room start.
    gml::GMLInstance* riser = Put(ObjectId::objPlayerRiser, 200, 100);
    EXPECT_EQ(Sprite(riser), 1929);
    EXPECT_EQ(Var(riser, VariableId::base_sprite), 1929);
    // The knife lies exactly where the character stands, so distance cannot be the reason that it
    // stays on the floor.
    gml::GMLInstance* weapon = Put(ObjectId::objWeaponKnife, 200, 100);
    const int32_t kGlobalRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;
    Fire(riser, gml::kEventMouse, kGlobalRightPress);
    EXPECT_EQ(Sprite(riser), 1929);
    EXPECT_TRUE(Alive(weapon)) << "nothing picked up";
}

}  // namespace
}  // namespace playerobjectstest
