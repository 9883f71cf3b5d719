/*
 * Turns script values into a flat byte stream and back. Serialise writes a tag and a body and
 * calls itself for array elements; Deserialise follows the same layout, building each value in a
 * local and assigning it to the target, while Skip walks it without building anything. The three
 * must agree on the layout, or everything after the first difference is misread. A false result
 * travels up through the recursion and ends the whole operation. The globals functions put an
 * index before each value and close the block with an end mark.
 */
#include "runekiln/lib/value/ValueSerialize.h"

#include <bit>
#include <string>

#include "engine/core/TxString.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {

namespace {

// Saved arrays nest no deeper than this; a deeper form is taken as damaged
// rather than followed down the stack.
constexpr int kMaxNesting = 64;

// The result is 64 bits wide so that a u32 length from the stream can be compared with it
// directly: 0xFFFFFFFF stays a huge number and does not turn into -1. A missing buffer has 0 bytes
// left.
int64_t Remaining(const MemoryReader& reader)
{
    const MemoryBuffer* buffer = reader.Buffer();
    if (!buffer || !buffer->data) return 0;
    return int64_t(buffer->length) - buffer->position;
}

// Moves a damaged stream to its end, so that nothing after it is misread.
bool Damaged(MemoryReader& reader)
{
    if (MemoryBuffer* buffer = reader.Buffer()) buffer->position = buffer->length;
    return false;
}

bool Serialise(const GMLValue* value, MemoryWriter& writer)
{
    ValueTag tag = value->tag;
    // The node of pools that are gone cannot be read; such a value is saved
    // as Undefined.
    if ((tag == ValueTag::String || tag == ValueTag::Array) && !value_pool_alive()) tag = ValueTag::Undefined;
    // Written after the tag may have been changed to Undefined, so the tag always matches the body
    // that follows it.
    if (!writer.WriteU32(static_cast<uint32_t>(tag))) return false;
    switch (tag) {
    case ValueTag::Real:
        return writer.WriteU64(std::bit_cast<uint64_t>(value->payload.real));
    case ValueTag::String: {
        const TxString* text = value->payload.node->payload.string;
        return writer.WriteU32(static_cast<uint32_t>(text->Length())) && writer.Write(text->Data(), text->Length());
    }
    case ValueTag::Array: {
        const ValueArray* array = value->payload.node->payload.array;
        // The count goes out before the elements, so a writer that runs out of room leaves an
        // incomplete array behind. The false result is the caller's only sign of that.
        if (!writer.WriteU32(array->Size())) return false;
        for (const GMLValue* element : array->elements)
            if (!Serialise(element, writer)) return false;
        return true;
    }
    default:
        return true;
    }
}

bool Deserialise(GMLValue* target, MemoryReader& reader, int depth)
{
    uint32_t tag;
    if (!reader.ReadU32(tag)) return false;
    switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Real: {
        uint64_t bits;
        if (!reader.ReadU64(bits)) return false;
        GMLValue real;
        value_init_real(&real, std::bit_cast<double>(bits));
        value_assign(target, &real);
        return true;
    }
    case ValueTag::String: {
        uint32_t length;
        if (!reader.ReadU32(length)) return false;
        // Checked before the string is allocated, so a damaged length cannot ask for gigabytes.
        if (length > Remaining(reader)) return Damaged(reader);
        std::string bytes(length, '\0');
        if (!reader.Read(bytes.data(), static_cast<int32_t>(length))) return false;
        // The text ends at its first NUL byte, as a C string would.
        GMLValue string;
        value_make_string(&string, TxString(bytes.c_str(), -1));
        value_assign(target, &string);
        value_release(&string);
        return true;
    }
    case ValueTag::Array: {
        uint32_t count;
        if (!reader.ReadU32(count)) return false;
        // Every element takes at least its 4-byte tag.
        if (depth >= kMaxNesting || count > Remaining(reader) / 4) return Damaged(reader);
        GMLValue array;
        value_make(&array, ValueTag::Array);
        // The empty array is put into the target first and filled in place, which is why a failure
        // midway leaves the elements read so far. The local hold is dropped before the loop so
        // that it does not keep the array shared while value_element extends it.
        value_assign(target, &array);
        value_release(&array);
        // Each step extends the array by one Undefined element. A saved Undefined writes nothing
        // into its element, so it still comes out as Undefined.
        for (uint32_t i = 0; i < count; ++i)
            if (!Deserialise(value_element(target, i), reader, depth + 1)) return false;
        return true;
    }
    default:
        // Undefined, and any tag this runtime does not know: nothing more
        // is read and the target keeps its value.
        return true;
    }
}

