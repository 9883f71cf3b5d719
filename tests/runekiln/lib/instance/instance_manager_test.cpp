/*
 * Drives the instance manager of a small headless world from its public side and checks ids, list
 * order, event order and the freeing of records. Instances are made through the fixture, changed
 * by script calls or core setters, and then looked up by id or read back through ObjectOrder,
 * DepthOrder and the record of sent events. Tests that change things in the middle of a walk do it
 * from an OnEvent handler, so the change lands while UpdateInstances or DrawInstances is running.
 * Destroying only queues a record and a later flush frees it, so ids needed after a flush are
 * copied before it.
 */
#include <algorithm>
#include <map>
#include <random>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/resources/ResourceRecords.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;
using rk_test::SentEvent;

using InstanceManagerTest = InstanceWorld;

// The counter holds the last id handed out, not the next one. Loading 219998 therefore gives
// 219999, the top of the range; the next creation wraps to 200000, and the one after it must step
// over 200001 and 200002, which a and b still hold, to 200003.
TEST_F(InstanceManagerTest, RuntimeIdsCountUpWrapAndSkipIdsInUse)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    EXPECT_EQ(a->id, 200001);
    EXPECT_EQ(b->id, 200002);
    EXPECT_EQ(a->core->id, a->id);
    EXPECT_EQ(value_to_int(a->Slot(kVarId)), a->id);
    EXPECT_EQ(value_to_int(a->Slot(kVarIdCopy)), a->id);

    // Move the counter close to the end of the run-time range.
    uint8_t counter[4];
    int32_t start = 219998;
    // The bytes are laid out lowest first, the order LoadIds reads them in, so the test does not
    // depend on the byte order of the machine.
    for (int i = 0; i < 4; ++i) counter[i] = static_cast<uint8_t>(start >> (8 * i));
    MemoryBuffer counterBuffer(counter, 4);
    MemoryReader reader(&counterBuffer);
    ASSERT_TRUE(Manager().LoadIds(reader));

    EXPECT_EQ(Create(3)->id, 219999);
    EXPECT_EQ(Create(3)->id, 200000);
    EXPECT_EQ(Create(3)->id, 200003) << "200001 and 200002 are still in use";
}

TEST_F(InstanceManagerTest, FindByIdCoversOnlyTheIdTable)
{
    GMLInstance* a = Create(3);
    EXPECT_EQ(Manager().FindById(a->id), a->core);
    // These ids lie outside the table, 99999 and 220000 just beyond its ends. The lookup has to
    // refuse them by range before it indexes anything; -4 matters because scripts get it as the
    // result of a failed creation.
    for (int32_t id : {-4, 0, 99999, 220000, 2147483647}) EXPECT_EQ(Manager().FindById(id), nullptr) << id;
}

// A placed instance takes its id from the room's record instead of the counter, and its serial is
// that same id, so among equals it sorts by the placed id.
TEST_F(InstanceManagerTest, PlacedInstancesKeepTheirIdAndRefuseAnIdInUse)
{
    RoomInstance record{100005, 0, 3, 40, -7};
    GMLInstanceCore* core = Manager().CreatePlacedInstance(3, &record, &room_);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->id, 100005);
    EXPECT_EQ(core->serial, 100005);
    EXPECT_EQ(core->x, 40.0);
    EXPECT_EQ(core->y, -7.0);
    EXPECT_EQ(core->room, &room_);
    EXPECT_EQ(Manager().FindById(100005), core);

    EXPECT_EQ(Manager().CreatePlacedInstance(3, &record, &room_), nullptr) << "two instances under one id";
    EXPECT_EQ(Manager().CreatePlacedInstance(3, nullptr, &room_), nullptr);
    EXPECT_EQ(Manager().CreatePlacedInstance(99, &record, &room_), nullptr);
    // The three refused calls must leave nothing half registered: the list still holds just the
    // first instance.
    EXPECT_EQ(Manager().ByObject().Count(), 1);
}

