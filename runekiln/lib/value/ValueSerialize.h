// The saved form of script values and of the global variable block, written
// into and read from a memory buffer. All integers are little-endian and
// every field is written on its own, with no padding:
//
//   value:  u32 tag, then  Real:   the 8 bytes of the double
//                          String: u32 length, then the text bytes (no NUL)
//                          Array:  u32 count, then each element, index order
//   globals: for each global i in order: u32 i, value; then u32 0xDEADBEEF
//
// Readers never read past the buffer: a truncated or damaged form stops the
// read and is reported by the false result.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class MemoryReader;
class MemoryWriter;
struct GlobalVariables;

constexpr uint32_t kGlobalBlockEnd = 0xDEADBEEFu;

// False when the writer refused a byte for want of room.
bool value_serialise(const GMLValue* value, MemoryWriter& writer);
// Reads one saved value into the target. A saved Undefined (or an unknown
// tag) leaves the target as it was. False when the form is truncated or
// damaged; the target then holds what was read so far.
bool value_deserialise(GMLValue* target, MemoryReader& reader);
// Reads one saved value into the target, which becomes that value whatever
// it held: a saved Undefined (or an unknown tag) makes it Undefined. The
// loads of saved state use it, so that nothing set after the save
// survives a load.
bool value_load(GMLValue* target, MemoryReader& reader);
// Reads past one saved value, checking it as value_deserialise does,
// without making it.
bool value_skip(MemoryReader& reader);

bool write_int32(MemoryWriter& writer, const int32_t* value);
bool read_int32(MemoryReader& reader, int32_t* value);

bool SaveGlobals(const GlobalVariables& table, MemoryWriter& writer);
// Resets the table, then reads the block up to its end mark. Indexes outside
// the table are read past and ignored. False when the block is truncated.
bool LoadGlobals(GlobalVariables& table, MemoryReader& reader);

}  // namespace gml