// Applies the same length, count and depth checks as Deserialise; a change to one must be made in
// the other.
bool Skip(MemoryReader& reader, int depth)
{
    uint32_t tag;
    if (!reader.ReadU32(tag)) return false;
    switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Real:
        return reader.Skip(8);
    case ValueTag::String: {
        uint32_t length;
        if (!reader.ReadU32(length)) return false;
        if (length > Remaining(reader)) return Damaged(reader);
        return reader.Skip(static_cast<int32_t>(length));
    }
    case ValueTag::Array: {
        uint32_t count;
        if (!reader.ReadU32(count)) return false;
        if (depth >= kMaxNesting || count > Remaining(reader) / 4) return Damaged(reader);
        for (uint32_t i = 0; i < count; ++i)
            if (!Skip(reader, depth + 1)) return false;
        return true;
    }
    default:
        return true;
    }
}

}  // namespace

bool value_skip(MemoryReader& reader) { return Skip(reader, 0); }

bool value_serialise(const GMLValue* value, MemoryWriter& writer) { return Serialise(value, writer); }

bool value_deserialise(GMLValue* target, MemoryReader& reader) { return Deserialise(target, reader, 0); }

bool value_load(GMLValue* target, MemoryReader& reader)
{
    // The old contents go before anything is read, so they are lost even when the read fails. The
    // clear also removes the old tag, since a saved Undefined would otherwise leave it standing.
    value_release(target);
    value_clear(target);
    return Deserialise(target, reader, 0);
}

bool write_int32(MemoryWriter& writer, const int32_t* value) { return writer.WriteU32(static_cast<uint32_t>(*value)); }

bool read_int32(MemoryReader& reader, int32_t* value)
{
    uint32_t bits;
    if (!reader.ReadU32(bits)) {
        *value = 0;
        return false;
    }
    *value = static_cast<int32_t>(bits);
    return true;
}

bool SaveGlobals(const GlobalVariables& table, MemoryWriter& writer)
{
    for (int32_t i = 0; i < table.count; ++i) {
        // The index is stored with each value so that a table of another size can still place it.
        // Indexes here stay below 0x80000000, so none can be mistaken for the end mark.
        if (!writer.WriteU32(static_cast<uint32_t>(i)) || !Serialise(&table.values[i], writer)) return false;
    }
    return writer.WriteU32(kGlobalBlockEnd);
}

bool LoadGlobals(GlobalVariables& table, MemoryReader& reader)
{
    // A saved Undefined leaves its slot untouched, so the reset decides what such a global holds
    // after the load.
    reset_global_variables(table);
    for (;;) {
        uint32_t index;
        if (!reader.ReadU32(index)) return false;
        if (index == kGlobalBlockEnd) return true;
        if (index < static_cast<uint32_t>(table.count)) {
            if (!Deserialise(&table.values[index], reader, 0)) return false;
        } else {
            // Read past the value of a global this table does not have.
            GMLValue ignored;
            // Deserialise assigns into this local, and assignment first releases whatever node the
            // old tag claims, so the tag must be set beforehand.
            value_clear(&ignored);
            bool ok = Deserialise(&ignored, reader, 0);
            // Released before the result is tested, because a failed read may already have stored
            // part of an array here.
            value_release(&ignored);
            if (!ok) return false;
        }
    }
}

}  // namespace gml