// Object 2 sorts before object 3 in the object list whatever its depth, while in the depth list
// its -50 puts it last. The two instances at depth 10 keep their creation order in both lists,
// although the one at depth 0 was created between them.
TEST_F(InstanceManagerTest, ObjectOrderIsObjectThenDepthDescendingThenCreation)
{
    auto atDepth = [this](int32_t object, int32_t depth) {
        GMLInstance* instance = Create(object);
        instance->core->SetDepthValue(depth);
        return instance->id;
    };
    int32_t first10 = atDepth(3, 10);
    int32_t zero = atDepth(3, 0);
    int32_t second10 = atDepth(3, 10);
    int32_t other = atDepth(2, -50);
    EXPECT_EQ(ObjectOrder(), (std::vector<int32_t>{other, first10, second10, zero}));
    EXPECT_EQ(DepthOrder(), (std::vector<int32_t>{first10, second10, zero, other}));
}

// Random creations, destructions and depth changes: after every operation
// both lists hold exactly the registered cores in their documented order and
// every hint names the last core of its row (and bucket).
TEST_F(InstanceManagerTest, ListsStaySortedUnderRandomChurn)
{
    // The fixed seed makes each run produce the same sequence, so a step number printed by a
    // failure can be reached again.
    std::mt19937 random(7);
    std::vector<GMLInstance*> live;
    // The outermost values, -2001 and 2000, are the last depths the lists accept, so the churn
    // also exercises both ends of the range.
    const int32_t depths[] = {-2001, -30, -1, 0, 1, 7, 30, 2000};
    for (int step = 0; step < 600; ++step) {
        int action = static_cast<int>(random() % 3);
        // With fewer than three live instances a step creates whatever was drawn, so the other two
        // actions have something to pick from and the modulo by the list's size is not by zero.
        if (action == 0 || live.size() < 3) {
            GMLInstance* instance = Create(static_cast<int32_t>(random() % 5));
            ASSERT_NE(instance, nullptr);
            instance->core->SetDepthValue(depths[random() % 8]);
            live.push_back(instance);
        } else if (action == 1) {
            size_t victim = random() % live.size();
            instance_destroy(live[victim]);
            // Flushing at once keeps the model and the lists comparable: a destroyed core stays
            // registered until the flush and would otherwise show up as an extra entry.
            Manager().FlushDestroyQueue();
            live.erase(live.begin() + static_cast<long>(victim));
        } else {
            live[random() % live.size()]->core->SetDepthValue(depths[random() % 8]);
        }

        std::vector<GMLInstanceCore*> byObject, byDepth;
        for (GMLInstance* instance : live) byObject.push_back(instance->core);
        byDepth = byObject;
        // The expected order is sorted from scratch each step, independent of how the lists
        // insert. Ties in the object list go by serial and ties in the depth list by creation key,
        // so an instance that comes back to a depth goes to its place by age, not behind those
        // already there.
        std::sort(byObject.begin(), byObject.end(), [](auto* a, auto* b) {
            if (a->objectIndex != b->objectIndex) return a->objectIndex < b->objectIndex;
            if (a->depth != b->depth) return a->depth > b->depth;
            return a->serial < b->serial;
        });
        std::sort(byDepth.begin(), byDepth.end(), [](auto* a, auto* b) {
            if (a->depth != b->depth) return a->depth > b->depth;
            return a->instance->creationKey < b->instance->creationKey;
        });
        std::vector<int32_t> expectObject, expectDepth;
        for (auto* c : byObject) expectObject.push_back(c->id);
        for (auto* c : byDepth) expectDepth.push_back(c->id);
        ASSERT_EQ(ObjectOrder(), expectObject) << "step " << step;
        ASSERT_EQ(DepthOrder(), expectDepth) << "step " << step;
        ASSERT_EQ(Manager().ByObject().Count(), static_cast<int32_t>(live.size()));

        // Hint column 0 holds the last core of an object's row, and column 1 plus the bucket the
        // last core at that depth. A stale hint could survive the order checks above for a while
        // and only misplace a later insertion, so the hints are compared at each step as well.
        const OrderedCoreList& list = Manager().ByObject();
        for (int32_t row = 0; row < 5; ++row) {
            // Because byObject is already sorted, the last assignment wins and leaves the last
            // core of the row and of each depth. A row without instances leaves null, which its
            // hint must then be too.
            GMLInstanceCore* last = nullptr;
            std::map<int32_t, GMLInstanceCore*> lastOfDepth;
            for (auto* c : byObject)
                if (c->objectIndex == row) last = lastOfDepth[c->depth] = c;
            ASSERT_EQ(list.Hint(row, 0), last) << "step " << step << " row " << row;
            for (auto [depth, core] : lastOfDepth)
                ASSERT_EQ(list.Hint(row, 1 + list.BucketOf(depth)), core) << "step " << step;
        }
    }
}

