/*
 * Checks the record of a single instance: the script variables in its slots, the core's own fields
 * beside them, and what hangs on the core, its collision shape and sprite slot. Many values exist
 * twice, once as a variable and once in the core, and the setters have to keep the two in step.
 * Changes to the shape and the sprite are only noted at first and take effect at a later flush,
 * sync or fetch, so the tests call those steps in turn and look in between.
 */
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/instance/VariableSlotTable.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;

// Gives object 1 settings that differ from the usual ones, so a value copied from the object can
// be told from a fixed default. Object 3 names a sprite that does not exist but keeps a mask,
// which separates the two checks.
class InstanceRecordTest : public InstanceWorld {
protected:
    void SetUp() override
    {
        std::vector<ObjectRecord> objects = rk_test::default_objects();
        objects[1] = {1, 5, 7, 0, -1, 1, 0, 1, 1, 0, 0};  // sprite 5, depth 7, solid, invisible, persistent, collides
        objects[3].spriteIndex = 6;                       // outside the six sprites
        objects[3].maskIndex = 2;
        Build(objects);
    }
};

// The table mixes three sources: settings of the object, sizes and image count of sprite 5, and
// fixed starting values. The variables are checked first and the core's copies after them, because
// creation has to fill both.
TEST_F(InstanceRecordTest, FreshInstanceStartsWithTheObjectsDefaults)
{
    GMLInstance* a = Create(1, 3, 4);
    ASSERT_NE(a, nullptr);
    struct Expect {
        int32_t variable;
        double value;
    } table[] = {
        {kVarSpriteIndex, 5},
        {kVarMaskIndex, -1},
        {kVarImageNumber, 2},
        {kVarSpriteWidth, 64},
        {kVarSpriteHeight, 48},
        {kVarGravityDirection, 270},
        {kVarImageSpeed, 1},
        {kVarImageAlpha, 1},
        {kVarPathIndex, -1},
        {kVarImageXScale, 1},
        {kVarImageYScale, 1},
        {kVarImageBlend, 16777215},
        {kVarDepth, 7},
        {kVarSolid, 1},
        {kVarVisible, 0},
        {kVarPersistent, 1},
        {kVarObjectIndex, 1},
        {kVarId, 200001},
        {kVarIdCopy, 200001},
        {kVarX, 3},
        {kVarY, 4},
        {kVarSpeed, 0},
        {kVarDirection, 0},
        {kVarAlarm, -1},
    };
    for (const Expect& e : table) EXPECT_EQ(value_number(a->Slot(e.variable)), e.value) << "variable " << e.variable;
    // The alarm slot reads as -1 when taken as a number but is really an array, so its tag is
    // checked apart. The start position stays undefined at this point and cannot be relied on as a
    // number.
    EXPECT_EQ(value_tag(a->Slot(kVarAlarm)), ValueTag::Array);
    EXPECT_EQ(value_tag(a->Slot(kVarXStart)), ValueTag::Undefined);
    EXPECT_EQ(a->creationKey, 1000);

    // The object record's visible flag is written again at registration.
    GMLInstanceCore* core = a->core;
    EXPECT_EQ(core->visible, 0);
    EXPECT_EQ(core->depth, 7);
    EXPECT_EQ(core->solid, 1);
    EXPECT_EQ(core->persistent, 1);
    EXPECT_EQ(core->spriteIndex, 5);
    EXPECT_EQ(core->maskIndex, -1);
    EXPECT_EQ(core->gravityDirection, 270.0);
    EXPECT_EQ(core->imageXScale, 1.0);
    EXPECT_EQ(core->imageAlpha, 1.0);
    EXPECT_EQ(core->parentIndex, 0);
    EXPECT_EQ(core->slotSprite, 5);
    EXPECT_EQ(core->x, 3.0);
    EXPECT_NE(core->shape, nullptr);
    EXPECT_EQ(core->instance, a);
}

