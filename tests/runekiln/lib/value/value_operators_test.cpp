// Value operators: the string-or-number rule, IEEE comparisons, truth,
// assignment, in-place forms and the growth and promotion of arrays.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ValueTestSupport.h"

namespace gml::test {
namespace {

// NaN is unequal to itself, so tests that expect it must ask std::isnan instead of comparing with
// this constant.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An operand description for the case tables: a number, a text, an array of
// numbers, or nothing.
struct Operand {
    enum Kind { Number, Text, NumberArray, Nothing } kind;
    // Build reads only the field that kind selects; the others keep their defaults.
    double number = 0;
    // The default is an empty text and not null because the truth test prints this field for
    // operands of every kind, and streaming a null char pointer is undefined behaviour.
    const char* text = "";
    std::vector<double> items = {};
};

Operand N(double x) { return {Operand::Number, x}; }
Operand S(const char* t) { return {Operand::Text, 0, t}; }
Operand A(std::vector<double> items) { return {Operand::NumberArray, 0, "", std::move(items)}; }
Operand U() { return {Operand::Nothing}; }

// Every caller passes a freshly made Val, so no case here has to deal with a target that is
// already an array, where a plain set would replace element 0 only.
void Build(GMLValue* v, const Operand& op)
{
    switch (op.kind) {
    case Operand::Number:
        value_init_real(v, op.number);
        break;
    case Operand::Text:
        value_make_string(v, TxString(op.text));
        break;
    case Operand::Nothing:
        value_clear(v);
        break;
    case Operand::NumberArray:
        // The value is made an array before any element is written. Writing element 0 of an
        // undefined value would leave a plain number, so A({5}) would otherwise not be an array at
        // all.
        value_make(v, ValueTag::Array);
        for (size_t i = 0; i < op.items.size(); ++i)
            value_set_real(value_element(v, static_cast<uint32_t>(i)), op.items[i]);
        break;
    }
}

using ValueOperators = ValueTest;

TEST_F(ValueOperators, ArithmeticFollowsTheLeftOperandsKind)
{
    using Op = GMLValue* (*)(GMLValue*, const GMLValue*, const GMLValue*);
    // The tag says which expectation counts: number is compared for Real results and text for
    // String results, so the unused one may be 0 or null.
    struct Case {
        const char* name;
        Op op;
        Operand left, right;
        ValueTag tag;
        double number;
        const char* text;
    };
    // A string on the left needs a string on the right, or the result is undefined. Any other left
    // operand gives a number: undefined and a string on the right count as 0, and an array counts
    // as its element 0. So [1,2]+1 is 1+1 = 2, and [8]-'x' is 8-0 = 8.
    const Case cases[] = {
        {"'ab'+'cd'", value_add, S("ab"), S("cd"), ValueTag::String, 0, "abcd"},
        {"''+''", value_add, S(""), S(""), ValueTag::String, 0, ""},
        {"3+4.5", value_add, N(3), N(4.5), ValueTag::Real, 7.5, nullptr},
        {"undefined+2", value_add, U(), N(2), ValueTag::Real, 2, nullptr},
        {"[1,2]+1", value_add, A({1, 2}), N(1), ValueTag::Real, 2, nullptr},
        {"9+[10,0]", value_add, N(9), A({10, 0}), ValueTag::Real, 19, nullptr},
        {"'a'+[..]", value_add, S("a"), A({1}), ValueTag::Undefined, 0, nullptr},
        {"'ab'+5", value_add, S("ab"), N(5), ValueTag::Undefined, 0, nullptr},
        {"5+'ab'", value_add, N(5), S("ab"), ValueTag::Real, 5, nullptr},
        {"7-2.5", value_subtract, N(7), N(2.5), ValueTag::Real, 4.5, nullptr},
        {"[8]-'x'", value_subtract, A({8}), S("x"), ValueTag::Real, 8, nullptr},
        {"3*4", value_multiply, N(3), N(4), ValueTag::Real, 12, nullptr},
        {"1/0", value_divide, N(1), N(0), ValueTag::Real, kInf, nullptr},
        {"-1/0", value_divide, N(-1), N(0), ValueTag::Real, -kInf, nullptr},
        {"0/0", value_divide, N(0), N(0), ValueTag::Real, kNaN, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Val left, right, result;
        Build(left.get(), c.left);
        Build(right.get(), c.right);
        c.op(result.get(), left.get(), right.get());
        ASSERT_EQ(value_tag(result.get()), c.tag);
        // The NaN branch has to come before the plain number branch, since EXPECT_EQ on two NaNs
        // fails even when 0/0 gave the right result.
        if (c.tag == ValueTag::String) {
            EXPECT_EQ(Text(result.get()), c.text);
        } else if (c.tag == ValueTag::Real && std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(value_number(result.get())));
        } else if (c.tag == ValueTag::Real) {
            EXPECT_EQ(value_number(result.get()), c.number);
        }
        // The reference forms give the same result.
        if (c.op == value_add) {
            VariableRef leftRef{left.get(), nullptr, -1}, rightRef{right.get(), nullptr, -1};
            Val viaRefLeft, viaRefRight;
            value_ref_add(viaRefLeft.get(), &leftRef, right.get());
            value_add_ref(viaRefRight.get(), left.get(), &rightRef);
            EXPECT_EQ(value_tag(viaRefLeft.get()), c.tag);
            EXPECT_EQ(value_tag(viaRefRight.get()), c.tag);
        }
    }
}

TEST_F(ValueOperators, NumberFormsAndNegation)
{
    Val three(3.0), text("t"), result;
    // Each of these calls returns the result value it has just written, so one holder can serve
    // them all in turn.
    EXPECT_EQ(value_number(value_add_real(result.get(), three.get(), 0.5)), 3.5);
    EXPECT_EQ(value_number(value_add_int(result.get(), three.get(), -4)), -1.0);
    EXPECT_EQ(value_number(value_subtract_int(result.get(), three.get(), 4)), -1.0);
    EXPECT_EQ(value_number(value_multiply_real(result.get(), three.get(), 0.5)), 1.5);
    EXPECT_EQ(real_minus_value(10.0, three.get()), 7.0);
    EXPECT_EQ(real_times_value(2.0, three.get()), 6.0);
    // A text on the right counts as 0 here too, which leaves 2.0 unchanged.
    EXPECT_EQ(real_plus_value(2.0, text.get()), 2.0);

    struct Case {
        double in;
        double out;
    };
    // The zeros need the sign bit check because 0.0 == -0.0 holds. Negating by 0 - x would pass
    // the value comparison but turn 0.0 into 0.0 instead of -0.0.
    for (Case c : {Case{3, -3}, Case{-2.5, 2.5}, Case{0.0, -0.0}, Case{-0.0, 0.0}}) {
        Val v(c.in);
        value_negate(result.get(), v.get());
        EXPECT_EQ(value_number(result.get()), c.out);
        EXPECT_EQ(std::signbit(value_number(result.get())), std::signbit(c.out)) << c.in;
    }
    // Negation must flip the sign bit even of a NaN, which no comparison of values could show.
    Val nan(kNaN);
    value_negate(result.get(), nan.get());
    EXPECT_TRUE(std::isnan(value_number(result.get())));
    EXPECT_TRUE(std::signbit(value_number(result.get())));
}

TEST_F(ValueOperators, ComparisonsUseBytesForStringsAndIeeeForNumbers)
{
    struct Case {
        const char* name;
        Operand left, right;
        bool eq, lt, le, gt, ge;
    };
    // Two strings compare byte by byte, and a prefix is the smaller: "ab" is less than "abc", yet
    // "b" is greater than "abc" despite its length. Numbers compare exactly, so 0.1+0.2, slightly
    // above 0.3 as a double, is greater. An array counts as its element 0. With a string on the
    // left and a number on the right every column is false, while in "0 ? abc" the string on the
    // right counts as 0 and the two are equal.
    const Case cases[] = {
        {"abc ? abd", S("abc"), S("abd"), false, true, true, false, false},
        {"ab ? abc", S("ab"), S("abc"), false, true, true, false, false},
        {"b ? abc", S("b"), S("abc"), false, false, false, true, true},
        {"abc ? abc", S("abc"), S("abc"), true, false, true, false, true},
        {"0.1+0.2 ? 0.3", N(0.1 + 0.2), N(0.3), false, false, false, true, true},
        {"NaN ? NaN", N(kNaN), N(kNaN), false, false, false, false, false},
        {"NaN ? 1", N(kNaN), N(1), false, false, false, false, false},
        {"[3,9] ? 3", A({3, 9}), N(3), true, false, true, false, true},
        {"2 ? [5]", N(2), A({5}), false, true, true, false, false},
        {"undefined ? 0", U(), N(0), true, false, true, false, true},
        {"abc ? 5", S("abc"), N(5), false, false, false, false, false},
        {"0 ? abc", N(0), S("abc"), true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Val l, r;
        Build(l.get(), c.left);
        Build(r.get(), c.right);
        VariableRef lr{l.get(), nullptr, -1}, rr{r.get(), nullptr, -1};
        EXPECT_EQ(value_equal(l.get(), r.get()), c.eq);
        EXPECT_EQ(value_ref_equal(&lr, r.get()), c.eq);
        EXPECT_EQ(value_equal_ref(l.get(), &rr), c.eq);
        // Not-equal is the exact opposite of equal, so NaN differs from itself. The ordered forms
        // have no such shortcut: for NaN both "less or equal" and "greater" are false, so neither
        // can be computed by negating the other.
        EXPECT_EQ(value_ref_not_equal(&lr, r.get()), !c.eq);
        EXPECT_EQ(value_less(l.get(), r.get()), c.lt);
        EXPECT_EQ(value_ref_less(&lr, r.get()), c.lt);
        EXPECT_EQ(value_less_ref(l.get(), &rr), c.lt);
        EXPECT_EQ(value_less_equal(l.get(), r.get()), c.le);
        EXPECT_EQ(value_ref_less_equal(&lr, r.get()), c.le);
        EXPECT_EQ(value_greater(l.get(), r.get()), c.gt);
        EXPECT_EQ(value_ref_greater(&lr, r.get()), c.gt);
        EXPECT_EQ(value_greater_ref(l.get(), &rr), c.gt);
        EXPECT_EQ(value_greater_equal(l.get(), r.get()), c.ge);
        EXPECT_EQ(value_ref_greater_equal(&lr, r.get()), c.ge);
        EXPECT_EQ(value_greater_equal_ref(l.get(), &rr), c.ge);
        if (c.right.kind == Operand::Number) {
            // The plain-double forms are numeric only.
            double x = c.right.number;
            // The expected results come from the left side's number and not from the row's
            // columns. For "abc ? 5" the columns are all false, but the plain-double forms still
            // compare whatever number value_number gives for the text.
            double left = value_number(l.get());
            EXPECT_EQ(value_equal_real(l.get(), x), left == x);
            EXPECT_EQ(value_not_equal_real(l.get(), x), !(left == x));
            EXPECT_EQ(value_less_real(l.get(), x), left < x);
            EXPECT_EQ(value_greater_real(l.get(), x), left > x);
            EXPECT_EQ(value_greater_equal_real(l.get(), x), left >= x);
            // The number comes first in these two forms, so they test x < left and x > left, the
            // mirror of the calls above.
            EXPECT_EQ(real_less_value(x, l.get()), x < left);
            EXPECT_EQ(real_greater_value(x, l.get()), x > left);
        }
    }
    Val abc("abc");
    EXPECT_TRUE(value_string_equals(TxString("abc"), abc.get()));
    // A number never matches a text here, although 0 on the left of the general operator equals
    // "abc".
    EXPECT_FALSE(value_string_equals(TxString("abc"), Val(0.0).get()));
}

TEST_F(ValueOperators, TruthIsGreaterThanZero)
{
    struct Case {
        Operand v;
        bool truth;
    };
    // The test is a strict number > 0 with no rounding, so 0.0001 is true. NaN is false because no
    // comparison with it holds. The text "1" is not parsed and is false. An array is judged by
    // element 0 alone: {2,-1} is true and {-2,1} is false.
    const Case cases[] = {
        {N(0.5), true},  {N(0.0001), true}, {N(0), false},   {N(-1), false},     {N(kNaN), false},
        {N(kInf), true}, {U(), false},      {S("1"), false}, {A({2, -1}), true}, {A({-2, 1}), false},
    };
    for (const Case& c : cases) {
        Val v;
        Build(v.get(), c.v);
        EXPECT_EQ(value_to_bool(v.get()), c.truth) << c.v.number << " " << c.v.text;
    }
}

TEST_F(ValueOperators, RealOfATextTakesItsLeadingNumber)
{
    struct Case {
        const char* text;
        double number;
    };
    // Leading spaces, a sign and an exponent belong to the number, so "  -3e2x" gives -300. Text
    // that does not start with a number gives 0 and still has the Real tag.
    for (Case c : {Case{"12.5abc", 12.5}, Case{"abc", 0}, Case{"  -3e2x", -300}, Case{"", 0}}) {
        Val s(c.text), result;
        value_to_real(result.get(), s.get());
        EXPECT_EQ(value_tag(result.get()), ValueTag::Real);
        EXPECT_EQ(value_number(result.get()), c.number) << c.text;
    }
    Val seven(7.0), nothing, array, result;
    EXPECT_EQ(value_number(value_to_real(result.get(), seven.get())), 7.0);
    value_release(result.get());
    // Undefined passes through unconverted; it does not become the Real 0 that it reads as.
    EXPECT_EQ(value_tag(value_to_real(result.get(), nothing.get())), ValueTag::Undefined);
    Build(array.get(), A({1}));
    value_to_real(result.get(), array.get());
    EXPECT_EQ(Node(result.get()), Node(array.get())) << "an array is shared, not converted";
}

TEST_F(ValueOperators, SelfAssignmentOfTheOnlyHolderKeepsTheValue)
{
    Val s("only");
    // The target holds the only count on this node. Releasing the old value before taking the new
    // one would free the text that is being assigned.
    value_assign(s.get(), s.get());
    EXPECT_EQ(Text(s.get()), "only");
    EXPECT_EQ(Count(s.get()), 1);
    value_set(s.get(), s.get());
    EXPECT_EQ(Text(s.get()), "only");
    EXPECT_EQ(NodesInUse(), 1u);

    Val a;
    Build(a.get(), A({1, 2}));
    value_assign(a.get(), a.get());
    EXPECT_EQ(Size(a.get()), 2u);
    EXPECT_EQ(Count(a.get()), 1);

    // Assigning one of its own elements to the array's only holder: the
    // array goes, the element lives on in the target.
    Val holder;
    // Index 1 forces the undefined holder to become an array; index 0 would have left a plain
    // text.
    value_set(value_element(holder.get(), 1), Val("inside").get());
    // At returns a bare pointer into the array that this call gives up. The text must be secured
    // before the array is released, and the pointer is dead afterwards.
    value_assign(holder.get(), At(holder.get(), 1));
    EXPECT_EQ(Text(holder.get()), "inside");
    EXPECT_EQ(Count(holder.get()), 1);
}

TEST_F(ValueOperators, AssignmentOfUndefinedReadsAsZero)
{
    Val target("was a string"), nothing;
    value_assign(target.get(), nothing.get());
    EXPECT_EQ(value_tag(target.get()), ValueTag::Undefined);
    EXPECT_EQ(value_number(target.get()), 0.0);
    // The old text's node went back to the pool, and an undefined value takes none of its own.
    EXPECT_EQ(NodesInUse(), 0u);
}

TEST_F(ValueOperators, SetReplacesElementZeroOfAnArrayTarget)
{
    Val a, nine(9.0), result;
    Build(a.get(), A({1, 2}));
    // On an array target value_set writes element 0 and keeps the rest, so {1,2} becomes {9,2}.
    // value_assign replaces the whole value instead, as the self-assignment test shows.
    value_set(a.get(), nine.get());
    ASSERT_EQ(value_tag(a.get()), ValueTag::Array);
    EXPECT_EQ(value_number(At(a.get(), 0)), 9.0);
    EXPECT_EQ(value_number(At(a.get(), 1)), 2.0);
    EXPECT_EQ(value_number(value_add_int(result.get(), a.get(), 1)), 10.0);

    value_set_string(a.get(), TxString("s"));
    EXPECT_EQ(Text(At(a.get(), 0)), "s");
    value_set_int(a.get(), -4);
    EXPECT_EQ(value_number(At(a.get(), 0)), -4.0);
    EXPECT_EQ(Size(a.get()), 2u);

    // a = a on an array takes the copy first: the array becomes its own
    // element 0 (as a separate copy), without touching freed memory.
    value_set(a.get(), a.get());
    ASSERT_EQ(value_tag(At(a.get(), 0)), ValueTag::Array);
    EXPECT_EQ(value_number(At(At(a.get(), 0), 0)), -4.0);
    EXPECT_EQ(value_number(At(a.get(), 1)), 2.0);

    Val other;
    VariableRef ref{a.get(), nullptr, -1};
    // Assigning from a reference takes the whole array by sharing its node; it does not pick out
    // element 0.
    value_assign_from_ref(other.get(), &ref);
    EXPECT_EQ(Node(other.get()), Node(a.get()));
}

TEST_F(ValueOperators, CopiesAreIndependentAfterAWrite)
{
    Val a, b;
    Build(a.get(), A({1, 2}));
    // The target is still undefined, so value_set takes over the array as a whole and shares its
    // node.
    value_set(b.get(), a.get());
    EXPECT_EQ(Node(b.get()), Node(a.get()));
    // The split has to happen inside value_element: value_set_real sees just the element and
    // cannot know that its array is shared. After the call b has a node of its own, and the 1.0 in
    // a is untouched.
    value_set_real(value_element(b.get(), 0), 5.0);
    EXPECT_NE(Node(b.get()), Node(a.get()));
    EXPECT_EQ(value_number(At(a.get(), 0)), 1.0);
    EXPECT_EQ(value_number(At(b.get(), 0)), 5.0);

    Val s("ab"), t;
    value_set(t.get(), s.get());
    // The text in t was set from s before this append and must not grow with it.
    value_add_assign(s.get(), Val("x").get());
    EXPECT_EQ(Text(s.get()), "abx");
    EXPECT_EQ(Text(t.get()), "ab");
    // Source and target are the same value, so the appended text must still be readable while the
    // target is rewritten: "abx" doubles to "abxabx".
    value_add_assign(s.get(), s.get());
    EXPECT_EQ(Text(s.get()), "abxabx");
}

TEST_F(ValueOperators, InPlaceFormsOnEachKindOfTarget)
{
    Val real(1.5), text("t"), nothing, array, two(2.0), s("s");
    Build(array.get(), A({1}));
    value_add_assign(real.get(), two.get());
    EXPECT_EQ(value_number(real.get()), 3.5);
    value_add_assign(real.get(), s.get());
    EXPECT_EQ(value_number(real.get()), 3.5) << "a string operand adds nothing to a number";
    // In-place addition leaves the target alone when the kinds do not fit. value_add gives
    // undefined for 'ab'+5, but here the text stays "t", and the array below keeps its 1.0.
    value_add_assign(text.get(), two.get());
    EXPECT_EQ(Text(text.get()), "t");
    value_add_assign(array.get(), two.get());
    EXPECT_EQ(value_number(At(array.get(), 0)), 1.0);

    value_add_assign_real(real.get(), 0.5);
    value_subtract_assign_real(real.get(), 2.0);
    EXPECT_EQ(value_number(real.get()), 2.0);
    // Undefined counts as 0 and turns into a number: 0 - 2 = -2.
    value_subtract_assign_real(nothing.get(), 2.0);
    EXPECT_EQ(value_tag(nothing.get()), ValueTag::Real);
    EXPECT_EQ(value_number(nothing.get()), -2.0);
    value_add_assign_real(text.get(), 1.0);
    EXPECT_EQ(Text(text.get()), "t") << "a string's pointer is never changed as a number";
}

TEST_F(ValueOperators, ElementWritesGrowAndPromote)
{
    Val a;
    // Writing index 2 makes three elements, and the skipped ones are filled with undefined values
    // that can be read through At.
    value_set_real(value_element(a.get(), 2), 1.0);
    ASSERT_EQ(value_tag(a.get()), ValueTag::Array);
    ASSERT_EQ(Size(a.get()), 3u);
    EXPECT_EQ(value_tag(At(a.get(), 0)), ValueTag::Undefined);
    EXPECT_EQ(value_tag(At(a.get(), 1)), ValueTag::Undefined);
    EXPECT_EQ(value_number(At(a.get(), 2)), 1.0);

    Val b;
    value_set_real(value_element(b.get(), 0), 1.0);
    EXPECT_EQ(value_tag(b.get()), ValueTag::Real) << "a[0] = 1 leaves a plain number";

    Val five(5.0);
    // Promotion moves the old scalar to element 0, so 5.0 survives and the size becomes 3 + 1 = 4.
    value_set_real(value_element(five.get(), 3), 7.0);
    ASSERT_EQ(Size(five.get()), 4u);
    EXPECT_EQ(value_number(At(five.get(), 0)), 5.0);
    EXPECT_EQ(value_number(At(five.get(), 3)), 7.0);

    Val s("keep");
    // Merely asking for element 1 promotes the string; no write is needed.
    value_element(s.get(), 1);
    EXPECT_EQ(Text(At(s.get(), 0)), "keep");
    EXPECT_EQ(Text(s.get()), "keep") << "the scalar view of the promoted string";

    Val two;
    Build(two.get(), A({1, 2}));
    EXPECT_EQ(value_tag(value_element(two.get(), 3)), ValueTag::Undefined);
    EXPECT_EQ(Size(two.get()), 4u) << "reading past the end grows the array";
    EXPECT_EQ(value_number(value_element_get(two.get(), 1)), 2.0);
    // Index 9 is past the four elements, and value_element_get answers with undefined. It is the
    // form to use where a read must not change the array.
    EXPECT_EQ(value_tag(value_element_get(five.get(), 9)), ValueTag::Undefined);
    EXPECT_EQ(Size(five.get()), 4u) << "element_get never grows";
    // The entry is the address of the slot that holds the element pointer, and it is null from
    // index Size() on: here 3 is the last valid index.
    GMLValue** entry = value_array_entry(Node(two.get())->payload.array, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry, At(two.get(), 1));
    EXPECT_EQ(value_array_entry(Node(two.get())->payload.array, 4), nullptr);
}

TEST_F(ValueOperators, AppendingOneElementAtATimeGrowsTheStoreByDoubling)
{
    // A list written one past its end each time must not copy its whole
    // store on every append: the number of times the store moves stays
    // logarithmic in the length. (Index 0 alone would leave a plain number.)
    Val list;
    // The store starts as null, so its first allocation counts as a move. Doubling from 2 to 4096
    // takes 12 stores, which the limit of 16 allows with some slack, while growing by one each
    // time could move it thousands of times.
    int moves = 0;
    const GMLValue* const* store = nullptr;
    for (uint32_t i = 1; i < 4096; ++i) {
        value_set_real(value_element(list.get(), i), static_cast<double>(i));
        const GMLValue* const* now = Node(list.get())->payload.array->elements.data();
        if (now != store) ++moves;
        store = now;
    }
    ASSERT_EQ(Size(list.get()), 4096u);
    EXPECT_EQ(value_number(At(list.get(), 4095)), 4095.0);
    EXPECT_LE(moves, 16);
}

TEST_F(ValueOperators, ElementsByValueRefuseNegativeIndexes)
{
    Val a(3.0), index(-1.0), one(1.9);
    // A negative index yields a scratch value outside the array, never null, so the caller can
    // write without a check. The 8.0 lands there, a stays the plain number 3.0, and the fixture
    // clears the scratch value in TearDown.
    GMLValue* refused = value_element_at(a.get(), index.get());
    value_set_real(refused, 8.0);
    EXPECT_EQ(value_tag(a.get()), ValueTag::Real);
    EXPECT_EQ(value_number(a.get()), 3.0);

    value_set_real(value_element_at(a.get(), one.get()), 4.0);  // index 1.9 -> 1
    // The index is truncated: rounding 1.9 to 2 would have made three elements.
    ASSERT_EQ(Size(a.get()), 2u);
    EXPECT_EQ(value_number(At(a.get(), 1)), 4.0);

    // One negative index refuses the whole access, even though column 1 is valid, and the array
    // does not grow.
    value_element_2d_at(a.get(), index.get(), one.get());
    EXPECT_EQ(Size(a.get()), 2u);
}

TEST_F(ValueOperators, TwoDimensionalAccessNestsArrays)
{
    Val v(4.0);
    // The scalar 4.0 moves to row 0, and row 1 becomes an array of three so that column 2 exists.
    // The returned cell is the element itself, still undefined until something is written.
    GMLValue* cell = value_element_2d(v.get(), 1, 2);
    ASSERT_EQ(Size(v.get()), 2u);
    EXPECT_EQ(value_number(At(v.get(), 0)), 4.0);
    GMLValue* row = At(v.get(), 1);
    ASSERT_EQ(value_tag(row), ValueTag::Array);
    ASSERT_EQ(Size(row), 3u);
    EXPECT_EQ(cell, At(row, 2));
    EXPECT_EQ(value_tag(cell), ValueTag::Undefined);

    // Column 0 of a scalar row is the row itself; a scalar is promoted even
    // for row 0.
    Val w(6.0);
    GMLValue* first = value_element_2d(w.get(), 0, 0);
    EXPECT_EQ(value_tag(w.get()), ValueTag::Array);
    EXPECT_EQ(first, At(w.get(), 0));
    EXPECT_EQ(value_number(first), 6.0);

    Val i(1.0), j(1.0);
    // Row 1 already has three columns, so this write replaces an undefined element and nothing
    // grows.
    value_set_real(value_element_2d_at(v.get(), i.get(), j.get()), 9.0);
    EXPECT_EQ(value_number(At(At(v.get(), 1), 1)), 9.0);
}

TEST_F(ValueOperators, StringBuildingWithEngineStrings)
{
    Val s("ab"), n(3.0), result;
    value_concat_string(result.get(), s.get(), TxString("cd"));
    EXPECT_EQ(Text(result.get()), "abcd");
    value_release(result.get());
    // A number on the left adds no text of its own, so the result is just "x". value_add differs:
    // there a number on the left makes the result a number.
    value_concat_string(result.get(), n.get(), TxString("x"));
    EXPECT_EQ(Text(result.get()), "x");
    // The engine string goes first here and the value second, the reverse of value_concat_string.
    TxString joined = value_string_concat(TxString("<"), s.get());
    EXPECT_EQ(std::string(joined.CStr()), "<ab");
}

}  // namespace
}  // namespace gml::test