// Setting the depth an instance already has must not take it out and put it back. Lowering a to -1
// then does move it behind b, since both lists run from high depth to low.
TEST_F(InstanceManagerTest, SetDepthValueWithTheSameDepthLeavesTheOrder)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    a->core->SetDepthValue(0);
    EXPECT_EQ(ObjectOrder(), (std::vector<int32_t>{a->id, b->id}));
    a->core->SetDepthValue(-1);
    EXPECT_EQ(ObjectOrder(), (std::vector<int32_t>{b->id, a->id}));
    EXPECT_EQ(DepthOrder(), (std::vector<int32_t>{b->id, a->id}));
    EXPECT_EQ(value_to_int(a->Slot(kVarDepth)), -1);
}

// A refused depth must leave core, variable and lists agreeing on the old one. 5000 lies far
// outside the range and -2002 one below its lowest depth.
TEST_F(InstanceManagerTest, DepthsTheListsCannotPlaceAreRefused)
{
    GMLInstance* a = Create(3);
    a->core->SetDepthValue(5000);
    EXPECT_EQ(a->core->depth, 0);
    EXPECT_EQ(value_to_int(a->Slot(kVarDepth)), 0) << "the refused depth is not left in the variable";
    a->core->SetDepthValue(-2002);
    EXPECT_EQ(a->core->depth, 0);

    // Buckets: depth 0 already has one; 63 more distinct depths fit.
    for (int32_t d = 1; d <= 63; ++d) {
        a->core->SetDepthValue(d);
        ASSERT_EQ(a->core->depth, d);
    }
    // Only one instance exists here, yet depth 64 is refused: a bucket stays taken after the last
    // instance leaves its depth. That is also why 12, visited in the loop, can still be used
    // afterwards.
    a->core->SetDepthValue(64);
    EXPECT_EQ(a->core->depth, 63) << "a 65th distinct depth has no bucket";
    a->core->SetDepthValue(12);
    EXPECT_EQ(a->core->depth, 12) << "depths that have a bucket stay usable";
    EXPECT_EQ(ObjectOrder(), std::vector<int32_t>{a->id});
}

// Gives object 3 a default depth of 2001, one above the highest the lists accept, so the refusal
// happens during creation rather than in a later setter.
class DeepObjectWorld : public InstanceWorld {
protected:
    void SetUp() override
    {
        std::vector<ObjectRecord> objects = rk_test::default_objects();
        objects[3].depth = 2001;
        Build(objects);
    }
};

// Creation has to report -4 and undo whatever it had begun; an instance left in the list of all
// instances without a place in the ordered lists would be reached by scripts but not by the walks.
TEST_F(DeepObjectWorld, ObjectsWhoseDepthCannotBePlacedCreateNothing)
{
    GMLValue x, y, object, result;
    value_init_real(&x, 0);
    value_init_real(&y, 0);
    value_init_real(&object, 3);
    instance_create(&result, &x, &y, &object);
    EXPECT_EQ(value_number(&result), -4.0);
    EXPECT_EQ(Manager().ByObject().Count(), 0);
    EXPECT_TRUE(all_instances_list().Empty());
}

// Creation fails by returning -4 once the record pool is used up, and the failed attempts leave no
// core behind. Destroying one instance is not enough to create again: its block returns to the
// pool only with the flush.
TEST_F(InstanceManagerTest, FullPoolsRefuseCreationUntilInstancesAreFreed)
{
    std::vector<GMLInstance*> made;
    while (GMLInstance* instance = Create(4)) made.push_back(instance);
    EXPECT_EQ(made.size(), instance_pool()->Capacity());
    EXPECT_EQ(Manager().ByObject().Count(), static_cast<int32_t>(made.size()));

    GMLValue x, y, object, result;
    value_init_real(&x, 0);
    value_init_real(&y, 0);
    value_init_real(&object, 4);
    EXPECT_EQ(value_number(instance_create(&result, &x, &y, &object)), -4.0);

    instance_destroy(made.back());
    Manager().FlushDestroyQueue();
    EXPECT_NE(Create(4), nullptr);
}

