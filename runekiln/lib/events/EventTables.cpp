/*
 * Turns registration lists and object parents into the arrays behind the global table pointers. A
 * build first sorts the registrations into slots per object, noting what cannot go in, then
 * resolves each object after its parent, so that inheriting is a copy from a finished neighbour.
 * Collision handlers are resolved next, once every dispatcher exists. Only then does the local
 * store replace the static one and the pointers get set. The pointers own nothing: they and the
 * static store must change together.
 */
#include "runekiln/lib/events/EventTables.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

// These six change as a set, in publish and event_tables_clear. The pointers lead into the vectors
// of the static store, so a copy of one kept across a rebuild or a clear no longer points at the
// live table.
int32_t event_table_size = 0;
const InputFilter* object_input_filters = nullptr;
const EventHandler* object_create_events = nullptr;
const EventHandler* object_step_events = nullptr;
const EventHandler* object_draw_events = nullptr;
const EventDispatcher* const* object_event_dispatchers = nullptr;

namespace {

// What the table pointers point at.
struct EventTableStore {
    std::vector<InputFilter> inputFilters;
    std::vector<EventHandler> create;
    std::vector<EventHandler> step;
    std::vector<EventHandler> draw;
    std::vector<const EventDispatcher*> dispatchers;
    // Holds each dispatcher once, while the array above may name the same one for many objects.
    // The separate allocations keep their addresses when this vector grows and when the store is
    // moved, which the raw pointers and the fallback links rely on.
    std::vector<std::unique_ptr<EventDispatcher>> owned;
};

EventTableStore& event_table_store()
{
    static EventTableStore store;
    return store;
}

// Reads the table at the time of the call, so it stays right across rebuilds, and after a clear it
// answers null because the table size is 0.
InputFilter filter_of_instance(const GMLInstance* self)
{
    return self ? input_event_table_get(self->ObjectIndex()) : nullptr;
}

// A registered function and the list it came from.
template <class Function>
struct OwnSlot {
    // Null marks a free slot, so a null function has to be turned away before it reaches
    // claim_slot.
    Function function = nullptr;
    const char* source = nullptr;
};

struct OwnDispatchEntry {
    uint64_t key;
    EventHandler handler;
    // Kept so that a later duplicate can name the list that came first; merge_entries drops it.
    const char* source;
};

// The functions each object names itself, before inheritance.
struct OwnRegistrations {
    explicit OwnRegistrations(size_t objects)
        : create(objects), step(objects), draw(objects), filters(objects), dispatch(objects)
    {
    }
    std::vector<OwnSlot<EventHandler>> create;
    std::vector<OwnSlot<EventHandler>> step;
    std::vector<OwnSlot<EventHandler>> draw;
    std::vector<OwnSlot<InputFilter>> filters;
    std::vector<std::vector<OwnDispatchEntry>> dispatch;
};

// Leaves firstSource empty; whoever finds a duplicate fills it in from the entry that holds the
// place.
EventTableProblem event_problem(EventTableProblemKind kind, const EventRegistration& entry, const char* source)
{
    EventTableProblem problem;
    problem.kind = kind;
    problem.object = entry.object;
    problem.type = entry.type;
    problem.subtype = entry.subtype;
    problem.source = source;
    return problem;
}

template <class Function>
void claim_slot(OwnSlot<Function>& slot, Function function, const char* source, EventTableProblem problem,
                std::vector<EventTableProblem>& problems)
{
    // The kind is set here because the filter path passes a problem whose kind is still the
    // default, UnknownObject. The slot itself stays untouched, so a third registration also names
    // the first list.
    if (slot.function) {
        problem.kind = EventTableProblemKind::Duplicate;
        problem.firstSource = slot.source;
        problems.push_back(problem);
        return;
    }
    slot.function = function;
    slot.source = source;
}

// Sorts every registration of the lists into the object's own slots, and
// reports what cannot go in: an object outside the tables, a type above 10,
// a null function, a pair already taken (the first registration stays).
void collect_registrations(std::span<const RegistrationList> lists, int32_t objectCount, OwnRegistrations& own,
                           std::vector<EventTableProblem>& problems)
{
    // One unsigned comparison covers both ends: with 100 objects, index -1 becomes 4294967295 and
    // fails just as 100 does.
    auto known = [&](int32_t object) { return static_cast<uint32_t>(object) < static_cast<uint32_t>(objectCount); };
    for (const RegistrationList& list : lists) {
        const char* source = list.source ? list.source : "";
        for (const EventRegistration& entry : list.events) {
            // The object is tested first because it indexes the slots further down. Each rejected
            // entry gives one problem, for the first test it fails, even when its type and handler
            // are wrong too.
            if (!known(entry.object)) {
                problems.push_back(event_problem(EventTableProblemKind::UnknownObject, entry, source));
                continue;
            }
            if (static_cast<uint32_t>(entry.type) > kLastEventType) {
                problems.push_back(event_problem(EventTableProblemKind::TypeOutOfRange, entry, source));
                continue;
            }
            if (!entry.handler) {
                problems.push_back(event_problem(EventTableProblemKind::NoFunction, entry, source));
                continue;
            }
            const size_t object = static_cast<size_t>(entry.object);
            const EventTableProblem problem = event_problem(EventTableProblemKind::Duplicate, entry, source);
            // The split must match event_lookup, or a handler would sit where no lookup reads it.
            // Create and draw ignore the subtype there, so two create entries of one object with
            // subtypes 0 and 1 are duplicates here. Step entries with another subtype go to the
            // dispatcher list.
            if (entry.type == kEventCreate) {
                claim_slot(own.create[object], entry.handler, source, problem, problems);
            } else if (entry.type == kEventDraw) {
                claim_slot(own.draw[object], entry.handler, source, problem, problems);
            } else if (entry.type == kEventStep && entry.subtype == kStepNormal) {
                claim_slot(own.step[object], entry.handler, source, problem, problems);
            } else {
                std::vector<OwnDispatchEntry>& entries = own.dispatch[object];
                // Packs the pair so that one comparison covers both halves: type 4 with subtype 50
                // gives 4 * 2^32 + 50 = 17179869234.
                const uint64_t key = EventDispatcher::Key(entry.type, entry.subtype);
                auto held = std::find_if(entries.begin(), entries.end(),
                                         [&](const OwnDispatchEntry& e) { return e.key == key; });
                if (held != entries.end()) {
                    EventTableProblem duplicate = problem;
                    duplicate.firstSource = held->source;
                    problems.push_back(duplicate);
                } else {
                    entries.push_back({key, entry.handler, source});
                }
            }
        }
        // Filters follow the events of the same list, so a list's filter problems come after its
        // event problems and before those of the next list.
        for (const InputFilterRegistration& entry : list.inputFilters) {
            EventTableProblem problem;
            problem.inputFilter = true;
            problem.object = entry.object;
            problem.source = source;
            if (!known(entry.object)) {
                problem.kind = EventTableProblemKind::UnknownObject;
                problems.push_back(problem);
            } else if (!entry.filter) {
                problem.kind = EventTableProblemKind::NoFunction;
                problems.push_back(problem);
            } else {
                claim_slot(own.filters[static_cast<size_t>(entry.object)], entry.filter, source, problem, problems);
            }
        }
    }
}

// What the descendants of an object inherit for their dispatchers: the
// entries to list and the dispatcher to fall back to.
struct DispatchInheritance {
    // Points at a list held in listedStore during the build; null when there is nothing to list
    // from above.
    const std::vector<EventDispatcher::Entry>* listed = nullptr;
    const EventDispatcher* fallback = nullptr;
};

// Own entries first, then the inherited ones whose pair the object does not
// hold itself.
std::vector<EventDispatcher::Entry> merge_entries(const std::vector<OwnDispatchEntry>& own,
                                                  const std::vector<EventDispatcher::Entry>* inherited)
{
    // Looking one level up is enough, because the inherited list has already been merged with
    // everything above it. If the object holds (4, 50) and the inherited list has (4, 50) and (2,
    // 0), the result is the object's (4, 50) and the inherited (2, 0).
    std::vector<EventDispatcher::Entry> entries;
    for (const OwnDispatchEntry& entry : own) entries.push_back({entry.key, entry.handler});
    if (inherited) {
        for (const EventDispatcher::Entry& entry : *inherited) {
            const bool hidden =
                std::any_of(own.begin(), own.end(), [&](const OwnDispatchEntry& o) { return o.key == entry.key; });
            if (!hidden) entries.push_back(entry);
        }
    }
    // The dispatcher's binary search needs this order. Keys are unique by now, so the order of
    // equal elements does not matter. They compare unsigned, which puts negative subtypes after
    // the positive ones of the same type.
    std::sort(entries.begin(), entries.end(),
              [](const EventDispatcher::Entry& a, const EventDispatcher::Entry& b) { return a.key < b.key; });
    return entries;
}

// For every object of the tables, the dispatcher's collision handler for an
// instance of it: the answer for the object itself or its nearest ancestor.
std::vector<EventDispatcher::CollisionEntry> resolve_collisions(const EventDispatcher& dispatcher,
                                                                const std::vector<int32_t>& parent)
{
    // Includes the fallback's pairs, so the resolved list is complete and takes in handlers that
    // the dispatcher itself does not list.
    const std::vector<EventDispatcher::CollisionEntry> pairs = dispatcher.CollisionPairs();
    std::vector<EventDispatcher::CollisionEntry> resolved;
    if (pairs.empty()) return resolved;
    auto answer = [&](int32_t object) -> EventHandler {
        auto found = std::lower_bound(
            pairs.begin(), pairs.end(), object,
            [](const EventDispatcher::CollisionEntry& entry, int32_t o) { return entry.otherObject < o; });
        // lower_bound may stop at a larger object number or at the end, so the match has to be
        // confirmed before the handler is used.
        return found != pairs.end() && found->otherObject == object ? found->handler : nullptr;
    };
    const int32_t objects = static_cast<int32_t>(parent.size());
    // Counting upwards leaves the result sorted by object, as SetCollisions expects. With a
    // handler only for object 50, and 50 the parent of 60, both 50 and 60 get an entry with that
    // handler; an object with no answer anywhere up its chain gets none.
    for (int32_t other = 0; other < objects; ++other) {
        // Parent loops were cut, so every chain ends; the bound is only a
        // guard.
        int32_t at = other;
        for (int32_t depth = 0; at >= 0 && depth < objects; ++depth, at = parent[static_cast<size_t>(at)]) {
            if (EventHandler handler = answer(at)) {
                resolved.push_back({other, handler});
                break;
            }
        }
    }
    return resolved;
}

// Takes the addresses of the store's arrays, so it must be given the static store; pointers into a
// local one would dangle once the build returns.
void publish(EventTableStore& store)
{
    event_table_size = static_cast<int32_t>(store.create.size());
    object_input_filters = store.inputFilters.data();
    object_create_events = store.create.data();
    object_step_events = store.step.data();
    object_draw_events = store.draw.data();
    object_event_dispatchers = store.dispatchers.data();
}

}  // namespace

