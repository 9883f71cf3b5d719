/*
 * Checks ValueList: sorting, access by index, deletion, and adding values that live in the list
 * itself. Most tests turn the list into one comma-separated string and compare that, so order and
 * content are checked together. String values hold counted nodes, and the fixture compares the
 * number of nodes in use before and after each test, which makes every test a leak check too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../builtins/BuiltinTestValues.h"
#include "runekiln/lib/containers/ValueList.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {
namespace {

using test::Val;

std::string render(const ValueList& list)
{
    std::string out;
    for (int32_t i = 0; i < list.Size(); ++i) {
        GMLValue v;
        list.ValueAt(&v, i);
        // The comma depends on out being non-empty, so an empty string as first item would get no
        // separator after it. The tests here use non-empty strings.
        if (!out.empty()) out += ",";
        if (value_tag(&v) == ValueTag::String) out += value_text(&v)->CStr();
        else if (std::isnan(value_number(&v))) out += "nan";
        else out += std::to_string(static_cast<int>(value_number(&v)));
        // ValueAt hands out a value that may hold a node, and without this release the fixture's
        // node count would not balance.
        value_destroy(&v);
    }
    return out;
}

class ValueLists : public ::testing::Test {
protected:
    void SetUp() override { nodes_ = test::nodes_in_use(); }
    // Lists local to the test body are already destroyed when this runs, so any difference is a
    // real imbalance.
    void TearDown() override { EXPECT_EQ(test::nodes_in_use(), nodes_) << "a node was leaked or freed twice"; }
    template <class... T>
    void Fill(ValueList& list, T... items)
    {
        (AddOne(list, items), ...);
    }
    void AddOne(ValueList& list, double d)
    {
        // The local value lets go of its own reference at the end of the scope, so the list must
        // have taken one for itself.
        Val v(d);
        list.Add(v.get());
    }
    void AddOne(ValueList& list, const char* s)
    {
        Val v(s);
        list.Add(v.get());
    }
    size_t nodes_ = 0;
};

TEST_F(ValueLists, SortOrdersNumbersAndStringsBothWays)
{
    ValueList numbers;
    Fill(numbers, 3.0, 1.0, 2.0);
    numbers.Sort(true);
    EXPECT_EQ(render(numbers), "1,2,3");
    numbers.Sort(false);
    EXPECT_EQ(render(numbers), "3,2,1");

    ValueList strings;
    Fill(strings, "b", "abc", "ab");
    strings.Sort(true);
    EXPECT_EQ(render(strings), "ab,abc,b");
    strings.Sort(false);
    EXPECT_EQ(render(strings), "b,abc,ab");
}

TEST_F(ValueLists, MixedListsAndNaNGetOneDefinedOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ValueList mixed;
    Fill(mixed, "b", 2.0, nan, "a", 1.0, nan, 3.0, "c");
    // Enough values that the sort leaves insertion sort for partitioning.
    for (int i = 0; i < 40; ++i) AddOne(mixed, (i % 3 == 0) ? nan : static_cast<double>(i % 7));
    mixed.Sort(true);
    std::string ascending = render(mixed);
    // Numbers come before strings in ascending order. The smallest number is a 0 from the loop, as
    // at i = 7, and it has to come first, so no NaN may stand before it.
    EXPECT_EQ(ascending.substr(ascending.size() - 5), "a,b,c");
    EXPECT_EQ(ascending.substr(0, 2), "0,");
    mixed.Sort(false);
    std::string descending = render(mixed);
    EXPECT_EQ(descending.substr(0, 5), "c,b,a");
    EXPECT_EQ(descending.substr(descending.size() - 2), ",0");
}

TEST_F(ValueLists, PositionsOutsideTheListAreIgnoredOrReadAsZero)
{
    ValueList list;
    Fill(list, "x", "y", "z");
    GMLValue v;
    // 3 is the size itself, the first index past the end.
    for (int32_t bad : {3, -1, INT32_MIN}) {
        list.ValueAt(&v, bad);
        // The answer is a plain real and holds no node, so v can be filled again without being
        // destroyed.
        EXPECT_EQ(value_tag(&v), ValueTag::Real);
        EXPECT_EQ(value_number(&v), 0.0);
        list.DeleteAt(bad);
        EXPECT_EQ(list.Size(), 3);
    }
    size_t before = test::nodes_in_use();
    list.DeleteAt(1);
    EXPECT_EQ(render(list), "x,z");
    EXPECT_EQ(test::nodes_in_use(), before - 1);  // y's node went with it
}

TEST_F(ValueLists, AddingItsOwnValuesAndAppendingItself)
{
    ValueList list;
    Fill(list, "self");
    // Each Add may reallocate the array that holds the source value.
    for (int i = 0; i < 20; ++i) list.Add(list.Data());
    EXPECT_EQ(list.Size(), 21);
    // Copies of a string share its node: the first value plus 20 adds give a count of 21.
    EXPECT_EQ(list.Data()[0].payload.node, list.Data()[20].payload.node);
    EXPECT_EQ(list.Data()[0].payload.node->count, 21);

    ValueList small;
    Fill(small, 1.0, 2.0);
    // The number of items has to be taken before the first append, since the list grows while it
    // is being read.
    small.AppendAll(small);
    EXPECT_EQ(render(small), "1,2,1,2");

    ValueList target;
    Fill(target, 9.0);
    target.AppendAll(small);
    EXPECT_EQ(render(target), "9,1,2,1,2");

    target.Reset(42);
    EXPECT_EQ(target.id, 42);
    EXPECT_EQ(target.Size(), 0);
}

}  // namespace
}  // namespace gml