// A flush frees every queued record and hands the queue's storage back to
// it: the next step that destroys as many fills the queue without growing
// it.
TEST_F(InstanceManagerTest, AFlushFreesTheQueueAndKeepsItsStorageForTheNextStep)
{
    constexpr size_t kCrowd = 100;
    const size_t free_before = instance_pool()->Available();
    size_t grown = 0;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        std::vector<GMLInstance*> crowd;
        for (size_t i = 0; i < kCrowd; ++i) crowd.push_back(Create(4));
        for (GMLInstance* instance : crowd) instance_destroy(instance);
        ASSERT_EQ(Manager().DestroyQueue().size(), kCrowd);
        // The first round lets the queue grow to hold 100 records and notes the capacity reached;
        // the second round must fill it to the same count without exceeding that.
        if (step == 0) grown = Manager().DestroyQueue().capacity();
        EXPECT_EQ(Manager().DestroyQueue().capacity(), grown) << "the queue grew again";
        Manager().FlushDestroyQueue();
        EXPECT_TRUE(Manager().DestroyQueue().empty());
        EXPECT_EQ(Manager().DestroyQueue().capacity(), grown);
        EXPECT_EQ(instance_pool()->Available(), free_before);
        EXPECT_EQ(Manager().ByObject().Count(), 0);
    }
}

TEST_F(InstanceManagerTest, FreeingChosenQueuedRecordsNowGivesTheirBlocksBackAndKeepsTheRestQueued)
{
    GMLInstance* kept_live = Create(4);
    GMLInstance* chosen_a = Create(4);
    GMLInstance* chosen_b = Create(4);
    GMLInstance* still_queued = Create(4);
    for (GMLInstance* instance : {chosen_a, chosen_b, still_queued}) instance_destroy(instance);
    // Taken after the three destructions, because queued records still occupy their blocks.
    // Freeing two of them gives two more free blocks, and the final flush a third.
    const size_t free_before = instance_pool()->Available();

    // A live record among the chosen ones is left alone.
    Manager().FreeQueuedNow({chosen_a, kept_live, chosen_b});
    EXPECT_EQ(instance_pool()->Available(), free_before + 2);
    EXPECT_EQ(Manager().ByObject().Count(), 2) << "the live one and the one still queued";
    ASSERT_EQ(Manager().DestroyQueue().size(), 1u);
    EXPECT_EQ(Manager().DestroyQueue()[0], still_queued);
    // A live record passed to FreeQueuedNow must not end up queued either, or the flush below
    // would free an instance that is still in use.
    EXPECT_FALSE(Manager().IsQueuedForDestroy(kept_live));

    Manager().FlushDestroyQueue();
    EXPECT_EQ(Manager().ByObject().Count(), 1);
    EXPECT_EQ(instance_pool()->Available(), free_before + 3);
}

// --- walks that survive depth changes ---------------------------------------------

struct MoveCase {
    const char* name;
    int mover;   // whose step event changes a depth
    int target;  // whose depth changes
    int32_t depth;
};

class StepWalkTest : public InstanceWorld, public ::testing::WithParamInterface<MoveCase> {};

// A skipped instance would be missing from the map and an instance met twice would have a count of
// two, so the size and the counts are both checked. Only the step event proper is counted; begin
// step and end step send the same type with other subtypes.
TEST_P(StepWalkTest, EveryInstanceIsSteppedOnceWhileDepthsChange)
{
    const MoveCase& c = GetParam();
    std::vector<GMLInstance*> made;
    for (int i = 0; i < 5; ++i) made.push_back(Create(3));
    std::map<int32_t, int> stepped;
    int32_t moverId = made[c.mover]->id;
    GMLInstance* target = made[c.target];
    OnEvent([&](GMLInstance* self, int32_t type, int32_t subtype) {
        if (type != 3 || subtype != 0) return;
        ++stepped[self->id];
        if (self->id == moverId) target->core->SetDepthValue(c.depth);
    });
    Manager().UpdateInstances(1.0);
    ASSERT_EQ(stepped.size(), 5u);
    for (auto [id, count] : stepped) EXPECT_EQ(count, 1) << "instance " << id;
}

