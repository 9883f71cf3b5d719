// The five per-object event tables, indexed by object index (0 to the
// object count less one):
//   object_input_filters      the object's input filter
//   object_create_events      its create handler (type 0)
//   object_step_events        its normal step handler (type 3, subtype 0)
//   object_draw_events        its draw handler (type 8)
//   object_event_dispatchers  its dispatcher for every other event
// A null entry means the object has no such function. The create, step and
// draw entries hold the object's own handler or, when it has none, the one
// of its nearest ancestor that has one; dispatchers are resolved as
// EventDispatcher.h says. Input filters are not inherited.
//
// The tables are assembled once the object records are loaded, sized from
// the configuration table's object count, from the registrations the game
// handed over (EventRegistry.h), and stay constant afterwards; only
// event_tables_build and event_tables_clear write them. Game thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runekiln/lib/events/EventDispatcher.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/input/InputFilter.h"

namespace gml {

// Entries of every table (0 while no tables are built).
extern int32_t event_table_size;
extern const InputFilter* object_input_filters;
extern const EventHandler* object_create_events;
extern const EventHandler* object_step_events;
extern const EventHandler* object_draw_events;
extern const EventDispatcher* const* object_event_dispatchers;

// What the tables are built from.
struct EventTableSource {
    int32_t objectCount = 0;
    // parents[i]: the parent object of object i, -1 for none; objects past
    // the end, and parents outside the tables, count as having none.
    std::span<const int32_t> parents;
    std::span<const int32_t> fallbackParents;
    std::span<const RegistrationList> lists;
};

// How many objects have an entry in each table.
struct EventTableCensus {
    int32_t inputFilters = 0;
    int32_t create = 0;
    int32_t step = 0;
    int32_t draw = 0;
    int32_t dispatchers = 0;
};

struct EventTableReport {
    // What is wrong in the registrations, in list order; those entries are
    // left out and the rest of the tables is built all the same.
    std::vector<EventTableProblem> problems;
    // Objects whose parent chain comes back on itself in the object data
    // (cut where it closes).
    int32_t parentLoops = 0;
    EventTableCensus census;

    bool Any() const { return !problems.empty(); }
    int32_t Count(EventTableProblemKind kind) const;
};

EventTableReport event_tables_build(const EventTableSource& source);
// event_tables_build with the game's registrations (event_registrations),
// sized from the configuration table's object count, with the parents of
// the resource database's object records. The loader runs it once the
// object table is read.
EventTableReport event_tables_build_from_resources();
// Empties every table (size 0).
void event_tables_clear();

// The object's input filter, null when it has none or the index names no
// table entry.
inline InputFilter input_event_table_get(int32_t object)
{
    if (static_cast<uint32_t>(object) >= static_cast<uint32_t>(event_table_size)) return nullptr;
    return object_input_filters[object];
}

}  // namespace gml
