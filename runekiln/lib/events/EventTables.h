// The five per-object event tables, indexed by object index (0 to 2333):
//   object_input_filters      the object's input filter
//   object_create_events      its create handler (type 0)
//   object_step_events        its normal step handler (type 3, subtype 0)
//   object_draw_events        its draw handler (type 8)
//   object_event_dispatchers  its dispatcher for every other event
// A null entry means the object has no such function. The create, step and
// draw entries hold the object's own handler or, when it has none, the one
// of its nearest ancestor that has one; dispatchers fall back to the nearest
// ancestor's dispatcher (EventDispatcher.h). Input filters are not inherited.
//
// The tables are assembled from the registered lists (EventRegistry.h) once
// the object records are loaded, and stay constant afterwards; only
// event_tables_build and event_tables_clear write them. Game thread only.
#pragma once

#include <cstdint>
#include <span>

#include "runekiln/lib/events/EventDispatcher.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/input/InputFilter.h"

namespace gml {

extern InputFilter object_input_filters[kEventTableSize];
extern EventHandler object_create_events[kEventTableSize];
extern EventHandler object_step_events[kEventTableSize];
extern EventHandler object_draw_events[kEventTableSize];
extern const EventDispatcher* object_event_dispatchers[kEventTableSize];

// What an assembly found wrong in the registered lists. Such entries are
// left out; the rest of the tables is built all the same.
struct EventTableProblems {
    int32_t badEntries = 0;  // object outside the tables, type above 10, null function
    int32_t duplicates = 0;  // a pair already registered for the object (the first one stays)
    int32_t parentLoops = 0; // objects whose parent chain comes back on itself (cut there)

    bool Any() const { return badEntries || duplicates || parentLoops; }
};

// Assembles the five tables. parentOf[i] is the parent object of object i
// (-1 for none); objects past the end of parentOf have no parent. The first
// overload uses every registered list; the second only the lists given.
EventTableProblems event_tables_build(std::span<const int32_t> parentOf);
EventTableProblems event_tables_build(std::span<const int32_t> parentOf,
                                      std::span<const std::span<const EventRegistration>> events,
                                      std::span<const std::span<const InputFilterRegistration>> filters);
// event_tables_build with the parents of the resource database's object
// records (the loader runs it once the object table is read).
EventTableProblems event_tables_build_from_resources();
// Empties every table.
void event_tables_clear();

// The object's input filter, null when it has none or the index names no
// table entry.
inline InputFilter input_event_table_get(int32_t object)
{
    if (static_cast<uint32_t>(object) >= static_cast<uint32_t>(kEventTableSize)) return nullptr;
    return object_input_filters[object];
}

}  // namespace gml