// An unknown sprite is replaced by -1 at creation, and sizes and image count become 0 instead of
// being read past the sprites. The mask of 2 is kept, yet no collision shape results.
TEST_F(InstanceRecordTest, SpriteOutsideTheSpritesGivesNoSpriteAndNoSizes)
{
    GMLInstance* a = Create(3);
    EXPECT_EQ(value_number(a->Slot(kVarSpriteIndex)), -1);
    EXPECT_EQ(value_number(a->Slot(kVarMaskIndex)), 2);
    EXPECT_EQ(value_number(a->Slot(kVarImageNumber)), 0);
    EXPECT_EQ(value_number(a->Slot(kVarSpriteWidth)), 0);
    EXPECT_EQ(a->core->slotSprite, -1);
    EXPECT_EQ(a->core->shape, nullptr);
}

// The slot depends on when a variable is first used, not on its number: 90 comes first and gets
// slot 47, the first one after the built-in variables, and 48 then gets slot 48.
TEST_F(InstanceRecordTest, UserVariablesTakeSlotsInFirstUseOrder)
{
    GMLInstance* a = Create(4);
    GMLInstance* b = Create(4);
    EXPECT_EQ(a->UserSlot(90), a->Slot(47));
    EXPECT_EQ(a->UserSlot(48), a->Slot(48));
    EXPECT_EQ(a->UserSlot(90), a->Slot(47)) << "a slot is kept";
    EXPECT_EQ(b->UserSlot(48), b->Slot(47)) << "each instance numbers its own";

    GMLValue result;
    EXPECT_EQ(value_number(variable_local_exists(&result, a, 200)), 0.0);
    // Asking whether variable 200 exists gives it slot 49 although nothing was stored, so the next
    // free slot moves from 49 to 50. The answer therefore rests on the slot's content, not on
    // whether a slot was assigned.
    EXPECT_EQ(a->nextSlot, 50) << "the test used up a slot";
    value_set_real(a->UserSlot(200), 1);
    EXPECT_EQ(value_number(variable_local_exists(&result, a, 200)), 1.0);
}

TEST_F(InstanceRecordTest, UserVariablesPastTheRecordOrTheTableAreRefused)
{
    GMLInstance* a = Create(4);
    for (int32_t v = 48; v < 48 + kMaxUserVariables; ++v) ASSERT_NE(a->UserSlot(v), nullptr) << v;
    EXPECT_EQ(a->UserSlot(48 + kMaxUserVariables), nullptr) << "a 129th user variable";
    EXPECT_EQ(a->UserSlot(48), a->Slot(47)) << "variables that have a slot keep it";

    GMLInstance* b = Create(4);
    // A fresh instance is used so that a full record cannot be the reason for refusal. For
    // INT32_MIN and INT32_MIN + 47, subtracting 48 before testing the range would overflow.
    for (int32_t v : {INT32_MIN, INT32_MIN + 47, -1, 0, 46, 47, 48 + 300, 1 << 20, INT32_MAX})
        EXPECT_EQ(b->UserSlot(v), nullptr) << v;

    // Through the accessor a refused variable reads 0 and drops writes.
    GMLValue* scratch = instance_user_slot(a, 48 + kMaxUserVariables);
    // The 9 must not reach the second call below: the accessor has to hand out a zero again each
    // time, whatever was written through an earlier pointer.
    value_set_real(scratch, 9);
    EXPECT_EQ(value_number(instance_user_slot(a, 48 + kMaxUserVariables)), 0.0);
}

