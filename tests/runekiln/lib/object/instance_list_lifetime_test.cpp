// Instance lists outliving their walks and walks outliving their lists, the
// snapshot copy of a range, and spare instance records given back to the
// instance pool.
#include "runekiln/lib/instance/instance_world.h"

#include <new>

#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;

// A walk still registered when its list goes reads no item and ends.
TEST(InstanceListLifetime, ADestroyedListDetachesTheWalksStillOnIt)
{
    InstanceListIterator walk;
    {
        InstanceList list;
        walk = list.Begin();
        list.RegisterIterator(&walk);
    }
    EXPECT_EQ(walk.list, nullptr);
    EXPECT_EQ(walk.index, 0);
    EXPECT_EQ(walk.Current(), nullptr);
    EXPECT_FALSE(walk.HasMore());
    walk.Advance();
    EXPECT_EQ(walk.list, nullptr);
}

using InstanceListRange = InstanceWorld;

// The copy holds the items between the two positions in order, leaves out
// the places of removed items and stays as it was when the list changes.
TEST_F(InstanceListRange, CopiesTheLiveItemsBetweenTwoPositions)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    GMLInstance* c = Create(3);
    GMLInstance* d = Create(3);
    InstanceList& list = HandleRegistry::Instance()->GetObject(3)->instances;
    InstanceListIterator second = list.Begin();
    second.Advance();
    struct Case {
        const char* what;
        InstanceListIterator first, last;
        std::vector<GMLInstance*> expected;
    };
    const Case cases[] = {
        {"the whole list", list.Begin(), list.End(), {a, b, c, d}},
        {"from the second item", second, list.End(), {b, c, d}},
        {"an empty range", second, second, {}},
        {"a range from another list", list.Begin(), all_instances_list().End(), {}},
    };
    for (const Case& k : cases) EXPECT_EQ(copy_instance_range(k.first, k.last), k.expected) << k.what;

    list.Remove(b);
    std::vector<GMLInstance*> snapshot = copy_instance_range(list.Begin(), list.End());
    EXPECT_EQ(snapshot, (std::vector<GMLInstance*>{a, c, d}));
    list.Remove(c);
    EXPECT_EQ(snapshot, (std::vector<GMLInstance*>{a, c, d}));
    list.Append(b);
    list.Append(c);
}

std::vector<ObjectRecord> objects_handing_back()
{
    std::vector<ObjectRecord> objects = rk_test::default_objects();
    objects[3].handBack = 1;
    return objects;
}

class SpareInstances : public InstanceWorld {
protected:
    void SetUp() override { Build(objects_handing_back()); }

    // A record that is not live: taken from the pool and made, in no list.
    static GMLInstance* SpareRecord()
    {
        void* block = instance_pool()->Take();
        return block ? new (block) GMLInstance() : nullptr;
    }
};

// Spare records go back to the pool (null entries skipped) for the objects
// whose record asks for it and which have live instances; the list is
// emptied and keeps its storage. The other objects keep theirs.
TEST_F(SpareInstances, AreGivenBackForTheObjectsThatAskAndHaveInstances)
{
    Create(3);
    Create(2);
    GMLObject* asking = HandleRegistry::Instance()->GetObject(3);
    GMLObject* notAsking = HandleRegistry::Instance()->GetObject(2);
    const size_t used = instance_pool()->Used();
    asking->spareInstances = {SpareRecord(), nullptr, SpareRecord()};
    notAsking->spareInstances = {SpareRecord()};
    ASSERT_EQ(instance_pool()->Used(), used + 3);
    const size_t capacity = asking->spareInstances.capacity();

    Manager().ReleaseSpareInstances();
    EXPECT_TRUE(asking->spareInstances.empty());
    EXPECT_EQ(asking->spareInstances.capacity(), capacity);
    EXPECT_EQ(notAsking->spareInstances.size(), 1u);
    EXPECT_EQ(instance_pool()->Used(), used + 1);

    notAsking->ReleaseSpareInstances();
    EXPECT_EQ(instance_pool()->Used(), used);
    // An empty list gives nothing back.
    Manager().ReleaseSpareInstances();
    EXPECT_EQ(instance_pool()->Used(), used);
}

}  // namespace
