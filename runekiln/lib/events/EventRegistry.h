// How the game's subsystems hand their event handlers and input filters to
// the runtime. Each subsystem keeps, in its own file, a constant list of
// (object, event type, subtype) -> handler and a static registrar over it:
//
//     namespace {
//     constexpr gml::EventRegistration kEvents[] = {
//         {812, gml::kEventCreate, 0, objDoor_Create},
//         {812, gml::kEventCollision, 50, objDoor_Collision_50},
//     };
//     const gml::EventRegistrar kRegistrar(kEvents);
//     }
//
// The registrar only records where the list is; the event tables are
// assembled from every registered list once the object records are known
// (event_tables_build, EventTables.h). A registrar that goes out of scope
// withdraws its list; the tables keep what they were built from until they
// are built again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

class EventRegistrar {
public:
    explicit EventRegistrar(std::span<const EventRegistration> events);
    ~EventRegistrar();
    EventRegistrar(const EventRegistrar&) = delete;
    EventRegistrar& operator=(const EventRegistrar&) = delete;

private:
    std::span<const EventRegistration> events_;
};

class InputFilterRegistrar {
public:
    explicit InputFilterRegistrar(std::span<const InputFilterRegistration> filters);
    ~InputFilterRegistrar();
    InputFilterRegistrar(const InputFilterRegistrar&) = delete;
    InputFilterRegistrar& operator=(const InputFilterRegistrar&) = delete;

private:
    std::span<const InputFilterRegistration> filters_;
};

// Every list registered so far, in registration order.
const std::vector<std::span<const EventRegistration>>& registered_events();
const std::vector<std::span<const InputFilterRegistration>>& registered_input_filters();

}  // namespace gml