// A table knows its size from the moment it is taken: nothing is reached
// before that or after it is given back, and a configuration naming more
// ids than a pool block holds reaches no entry past the block.
TEST_F(InstanceRecordTest, ASlotTableReachesOnlyTheEntriesOfItsBlockWhileHeld)
{
    VariableSlotTable table;
    EXPECT_EQ(table.Entry(48), nullptr) << "never taken";
    ASSERT_TRUE(table.Acquire());
    const int32_t capacity = VariableSlotTable::Capacity();
    ASSERT_GT(capacity, 0);
    EXPECT_NE(table.Entry(48), nullptr);
    EXPECT_NE(table.Entry(48 + capacity - 1), nullptr);
    for (int32_t v : {INT32_MIN, -1, 47, 48 + capacity, INT32_MAX}) EXPECT_EQ(table.Entry(v), nullptr) << v;
    const int32_t count = runtime_config().variableCount;
    // The configuration is shared by whatever runs afterwards, so the old count is put back. The
    // check in between uses EXPECT, which does not leave the function early and skip that.
    runtime_config().variableCount = count + 1000;
    EXPECT_EQ(table.Entry(48 + capacity), nullptr) << "past the block";
    runtime_config().variableCount = count;
    table.Release();
    EXPECT_EQ(table.Entry(48), nullptr) << "given back";
}

TEST_F(InstanceRecordTest, SettingXMarksTheShapeDirtyOnlyWhenItChanges)
{
    GMLInstance* a = Create(1, 10, 10);
    CollisionManager* collision = CollisionManager::Instance();
    // Creation leaves the new shape marked, so the list is emptied first; otherwise the checks
    // could not tell an old mark from one made by SetX.
    collision->FlushDirty();
    ASSERT_EQ(a->core->shape->queued, 0);
    a->SetX(10);
    EXPECT_EQ(a->core->shape->queued, 0);
    EXPECT_TRUE(collision->DirtyList().empty());
    a->SetX(11);
    a->SetY(12);
    EXPECT_EQ(collision->DirtyList().size(), 1u) << "listed once";
    EXPECT_EQ(a->core->x, 11.0);
    EXPECT_EQ(a->core->y, 12.0);
}

TEST_F(InstanceRecordTest, FullDirtyListFlagsWithoutListing)
{
    GMLInstance* a = Create(1);
    CollisionManager* collision = CollisionManager::Instance();
    collision->FlushDirty();
    // A full list must neither grow nor lose the fact that the shape changed, so the shape's flag
    // is set even though it gets no entry.
    CollisionShape others[CollisionManager::kDirtyListCapacity];
    for (CollisionShape& shape : others) collision->MarkDirty(&shape);
    ASSERT_EQ(collision->DirtyList().size(), static_cast<size_t>(CollisionManager::kDirtyListCapacity));
    a->core->MarkCollisionDirty();
    EXPECT_EQ(a->core->shape->queued, 1);
    EXPECT_EQ(collision->DirtyList().size(), static_cast<size_t>(CollisionManager::kDirtyListCapacity));
    a->core->MarkCollisionDirty();
    EXPECT_EQ(collision->DirtyList().size(), static_cast<size_t>(CollisionManager::kDirtyListCapacity));
    // The listed shapes live on this function's stack. Clearing the list keeps the collision
    // manager from holding pointers to them after the test returns.
    collision->DirtyList().clear();
}

// Changing the sprite takes three steps: the setter stores the index, SyncSpriteSlot lets go of
// the old slot and its reference, and FetchSpriteSlot finds the new one. Fetching without a sync
// keeps sprite 3's slot even though the index is already 4.
TEST_F(InstanceRecordTest, SpriteSlotFollowsTheSpriteIndex)
{
    GMLInstance* a = Create(4);
    GMLInstanceCore* core = a->core;
    EXPECT_EQ(core->spriteSlot, nullptr);
    a->SetSpriteIndex(3);
    core->SyncSpriteSlot();
    core->FetchSpriteSlot();
    ASSERT_NE(core->spriteSlot, nullptr);
    EXPECT_EQ(core->spriteSlot->spriteIndex, 3);
    int32_t usersOf3 = core->spriteSlot->referenceCount;

    a->SetSpriteIndex(4);
    core->FetchSpriteSlot();
    EXPECT_EQ(core->spriteSlot->spriteIndex, 3) << "the slot changes only at the next sync";
    // Kept because the core's pointer is null after the sync, while the drop in the reference
    // count has to be read from the slot itself.
    SpriteSlot* old = core->spriteSlot;
    core->SyncSpriteSlot();
    EXPECT_EQ(core->spriteSlot, nullptr);
    EXPECT_EQ(old->referenceCount, usersOf3 - 1);
    EXPECT_EQ(core->slotSprite, 4);
    core->FetchSpriteSlot();
    ASSERT_NE(core->spriteSlot, nullptr);
    EXPECT_EQ(core->spriteSlot->spriteIndex, 4);

    a->SetSpriteIndex(-1);
    core->SyncSpriteSlot();
    EXPECT_EQ(core->spriteSlot, nullptr);
    EXPECT_EQ(core->slotResolved, 1) << "nothing to fetch";
}

