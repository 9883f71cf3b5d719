// The `with` statement over objects, ids, self and other.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/events/EventWorld.h"
#include "runekiln/lib/with/WithIterator.h"

namespace {

using gml::GMLInstance;
using rk_events_test::EventWorld;

// Runs `with` blocks over instances created in a test world and checks which ones the block
// reaches, in what order and with which `other`. Each test builds an iterator from a number or an
// instance and hands it to a loop that asks for more, fetches the current instance, runs the block
// if it is active, then advances and finally releases. Blocks record ids while creating or
// destroying instances, so the expected lists show how a walk copes with changes made under it.
// Comparing whole vectors makes a wrong order, a gap or a repeat fail alike.
struct Visit {
    int32_t self;
    int32_t other;
    bool operator==(const Visit&) const = default;
};

class With : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        Tables({});
    }

    // What compiled code does for `with (target) { block }` run by `self`.
    template <class Block>
    static void RunWith(gml::WithIterator it, GMLInstance* self, Block block)
    {
        while (gml::with_iterator_has_more(it)) {
            GMLInstance* current = gml::with_iterator_current(it);
            // Activity is tested at each visit, not once at the start, because an earlier block
            // may have destroyed this instance. The advance below runs either way, so an inactive
            // instance is passed over without ending the walk.
            if (gml::with_instance_active(current)) block(current, self);
            gml::with_iterator_advance(it);
        }
        gml::with_iterator_release(it);
    }

    // Object indexes and instance ids both go in as reals, so the number alone decides what the
    // walk covers.
    static gml::WithIterator Over(double number)
    {
        gml::GMLValue value;
        gml::value_init_real(&value, number);
        return gml::with_iterator_from_value(value);
    }

    static std::vector<int32_t> Ids(gml::WithIterator it)
    {
        std::vector<int32_t> ids;
        // The null `self` is harmless because this block ignores its second argument.
        RunWith(std::move(it), nullptr, [&](GMLInstance* i, GMLInstance*) { ids.push_back(i->id); });
        return ids;
    }
};

TEST_F(With, OverAnObjectVisitsItsInstancesAndThoseOfItsDescendants)
{
    GMLInstance* parent = Create(0);
    GMLInstance* grandchild = Create(2);
    GMLInstance* child = Create(1);
    Create(3);
    // The constant `all` is the real 0: it names object 0 like any index.
    EXPECT_EQ(Ids(Over(0)), (std::vector<int32_t>{parent->id, grandchild->id, child->id}));
    // Results follow creation order, not depth in the hierarchy: the grandchild was created before
    // the child, so it comes first.
    EXPECT_EQ(Ids(Over(1)), (std::vector<int32_t>{grandchild->id, child->id}));
    EXPECT_TRUE(Ids(Over(4)).empty()) << "an object without instances";
}

TEST_F(With, ValuesThatNameNoInstanceVisitNothing)
{
    // A live instance must exist, or the empty results below would prove nothing.
    GMLInstance* one = Create(3);
    const double cases[] = {-4.0, 5.0, 99999.0, 150000.0, 219999.0, -1.0};
    for (double number : cases) EXPECT_TRUE(Ids(Over(number)).empty()) << number;
    EXPECT_EQ(Ids(Over(one->id)), (std::vector<int32_t>{one->id}));
    // Rounding to nearest would give id + 1 here and miss the instance.
    EXPECT_EQ(Ids(Over(one->id + 0.75)), (std::vector<int32_t>{one->id})) << "the value is truncated";
}

TEST_F(With, BlockThatDestroysEveryInstanceStillReachesEachOnce)
{
    std::vector<int32_t> created;
    for (int i = 0; i < 4; ++i) created.push_back(Create(3)->id);
    std::vector<int32_t> visited;
    RunWith(Over(3), nullptr, [&](GMLInstance* i, GMLInstance*) {
        visited.push_back(i->id);
        // The current instance goes away before the loop advances, so the walk must still find its
        // successor.
        gml::instance_destroy(i);
    });
    EXPECT_EQ(visited, created);
}

