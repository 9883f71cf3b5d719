// The enemy hold controllers in a level with its checkpoint area: on from
// their create, they calm every enemy of the family (a child kind too) at
// the end of every step, while switched off they change nothing; the
// checkpoint their users take records them switched off, so a restart from
// it begins without the hold while the running level keeps it.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/GameEvents.h"
#include "Software/Code/level/chapters/EnemyHold.h"
#include "tests/support/PlacedRooms.h"
#include "tests/support/ProgressRoom.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
// Runs two hold controllers and two enemies in a placed level through real steps, and checks
// alert_state after each step. The registration lists supply the controllers' events, the placed
// rooms supply instances with known ids, and the tests reach variables through those ids. One test
// also takes a checkpoint, leaves the level and loads it again, which needs the tempsave buffer
// that the fixture creates before it enters the level.
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace {

using namespace progresstest;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Room 0: the controller, both holds, an enemy of the family's parent and
// one of a child kind; room 1 is elsewhere.
constexpr int32_t kLevel = 0;
constexpr int32_t kElsewhere = 1;
constexpr int32_t kController = 160900, kHoldA = 160901, kHoldB = 160902, kEnemy = 160903, kChildEnemy = 160904;
constexpr ObjectId kChildKind = ObjectId::objEnemyCommonKind;
constexpr int32_t kTempSaveBytes = 1 << 20;

int16_t object_of(ObjectId object) { return static_cast<int16_t>(ToIndex(object)); }

void fill_hold_tables(gml::ResourceDatabase& database)
{
    // The table is indexed by object number and ends at objAlertSuppressorB, so an object placed
    // in these rooms must not have a higher number. A new one beyond it needs a larger table here
    // and in Options().
    const int32_t objects = ToIndex(ObjectId::objAlertSuppressorB) + 1;
    std::vector<gml::ObjectRecord> records(static_cast<size_t>(objects));
    for (int32_t i = 0; i < objects; ++i) {
        records[static_cast<size_t>(i)].objectIndex = i;
        records[static_cast<size_t>(i)].spriteIndex = 0;
        records[static_cast<size_t>(i)].maskIndex = -1;
    }
    // This link alone makes the child kind part of the enemy family. Without it a hold that works
    // on the parent would not reach kChildEnemy.
    records[static_cast<size_t>(ToIndex(kChildKind))].parentIndex = ToIndex(ObjectId::objEnemyParent);
    database.SetObjects(records);
    database.SetSprites({{1, 16, 16}});
    std::vector<gml::RoomRecord> rooms;
    rooms.push_back(placed_room(kLevel, 640, 360,
                                {{kController, 0, object_of(ObjectId::objGameController), 10, 10},
                                 {kHoldA, 0, object_of(ObjectId::objEnemyHoldA), 0, 0},
                                 {kHoldB, 0, object_of(ObjectId::objAlertSuppressorB), 0, 0},
                                 {kEnemy, 0, object_of(ObjectId::objEnemyParent), 100, 100},
                                 {kChildEnemy, 0, object_of(kChildKind), 200, 100}}));
    rooms.push_back(placed_room(kElsewhere, 640, 360, {}));
    database.SetRoomTable(std::move(rooms), {kLevel, kElsewhere});
}

constexpr qwv2::SubsystemTablesFunction kHoldSubsystems[] = {&qwv2::chapters_registrations};

class EnemyHold : public ProgressRoom {
protected:
    gml::HeadlessOptions Options() override
    {
        // The base fixture's options are kept and extended, so whatever ProgressRoom sets up still
        // applies. lists_ is a member and therefore already built when SetUp asks for the options.
        gml::HeadlessOptions options =
            with_placed_rooms(ProgressRoom::Options(), ToIndex(ObjectId::objAlertSuppressorB) + 1, fill_hold_tables);
        options.events = lists_.Lists();
        return options;
    }
    void SetUp() override
    {
        ProgressRoom::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure is
        // checked here before anything uses a runtime that may not have started.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), kTempSaveBytes));
        ASSERT_TRUE(enter_placed_room(kLevel));
    }
    static double Get(int32_t id, VariableId variable)
    {
        // The instance is looked up by id on each call and no pointer is kept, so the same call
        // also reads the instance that a restart brings back.
        return gml::value_number(find_placed(id)->UserSlot(ToIndex(variable)));
    }
    static void Put(int32_t id, VariableId variable, double value)
    {
        gml::value_set_real(find_placed(id)->UserSlot(ToIndex(variable)), value);
    }
    // The enemies alerted during a step, then the step's end.
    static void AlertAndStep(double alert)
    {
        // The alert is set before the step because the hold acts at the step's end. A value that
        // survives the update therefore means that no hold was on.
        for (int32_t enemy : {kEnemy, kChildEnemy}) Put(enemy, VariableId::alert_state, alert);
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
    }
    static double Alert(int32_t enemy) { return Get(enemy, VariableId::alert_state); }

    const qwv2::GameRegistrationLists lists_{kHoldSubsystems};
};

TEST_F(EnemyHold, EitherControllerKeepsEveryEnemyCalmWhileItIsOn)
{
    // Either controller is enough by itself, and -1 counts as off, so the switch is not a plain
    // test against 0. Every case sets both switches and the alert again, so nothing carries over
    // from the one before.
    struct Case {
        const char* what;
        double holdA;
        double holdB;
        bool calm;
    } cases[] = {
        {"both on from their create", 1, 1, true}, {"only the first on", 1, 0, true},
        {"only the second on", 0, 1, true},        {"both off", 0, 0, false},
        {"below 0 is off", -1, 0, false},
    };
    EXPECT_EQ(Get(kHoldA, VariableId::hold_enemies), 1.0);
    EXPECT_EQ(Get(kHoldB, VariableId::hold_enemies), 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(kHoldA, VariableId::hold_enemies, c.holdA);
        Put(kHoldB, VariableId::hold_enemies, c.holdB);
        AlertAndStep(3);
        for (int32_t enemy : {kEnemy, kChildEnemy}) EXPECT_EQ(Alert(enemy), c.calm ? 0.0 : 3.0) << enemy;
    }
}

TEST_F(EnemyHold, TheCheckpointRecordsTheHoldOffWhileTheLevelKeepsIt)
{
    // 2 is also on, but differs from the 1 that create gives, so the check below can tell the old
    // value put back from a hold merely switched on again.
    Put(kHoldB, VariableId::hold_enemies, 2);
    EXPECT_EQ(qwv2::chapters::enemy_hold_checkpoint(find_placed(kController), ObjectId::objAlertSuppressorB), 1.0);
    EXPECT_EQ(Get(kHoldB, VariableId::hold_enemies), 2.0) << "the running level keeps the first one's value";
    EXPECT_EQ(Get(kHoldA, VariableId::hold_enemies), 1.0) << "the other controller is not touched";
    AlertAndStep(3);
    EXPECT_EQ(Alert(kEnemy), 0.0);

    // A restart from the checkpoint: the second controller comes back off,
    // the first as it was.
    ASSERT_TRUE(enter_placed_room(kElsewhere));
    gml::GMLValue result;
    // The restart takes two steps: tempsave_load answers 1 when it has fetched the checkpoint, and
    // LoadGameState then brings the level back. Room 1 was entered first, so the holds read
    // afterwards come from the checkpoint and not from the level left running.
    tempsave_load(&result, self_.get(), self_.get());
    ASSERT_EQ(gml::value_number(&result), 1.0);
    ASSERT_TRUE(gml::LoadGameState());
    ASSERT_NE(find_placed(kHoldB), nullptr);
    EXPECT_EQ(Get(kHoldB, VariableId::hold_enemies), 0.0);
    EXPECT_EQ(Get(kHoldA, VariableId::hold_enemies), 1.0);
    // The first controller came back on and would calm the enemies by itself. With it off, the
    // alert of 3 survives only if the second one really is off.
    Put(kHoldA, VariableId::hold_enemies, 0);
    AlertAndStep(3);
    EXPECT_EQ(Alert(kEnemy), 3.0) << "without the hold the enemies stay alert";
}

TEST_F(EnemyHold, ACheckpointWithoutTheControllerStillSavesAndLeavesTheOtherAsItIs)
{
    gml::instance_destroy(find_placed(kHoldA));
    // Destroying only queues the instance. The flush removes it now, so the checkpoint finds no
    // controller of that kind, and it must still save and answer 1.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(qwv2::chapters::enemy_hold_checkpoint(find_placed(kController), ObjectId::objEnemyHoldA), 1.0);
    EXPECT_TRUE(tempsave_exists());
    EXPECT_EQ(Get(kHoldB, VariableId::hold_enemies), 1.0);
}

}  // namespace