int32_t EventTableReport::Count(EventTableProblemKind kind) const
{
    return static_cast<int32_t>(
        std::count_if(problems.begin(), problems.end(), [&](const EventTableProblem& p) { return p.kind == kind; }));
}

std::vector<EventTableProblem> event_registrations_check(std::span<const RegistrationList> lists, int32_t objectCount)
{
    std::vector<EventTableProblem> problems;
    OwnRegistrations scratch(objectCount > 0 ? static_cast<size_t>(objectCount) : 0);
    // The same collecting pass as in a build, so the check and the build apply one set of rules.
    // The filled slots are thrown away and the published tables are not touched.
    collect_registrations(lists, objectCount, scratch, problems);
    return problems;
}

void event_tables_clear()
{
    // The size goes to 0 and the pointers to null before the store is emptied, so no pointer is
    // left leading to released memory.
    event_table_size = 0;
    object_input_filters = nullptr;
    object_create_events = nullptr;
    object_step_events = nullptr;
    object_draw_events = nullptr;
    object_event_dispatchers = nullptr;
    event_table_store() = EventTableStore{};
}

EventTableReport event_tables_build(const EventTableSource& source)
{
    EventTableReport report;
    // A negative count builds empty tables.
    const int32_t objects = source.objectCount > 0 ? source.objectCount : 0;
    const size_t count = static_cast<size_t>(objects);
    auto in_table = [&](int32_t object) { return static_cast<uint32_t>(object) < static_cast<uint32_t>(objects); };

    OwnRegistrations own(count);
    collect_registrations(source.lists, objects, own, report.problems);

    // After this, every parent is either -1 or a valid index, which lets the walks below index
    // with it after testing only for a negative value.
    std::vector<int32_t> parent(count, -1);
    for (size_t i = 0; i < count && i < source.parents.size(); ++i)
        if (in_table(source.parents[i])) parent[i] = source.parents[i];
    std::vector<uint8_t> fallbackParent(count, 0);
    for (int32_t object : source.fallbackParents)
        if (in_table(object)) fallbackParent[static_cast<size_t>(object)] = 1;

    // Filled locally, so the published tables stay as they were until the new ones are complete.
    EventTableStore store;
    store.inputFilters.assign(count, nullptr);
    store.create.assign(count, nullptr);
    store.step.assign(count, nullptr);
    store.draw.assign(count, nullptr);
    store.dispatchers.assign(count, nullptr);
    for (size_t o = 0; o < count; ++o) store.inputFilters[o] = own.filters[o].function;

    std::vector<DispatchInheritance> inheritance(count);
    // Needed only during the build: each dispatcher gets its own copy of its list. Separate
    // allocations keep the pointers in inheritance valid while this vector grows.
    std::vector<std::unique_ptr<std::vector<EventDispatcher::Entry>>> listedStore;

    // Resolve every object after its ancestors: walk up to an object already
    // resolved (or the top), then resolve the walked chain from the top down.
    // A chain that comes back on itself is cut where it closes.
    enum : uint8_t { kNew, kOnChain, kDone };
    std::vector<uint8_t> state(count, kNew);
    std::vector<int32_t> chain;
    for (int32_t object = 0; object < objects; ++object) {
        if (state[static_cast<size_t>(object)] == kDone) continue;
        chain.clear();
        int32_t current = object;
        // Collects the unresolved part of the chain from the bottom up. With 3 below 2 and 2 below
        // 1, starting at 3 gives 3, 2, 1, which the loop below reads backwards.
        while (current >= 0 && state[static_cast<size_t>(current)] == kNew) {
            state[static_cast<size_t>(current)] = kOnChain;
            chain.push_back(current);
            current = parent[static_cast<size_t>(current)];
        }
        // A kOnChain object can only belong to this walk, since earlier walks left theirs kDone.
        // If 5 has parent 6, 6 has 7 and 7 has 5, the walk ends back at 5 and the last object, 7,
        // loses its parent and becomes the top. The cut is made in the parent array itself, so the
        // collision walk later sees it too.
        if (current >= 0 && state[static_cast<size_t>(current)] == kOnChain) {
            ++report.parentLoops;
            parent[static_cast<size_t>(chain.back())] = -1;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const size_t o = static_cast<size_t>(*it);
            const int32_t p = parent[o];
            // Meaningless when p is -1, so each use below comes after a test of p.
            const size_t up = static_cast<size_t>(p);
            // The parent's slot already holds its own or its nearest ancestor's handler, so a
            // single step up finds the right one.
            store.create[o] = own.create[o].function ? own.create[o].function : (p >= 0 ? store.create[up] : nullptr);
            store.step[o] = own.step[o].function ? own.step[o].function : (p >= 0 ? store.step[up] : nullptr);
            store.draw[o] = own.draw[o].function ? own.draw[o].function : (p >= 0 ? store.draw[up] : nullptr);

            // What the parent hands down: below a fallback parent, nothing
            // listed and the parent's dispatcher to fall back to.
            DispatchInheritance base;
            // A fallback parent hands down its dispatcher in place of its list. Its child then
            // lists just its own entries, and a grandchild takes over the child's list and the
            // same fallback. If the fallback parent has no dispatcher at all, the fallback is
            // null.
            if (p >= 0)
                base = fallbackParent[up] ? DispatchInheritance{nullptr, store.dispatchers[up]} : inheritance[up];
            const std::vector<OwnDispatchEntry>& ownEntries = own.dispatch[o];
            if (ownEntries.empty()) {
                store.dispatchers[o] = p >= 0 ? store.dispatchers[up] : nullptr;
                // Passed on unchanged, so an object without entries does not break the line: its
                // children still merge with the list, or use the fallback, from above it.
                inheritance[o] = base;
            } else {
                auto listed =
                    std::make_unique<std::vector<EventDispatcher::Entry>>(merge_entries(ownEntries, base.listed));
                // The fallback was created earlier in this build, because ancestors come first,
                // and it is kept by the same store, so it lives as long as this dispatcher.
                auto dispatcher = std::make_unique<EventDispatcher>(*listed, base.fallback);
                // The raw pointers have to be taken before the two moves below empty the unique
                // pointers.
                store.dispatchers[o] = dispatcher.get();
                inheritance[o] = DispatchInheritance{listed.get(), base.fallback};
                store.owned.push_back(std::move(dispatcher));
                listedStore.push_back(std::move(listed));
            }
            state[o] = kDone;
        }
    }

    // Collisions resolved over the other object's parents, once per
    // dispatcher (objects that share a dispatcher share this too).
    for (const std::unique_ptr<EventDispatcher>& dispatcher : store.owned)
        dispatcher->SetCollisions(resolve_collisions(*dispatcher, parent), objects);

    // Counts what each object ends up with, inherited handlers included; a dispatcher shared by
    // ten objects adds ten.
    for (size_t o = 0; o < count; ++o) {
        report.census.inputFilters += store.inputFilters[o] != nullptr;
        report.census.create += store.create[o] != nullptr;
        report.census.step += store.step[o] != nullptr;
        report.census.draw += store.draw[o] != nullptr;
        report.census.dispatchers += store.dispatchers[o] != nullptr;
    }

    // Replaces the arrays that the global pointers still lead to, so publish has to follow before
    // anything does a lookup.
    event_table_store() = std::move(store);
    publish(event_table_store());
    // The input built-ins answer through the calling instance's filter.
    set_instance_input_filter_lookup(&filter_of_instance);
    return report;
}

EventTableReport event_tables_build_from_resources()
{
    const GameRegistrations& game = event_registrations();
    EventTableSource source;
    // The configuration's count sizes the tables; the count in the game's registrations takes no
    // part here.
    source.objectCount = runtime_config().ObjectCount();
    source.fallbackParents = game.fallbackParents;
    source.lists = game.lists;
    std::vector<int32_t> parents(static_cast<size_t>(source.objectCount > 0 ? source.objectCount : 0), -1);
    const ResourceDatabase& database = ResourceDatabase::Get();
    // The database and the configuration may disagree. With 120 objects in the database and 100
    // configured, only the first 100 records are read; the other way round, the rest keep -1, as
    // do objects without a record.
    const int32_t known = std::min(database.ObjectCount(), source.objectCount);
    for (int32_t i = 0; i < known; ++i)
        if (database.HasObject(i)) parents[static_cast<size_t>(i)] = database.GetObjectRecord(i).parentIndex;
    // Only a view of the local vector, which is enough because the build has finished reading it
    // before this function returns.
    source.parents = parents;
    return event_tables_build(source);
}

}  // namespace gml
