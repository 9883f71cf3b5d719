/*
 * Drives the list built-ins through script values and checks ids, contents, sorting and the
 * answers for handles that name no list. Each test gets a fresh HandleRegistry, which owns the
 * lists, so ids start at 0 again. The helpers wrap one built-in call each and pass the list by its
 * numeric id. Around every test the count of value nodes in use is compared, so a built-in that
 * keeps a string too long fails the test that called it.
 */
#include <gtest/gtest.h>

#include <string>

#include "BuiltinTestValues.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {
namespace {

using test::Result;
using test::Val;

class ListBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        nodesBefore_ = test::nodes_in_use();
        HandleRegistry::Create();
    }
    void TearDown() override
    {
        // The registry has to go first, because lists still alive hold nodes that would otherwise
        // be counted as leaked.
        HandleRegistry::Destroy();
        EXPECT_EQ(test::nodes_in_use(), nodesBefore_) << "list values were not released";
    }
    double NewList()
    {
        Result r;
        ds_list_create(r.out());
        return r.Number();
    }
    double Size(double id)
    {
        Val list(id);
        Result r;
        ds_list_size(r.out(), list.get());
        return r.Number();
    }
    std::string At(double id, double index)
    {
        Val list(id), i(index);
        Result r;
        ds_list_find_value(r.out(), list.get(), i.get());
        // Numbers are cut to whole ones before they become text, and a missing index gives "0"
        // just like a stored 0.
        return r.Tag() == ValueTag::String ? r.Text() : std::to_string(static_cast<int>(r.Number()));
    }
    void Add(double id, Val& value)
    {
        Val list(id);
        Result r;
        ds_list_add(r.out(), list.get(), value.get());
    }

    size_t nodesBefore_ = 0;
};

TEST_F(ListBuiltins, IdsAreRecycledLastFreedFirst)
{
    EXPECT_EQ(NewList(), 0.0);
    EXPECT_EQ(NewList(), 1.0);
    Val first(0.0);
    Result r;
    ds_list_destroy(r.out(), first.get());
    EXPECT_EQ(Size(0), 0.0);
    EXPECT_EQ(NewList(), 0.0);
}

TEST_F(ListBuiltins, AddReadDeleteAndCopy)
{
    double a = NewList();
    double b = NewList();
    Val x("x"), y(2.0), z("z");
    Add(a, x);
    Add(b, y);
    Add(b, z);
    Val la(a), lb(b);
    Result r;
    // Copying appends: "x" followed by 2 and "z" makes three entries.
    ds_list_copy(r.out(), la.get(), lb.get());  // onto a list that holds a value
    EXPECT_EQ(Size(a), 3.0);
    EXPECT_EQ(At(a, 0), "x");
    EXPECT_EQ(At(a, 1), "2");
    EXPECT_EQ(At(a, 2), "z");
    EXPECT_EQ(At(a, 3), "0");   // index equal to the size
    EXPECT_EQ(At(a, -1), "0");  // negative index
    Val one(1);
    ds_list_delete(r.out(), la.get(), one.get());
    EXPECT_EQ(At(a, 1), "z");
    ds_list_copy(r.out(), la.get(), la.get());  // onto itself: doubled
    EXPECT_EQ(Size(a), 4.0);
    EXPECT_EQ(At(a, 3), "z");
    ds_list_clear(r.out(), la.get());
    EXPECT_EQ(Size(a), 0.0);
}

TEST_F(ListBuiltins, SortFlagIsGreaterThanZero)
{
    double id = NewList();
    for (double v : {3.0, 1.0, 2.0}) {
        Val value(v);
        Add(id, value);
    }
    Val list(id), half(0.5), zero(0.0);
    Result r;
    // Any flag above 0 sorts upwards, so 0.5 must not be cut to 0, which sorts downwards.
    ds_list_sort(r.out(), list.get(), half.get());
    EXPECT_EQ(At(id, 0) + At(id, 1) + At(id, 2), "123");
    ds_list_sort(r.out(), list.get(), zero.get());
    EXPECT_EQ(At(id, 0) + At(id, 1) + At(id, 2), "321");
}

TEST_F(ListBuiltins, HandlesThatNameNoListGiveNeutralResults)
{
    Val value("kept");
    Result r;
    // Negative, unused, and too large for a 32-bit id.
    for (double bad : {-1.0, 7.0, 1e12}) {
        Val list(bad), index(0);
        ds_list_add(r.out(), list.get(), value.get());
        EXPECT_EQ(r.Number(), 0.0);
        ds_list_find_value(r.out(), list.get(), index.get());
        EXPECT_EQ(r.Tag(), ValueTag::Real);
        EXPECT_EQ(r.Number(), 0.0);
        EXPECT_EQ(Size(bad), 0.0);
        ds_list_sort(r.out(), list.get(), index.get());
        ds_list_delete(r.out(), list.get(), index.get());
        ds_list_clear(r.out(), list.get());
        ds_list_copy(r.out(), list.get(), list.get());
        ds_list_destroy(r.out(), list.get());
    }
    HandleRegistry::Destroy();
    ds_list_create(r.out());
    EXPECT_EQ(r.Number(), -1.0);  // no list pool at all
    // Puts a registry back for TearDown to destroy.
    HandleRegistry::Create();
}

}  // namespace
}  // namespace gml