// The dangerous moves are those that cross the walk's position. In UnsteppedMovesBehind, instance
// 1 sends instance 3 to depth 10, a place the walk has already passed, and it must still be
// stepped. In SteppedMovesAhead, instance 3 sends instance 0 to the end at -10, where the walk
// would meet it again.
INSTANTIATE_TEST_SUITE_P(
    DepthChanges, StepWalkTest,
    ::testing::Values(MoveCase{"CurrentMovesAhead", 2, 2, -10}, MoveCase{"CurrentMovesBack", 2, 2, 10},
                      MoveCase{"HeadMovesToEnd", 0, 0, -10}, MoveCase{"UnsteppedMovesBehind", 1, 3, 10},
                      MoveCase{"SteppedMovesAhead", 3, 0, -10}, MoveCase{"LastMovesToFront", 4, 4, 10}),
    [](const auto& info) { return info.param.name; });

TEST_F(InstanceManagerTest, DrawWalkDrawsEveryInstanceOnceWhileDepthsChange)
{
    std::vector<GMLInstance*> made;
    for (int i = 0; i < 4; ++i) made.push_back(Create(3));
    std::map<int32_t, int> drawn;
    // Both moves happen within one draw event: without a record of who was drawn, made[1] would be
    // met a second time at the end and made[3] would be missed at the front.
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        if (type != 8) return;
        ++drawn[self->id];
        if (self == made[1]) {
            made[1]->core->SetDepthValue(-5);  // itself, to the back
            made[3]->core->SetDepthValue(5);   // not drawn yet, to the front
        }
    });
    Manager().DrawInstances();
    ASSERT_EQ(drawn.size(), 4u);
    for (auto [id, count] : drawn) EXPECT_EQ(count, 1) << "instance " << id;
}

// The walk starts as front 10, middle 0, back -10. While front is drawn, back moves to 5, which is
// still ahead of the walk, so it must be drawn before middle and not where it stood when the walk
// began.
TEST_F(InstanceManagerTest, InstanceWhoseDepthChangesIsDrawnAtItsNewPlace)
{
    GMLInstance* front = Create(3);
    front->core->SetDepthValue(10);
    GMLInstance* middle = Create(3);
    GMLInstance* back = Create(3);
    back->core->SetDepthValue(-10);
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        if (type == 8 && self == front) back->core->SetDepthValue(5);
    });
    Manager().DrawInstances();
    std::vector<int32_t> order;
    for (const SentEvent& e : Sent())
        if (e.type == 8) order.push_back(e.id);
    EXPECT_EQ(order, (std::vector<int32_t>{front->id, back->id, middle->id}));
}

// --- phases ---------------------------------------------------------------------------

TEST_F(InstanceManagerTest, PhasesRunInOrderAndSkipDestroyedAndDeactivated)
{
    GMLInstance* a = Create(3, 10, 10);
    GMLInstance* b = Create(3, 10, 10);
    GMLInstance* c = Create(3, 10, 10);
    GMLInstance* d = Create(3, 10, 10);
    // A deactivated instance stays registered, but the phases must pass over it: d has no entry in
    // the expected events.
    Manager().Deactivate(d->core);
    value_set_real(&room_width_global(), 100.0);
    value_set_real(&room_height_global(), 100.0);
    // The id is copied because b's record is freed by the flush inside UpdateInstances, before the
    // checks read it.
    int32_t bId = b->id;
    OnEvent([&](GMLInstance* self, int32_t type, int32_t subtype) {
        if (self == a && type == 3 && subtype == 0) instance_destroy(b);
    });
    Sent().clear();
    Manager().UpdateInstances(1.0);
    // The destroy event of b is sent from within a's step event, so it stands between the steps of
    // a and c. From then on b gets neither its own step nor an end step, although its record is
    // still there until the phase is over.
    std::vector<SentEvent> expected = {
        {a->id, 3, 1}, {bId, 3, 1},   {c->id, 3, 1},  // begin step
        {a->id, 3, 0}, {bId, 1, 0},   {c->id, 3, 0},  // step; a destroys b
        {a->id, 3, 2}, {c->id, 3, 2},                 // end step
    };
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(Manager().FindById(bId), nullptr) << "freed by the flush after the step phase";
    Manager().DestroyDeactivated();
}

