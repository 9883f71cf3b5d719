// The saved form of values and of the global block, byte for byte, and the
// reader's behaviour on truncated and damaged input.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ValueTestSupport.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/value/ValueSerialize.h"

namespace gml::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Joins the pieces in order, so an expected form can be spelled as its int32 fields with a named
// double constant between them.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A double is saved as its eight IEEE 754 bytes, lowest first: 1.0 is 0x3FF0000000000000, so F0
// and 3F come last.
const Bytes kDoubleOne = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
// 7.0 is 1.75 times 4, which gives the bits 0x401C000000000000.
const Bytes kDoubleSeven = {0, 0, 0, 0, 0, 0, 0x1C, 0x40};

class ValueSerialize : public ValueTest {
protected:
    // Saves one value and returns just the bytes written. The area is filled with 0xCC rather than
    // zeros, so a byte the writer counts but does not store shows up in a comparison. The saved
    // form has to fit in 4096 bytes.
    Bytes Save(const GMLValue* value)
    {
        Bytes area(4096, 0xCC);
        MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
        MemoryWriter writer(&buffer);
        EXPECT_TRUE(value_serialise(value, writer));
        area.resize(writer.Position());
        return area;
    }

    // Reads one value from exactly these bytes; the result tells whether the
    // read completed, consumed tells how far it went.
    bool Load(GMLValue* target, Bytes bytes, int32_t* consumed = nullptr)
    {
        MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        MemoryReader reader(&buffer);
        bool ok = value_deserialise(target, reader);
        // The reader advances the position held in the buffer, so the buffer tells how far the
        // read went, also after a failure.
        if (consumed) *consumed = buffer.position;
        return ok;
    }
};

