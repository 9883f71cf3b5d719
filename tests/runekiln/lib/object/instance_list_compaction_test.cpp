// The instance lists squeeze their empty places out as a crowd is destroyed:
// whatever order the instances go in, each list keeps its remaining items in
// creation order, and every item's recorded place still names its own
// position, so that its removal finds it without a search.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;

using InstanceListCompaction = InstanceWorld;

// More instances than the lists leave empty places for before they squeeze
// them out, so that each list is compacted several times on the way.
constexpr int32_t kCrowd = 150;

// The order the crowd is destroyed in: positions in creation order.
struct RemovalOrder {
    const char* name;
    std::vector<int32_t> (*order)();
};

std::vector<int32_t> creation_order()
{
    std::vector<int32_t> order(kCrowd);
    for (int32_t i = 0; i < kCrowd; ++i) order[i] = i;
    return order;
}

std::vector<int32_t> newest_first()
{
    std::vector<int32_t> order = creation_order();
    std::reverse(order.begin(), order.end());
    return order;
}

// Every other one, then the rest: empty places between the items.
std::vector<int32_t> every_other_then_the_rest()
{
    std::vector<int32_t> order;
    for (int32_t i = 0; i < kCrowd; i += 2) order.push_back(i);
    for (int32_t i = 1; i < kCrowd; i += 2) order.push_back(i);
    return order;
}

// The front third, then from the back: the front empties, then the rest
// shrinks from its end.
std::vector<int32_t> front_then_back()
{
    std::vector<int32_t> order;
    for (int32_t i = 0; i < kCrowd / 3; ++i) order.push_back(i);
    for (int32_t i = kCrowd - 1; i >= kCrowd / 3; --i) order.push_back(i);
    return order;
}

// The live items of a list's storage, in storage order, and whether each
// one's recorded place lies the same distance from its storage position as
// every other's (the list's one record base). The storage is read as it is,
// so that the check itself compacts nothing.
struct StorageView {
    std::vector<GMLInstance*> items;
    bool oneBase = true;
};

StorageView view(const InstanceList& list)
{
    StorageView seen;
    bool first = true;
    int32_t base = 0;
    const std::vector<GMLInstance*>& storage = list.Storage();
    for (size_t p = 0; p < storage.size(); ++p) {
        GMLInstance* item = storage[p];
        if (!item) continue;
        seen.items.push_back(item);
        const int32_t offset = item->listSlots.Find(&list) - static_cast<int32_t>(p);
        if (first) base = offset;
        if (offset != base) seen.oneBase = false;
        first = false;
    }
    return seen;
}

TEST_F(InstanceListCompaction, EveryListKeepsItsItemsInOrderAndTheirPlacesWhateverTheOrderOfDestroying)
{
    const RemovalOrder orders[] = {
        {"in creation order", creation_order},
        {"newest first", newest_first},
        {"every other, then the rest", every_other_then_the_rest},
        {"the front third, then from the back", front_then_back},
    };
    for (const RemovalOrder& removal : orders) {
        SCOPED_TRACE(removal.name);
        // Object 2 is a grandchild: each instance sits in its own object's
        // list, its parent's, its grandparent's and the all-instances list.
        std::vector<GMLInstance*> crowd;
        for (int32_t i = 0; i < kCrowd; ++i) crowd.push_back(Create(2));
        GMLObject* object = crowd[0]->object;
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->parent, nullptr);
        ASSERT_NE(object->parent->parent, nullptr);
        const std::vector<InstanceList*> lists = {&object->instances, &object->parent->instances,
                                                  &object->parent->parent->instances, &all_instances_list()};

        std::vector<bool> gone(kCrowd, false);
        int32_t step = 0;
        for (int32_t at : removal.order()) {
            instance_destroy(crowd[at]);
            gone[at] = true;
            ++step;
            std::vector<GMLInstance*> expected;
            for (int32_t i = 0; i < kCrowd; ++i)
                if (!gone[i]) expected.push_back(crowd[i]);
            for (size_t l = 0; l < lists.size(); ++l) {
                const StorageView seen = view(*lists[l]);
                ASSERT_EQ(seen.items, expected) << "list " << l << " after " << step << " destroyed";
                ASSERT_TRUE(seen.oneBase) << "list " << l << " after " << step << " destroyed";
                ASSERT_EQ(lists[l]->Count(), static_cast<int32_t>(expected.size()));
                // No walk is registered, so no empty place is kept at the end.
                const std::vector<GMLInstance*>& storage = lists[l]->Storage();
                ASSERT_TRUE(storage.empty() || storage.back()) << "list " << l << " after " << step << " destroyed";
            }
        }
        for (InstanceList* list : lists) EXPECT_TRUE(list->Storage().empty()) << "an empty list keeps no places";
        Manager().FlushDestroyQueue();
    }
}