TEST_F(InstanceManagerTest, DestroyedInstanceStaysFindableUntilTheFlush)
{
    GMLInstance* a = Create(3);
    int32_t id = a->id;
    instance_destroy(a);
    // Finding a core by its id therefore does not mean that the instance is alive; code that must
    // tell the difference has to look at the destroyed flag.
    EXPECT_EQ(Manager().FindById(id), a->core);
    EXPECT_TRUE(a->core->destroyed);
    Manager().FlushDestroyQueue();
    EXPECT_EQ(Manager().FindById(id), nullptr);
}

// The request comes during a's step, after both begin steps have run. The walk must stop there: b
// gets no step, and no end step follows for either of them.
TEST_F(InstanceManagerTest, RoomChangeRequestedByAStepEventEndsTheUpdate)
{
    GMLInstance* a = Create(3, 10, 10);
    GMLInstance* b = Create(3, 10, 10);
    value_set_real(&room_width_global(), 100.0);
    value_set_real(&room_height_global(), 100.0);
    OnEvent([&](GMLInstance* self, int32_t type, int32_t subtype) {
        if (self == a && type == 3 && subtype == 0) RoomManager::Instance()->SetRoomRequest(1);
    });
    Sent().clear();
    Manager().UpdateInstances(1.0);
    std::vector<SentEvent> expected = {{a->id, 3, 1}, {b->id, 3, 1}, {a->id, 3, 0}};
    EXPECT_EQ(Sent(), expected);
}