TEST_F(ValueSerialize, ValuesAreWrittenByteForByte)
{
    // array starts as Undefined and becomes an array when value_element asks for an element.
    // emptyArray needs value_make instead, because asking for an element would already give it
    // one.
    Val real(1.5), abc("abc"), empty(""), nothing, array;
    value_set_real(value_element(array.get(), 0), 1.0);
    value_set_string(value_element(array.get(), 1), TxString("x"));
    Val emptyArray;
    value_make(emptyArray.get(), ValueTag::Array);

    struct Case {
        const char* name;
        GMLValue* value;
        Bytes expected;
    };
    // Each form opens with an int32 tag. A real adds its eight bytes, a text adds an int32 length
    // without a terminator and then its characters, and an array adds an int32 count and then each
    // element as a complete form. So [1, 'x'] takes 8 bytes for tag and count, 12 for the real and
    // 9 for the text, 29 in all.
    const Case cases[] = {
        {"real 1.5", real.get(), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {"string abc", abc.get(), {2, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}},
        {"empty string", empty.get(), {2, 0, 0, 0, 0, 0, 0, 0}},
        {"undefined", nothing.get(), {0, 0, 0, 0}},
        {"[1, 'x']", array.get(),
         Concat({{3, 0, 0, 0, 2, 0, 0, 0}, {1, 0, 0, 0}, kDoubleOne, {2, 0, 0, 0, 1, 0, 0, 0, 'x'}})},
        {"[]", emptyArray.get(), {3, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Save(c.value), c.expected);
        // Reading the bytes back gives an equal value and consumes them all.
        Val back;
        int32_t consumed = 0;
        EXPECT_TRUE(Load(back.get(), c.expected, &consumed));
        EXPECT_EQ(consumed, static_cast<int32_t>(c.expected.size()));
        // Comparing the bytes of a second save covers nested elements too, without walking the
        // array.
        EXPECT_EQ(Save(back.get()), c.expected);
    }
}

// Scalar reads of an array go through its element 0. A writer that took that view would lose the
// outer levels here, so the expected bytes hold two array headers, each with a count of 1, before
// the real.
TEST_F(ValueSerialize, AnArrayIsWrittenAsAnArrayNotThroughElementZero)
{
    Val outer, inner;
    value_make(outer.get(), ValueTag::Array);
    value_make(inner.get(), ValueTag::Array);
    value_set_real(value_element(inner.get(), 0), 1.0);
    value_set(value_element(outer.get(), 0), inner.get());

    const Bytes expected = Concat({{3, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, kDoubleOne});
    ASSERT_EQ(Save(outer.get()), expected);
    Val back;
    ASSERT_TRUE(Load(back.get(), expected));
    ASSERT_EQ(value_tag(back.get()), ValueTag::Array);
    ASSERT_EQ(value_tag(At(back.get(), 0)), ValueTag::Array);
    EXPECT_EQ(value_number(At(At(back.get(), 0), 0)), 1.0);
}

TEST_F(ValueSerialize, LoadingReplacesTheTargetExceptForUndefined)
{
    Val target(5.0);
    EXPECT_TRUE(Load(target.get(), {0, 0, 0, 0}));
    EXPECT_EQ(value_number(target.get()), 5.0) << "a saved Undefined leaves the target";
    EXPECT_TRUE(Load(target.get(), {9, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(value_number(target.get()), 5.0) << "an unknown tag reads nothing more";

    Val array;
    value_set_real(value_element(array.get(), 1), 2.0);
    // Unlike the assign forms, which write into element 0 of an array, loading drops the whole
    // array, element 1 included.
    EXPECT_TRUE(Load(array.get(), Concat({{1, 0, 0, 0}, kDoubleSeven})));
    EXPECT_EQ(value_tag(array.get()), ValueTag::Real) << "the target itself is replaced";
    EXPECT_EQ(value_number(array.get()), 7.0);

    // A text with an embedded NUL comes back cut at that byte.
    EXPECT_TRUE(Load(target.get(), {2, 0, 0, 0, 3, 0, 0, 0, 'a', 0, 'b'}));
    // The saved length of 3 is honoured and the load succeeds, but the text ends at the zero byte,
    // so 'b' is lost.
    EXPECT_EQ(Text(target.get()), "a");
}

TEST_F(ValueSerialize, EveryTruncationOfAValidFormFailsInsideTheBuffer)
{
    Val value;
    value_set_string(value_element(value.get(), 0), TxString("text"));
    value_set_real(value_element_2d(value.get(), 1, 1), 2.5);
    const Bytes full = Save(value.get());
    // Runs over each proper prefix, from the empty one to the form short of its last byte. The
    // full length is left out because that form loads.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A heap copy of exactly the prefix: AddressSanitizer reports any
        // read past it.
        Bytes prefix(full.begin(), full.begin() + cut);
        Val target(1.0);
        int32_t consumed = -1;
        EXPECT_FALSE(Load(target.get(), prefix, &consumed));
        // This is an upper bound: a refused read may stop before the last byte, but the position
        // must not pass the end.
        EXPECT_LE(consumed, static_cast<int32_t>(cut));
    }
}

TEST_F(ValueSerialize, DamagedLengthsAndDepthsAreRefused)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // 800,000 bytes of array headers, each promising one element that is again an array. A reader
    // that recursed without a depth limit could use up the stack before it reached the end of the
    // input.
    Bytes deep;
    for (int i = 0; i < 100000; ++i) deep.insert(deep.end(), {3, 0, 0, 0, 1, 0, 0, 0});
    // The length 0x7FFFFFFF overflows an int32 when added to the current position, and 0xFFFFFFFF
    // is -1 when read as signed, so a bounds check that adds first or compares signed values would
    // let them through.
    const Case cases[] = {
        {"text longer than the buffer", {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"text length with the top bit", {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"array count beyond the buffer", {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"arrays nested past any sensible depth", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Val target;
        int32_t consumed = 0;
        EXPECT_FALSE(Load(target.get(), c.bytes, &consumed));
        EXPECT_LE(consumed, static_cast<int32_t>(c.bytes.size()));
    }
}

// value_skip has to walk a form by the same rules as value_deserialise but without a target. If
// the two disagreed, whatever follows a skipped value would be read from the wrong place.
TEST_F(ValueSerialize, SkippingAgreesWithLoading)
{
    Val value;
    value_set_string(value_element(value.get(), 0), TxString("text"));
    value_set_real(value_element_2d(value.get(), 1, 1), 2.5);
    const Bytes full = Save(value.get());
    Bytes deep;
    for (int i = 0; i < 100; ++i) deep.insert(deep.end(), {3, 0, 0, 0, 1, 0, 0, 0});
    std::vector<Bytes> forms = {full,         Concat({{1, 0, 0, 0}, kDoubleOne}),        {0, 0, 0, 0},
                                {9, 0, 0, 0}, {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, deep};
    // Adds the truncated forms, so that skipping is compared on input that breaks off inside a
    // tag, a length or a payload.
    for (size_t cut = 0; cut < full.size(); ++cut) forms.emplace_back(full.begin(), full.begin() + cut);
    for (const Bytes& form : forms) {
        SCOPED_TRACE(form.size());
        Bytes copy = form;
        Val target;
        int32_t loaded = -1;
        bool loadOk = Load(target.get(), copy, &loaded);
        Bytes again = form;
        MemoryBuffer buffer(again.data(), static_cast<int32_t>(again.size()));
        MemoryReader reader(&buffer);
        EXPECT_EQ(value_skip(reader), loadOk);
        // The end position is compared for successful loads; after a refusal the two may stop at
        // different bytes.
        if (loadOk) {
            EXPECT_EQ(buffer.position, loaded);
        }
    }
}

// The saved form has no notion of shared nodes. a and b hold one node when saved, yet each load
// makes its own, with equal text.
TEST_F(ValueSerialize, SharedNodesLoadAsSeparateNodes)
{
    Val s("same"), a, b;
    value_set(a.get(), s.get());
    value_set(b.get(), s.get());
    // Two forms lie back to back in one buffer, and the second load starts where the first one
    // stopped.
    Bytes bytes = Concat({Save(a.get()), Save(b.get())});
    MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    MemoryReader reader(&buffer);
    Val x, y;
    ASSERT_TRUE(value_deserialise(x.get(), reader));
    ASSERT_TRUE(value_deserialise(y.get(), reader));
    EXPECT_NE(Node(x.get()), Node(y.get()));
    EXPECT_TRUE(value_equal(x.get(), y.get()));
}

TEST_F(ValueSerialize, Int32FieldsAreLittleEndian)
{
    Bytes area(8, 0);
    MemoryBuffer buffer(area.data(), 8);
    MemoryWriter writer(&buffer);
    // -2 is 0xFFFFFFFE, so FE comes first; 0x01020304 has four different bytes, which makes any
    // wrong order visible.
    const int32_t value = -2;
    const int32_t other = 0x01020304;
    ASSERT_TRUE(write_int32(writer, &value));
    ASSERT_TRUE(write_int32(writer, &other));
    EXPECT_EQ(area, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));
    EXPECT_FALSE(write_int32(writer, &value)) << "the area is full";

    // Six bytes hold one int32 and half of another, so the second read has to fail.
    MemoryBuffer in(area.data(), 6);
    MemoryReader reader(&in);
    int32_t a = 0, b = 7;
    EXPECT_TRUE(read_int32(reader, &a));
    EXPECT_EQ(a, -2);
    EXPECT_FALSE(read_int32(reader, &b));
}

class GlobalBlock : public ValueSerialize {
protected:
    // The count is set before the reset because the reset sizes the table from the configuration.
    void SetUp() override
    {
        ValueSerialize::SetUp();
        savedCount_ = runtime_config().globalCount;
        runtime_config().globalCount = 3;
        reset_global_variables(table_);
    }
    // Resetting with a count of 0 empties the table before the base fixture is torn down. The
    // saved count goes back after that, since the reset reads it.
    void TearDown() override
    {
        runtime_config().globalCount = 0;
        reset_global_variables(table_);
        runtime_config().globalCount = savedCount_;
        ValueSerialize::TearDown();
    }
    GlobalVariables table_;
    int32_t savedCount_ = 0;
};

// Each entry is an int32 index and a value form: globals 0 and 1 are Undefined, global 2 is 7.0,
// and the mark 0xDEADBEEF closes the block, 36 bytes in all. It must stay below kDoubleSeven, as
// namespace-scope objects are initialised in order of definition.
const Bytes kGlobalsWithSevenAtTwo = Concat(
    {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}, kDoubleSeven, {0xEF, 0xBE, 0xAD, 0xDE}});

TEST_F(GlobalBlock, EveryGlobalIsWrittenInIndexOrderThenTheEndMark)
{
    ASSERT_EQ(table_.count, 3);
    value_set_real(&table_.values[2], 7.0);
    Bytes area(256, 0);
    MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    MemoryWriter writer(&buffer);
    ASSERT_TRUE(SaveGlobals(table_, writer));
    area.resize(writer.Position());
    EXPECT_EQ(area, kGlobalsWithSevenAtTwo);
}

// A saved Undefined leaves its target as it was, so without the reset the old text in global 0 and
// the 3.0 in global 1 would survive the load.
TEST_F(GlobalBlock, LoadingResetsTheTableFirst)
{
    value_set_string(&table_.values[0], TxString("stale"));
    value_set_real(&table_.values[1], 3.0);
    Bytes bytes = kGlobalsWithSevenAtTwo;
    MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    MemoryReader reader(&buffer);
    ASSERT_TRUE(LoadGlobals(table_, reader));
    EXPECT_EQ(value_tag(&table_.values[0]), ValueTag::Undefined);
    EXPECT_EQ(value_tag(&table_.values[1]), ValueTag::Undefined);
    EXPECT_EQ(value_number(&table_.values[2]), 7.0);
    EXPECT_EQ(buffer.position, static_cast<int32_t>(bytes.size()));
}

// The value behind an unusable index must still be read, because its size is what tells where the
// next entry starts. Global 1 arriving as 7 shows that the reader kept its place.
TEST_F(GlobalBlock, IndexesOutsideTheTableAreReadPastAndIgnored)
{
    const Bytes bytes = Concat({{9, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'q'},  // global 9: 'q'
                                {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0},
                                kDoubleOne,  // a huge index
                                {1, 0, 0, 0, 1, 0, 0, 0},
                                kDoubleSeven,  // global 1: 7
                                {0xEF, 0xBE, 0xAD, 0xDE}});
    Bytes copy = bytes;
    MemoryBuffer buffer(copy.data(), static_cast<int32_t>(copy.size()));
    MemoryReader reader(&buffer);
    ASSERT_TRUE(LoadGlobals(table_, reader));
    EXPECT_EQ(value_number(&table_.values[1]), 7.0);
    EXPECT_EQ(value_tag(&table_.values[0]), ValueTag::Undefined);
}

TEST_F(GlobalBlock, ABlockWithoutItsEndMarkFailsAtTheBufferEnd)
{
    // The cuts leave nothing, an index without its value, one byte of the second index, and an end
    // mark short of its last byte.
    for (size_t cut : {size_t(0), size_t(4), size_t(9), kGlobalsWithSevenAtTwo.size() - 1}) {
        SCOPED_TRACE(cut);
        Bytes prefix(kGlobalsWithSevenAtTwo.begin(), kGlobalsWithSevenAtTwo.begin() + cut);
        MemoryBuffer buffer(prefix.data(), static_cast<int32_t>(prefix.size()));
        MemoryReader reader(&buffer);
        EXPECT_FALSE(LoadGlobals(table_, reader));
        // The table keeps its size after a failed load, so its three slots can still be indexed.
        EXPECT_EQ(table_.count, 3);
    }
}

}  // namespace
}  // namespace gml::test