// After the front of a crowd is destroyed (its lists compacted on the way),
// an instance made next is recorded on the same base as the survivors: the
// list's own base moved with them, so a removal finds any of them by its
// record, whatever the order of destroying was.
TEST_F(InstanceListCompaction, AnInstanceMadeAfterTheFrontWentSharesTheSurvivorsRecordBase)
{
    struct Case {
        const char* name;
        int32_t destroyed;  // the first ones, in creation order
    };
    for (const Case& c : {Case{"fewer than the list leaves in place", 30}, Case{"past one compaction", 100},
                          Case{"all but one", kCrowd - 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<GMLInstance*> crowd;
        for (int32_t i = 0; i < kCrowd; ++i) crowd.push_back(Create(2));
        GMLObject* object = crowd[0]->object;
        const std::vector<InstanceList*> lists = {&object->instances, &object->parent->instances,
                                                  &object->parent->parent->instances, &all_instances_list()};
        for (int32_t i = 0; i < c.destroyed; ++i) instance_destroy(crowd[i]);
        GMLInstance* next = Create(2);
        std::vector<GMLInstance*> expected(crowd.begin() + c.destroyed, crowd.end());
        expected.push_back(next);
        for (size_t l = 0; l < lists.size(); ++l) {
            const StorageView seen = view(*lists[l]);
            EXPECT_EQ(seen.items, expected) << "list " << l;
            EXPECT_TRUE(seen.oneBase) << "list " << l;
        }
        for (GMLInstance* instance : expected) instance_destroy(instance);
        Manager().FlushDestroyQueue();
    }
}

// A walk that destroys each instance it stands on while the list empties
// from its front (and is compacted under it) still visits every instance
// once, in creation order; so does one that destroys the instance after
// the one it stands on.
TEST_F(InstanceListCompaction, AWalkThatDestroysAsItGoesVisitsEachInstanceOnceInOrder)
{
    struct Case {
        const char* name;
        int32_t ahead;  // 0: the instance the walk stands on; 1: the next one
    };
    for (const Case& c : {Case{"its own instance", 0}, Case{"the next instance", 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<GMLInstance*> crowd;
        for (int32_t i = 0; i < kCrowd; ++i) crowd.push_back(Create(3));
        InstanceList& list = crowd[0]->object->instances;
        std::vector<GMLInstance*> visited;
        for (ScopedInstanceWalk walk(list); walk.HasMore(); walk.Advance()) {
            GMLInstance* at = walk.Current();
            if (!at) continue;
            visited.push_back(at);
            const auto index = std::find(crowd.begin(), crowd.end(), at) - crowd.begin();
            if (index + c.ahead < kCrowd) instance_destroy(crowd[index + c.ahead]);
            if (c.ahead > 0) instance_destroy(at);
        }
        std::vector<GMLInstance*> expected;
        for (int32_t i = 0; i < kCrowd; i += 1 + c.ahead) expected.push_back(crowd[i]);
        EXPECT_EQ(visited, expected);
        EXPECT_TRUE(list.Empty());
        Manager().FlushDestroyQueue();
    }
}

// A walk keeps the end it started with when the items at the list's end
// are destroyed under it: their places stay while it is registered, so
// instances made afterwards lie past its end and are not visited.
TEST_F(InstanceListCompaction, AWalkDoesNotVisitInstancesMadeAfterTheEndWasDestroyed)
{
    struct Case {
        const char* name;
        int32_t destroyed;  // from the end, while the walk stands on the first
        int32_t made;
    };
    for (const Case& c : {Case{"the last one", 1, 1}, Case{"all but the first", 3, 4}}) {
        SCOPED_TRACE(c.name);
        std::vector<GMLInstance*> crowd;
        for (int32_t i = 0; i < 4; ++i) crowd.push_back(Create(3));
        InstanceList& list = crowd[0]->object->instances;
        std::vector<GMLInstance*> visited;
        std::vector<GMLInstance*> made;
        for (ScopedInstanceWalk walk(list); walk.HasMore(); walk.Advance()) {
            GMLInstance* at = walk.Current();
            if (!at) continue;
            visited.push_back(at);
            if (at != crowd[0]) continue;
            for (int32_t i = 0; i < c.destroyed; ++i) instance_destroy(crowd[3 - i]);
            for (int32_t i = 0; i < c.made; ++i) made.push_back(Create(3));
        }
        const std::vector<GMLInstance*> expected(crowd.begin(), crowd.end() - c.destroyed);
        EXPECT_EQ(visited, expected);
        std::vector<GMLInstance*> remaining = expected;
        remaining.insert(remaining.end(), made.begin(), made.end());
        EXPECT_EQ(list.Items(), remaining);
        for (GMLInstance* instance : remaining) instance_destroy(instance);
        EXPECT_TRUE(list.Empty());
        Manager().FlushDestroyQueue();
    }
}

}  // namespace
