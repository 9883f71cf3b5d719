/*
 * Drives the script-facing instance builtins against a small world in which object 1 descends from
 * 0 and object 2 from 1. Create, step and destroy events pass through recording handlers, so a
 * test can look at an instance from inside its own event. Destruction has two stages:
 * instance_destroy runs the event, takes the instance out of the lists and queues it, and
 * FlushDestroyQueue then ends its lookup by id. Tests that destroy instances therefore flush
 * before they end, and instances left deactivated go through DestroyDeactivated instead. The later
 * tests cover walks over a list that changes under them, event lookup along the parent chain, and
 * switching solidity for a whole object.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;
using rk_test::SentEvent;

using InstanceBuiltinsTest = InstanceWorld;

using rk_test::real;

TEST_F(InstanceBuiltinsTest, CreateRunsTheCreateEventWithThePositionAlreadySet)
{
    // Neither start value is an expected one, so the test also fails if the create event never
    // runs.
    double seenX = -1, seenY = -1;
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        if (type == 0) {
            // x is read from the variable slot and y from the core record, so both places must be
            // filled before the event.
            seenX = value_number(self->Slot(kVarX));
            seenY = self->core->y;
        }
    });
    GMLValue x = real(12.5), y = real(-3), object = real(3), result;
    instance_create(&result, &x, &y, &object);
    // The first instance of a new world takes id 200001.
    EXPECT_EQ(value_number(&result), 200001);
    EXPECT_EQ(seenX, 12.5);
    EXPECT_EQ(seenY, -3);
    EXPECT_EQ(Sent(), (std::vector<SentEvent>{{200001, 0, 0}}));

    // Object 77 is outside the five-entry table; creation answers -4 instead of an id.
    GMLValue missing = real(77);
    EXPECT_EQ(value_number(instance_create(&result, &x, &y, &missing)), -4);
}

TEST_F(InstanceBuiltinsTest, DestroyingTwiceRunsTheDestroyEventOnce)
{
    GMLInstance* a = Create(3);
    int32_t id = a->id;
    instance_destroy(a);
    // The pointer may still be used here, because the instance stays reachable until the flush at
    // the end.
    instance_destroy(a);
    EXPECT_EQ(std::count(Sent().begin(), Sent().end(), SentEvent{id, 1, 0}), 1);
    Manager().FlushDestroyQueue();
}

// The destroy event runs while its instance is live; only after it is the
// instance flagged, taken out of the lists and queued. Game code that counts
// what is left in a destroy event counts the instance itself.
TEST_F(InstanceBuiltinsTest, DestroyEventSeesItsInstanceStillLiveThenItIsFlaggedRemovedAndQueued)
{
    GMLInstance* first = Create(2);  // object 2: child of 1, grandchild of 0
    GMLInstance* second = Create(2);
    GMLInstance* other = Create(3);
    struct Seen {
        double number2, number0, existsById, existsByObject;
        uint8_t destroyed;
        bool queued;
    };
    // Keyed by instance, since the handler runs once for each of the three destroys and each sees
    // a different world.
    std::map<GMLInstance*, Seen> seen;
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        if (type != 1) return;
        GMLValue object2 = real(2), object0 = real(0), id = real(self->id), r;
        seen[self] = Seen{value_number(instance_number(&r, &object2)),
                          value_number(instance_number(&r, &object0)),
                          value_number(instance_exists(&r, &id)),
                          value_number(instance_exists(&r, &object2)),
                          self->core->destroyed,
                          Manager().IsQueuedForDestroy(self)};
    });
    // Order decides the counts: the first destroy sees two instances of object 2, the second sees
    // one, and by the third none is left, although that instance still finds itself by id.
    instance_destroy(first);
    instance_destroy(second);
    instance_destroy(other);
    struct Case {
        const char* what;
        GMLInstance* instance;
        Seen expected;
    } const cases[] = {
        {"the first of two counts both", first, {2, 2, 1, 1, 0, false}},
        {"the second counts itself only", second, {1, 1, 1, 1, 0, false}},
        {"an unrelated object sees none of object 2 left", other, {0, 0, 1, 0, 0, false}},
    };
    for (const Case& c : cases) {
        // Indexing the map adds a zeroed entry if no destroy event ran; existsById is expected to
        // be 1 in each case, so a missing event shows up as a failure.
        const Seen& got = seen[c.instance];
        EXPECT_EQ(got.number2, c.expected.number2) << c.what;
        EXPECT_EQ(got.number0, c.expected.number0) << c.what;
        EXPECT_EQ(got.existsById, c.expected.existsById) << c.what;
        EXPECT_EQ(got.existsByObject, c.expected.existsByObject) << c.what;
        EXPECT_EQ(got.destroyed, c.expected.destroyed) << c.what;
        EXPECT_EQ(got.queued, c.expected.queued) << c.what;
        // Afterwards: flagged, out of every list, queued.
        EXPECT_EQ(c.instance->core->destroyed, 1) << c.what;
        EXPECT_TRUE(Manager().IsQueuedForDestroy(c.instance)) << c.what;
        EXPECT_FALSE(all_instances_list().Holds(c.instance)) << c.what;
        EXPECT_FALSE(HandleRegistry::Instance()->GetObject(0)->instances.Holds(c.instance)) << c.what;
    }
    // The queue keeps the order of the destroy calls.
    EXPECT_EQ(Manager().DestroyQueue(), (std::vector<GMLInstance*>{first, second, other}));
    Manager().FlushDestroyQueue();
}

// Destroy events that destroy their own instance or each other's end after
// one destroy event per instance.
TEST_F(InstanceBuiltinsTest, DestroyEventsThatDestroyAgainDoNotRecurse)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    GMLInstance* c = Create(3);
    std::map<GMLInstance*, int> destroyEvents;
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        if (type != 1) return;
        ++destroyEvents[self];
        // The destroyed flag is still 0 while this event runs, as the test above shows, so that
        // flag alone can't be what stops the repeated call.
        instance_destroy(self);
        if (self == a) instance_destroy(b);
        if (self == b) instance_destroy(a);
    });
    // Traced: a's event calls destroy on a, which does nothing, then on b; b's event runs nested
    // inside it, and its calls on b and a do nothing either. Each counter ends at 1.
    instance_destroy(a);
    instance_destroy(c);
    EXPECT_EQ(destroyEvents[a], 1);
    EXPECT_EQ(destroyEvents[b], 1);
    EXPECT_EQ(destroyEvents[c], 1);
    Manager().FlushDestroyQueue();
    EXPECT_EQ(Manager().ByObject().Count(), 0);
}

TEST_F(InstanceBuiltinsTest, DestroyedInstanceIsGoneFromListsButReachableByIdUntilTheFlush)
{
    GMLInstance* a = Create(2);
    int32_t id = a->id;
    bool existedDuringEvent = false;
    OnEvent([&](GMLInstance* self, int32_t type, int32_t) {
        GMLValue v = real(id), r;
        // Object 2 has a create event too, but the handler is installed after Create, and the type
        // check keeps other events from overwriting the answer.
        if (type == 1) existedDuringEvent = value_number(instance_exists(&r, &v)) != 0;
    });
    instance_destroy(a);
    EXPECT_TRUE(existedDuringEvent) << "the destroy event runs while the instance is live";
    // Three lookups disagree between destroy and flush: instance_exists already says no, the
    // object list is empty, yet value_to_instance still resolves the id. Code that holds an id can
    // reach the record in that window, so a found instance need not be a live one.
    GMLValue byId = real(id), byObject = real(0), r;
    EXPECT_EQ(value_number(instance_exists(&r, &byId)), 0);
    EXPECT_EQ(value_number(instance_number(&r, &byObject)), 0);
    EXPECT_EQ(value_to_instance(&byId), a);
    EXPECT_EQ(value_to_instance(&byObject), nullptr);
    Manager().FlushDestroyQueue();
    EXPECT_EQ(value_to_instance(&byId), nullptr);
}

TEST_F(InstanceBuiltinsTest, ExistsAnswersByObjectOrById)
{
    GMLInstance* a = Create(2);
    GMLInstance* off = Create(3);
    // Leaves object 3 with no active instance, so both its index and this instance's id must
    // answer 0.
    Manager().Deactivate(off->core);
    // Values are object indices or instance ids. One instance of object 2 makes 0, 1 and 2 exist
    // through the parent chain. 2.9 must be cut to 2: rounded to 3 it would answer 0.
    struct Case {
        double value;
        double exists;
    } cases[] = {
        {0, 1},
        {1, 1},
        {2, 1},
        {2.9, 1},
        {3, 0},
        {4, 0},
        {5, 0},
        {99999, 0},
        {-4, 0},
        {-1, 0},
        {100000, 0},
        {static_cast<double>(a->id), 1},
        {static_cast<double>(off->id), 0},
        {219999, 0},
    };
    for (const Case& c : cases) {
        GMLValue v = real(c.value), r;
        EXPECT_EQ(value_number(instance_exists(&r, &v)), c.exists) << c.value;
        // The copy form is handed a temporary and must agree with the reference form for each
        // value.
        EXPECT_EQ(value_number(instance_exists_copy(&r, real(c.value))), c.exists) << c.value;
    }
    Manager().DestroyDeactivated();
}

TEST_F(InstanceBuiltinsTest, ParentListsHoldTheirDescendantsInstances)
{
    GMLInstance* child = Create(1);
    GMLInstance* grandchild = Create(2);
    GMLInstance* parent = Create(0);
    GMLInstance* other = Create(3);
    GMLValue r;
    auto number = [&](double object) {
        GMLValue o = real(object);
        return value_number(instance_number(&r, &o));
    };
    // An instance is listed under its own object and each ancestor: object 0 has all three of the
    // chain, object 1 has child and grandchild, object 2 only the grandchild.
    EXPECT_EQ(number(0), 3);
    EXPECT_EQ(number(1), 2);
    EXPECT_EQ(number(2), 1);
    EXPECT_EQ(number(3), 1);
    EXPECT_EQ(number(50), 0);

    auto find = [&](double object, double n) {
        GMLValue o = real(object), k = real(n);
        return value_number(instance_find(&r, &o, &k));
    };
    // Positions follow creation order, not depth in the parent chain. A negative position is taken
    // as the first, while one past the end gives 0, as does an unknown object.
    EXPECT_EQ(find(0, 0), child->id);
    EXPECT_EQ(find(0, 2), parent->id);
    EXPECT_EQ(find(0, -1), child->id);
    EXPECT_EQ(find(0, 3), 0);
    EXPECT_EQ(find(50, 0), 0);

    // An object index resolves to the first instance in that object's list, here child, which was
    // created before grandchild.
    GMLValue o1 = real(1), o0 = real(0), none = real(-4);
    EXPECT_EQ(value_to_instance(&o1), child);
    EXPECT_EQ(value_to_instance(&none), nullptr);
    // A result of -1 covers both an object without a parent and an index outside the table.
    EXPECT_EQ(value_number(object_get_parent(&r, &o1)), 0);
    EXPECT_EQ(value_number(object_get_parent(&r, &o0)), -1);
    GMLValue o50 = real(50);
    EXPECT_EQ(value_number(object_get_parent(&r, &o50)), -1);

    // One destroy shortens the lists of both ancestors at once, before any flush.
    instance_destroy(grandchild);
    EXPECT_EQ(number(0), 2);
    EXPECT_EQ(number(1), 1);
    Manager().FlushDestroyQueue();
    (void)other;
}

TEST_F(InstanceBuiltinsTest, NearestTakesTheFirstOfEqualDistances)
{
    // Created first but farthest away, so the search has to move past its first candidate.
    GMLInstance* far = Create(3, 100, 0);
    // This one and the next both lie 10 from the origin; a comparison that let an equal distance
    // replace the best would return the second.
    GMLInstance* first = Create(3, 10, 0);
    GMLInstance* second = Create(3, -10, 0);
    GMLValue x = real(0), y = real(0), object = real(3), empty = real(4), r;
    EXPECT_EQ(value_number(instance_nearest(&r, &x, &y, &object)), first->id);
    EXPECT_EQ(value_number(instance_nearest(&r, &x, &y, &empty)), -4);
    (void)far;
    (void)second;
}

TEST_F(InstanceBuiltinsTest, ActivationSelectsByAllObjectOrId)
{
    GMLInstance* child = Create(1);
    GMLInstance* other = Create(3);
    GMLInstance* self = Create(4);
    GMLValue notme = real(1);
    // With notme set to 1 the calling instance stays active and the other two are deactivated.
    instance_deactivate_all(self, &notme);
    EXPECT_TRUE(child->core->deactivated);
    EXPECT_TRUE(other->core->deactivated);
    EXPECT_FALSE(self->core->deactivated);

    GMLValue text;
    value_clear(&text);
    // Read as a number, this text would name object 0, an ancestor of child's object, and child
    // would come back; the count of 2 shows that no conversion happens.
    value_set_string(&text, TxString("0"));
    instance_activate_object(&text);
    EXPECT_EQ(Manager().Deactivated().size(), 2u) << "a string selects nothing";
    value_release(&text);

    GMLValue byId = real(other->id);
    instance_activate_object(&byId);
    EXPECT_FALSE(other->core->deactivated);
    EXPECT_EQ(Manager().Deactivated().size(), 1u);

    GMLValue byAncestor = real(1);
    instance_activate_object(&byAncestor);
    EXPECT_FALSE(child->core->deactivated);
    EXPECT_TRUE(Manager().Deactivated().empty());

    // With notme at 0 the caller is deactivated as well, which makes three.
    GMLValue no = real(0);
    instance_deactivate_all(self, &no);
    EXPECT_EQ(Manager().Deactivated().size(), 3u);
    instance_activate_all();
    EXPECT_TRUE(Manager().Deactivated().empty());
    EXPECT_EQ(all_instances_list().Count(), 3);
}

TEST_F(InstanceBuiltinsTest, IteratorKeepsItsPlaceWhenItemsAreRemoved)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    GMLInstance* c = Create(3);
    InstanceList& list = HandleRegistry::Instance()->GetObject(3)->instances;
    std::vector<GMLInstance*> visited;
    GMLInstance* added = nullptr;
    // Traced: the walk starts with a, b and c in range. Removing a while standing on it moves the
    // position back one, so the next Advance lands on b rather than skipping to c.
    for (ScopedInstanceWalk walk(list); walk.HasMore(); walk.Advance()) {
        GMLInstance* at = walk.Current();
        visited.push_back(at);
        if (at == a) {
            added = Create(3);  // appended after the walk began: not visited
            instance_destroy(a);
        }
        if (at == b) instance_destroy(added);  // an item the walk was not going to visit
    }
    EXPECT_EQ(visited, (std::vector<GMLInstance*>{a, b, c}));
    Manager().FlushDestroyQueue();
}

TEST_F(InstanceBuiltinsTest, IteratorLimitShrinksOnlyForItemsItWouldVisit)
{
    GMLInstance* a = Create(3);
    InstanceList& list = HandleRegistry::Instance()->GetObject(3)->instances;
    // The limit is fixed from the list's length at this moment, which is 1.
    InstanceListIterator position = list.Begin();
    // Registration lets the list correct this position when items are removed. The position is a
    // local variable, so it is unregistered before the test ends.
    list.RegisterIterator(&position);
    GMLInstance* added = Create(3);
    EXPECT_EQ(position.limit, 1);
    // The removed item sits at index 1, outside the limit of 1, so neither field changes.
    list.Remove(added);
    EXPECT_EQ(position.limit, 1);
    EXPECT_EQ(position.index, 0);
    // Removing the item at the current index lowers both fields: index 0 becomes -1 and limit 1
    // becomes 0.
    list.Remove(a);
    EXPECT_EQ(position.index, -1);
    EXPECT_EQ(position.limit, 0);
    // The list has an item at index 0 again, but Advance brings the index to 0 with the limit also
    // 0, so the walk is over.
    list.Append(a);
    position.Advance();
    EXPECT_FALSE(position.HasMore()) << "the walk ends instead of visiting a later item";
    list.UnregisterIterator(&position);
    instance_destroy(added);
    Manager().FlushDestroyQueue();
}

}  // namespace

namespace {

using namespace gml;

class EventBuiltinsTest : public rk_test::InstanceWorld {};

TEST_F(EventBuiltinsTest, PerformAndInheritedRunTheLookedUpHandlerWithTheCallersSelfAndOther)
{
    GMLInstance* self = Create(2);
    GMLInstance* other = Create(3);
    std::vector<std::pair<GMLInstance*, int32_t>> seen;
    // Type and subtype are packed into one number: end step 3/2 becomes 32 and step 3/0 becomes
    // 30. Installed after both creates, so their events are not in the list.
    OnEvent([&](GMLInstance* at, int32_t type, int32_t subtype) { seen.push_back({at, type * 10 + subtype}); });
    GMLValue step, normal, end, big, object2, object0;
    value_init_real(&step, 3);
    value_init_real(&normal, 0);
    value_init_real(&end, 2);
    value_init_real(&big, 11);
    value_init_real(&object2, 2);
    value_init_real(&object0, 0);

    event_perform(self, other, &step, &end);
    event_perform(self, other, &big, &normal);  // no such event type
    // The search starts at the parent of the object passed in, not of self's own object. That is
    // why passing object 0 below runs nothing, although self is of object 2 and has ancestors.
    event_inherited(self, other, &object2, &step, &normal);
    event_inherited(self, other, &object0, &step, &normal);  // object 0 has no parent
    EXPECT_EQ(seen, (std::vector<std::pair<GMLInstance*, int32_t>>{{self, 32}, {self, 30}}));
}

// Switching a whole set: every live instance of the object and of its
// descendants (object 1's list holds object 2's instances) takes the value
// in its variable and its record, whatever its slot held, past holes that
// destroyed instances leave in the list; deactivated and destroyed ones and
// other objects keep theirs.
TEST_F(InstanceBuiltinsTest, SetSolidAllWritesEveryLiveInstanceOfTheObjectAndItsDescendants)
{
    // Of 24 instances, those at i = 4, 9, 14 and 19 are destroyed and i = 7 is deactivated, which
    // leaves 19 in set; kept gets the deactivated one and, later, one of object 3.
    std::vector<GMLInstance*> set, kept;
    for (int32_t i = 0; i < 24; ++i) {
        GMLInstance* instance = Create(i % 3 == 0 ? 2 : 1);
        instance->SetSolid(0);
        if (i % 5 == 4) {
            instance_destroy(instance);  // a hole in the list, and never written
        } else if (i == 7) {
            Manager().Deactivate(instance->core);
            kept.push_back(instance);
        } else {
            set.push_back(instance);
        }
    }
    // A slot holding a string must come out as a Real; writing only the number without its type
    // would fail the tag check.
    value_set_string(set[3]->Slot(kVarSolid), TxString("text"));
    GMLInstance* other = Create(3);
    other->SetSolid(0);
    kept.push_back(other);
    script::set_solid_all(1, 1);
    for (GMLInstance* instance : set) {
        EXPECT_EQ(value_tag(instance->Slot(kVarSolid)), ValueTag::Real) << instance->id;
        EXPECT_EQ(value_number(instance->Slot(kVarSolid)), 1.0) << instance->id;
        EXPECT_EQ(instance->core->solid, 1) << instance->id;
    }
    for (GMLInstance* instance : kept) {
        EXPECT_EQ(value_number(instance->Slot(kVarSolid)), 0.0) << instance->id;
        EXPECT_EQ(instance->core->solid, 0) << instance->id;
    }
    // A switch reaches downwards only: instances of object 2 drop to 0 while those of its parent,
    // object 1, keep 1.
    script::set_solid_all(2, 0);
    for (GMLInstance* instance : set)
        EXPECT_EQ(instance->core->solid, instance->object->index == 2 ? 0 : 1) << instance->id;
    script::set_solid_all(77, 1);  // no such object: nothing happens
    Manager().FlushDestroyQueue();
    // The deactivated instance was never queued, so the flush above doesn't end it.
    Manager().DestroyDeactivated();
}

// A switch to what an object's instances all hold already is skipped, so
// every other way their solidity can change since the last switch must
// make the next switch write again: each case switches, does one such
// thing, switches the same way again and expects every live instance of
// the object (and of its descendants) to hold what the switch gives.
TEST_F(InstanceBuiltinsTest, ASwitchRepeatedAfterAnyOtherChangeWritesAgain)
{
    // The between step gets the instance list by reference, so a case that creates an instance can
    // add it to those checked and destroyed afterwards.
    struct Case {
        const char* name;
        int32_t object;  // switched before and after, to 1
        std::function<void(std::vector<GMLInstance*>&)> between;
    } cases[] = {
        {"one instance's own setter", 1, [](std::vector<GMLInstance*>& all) { all[1]->SetSolid(0); }},
        {"the variable written with a fraction", 1,
         [](std::vector<GMLInstance*>& all) { script::set(all[2], script::Builtin::solid, 0.5); }},
        {"a new passable instance of a descendant", 1,
         [this](std::vector<GMLInstance*>& all) {
             all.push_back(Create(2));
             EXPECT_EQ(all.back()->core->solid, 0) << "the object's record makes it passable";
         }},
        {"the descendant switched the other way", 1, [](std::vector<GMLInstance*>&) { script::set_solid_all(2, 0); }},
        {"the ancestor switched the other way", 2, [](std::vector<GMLInstance*>&) { script::set_solid_all(1, 0); }},
        {"an instance passable while deactivated comes back", 1,
         [](std::vector<GMLInstance*>& all) {
             // Order matters: solidity is cleared while the instance is out of reach, the switch
             // passes it by, and only then does it return with 0 among instances that hold 1.
             Manager().Deactivate(all[0]->core);
             all[0]->SetSolid(0);
             script::set_solid_all(1, 1);  // passes over the deactivated one
             Manager().Activate(all[0]->core);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GMLInstance*> all;
        // Even positions are object 2 and odd ones object 1, so all[0] and all[2] are descendants
        // and all[1] is of object 1 itself.
        for (int32_t i = 0; i < 6; ++i) all.push_back(Create(i % 2 == 0 ? 2 : 1));
        // Starting from 0 gives the first switch something to write.
        for (GMLInstance* instance : all) instance->SetSolid(0);
        script::set_solid_all(c.object, 1);
        c.between(all);
        // Same object and value as before the change; a skip based on the earlier switch would
        // leave a 0 or 0.5 behind.
        script::set_solid_all(c.object, 1);
        for (GMLInstance* instance : all) {
            // When object 2 is the one switched, instances of object 1 are outside the set and are
            // not checked.
            if (!instance->object->IsOrDescendsFrom(c.object)) continue;
            EXPECT_EQ(value_number(instance->Slot(kVarSolid)), 1.0) << instance->id;
            EXPECT_EQ(instance->core->solid, 1) << instance->id;
        }
        // The cases share one world, so each clears its instances before the next begins.
        for (GMLInstance* instance : all) instance_destroy(instance);
        Manager().FlushDestroyQueue();
    }
}

}  // namespace