TEST_F(InstanceManagerTest, RoomChangeChecksEachCondition)
{
    EXPECT_FALSE(Manager().IsRoomChangePending());
    // Each case raises one condition alone and then takes it back. The check after the reset
    // matters as much as the first: a condition left standing would make the later cases pass
    // whatever they did.
    struct Case {
        const char* name;
        std::function<void()> set, reset;
    } cases[] = {
        {"restart", [] { value_set_real(&restart_request_global(), 1); },
         [] { value_set_real(&restart_request_global(), 0); }},
        {"load", [] { value_set_string(&load_request_global(), TxString("save")); },
         [] { value_set_real(&load_request_global(), 0); }},
        {"request", [] { RoomManager::Instance()->SetRoomRequest(2); },
         [] { RoomManager::Instance()->SetRoomRequest(-1); }},
        {"no room", [] { RoomManager::Instance()->SetCurrentRoom(nullptr); },
         [this] { RoomManager::Instance()->SetCurrentRoom(&room_); }},
        {"room global",
         [] {
             GMLValue r;
             room_set(value_init_real(&r, 9));
         },
         [] {
             GMLValue r;
             room_set(value_init_real(&r, kRoomIndex));
         }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_TRUE(Manager().IsRoomChangePending()) << c.name;
        c.reset();
        EXPECT_FALSE(Manager().IsRoomChangePending()) << c.name;
    }
}

TEST_F(InstanceManagerTest, OutsideRoomEventFollowsEndStepAgainstTheTruncatedRoomSize)
{
    // The limits themselves count as inside, so the instance at (100, 50) gets no event even
    // against the truncated width of 100. The one at y -0.5 is outside by either size and is
    // therefore told twice, once in the step phase and once in the end step phase.
    value_set_real(&room_width_global(), 100.9);
    value_set_real(&room_height_global(), 50.0);
    GMLInstance* inside = Create(3, 100, 50);
    GMLInstance* right = Create(3, 100.5, 10);
    GMLInstance* above = Create(3, 10, -0.5);
    Sent().clear();
    Manager().UpdateInstances(1.0);
    std::vector<SentEvent> outside;
    for (const SentEvent& e : Sent())
        if (e.type == 7) outside.push_back(e);
    // The step tests the real room size itself; the end step phase tests the
    // truncated size, so 100.5 is outside only there.
    EXPECT_EQ(outside, (std::vector<SentEvent>{{above->id, 7, 0}, {right->id, 7, 0}, {above->id, 7, 0}}));
    (void)inside;
}

TEST_F(InstanceManagerTest, DrawWalkDrawsLayersBetweenInstanceDepths)
{
    // Notes the depth ranges the draw walk asks for instead of drawing layers, so that the split
    // between instances can be compared.
    struct Layers : RoomManager {
        std::vector<std::pair<int32_t, int32_t>> ranges;
        void DrawLayersBetween(int32_t previous, int32_t depth) override { ranges.push_back({previous, depth}); }
    };
    RoomManager::Destroy();
    RoomManager::Create<Layers>();
    auto* layers = static_cast<Layers*>(RoomManager::Instance());
    // The fresh room manager has to be given the current room again, since the fixture set it on
    // the one just destroyed.
    layers->SetCurrentRoom(&room_);

    Manager().DrawInstances();
    // With no instances a single call spans the whole range, so a room that holds only layers
    // still gets them drawn.
    EXPECT_EQ(layers->ranges, (std::vector<std::pair<int32_t, int32_t>>{{2147483647, -2147483647}}));

    layers->ranges.clear();
    GMLInstance* a = Create(3);
    a->core->SetDepthValue(10);
    GMLInstance* b = Create(3);
    b->core->SetDepthValue(10);
    // Two instances at depth 10 give one range between them, not two. The invisible one at -3
    // still splits the ranges, although it gets no draw event.
    GMLInstance* hidden = Create(3);
    hidden->core->SetDepthValue(-3);
    value_set_real(hidden->Slot(kVarVisible), 0);
    hidden->core->visible = 0;
    Sent().clear();
    Manager().DrawInstances();
    EXPECT_EQ(layers->ranges,
              (std::vector<std::pair<int32_t, int32_t>>{{2147483647, 10}, {10, -3}, {-3, -2147483647}}));
    EXPECT_EQ(Sent(), (std::vector<SentEvent>{{a->id, 8, 0}, {b->id, 8, 0}}));
}

// --- deactivation and rooms ------------------------------------------------------------

TEST_F(InstanceManagerTest, DeactivatedInstancesLeaveTheObjectListsButStayRegistered)
{
    GMLInstance* a = Create(2);
    GMLInstanceCore* core = a->core;
    Manager().Deactivate(core);
    Manager().Deactivate(core);
    EXPECT_TRUE(core->deactivated);
    EXPECT_EQ(Manager().Deactivated().size(), 1u) << "listed once";
    EXPECT_FALSE(all_instances_list().Holds(a));
    // The instance was made from object 2 but is listed under object 0 as well, so deactivating
    // and activating must update the lists of more than its own object.
    EXPECT_FALSE(HandleRegistry::Instance()->GetObject(0)->instances.Holds(a));
    EXPECT_EQ(Manager().FindById(a->id), core);
    EXPECT_EQ(Manager().ByObject().Count(), 1);

    Manager().Activate(core);
    EXPECT_TRUE(HandleRegistry::Instance()->GetObject(0)->instances.Holds(a));
    // An activated core can still be named in the list of deactivated ones until
    // CompactDeactivated drops it, so freeing has to go by the core's own state rather than by the
    // list.
    Manager().DestroyDeactivated();
    EXPECT_EQ(Manager().FindById(a->id), core) << "a reactivated core is not freed";
    Manager().CompactDeactivated();
    EXPECT_TRUE(Manager().Deactivated().empty());

    Manager().Deactivate(core);
    int32_t id = a->id;
    Manager().DestroyDeactivated();
    EXPECT_EQ(Manager().FindById(id), nullptr);
    EXPECT_EQ(Manager().ByObject().Count(), 0);
}

// The instance is known both to the deactivated list and to the destroy queue. Whichever of the
// two frees it first must leave the other with nothing to free, or its block would go back to the
// pool twice.
TEST_F(InstanceManagerTest, DestroyingADeactivatedInstanceFreesItOnce)
{
    GMLInstance* a = Create(3);
    Manager().Deactivate(a->core);
    instance_destroy(a);
    Manager().DestroyDeactivated();
    Manager().FlushDestroyQueue();
    EXPECT_TRUE(Manager().Deactivated().empty());
    EXPECT_EQ(Manager().ByObject().Count(), 0);
}

TEST_F(InstanceManagerTest, DestroyRoomInstancesLeavesNoDeactivatedCoreBehind)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    ResidentRoom other(8);
    GMLInstance* elsewhere = Create(3);
    // Moved to another room, this instance must survive: the room decides what is destroyed, not
    // membership in the lists.
    elsewhere->core->SetRoom(&other);
    Manager().Deactivate(b->core);
    Sent().clear();
    Manager().DestroyRoomInstances(&room_);
    EXPECT_TRUE(Sent().empty()) << "no destroy events";
    EXPECT_TRUE(Manager().Deactivated().empty());
    EXPECT_EQ(ObjectOrder(), std::vector<int32_t>{elsewhere->id});
    Manager().DestroyDeactivated();  // nothing left to free twice
    (void)a;
}

