// The census of the game's event tables: every subsystem's registrations,
// reached through the same generated list the program uses, built over the
// catalogue's objects and parents. It must find no problem; the counts of
// objects per table are printed against the game's totals.
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/program/GameSubsystems.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Objects with an entry in each table once every subsystem is in.
struct Total {
    const char* table;
    int32_t gml::EventTableCensus::*count;
    int32_t total;
};
constexpr Total kTotals[] = {
    {"input filter", &gml::EventTableCensus::inputFilters, 174},
    {"create", &gml::EventTableCensus::create, 1739},
    {"step", &gml::EventTableCensus::step, 656},
    {"draw", &gml::EventTableCensus::draw, 1546},
    {"dispatcher", &gml::EventTableCensus::dispatchers, 577},
};

TEST(RegistrationCensus, TheWholeGameRegistersWithoutProblems)
{
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    std::vector<int32_t> parents(qwv2::kGameObjectCount, -1);
    for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
        parents[static_cast<size_t>(qwv2::catalogue::ToIndex(entry.object))] = qwv2::catalogue::ToIndex(entry.parent);

    const std::vector<gml::EventTableProblem> checked =
        gml::event_registrations_check(lists.Lists(), qwv2::kGameObjectCount);
    for (const gml::EventTableProblem& problem : checked)
        ADD_FAILURE() << gml::event_table_problem_text(problem, &qwv2::game_object_name);

    gml::EventTableSource source;
    source.objectCount = qwv2::kGameObjectCount;
    source.parents = parents;
    source.fallbackParents = qwv2::kDispatchFallbackParents;
    source.lists = lists.Lists();
    const gml::EventTableReport report = gml::event_tables_build(source);
    EXPECT_FALSE(report.Any());
    EXPECT_EQ(report.parentLoops, 0);

    std::printf("event table census over %zu subsystems:\n", lists.Lists().size());
    for (const Total& t : kTotals) {
        const int32_t count = report.census.*t.count;
        std::printf("  %-12s %4d of %d\n", t.table, count, t.total);
        EXPECT_LE(count, t.total) << t.table << ": more objects than the game has";
    }
    gml::event_tables_clear();
}

}  // namespace
