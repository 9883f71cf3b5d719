// Event tables for a handler that many objects share: the objects are given
// as runs of consecutive indexes (first and last named by the catalogue's
// ids), and the table holds one entry per object of every run. Every index a
// run covers must be catalogued, or the table does not compile, as with a
// single entry.
//
//     constexpr ObjectRun kShadowed[] = {{objA, objD}, {objK, objK}};
//     constexpr SharedHandlerUse kUses[] = {{kShadowed, gml::kEventDraw, 0, draw_shadowed}};
//     constexpr auto kEvents = shared_handler_entries<shared_handler_entry_count(kUses)>(kUses);
#pragma once

#include "Software/Code/base/Registration.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace qwv2 {

// Every object from first to last, both included.
struct ObjectRun {
    catalogue::ObjectId first;
    catalogue::ObjectId last;
};

// One handler in one event of every object of the runs.
struct SharedHandlerUse {
    std::span<const ObjectRun> objects;
    int32_t type;
    int32_t subtype;
    gml::EventHandler handler;
};

namespace shared_handler_detail {

// Never defined and never constexpr, as the checks of Registration.h.
void run_ends_before_it_starts();
void run_count_is_short_of_the_table();

consteval EventEntry entry_at(std::span<const SharedHandlerUse> uses, size_t at)
{
    for (const SharedHandlerUse& use : uses) {
        for (const ObjectRun& run : use.objects) {
            const size_t length = static_cast<size_t>(catalogue::ToIndex(run.last) - catalogue::ToIndex(run.first) + 1);
            if (at < length)
                return EventEntry(catalogue::ObjectId(catalogue::ToIndex(run.first) + static_cast<int>(at)), use.type,
                                  use.subtype, use.handler);
            at -= length;
        }
    }
    run_count_is_short_of_the_table();
    return entry_at(uses, 0);
}

template <size_t... I>
consteval std::array<EventEntry, sizeof...(I)> entries(std::span<const SharedHandlerUse> uses,
                                                       std::index_sequence<I...>)
{
    return {entry_at(uses, I)...};
}

}  // namespace shared_handler_detail

consteval size_t shared_handler_entry_count(std::span<const SharedHandlerUse> uses)
{
    size_t count = 0;
    for (const SharedHandlerUse& use : uses) {
        for (const ObjectRun& run : use.objects) {
            if (catalogue::ToIndex(run.last) < catalogue::ToIndex(run.first))
                shared_handler_detail::run_ends_before_it_starts();
            count += static_cast<size_t>(catalogue::ToIndex(run.last) - catalogue::ToIndex(run.first) + 1);
        }
    }
    return count;
}

template <size_t Count>
consteval std::array<EventEntry, Count> shared_handler_entries(std::span<const SharedHandlerUse> uses)
{
    return shared_handler_detail::entries(uses, std::make_index_sequence<Count>{});
}

}  // namespace qwv2