TEST_F(InstanceRecordTest, UnavailableSpriteIsFetchedAgainEveryStep)
{
    GMLInstance* a = Create(4);
    GMLInstanceCore* core = a->core;
    core->SetSpriteIndexRaw(30);  // a run-time sprite position without a slot
    // A fetch that finds nothing still marks the slot as resolved, so there is one attempt per
    // step. The next sync clears the mark again, which lets a sprite that becomes available later
    // be picked up.
    for (int step = 0; step < 2; ++step) {
        core->SyncSpriteSlot();
        EXPECT_EQ(core->slotResolved, 0);
        core->FetchSpriteSlot();
        EXPECT_EQ(core->spriteSlot, nullptr);
        EXPECT_EQ(core->slotResolved, 1);
    }
}

TEST_F(InstanceRecordTest, CoreSettersWriteTheVariableFirst)
{
    GMLInstance* a = Create(4);
    GMLInstanceCore* core = a->core;
    core->SetPosition(6, 7);
    core->SetXPrevious(1.5);
    core->SetYPrevious(2.5);
    // Directions are brought into the range from 0 up to 360, so -90 becomes 270. With y growing
    // downwards, a speed of 2 in that direction is a vertical speed of +2, compared with a
    // tolerance because it comes from a sine.
    core->SetDirection(-90);
    core->SetSpeed(2);
    EXPECT_EQ(value_number(a->Slot(kVarX)), 6);
    EXPECT_EQ(value_number(a->Slot(kVarY)), 7);
    EXPECT_EQ(core->x, 6);
    EXPECT_EQ(value_number(a->Slot(kVarXPrevious)), 1.5);
    EXPECT_EQ(core->yprevious, 2.5);
    EXPECT_EQ(value_number(a->Slot(kVarDirection)), 270);
    EXPECT_EQ(core->direction, 270);
    EXPECT_EQ(core->speed, 2);
    EXPECT_NEAR(core->vspeed, 2.0, 1e-12);

    a->StoreImageIndex(2.5);
    EXPECT_EQ(core->imageIndex, 2.5);

    // A core without a script record changes nothing.
    GMLInstanceCore loose;
    loose.SetPosition(1, 2);
    loose.SetDepthValue(4);
    EXPECT_EQ(loose.x, 0);
    EXPECT_EQ(loose.depth, 0);
}

// A record outside the pool and without a core must answer with -1 for its id and object instead
// of following a null core. After MarkLive it can hand out user slots without having gone through
// creation.
TEST_F(InstanceRecordTest, BareRecordHoldsNothing)
{
    GMLInstance record;
    EXPECT_EQ(record.live, 0);
    EXPECT_EQ(record.id, -1);
    EXPECT_EQ(record.ObjectIndex(), -1);
    EXPECT_EQ(record.nextSlot, 47);
    EXPECT_EQ(value_tag(record.Slot(kVarX)), ValueTag::Undefined);
    record.MarkLive();
    EXPECT_EQ(record.live, 1);
    EXPECT_NE(record.UserSlot(48), nullptr);
}

}  // namespace