// Parking takes the instances of the room out of the world in three ways: a is set aside with its
// state, the persistent one stays live, and the deactivated one is freed rather than parked, which
// is why one entry is expected.
TEST_F(InstanceManagerTest, ParkedInstancesComeBackWithTheirState)
{
    GMLInstance* a = Create(3, 5, 6);
    GMLInstance* keep = Create(3);
    value_set_real(keep->Slot(kVarPersistent), 1);
    keep->core->persistent = 1;
    GMLInstance* off = Create(3);
    Manager().Deactivate(off->core);
    int32_t aId = a->id;
    value_set_real(a->UserSlot(60), 42);

    Manager().ParkRoomInstances(&room_);
    EXPECT_EQ(ObjectOrder(), std::vector<int32_t>{keep->id});
    EXPECT_EQ(Manager().FindById(aId), nullptr);
    ASSERT_EQ(room_.parked.size(), 1u);
    Manager().DestroyDeactivated();

    Manager().RestoreParkedInstances(&room_);
    EXPECT_TRUE(room_.parked.empty());
    ASSERT_NE(Manager().FindById(aId), nullptr);
    // The record is looked up again by id, because the pointer from before parking need not be
    // valid after the restore.
    GMLInstance* back = Manager().FindById(aId)->instance;
    EXPECT_EQ(value_number(back->UserSlot(60)), 42.0);
    EXPECT_EQ(back->core->x, 5.0);
    EXPECT_TRUE(all_instances_list().Holds(back));
    EXPECT_EQ(ObjectOrder().size(), 2u);
}

TEST_F(InstanceManagerTest, SavedIdCounterIsOneLittleEndianWord)
{
    Create(3);
    uint8_t area[8] = {};
    MemoryBuffer buffer(area, 8);
    MemoryWriter writer(&buffer);
    ASSERT_TRUE(Manager().SaveIds(writer));
    EXPECT_EQ(writer.Position(), 4);
    // The word is 0x00030D41, or 196608 + 3393, with its lowest byte first. It is the id just
    // handed out, so after loading it the next creation continues with 200002.
    const uint8_t expected[4] = {0x41, 0x0D, 0x03, 0x00};  // 200001
    EXPECT_TRUE(std::equal(expected, expected + 4, area));

    // Three bytes cannot hold the word. The load must fail without taking over a partial value, so
    // the counter keeps 200001.
    uint8_t shortData[3] = {1, 2, 3};
    MemoryBuffer shortBuffer(shortData, 3);
    MemoryReader reader(&shortBuffer);
    EXPECT_FALSE(Manager().LoadIds(reader));
    EXPECT_EQ(Manager().NextRuntimeId(), 200001);
}

TEST_F(InstanceManagerTest, DestroyAllInstancesRunsEveryDestroyEventOnce)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    GMLInstance* c = Create(3);
    std::map<int32_t, int> destroyed;
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        if (type != 1) return;
        ++destroyed[self->id];
        // The handler changes the set being destroyed: c is gone before the loop reaches it and
        // must not get a second event, and a new instance appears meanwhile. The nested destroy
        // event for c enters this handler again, but the test on self keeps it from recursing.
        if (self == a) {
            instance_destroy(c);
            Create(4);
        }
    });
    int32_t ids[] = {a->id, b->id, c->id};
    destroy_all_instances();
    for (int32_t id : ids) EXPECT_EQ(destroyed[id], 1) << id;
    EXPECT_EQ(Manager().FindById(ids[0]), nullptr);
}

}  // namespace
