// The script value: construction, sharing, release, copy on write, the
// scalar view and the fixed pools behind strings and arrays.
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "ValueTestSupport.h"

namespace gml::test {
namespace {

using ValueLifetime = ValueTest;

TEST_F(ValueLifetime, SharedStringSurvivesItsFirstHolderAndIsFreedOnce)
{
    Val a("hello");
    ASSERT_EQ(NodesInUse(), 1u);
    GMLValue b;
    value_copy(&b, a.get());
    EXPECT_EQ(Node(&b), Node(a.get()));
    EXPECT_EQ(Count(&b), 2);

    value_release(a.get());
    // Val releases what it holds when it goes out of scope. Clearing a after the manual release
    // keeps that destructor from giving up the reference b still has.
    value_clear(a.get());
    EXPECT_EQ(Text(&b), "hello");
    EXPECT_EQ(Count(&b), 1);
    EXPECT_EQ(NodesInUse(), 1u);

    value_release(&b);
    EXPECT_EQ(NodesInUse(), 0u);
}

// A value declared without an initialiser must be a plain Undefined even on
// storage that held something else, so that setting or releasing it never
// releases a node it does not hold.
TEST_F(ValueLifetime, AValueDeclaredWithoutInitialiserIsUndefinedOnDirtyStorage)
{
    // Placement new needs storage aligned for GMLValue. The 0xA5 fill would show through as tag
    // and payload if a declaration without initialiser left the fields alone.
    alignas(GMLValue) unsigned char storage[sizeof(GMLValue)];
    std::memset(storage, 0xA5, sizeof storage);
    GMLValue* value = new (storage) GMLValue;
    EXPECT_EQ(value->tag, ValueTag::Undefined);
    EXPECT_EQ(value->payload.bits, 0u);

    value_set_string(value, TxString("text"));
    EXPECT_EQ(Text(value), "text");
    EXPECT_EQ(NodesInUse(), 1u);
    value_release(value);
    EXPECT_EQ(NodesInUse(), 0u);
}

TEST_F(ValueLifetime, ReleasingAnArrayLeavesElementsHeldElsewhereAlive)
{
    Val s0("a"), s1("b"), s2("c");
    {
        Val array;
        value_make(array.get(), ValueTag::Array);
        // value_set shares the string node instead of copying the text, so each string then has
        // two holders: its Val and the element.
        value_set(value_element(array.get(), 0), s0.get());
        value_set(value_element(array.get(), 1), s1.get());
        value_set(value_element(array.get(), 2), s2.get());
        EXPECT_EQ(Count(s1.get()), 2);
        // Three strings and the array itself make four nodes; the elements are counted in a pool
        // of their own.
        EXPECT_EQ(NodesInUse(), 4u);
        EXPECT_EQ(ElementsInUse(), 3u);
    }
    EXPECT_EQ(NodesInUse(), 3u);
    EXPECT_EQ(ElementsInUse(), 0u);
    for (GMLValue* s : {s0.get(), s1.get(), s2.get()}) EXPECT_EQ(Count(s), 1);
    EXPECT_EQ(Text(s2.get()), "c");
}

TEST_F(ValueLifetime, NestedArraysAreFreedDepthFirstWithTheirLastHolder)
{
    {
        // Asking for element 1 of a real promotes it to an array whose element 0 is the old 1.0.
        Val outer(1.0);
        value_set(value_element(outer.get(), 1), Val("inner text").get());
        // inner points into the elements of outer, so outer must not grow while it is used. It
        // starts Undefined and becomes an array in place when element 3 is requested.
        GMLValue* inner = value_element(outer.get(), 2);
        value_set(value_element(inner, 3), Val("deep").get());
        EXPECT_EQ(value_tag(inner), ValueTag::Array);
        EXPECT_EQ(NodesInUse(), 4u);     // outer, inner and the two strings
        EXPECT_EQ(ElementsInUse(), 7u);  // 3 outer + 4 inner
    }
    EXPECT_EQ(NodesInUse(), 0u);
    EXPECT_EQ(ElementsInUse(), 0u);
}

TEST_F(ValueLifetime, MakeUniqueCopiesOnlyWhenShared)
{
    Val a("abc");
    ValueNode* sole = Node(a.get());
    EXPECT_EQ(value_make_unique(a.get()), sole);
    EXPECT_EQ(NodesInUse(), 1u) << "the only holder copies nothing";

    GMLValue b;
    value_copy(&b, a.get());
    // With two holders the write needs a private node: b moves to the copy, and the count of the
    // old node falls back to 1.
    ValueNode* fresh = value_make_unique(&b);
    EXPECT_NE(fresh, sole);
    EXPECT_EQ(Node(&b), fresh);
    EXPECT_EQ(Count(a.get()), 1);
    EXPECT_EQ(Count(&b), 1);
    // Changing the payload directly is allowed here because b is the one holder of this node; on a
    // shared node the text of a would change as well.
    fresh->payload.string->Append("x");
    EXPECT_EQ(Text(a.get()), "abc");
    EXPECT_EQ(Text(&b), "abcx");
    value_release(&b);
}

// The copy is one level deep. b gets its own array node, but element 0 in both arrays refers to
// the same string node, whose count rises to 2 and drops again when b is released.
TEST_F(ValueLifetime, MakeUniqueOfAnArraySharesNestedNodes)
{
    Val a;
    value_set(value_element(a.get(), 0), Val("s").get());
    value_set_real(value_element(a.get(), 1), 2.0);
    GMLValue b;
    value_copy(&b, a.get());
    ASSERT_NE(value_make_unique(&b), Node(a.get()));
    EXPECT_EQ(Size(&b), 2u);
    EXPECT_EQ(Node(At(&b, 0)), Node(At(a.get(), 0)));
    EXPECT_EQ(Count(At(a.get(), 0)), 2);
    EXPECT_EQ(value_number(At(&b, 1)), 2.0);
    value_release(&b);
    EXPECT_EQ(Count(At(a.get(), 0)), 1);
}

// Strings and arrays get a node even when empty, while Undefined takes none and has zero payload
// bits.
TEST_F(ValueLifetime, ValueMakeGivesEmptyNodesOrAPlainTag)
{
    Val s, a, u;
    value_make(s.get(), ValueTag::String);
    value_make(a.get(), ValueTag::Array);
    value_make(u.get(), ValueTag::Undefined);
    EXPECT_EQ(Text(s.get()), "");
    EXPECT_EQ(Size(a.get()), 0u);
    EXPECT_EQ(value_tag(u.get()), ValueTag::Undefined);
    EXPECT_EQ(u.get()->payload.bits, 0u);
    // An empty array (only loading a saved empty array makes one) reads as Undefined.
    EXPECT_EQ(value_tag(value_scalar(static_cast<const GMLValue*>(a.get()))), ValueTag::Undefined);
    EXPECT_EQ(value_number(a.get()), 0.0);
}

TEST_F(ValueLifetime, ScalarViewAndNumericReading)
{
    Val real(7.9), str("12"), undef;
    // Setting element 1 turns the real into an array with -3.5 as element 0, which is what the
    // scalar reads below see.
    Val arr(-3.5);
    value_set_real(value_element(arr.get(), 1), 99.0);

    EXPECT_EQ(value_number(real.get()), 7.9);
    EXPECT_EQ(value_number(str.get()), 0.0) << "a string's pointer bits never read as a number";
    EXPECT_EQ(value_number(undef.get()), 0.0);
    EXPECT_EQ(value_number(arr.get()), -3.5) << "an array reads through element 0";
    EXPECT_EQ(value_to_int(arr.get()), -3);
    EXPECT_EQ(value_text(real.get()), nullptr);

    struct Case {
        double x;
        int32_t expected;
    };
    // The fraction is cut towards zero, so -2.7 gives -2. NaN and numbers outside the int32 range
    // give INT32_MIN, because a plain C++ cast of them is undefined. The result is therefore
    // ambiguous: -2147483648.0 yields the same number legitimately.
    const Case cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {2147483647.0, 2147483647},
        {-2147483648.0, INT32_MIN},
        {1e10, INT32_MIN},
        {-1e10, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT32_MIN},
    };
    for (const Case& c : cases) {
        Val v(c.x);
        EXPECT_EQ(value_to_int(v.get()), c.expected) << c.x;
    }
}

struct IdRecord {
    int32_t id;
};
// The index is the second field, and the test puts -5 in the first, so reading the wrong one is
// noticed.
struct ObjectRecord {
    int32_t other;
    int32_t index;
};
struct EntryRecord {
    int32_t id;
    double payload;
};

// Null records do not read alike: a null path gives the real -1, while a null instance, grid or
// entry gives Undefined. The value_from functions return their target, which lets the checks be
// chained.
TEST_F(ValueLifetime, ValuesFromRuntimeRecords)
{
    IdRecord record{100042};
    EntryRecord entry{7, 0.0};
    ObjectRecord object{-5, 145};
    Val v;

    EXPECT_EQ(value_tag(value_from_instance(v.get(), static_cast<IdRecord*>(nullptr))), ValueTag::Undefined);
    EXPECT_EQ(value_number(value_from_instance(v.get(), &record)), 100042.0);
    EXPECT_EQ(value_tag(value_from_path(v.get(), static_cast<IdRecord*>(nullptr))), ValueTag::Real);
    EXPECT_EQ(value_number(v.get()), -1.0);
    EXPECT_EQ(value_tag(value_from_grid(v.get(), static_cast<IdRecord*>(nullptr))), ValueTag::Undefined);
    EXPECT_EQ(value_number(value_from_entry_id(v.get(), &entry)), 7.0);
    EXPECT_EQ(value_tag(value_from_entry_id(v.get(), nullptr)), ValueTag::Undefined);

    // The assign forms replace element 0 of an array and keep the rest.
    Val target("old");
    // Setting element 1 first turns the text into an array, with "old" as element 0 for the assign
    // forms to replace.
    value_set_real(value_element(target.get(), 1), 5.0);
    value_assign_object_index(target.get(), &object);
    EXPECT_EQ(value_tag(target.get()), ValueTag::Array);
    EXPECT_EQ(value_number(At(target.get(), 0)), 145.0);
    EXPECT_EQ(value_number(At(target.get(), 1)), 5.0);
    value_assign_entry_id(target.get(), nullptr);
    EXPECT_EQ(value_tag(At(target.get(), 0)), ValueTag::Undefined);
    value_assign_instance_id(target.get(), &record);
    EXPECT_EQ(value_number(target.get()), 100042.0);
}

// Uses TEST rather than the fixture because it creates and destroys the pools itself, and plain
// GMLValue so that no destructor releases anything.
TEST(ValuePools, ReleaseAfterThePoolsAreGoneTouchesNothing)
{
    ASSERT_TRUE(create_runtime_pools());
    GMLValue s, array;
    value_make_string(&s, TxString("static"));
    value_make(&array, ValueTag::Array);
    // The payload pointers are fetched while the nodes can still be read. Destroying the pools
    // takes the nodes but not these heap objects, which the test deletes at the end.
    TxString* text = value_text(&s);
    ValueArray* elements = array.payload.node->payload.array;

    destroy_runtime_pools();
    EXPECT_FALSE(value_pool_alive());
    // Under AddressSanitizer any read of the freed node memory fails here.
    value_destroy(&s);
    value_release(&array);
    EXPECT_EQ(value_number(&s), 0.0);
    EXPECT_EQ(value_text(&s), nullptr);
    GMLValue copy;
    // Copying a value whose node is gone gives Undefined, so the dangling pointer does not spread.
    value_copy(&copy, &s);
    EXPECT_EQ(value_tag(&copy), ValueTag::Undefined);
    GMLValue target;
    value_init_real(&target, 1.0);
    value_assign(&s, &target);  // overwriting a dead string must not touch its node
    EXPECT_EQ(value_number(&s), 1.0);

    // Making a string does not bring the pools back behind the runtime's back.
    GMLValue late;
    value_make_string(&late, TxString("late"));
    EXPECT_EQ(value_tag(&late), ValueTag::Undefined);
    EXPECT_FALSE(value_pool_alive());

    delete text;  // the payloads left behind at game end belong to no one now
    delete elements;
    ASSERT_TRUE(create_runtime_pools());
    EXPECT_TRUE(value_pool_alive());
}

TEST_F(ValueLifetime, AnExhaustedNodePoolRefusesNewStringsAndArrays)
{
    Val shared("shared"), x("x");
    // shared and x are made first, while there are nodes left. Each empty array then takes one
    // node and no elements, so this many of them drain the node pool exactly.
    std::vector<GMLValue> hold(node_pool()->Available());
    for (GMLValue& v : hold) value_make(&v, ValueTag::Array);
    ASSERT_EQ(node_pool()->Available(), 0u);

    Val s("more"), a;
    value_make(a.get(), ValueTag::Array);
    EXPECT_EQ(value_tag(s.get()), ValueTag::Undefined);
    EXPECT_EQ(value_tag(a.get()), ValueTag::Undefined);

    // Copy on write needs a node too: it is refused and both holders keep
    // the shared text.
    GMLValue copy;
    value_copy(&copy, shared.get());
    EXPECT_EQ(value_make_unique(&copy), nullptr);
    value_add_assign(&copy, x.get());
    EXPECT_EQ(Text(shared.get()), "shared");
    EXPECT_EQ(Text(&copy), "shared");
    value_release(&copy);

    Val promoted(1.0);
    *value_element(promoted.get(), 3) = GMLValue{{5.0}, ValueTag::Real};
    // The refused value_element still returns a slot that can be written. The 5.0 went there, and
    // promoted stayed a real.
    EXPECT_EQ(value_tag(promoted.get()), ValueTag::Real) << "no node for the promotion";

    // The range is half-open, first to one past the last, and gives the nodes back so that new
    // strings can be made again.
    value_destroy_range(hold.data(), hold.data() + hold.size());
    Val again("again");
    EXPECT_EQ(Text(again.get()), "again");
}

TEST_F(ValueLifetime, AnExhaustedElementPoolRefusesGrowthWithoutWritingOutside)
{
    Val array;
    // An array grows by exactly the elements it needs, so index Available() - 1 uses the whole
    // pool: with 100 free, index 99 takes all 100.
    const uint32_t last = static_cast<uint32_t>(element_pool()->Available() - 1);
    value_set_real(value_element(array.get(), last), 1.0);
    ASSERT_EQ(element_pool()->Available(), 0u);
    EXPECT_EQ(Size(array.get()), last + 1);

    // Past the pool the caller gets a scratch slot. The text stored there does not reach the
    // array, and the same index reads Undefined afterwards.
    GMLValue* refused = value_element(array.get(), last + 1);
    value_set(refused, Val("lost").get());
    EXPECT_EQ(Size(array.get()), last + 1);
    EXPECT_EQ(value_tag(value_element(array.get(), last + 1)), ValueTag::Undefined);

    // A shared array cannot be copied for a write: the write is refused and
    // the other holder keeps its contents.
    GMLValue other;
    value_copy(&other, array.get());
    // Writing through a shared array first needs a copy of all its elements, and none are free.
    // Both holders therefore stay on the same node, and element 0 is still Undefined.
    value_set_real(value_element(&other, 0), 42.0);
    EXPECT_EQ(value_tag(At(array.get(), 0)), ValueTag::Undefined);
    EXPECT_EQ(Node(&other), Node(array.get()));
    value_release(&other);

    // Indexes beyond any pool are refused at once.
    Val scalar(3.0);
    // Adding 1 to this index wraps to 0 in 32 bits, so it has to be refused before a size is
    // computed from it. The scalar is not even promoted.
    value_set_real(value_element(scalar.get(), 0xFFFFFFFFu), 1.0);
    EXPECT_EQ(value_tag(scalar.get()), ValueTag::Real);
    EXPECT_EQ(value_number(scalar.get()), 3.0);
}

}  // namespace
}  // namespace gml::test
