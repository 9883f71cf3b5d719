// How a game hands its event handlers and input filters to the runtime.
//
// Each of the game's subsystems keeps constant tables: (object, event type,
// subtype) -> handler, and object -> input filter. The game gathers every
// subsystem's tables into one list when the program is built and hands that
// list, with what the runtime needs to know about its objects, to
// event_registrations_set before the loader starts:
//
//     const gml::RegistrationList lists[] = {{"doors", kDoorEvents, {}}, ...};
//     gml::event_registrations_set({2334, kFallbackParents, lists, object_name});
//
// Nothing is registered during static initialisation, so no registration
// depends on the order in which the linker lays out files, or on a file
// being linked at all. The event tables are assembled from the handed list
// once the object records are loaded (event_tables_build_from_resources,
// EventTables.h); event_registrations_check finds what is wrong in the list
// before anything is loaded.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/input/InputFilter.h"

namespace gml {

struct EventRegistration {
    int32_t object;
    int32_t type;
    int32_t subtype;
    EventHandler handler;
};

struct InputFilterRegistration {
    int32_t object;
    InputFilter filter;
};

// One subsystem's tables, and the subsystem's name for messages.
struct RegistrationList {
    const char* source = "";
    std::span<const EventRegistration> events;
    std::span<const InputFilterRegistration> inputFilters;
};

// The name of an object for messages; null when it has none.
using ObjectNamer = const char* (*)(int32_t object);

// What a game hands the runtime. Everything it points at must live as long
// as the program.
struct GameRegistrations {
    // The number of objects the game was made for: registrations must name
    // objects below it.
    int32_t objectCount = 0;
    // The parents whose dispatchers their descendants fall back to instead
    // of listing the parent's entries again.
    std::span<const int32_t> fallbackParents;
    std::span<const RegistrationList> lists;
    ObjectNamer objectName = nullptr;
};

// Keeps the game's registrations for every later table build (a copy of
// the description; the tables it points at are not copied).
void event_registrations_set(const GameRegistrations& registrations);
// What was set; an empty description before that.
const GameRegistrations& event_registrations();

// What a table build finds wrong in the registrations. Such entries are left
// out of the tables; the game treats any of them as a reason not to start.
enum class EventTableProblemKind : uint8_t {
    UnknownObject,   // the object is not below the object count
    TypeOutOfRange,  // the event type is above 10 (or negative)
    NoFunction,      // the handler or filter is null
    Duplicate,       // the pair (or the object's filter) was registered before; the first stays
};

struct EventTableProblem {
    EventTableProblemKind kind = EventTableProblemKind::UnknownObject;
    bool inputFilter = false;  // an input filter registration (type and subtype unused)
    int32_t object = -1;
    int32_t type = 0;
    int32_t subtype = 0;
    const char* source = "";       // the list the entry is in
    const char* firstSource = "";  // Duplicate: the list of the entry that stays
};

// Every problem of the registrations against an object count, in list
// order, without building anything.
std::vector<EventTableProblem> event_registrations_check(std::span<const RegistrationList> lists, int32_t objectCount);

// The event a pair names, in words: "create", "alarm 3", "collision with
// object 50", "key press 13", "event type 11 (subtype 0)".
std::string event_name(int32_t type, int32_t subtype);
// One line about a problem, naming the object (by name when the namer has
// one) and the event: "object 812 (objDoor), collision with object 50:
// registered twice (by doors, first by props)".
std::string event_table_problem_text(const EventTableProblem& problem, ObjectNamer objectName);

}  // namespace gml