TEST_F(With, BlockThatDestroysALaterInstanceSkipsOnlyThatOne)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    GMLInstance* c = Create(3);
    std::vector<int32_t> visited;
    RunWith(Over(3), nullptr, [&](GMLInstance* i, GMLInstance*) {
        visited.push_back(i->id);
        if (i == a) gml::instance_destroy(b);
    });
    EXPECT_EQ(visited, (std::vector<int32_t>{a->id, c->id}));
}

TEST_F(With, InstancesCreatedDuringTheWalkAreNotVisited)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    std::vector<int32_t> visited;
    RunWith(Over(3), nullptr, [&](GMLInstance* i, GMLInstance*) {
        visited.push_back(i->id);
        // Each visit adds another instance of the walked object, so a walk that took in new ones
        // would never finish.
        Create(3);
    });
    EXPECT_EQ(visited, (std::vector<int32_t>{a->id, b->id}));
}

TEST_F(With, DestroyingAnInstanceCreatedDuringTheWalkDoesNotEndTheWalkEarly)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    GMLInstance* c = Create(3);
    std::vector<int32_t> visited;
    RunWith(Over(3), nullptr, [&](GMLInstance* i, GMLInstance*) {
        visited.push_back(i->id);
        if (i == a) gml::instance_destroy(Create(3));  // appended past the walk, then removed
    });
    EXPECT_EQ(visited, (std::vector<int32_t>{a->id, b->id, c->id}));
}

TEST_F(With, DestroyedOrDeactivatedInstanceNamedByIdRunsNoBlock)
{
    GMLInstance* destroyed = Create(3);
    GMLInstance* deactivated = Create(3);
    gml::instance_destroy(destroyed);
    Manager().Deactivate(deactivated->core);
    EXPECT_TRUE(Ids(Over(destroyed->id)).empty());
    EXPECT_TRUE(Ids(Over(deactivated->id)).empty());
    // Walking by object must leave both out too, not just a lookup by id.
    EXPECT_TRUE(Ids(Over(3)).empty());
}

TEST_F(With, SelfAndOtherAndNesting)
{
    GMLInstance* outerSelf = Create(4);
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    std::vector<Visit> outer, inner;
    RunWith(Over(3), outerSelf, [&](GMLInstance* self, GMLInstance* other) {
        outer.push_back({self->id, other->id});
        // The outer block's `self` is passed as the inner runner, so it becomes the inner `other`:
        // the visit to a records (a, s) outside and (s, a) inside.
        RunWith(gml::with_iterator_from_instance(outerSelf), self,
                [&](GMLInstance* innerSelf, GMLInstance* innerOther) {
                    inner.push_back({innerSelf->id, innerOther->id});
                });
    });
    const int32_t s = outerSelf->id;
    EXPECT_EQ(outer, (std::vector<Visit>{{a->id, s}, {b->id, s}}));
    EXPECT_EQ(inner, (std::vector<Visit>{{s, a->id}, {s, b->id}})) << "inside, other is the outer block's instance";
    EXPECT_TRUE(Ids(gml::with_iterator_from_instance(nullptr)).empty());
}

TEST_F(With, ReleasedIteratorsNoLongerFollowTheirList)
{
    GMLInstance* only = Create(3);
    {
        gml::WithIterator it = Over(3);
        ASSERT_TRUE(gml::with_iterator_has_more(it));
        // Neither iterator is released by a call here; leaving the scope has to do it before the
        // instance is destroyed.
        gml::WithIterator moved = std::move(it);
        EXPECT_FALSE(gml::with_iterator_has_more(it)) << "a moved-from iterator holds nothing";
        EXPECT_EQ(gml::with_iterator_current(moved), only);
    }
    // The list adjusts its registered iterators on removal; a released one
    // must not be among them (AddressSanitizer catches a dangling one).
    gml::instance_destroy(only);
    EXPECT_TRUE(Ids(Over(3)).empty());
}

}  // namespace
