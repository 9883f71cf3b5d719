// The saved form of an instance, used by parked room instances and saved
// games (all integers little-endian int32, values in their serialised form):
//
//   core:     object index, id, the core's third and second saved words,
//             serial, then the script record
//   record:   id, object index, creation key, the 47 built-in slots, then
//             for every user variable with a slot, in ascending variable id:
//             id, value; 0xDEADBEEF; then the alarm table's saved form
//
// A core read back comes from the core pool, its record from the instance
// pool; it is linked to its record but registered nowhere.
#pragma once

#include <cstdint>

namespace gml {

class GMLInstance;
class GMLInstanceCore;
class MemoryReader;
class MemoryWriter;
class ResidentRoom;

constexpr uint32_t kInstanceVariablesEnd = 0xDEADBEEFu;

bool save_instance(const GMLInstance& instance, MemoryWriter& writer);
bool save_core(const GMLInstanceCore& core, MemoryWriter& writer);

// A core and its record made from the stream, in the given room; null when
// the form is truncated or damaged, names an object the game data does not
// have, or no core or record can be had (nothing is left behind then).
GMLInstanceCore* load_core(MemoryReader& reader, ResidentRoom* room);
// Reads past one core's form, checking it as load_core would; false when it
// is truncated or damaged or names an object without a record.
bool skip_core(MemoryReader& reader);

// Frees a core read back (or parked) that no list holds: its record goes
// back through its object, the core to its pool.
void free_unlisted_core(GMLInstanceCore* core);

}  // namespace gml
