#include "runekiln/lib/events/EventTables.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

InputFilter object_input_filters[kEventTableSize];
EventHandler object_create_events[kEventTableSize];
EventHandler object_step_events[kEventTableSize];
EventHandler object_draw_events[kEventTableSize];
const EventDispatcher* object_event_dispatchers[kEventTableSize];

namespace {

constexpr size_t kTableSize = static_cast<size_t>(kEventTableSize);

// Owns the dispatchers the tables point at.
std::vector<std::unique_ptr<EventDispatcher>>& dispatcher_store()
{
    static std::vector<std::unique_ptr<EventDispatcher>> store;
    return store;
}

bool in_table(int32_t object) { return static_cast<uint32_t>(object) < static_cast<uint32_t>(kEventTableSize); }

InputFilter filter_of_instance(const GMLInstance* self) { return self ? input_event_table_get(self->ObjectIndex()) : nullptr; }

// The handlers an object names itself, before inheritance.
struct OwnEvents {
    std::vector<EventHandler> create = std::vector<EventHandler>(kTableSize, nullptr);
    std::vector<EventHandler> step = std::vector<EventHandler>(kTableSize, nullptr);
    std::vector<EventHandler> draw = std::vector<EventHandler>(kTableSize, nullptr);
    std::vector<std::unique_ptr<EventDispatcher>> dispatchers = std::vector<std::unique_ptr<EventDispatcher>>(kTableSize);
};

void collect(OwnEvents& own, const EventRegistration& entry, EventTableProblems& problems)
{
    if (!in_table(entry.object) || static_cast<uint32_t>(entry.type) > kLastEventType || !entry.handler) {
        ++problems.badEntries;
        return;
    }
    const size_t object = static_cast<size_t>(entry.object);
    EventHandler* slot = nullptr;
    if (entry.type == kEventCreate)
        slot = &own.create[object];
    else if (entry.type == kEventDraw)
        slot = &own.draw[object];
    else if (entry.type == kEventStep && entry.subtype == kStepNormal)
        slot = &own.step[object];
    if (slot) {
        if (*slot)
            ++problems.duplicates;
        else
            *slot = entry.handler;
        return;
    }
    std::unique_ptr<EventDispatcher>& dispatcher = own.dispatchers[object];
    if (!dispatcher) dispatcher = std::make_unique<EventDispatcher>();
    if (!dispatcher->Add(entry.type, entry.subtype, entry.handler)) ++problems.duplicates;
}

}  // namespace

void event_tables_clear()
{
    std::fill(std::begin(object_input_filters), std::end(object_input_filters), nullptr);
    std::fill(std::begin(object_create_events), std::end(object_create_events), nullptr);
    std::fill(std::begin(object_step_events), std::end(object_step_events), nullptr);
    std::fill(std::begin(object_draw_events), std::end(object_draw_events), nullptr);
    std::fill(std::begin(object_event_dispatchers), std::end(object_event_dispatchers), nullptr);
    dispatcher_store().clear();
}

EventTableProblems event_tables_build(std::span<const int32_t> parentOf,
                                      std::span<const std::span<const EventRegistration>> events,
                                      std::span<const std::span<const InputFilterRegistration>> filters)
{
    EventTableProblems problems;
    OwnEvents own;
    for (std::span<const EventRegistration> list : events)
        for (const EventRegistration& entry : list) collect(own, entry, problems);

    std::vector<InputFilter> ownFilters(kTableSize, nullptr);
    for (std::span<const InputFilterRegistration> list : filters) {
        for (const InputFilterRegistration& entry : list) {
            if (!in_table(entry.object) || !entry.filter) {
                ++problems.badEntries;
            } else if (ownFilters[static_cast<size_t>(entry.object)]) {
                ++problems.duplicates;
            } else {
                ownFilters[static_cast<size_t>(entry.object)] = entry.filter;
            }
        }
    }

    // Parents inside the tables; anything else counts as no parent.
    std::vector<int32_t> parent(kTableSize, -1);
    for (size_t i = 0; i < kTableSize && i < parentOf.size(); ++i)
        if (in_table(parentOf[i])) parent[i] = parentOf[i];

    std::vector<EventHandler> create(kTableSize, nullptr);
    std::vector<EventHandler> step(kTableSize, nullptr);
    std::vector<EventHandler> draw(kTableSize, nullptr);
    std::vector<const EventDispatcher*> dispatchers(kTableSize, nullptr);

    // Resolve every object after its ancestors: walk up to an object already
    // resolved (or the top), then resolve the walked chain from the top down.
    // A chain that comes back on itself is cut where it closes.
    enum : uint8_t { kNew, kOnChain, kDone };
    std::vector<uint8_t> state(kTableSize, kNew);
    std::vector<int32_t> chain;
    for (int32_t object = 0; object < kEventTableSize; ++object) {
        if (state[static_cast<size_t>(object)] == kDone) continue;
        chain.clear();
        int32_t current = object;
        while (current >= 0 && state[static_cast<size_t>(current)] == kNew) {
            state[static_cast<size_t>(current)] = kOnChain;
            chain.push_back(current);
            current = parent[static_cast<size_t>(current)];
        }
        if (current >= 0 && state[static_cast<size_t>(current)] == kOnChain) {
            ++problems.parentLoops;
            parent[static_cast<size_t>(chain.back())] = -1;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const size_t o = static_cast<size_t>(*it);
            const int32_t p = parent[o];
            const size_t up = static_cast<size_t>(p);
            create[o] = own.create[o] ? own.create[o] : (p >= 0 ? create[up] : nullptr);
            step[o] = own.step[o] ? own.step[o] : (p >= 0 ? step[up] : nullptr);
            draw[o] = own.draw[o] ? own.draw[o] : (p >= 0 ? draw[up] : nullptr);
            const EventDispatcher* inherited = p >= 0 ? dispatchers[up] : nullptr;
            if (own.dispatchers[o]) {
                own.dispatchers[o]->SetFallback(inherited);
                dispatchers[o] = own.dispatchers[o].get();
            } else {
                dispatchers[o] = inherited;
            }
            state[o] = kDone;
        }
    }

    event_tables_clear();
    std::vector<std::unique_ptr<EventDispatcher>>& store = dispatcher_store();
    for (std::unique_ptr<EventDispatcher>& dispatcher : own.dispatchers)
        if (dispatcher) store.push_back(std::move(dispatcher));
    std::copy(ownFilters.begin(), ownFilters.end(), object_input_filters);
    std::copy(create.begin(), create.end(), object_create_events);
    std::copy(step.begin(), step.end(), object_step_events);
    std::copy(draw.begin(), draw.end(), object_draw_events);
    std::copy(dispatchers.begin(), dispatchers.end(), object_event_dispatchers);

    // The input built-ins answer through the calling instance's filter.
    set_instance_input_filter_lookup(&filter_of_instance);
    return problems;
}

EventTableProblems event_tables_build(std::span<const int32_t> parentOf)
{
    return event_tables_build(parentOf, registered_events(), registered_input_filters());
}

EventTableProblems event_tables_build_from_resources()
{
    std::vector<int32_t> parents;
    if (const ResourceDatabase* database = ResourceDatabase::Instance()) {
        parents.assign(static_cast<size_t>(database->ObjectCount()), -1);
        for (int32_t i = 0; i < database->ObjectCount(); ++i)
            if (database->HasObject(i)) parents[static_cast<size_t>(i)] = database->GetObjectRecord(i).parentIndex;
    }
    return event_tables_build(parents);
}

}  // namespace gml
