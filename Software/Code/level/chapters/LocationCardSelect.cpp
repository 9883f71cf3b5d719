/*
 * Looks up the current room in a fixed table and hands that row's time, date and place to
 * set_chapter_globals. The table is searched from the top and the first match ends the search, so
 * a room needs one row.
 */
#include "Software/Code/level/chapters/LocationCardSelect.h"

#include "Software/Code/state/tables/LevelEntryState.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;

constexpr const char* kBayport = "BAYPORT, SUNCOAST";

// The numbers are doubles because each is wrapped in a script Value; day comes before month.
struct LocationRow {
    int room;
    double hour, minute, day, month, year;
    const char* place;
};

// Rooms 299 and 298 share the last row.
constexpr LocationRow kLocationRows[] = {
    {15, 23, 47, 31, 9, 1991, kBayport},
    {106, 21, 13, 21, 10, 1991, kBayport},
    {102, 21, 13, 22, 10, 1991, kBayport},
    {246, 15, 37, 11, 10, 1991, kBayport},
    {65, 20, 18, 25, 3, 1989, kBayport},
    {167, 19, 32, 3, 5, 1989, kBayport},
    {97, 22, 11, 2, 11, 1991, kBayport},
    {163, 22, 5, 9, 11, 1991, kBayport},
    {153, 21, 29, 20, 11, 1991, kBayport},
    {116, 14, 42, 17, 2, 1985, "KALANI HARBOR, PALM ISLES"},
    {157, 8, 50, 25, 9, 1985, "REEF COUNTY, PALM ISLES"},
    {190, 2, 16, 30, 9, 1985, "REEF COUNTY, PALM ISLES"},
    {203, 18, 27, 3, 3, 1986, "FOGHAVEN, PACIFICA"},
    {63, 19, 41, 25, 9, 1991, kBayport},
    {166, 10, 8, 10, 11, 1991, kBayport},
    {236, 4, 12, 26, 11, 1991, kBayport},
    {164, 21, 24, 18, 10, 1991, kBayport},
    {170, 13, 27, 7, 11, 1991, kBayport},
    {284, 18, 12, 14, 11, 1991, kBayport},
    {212, 21, 34, 20, 11, 1991, kBayport},
    {266, 16, 39, 28, 11, 1991, kBayport},
    {250, 18, 12, 2, 3, 1989, kBayport},
    {252, 19, 32, 10, 3, 1989, kBayport},
    {253, 17, 25, 23, 3, 1989, kBayport},
    {290, 13, 15, 20, 6, 1990, kBayport},
    {84, 16, 56, 5, 10, 1991, kBayport},
    {299, 20, 18, 27, 10, 1991, kBayport},
    {298, 20, 18, 27, 10, 1991, kBayport},
};

}  // namespace

gml::GMLValue* location_card_select(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    const int32_t room = gml::script::current_room();
    for (const LocationRow& row : kLocationRows) {
        // A room without a row runs through the whole table and never reaches the call, so the
        // globals keep what they held.
        if (row.room != room) continue;
        // The five numbers twice (shown and final), then the place twice.
        const Value hour(row.hour), minute(row.minute), day(row.day), month(row.month), year(row.year);
        const Value place(row.place), finalPlace(row.place);
        // The order of the twelve is fixed. Room 116 gives 14, 42, 17, 2, 1985, the same five
        // again, then its place twice. The entries point at the locals above, which must live
        // until the call returns; the repeated numbers share one local each.
        const gml::GMLValue* const values[12] = {hour,   minute, day,   month, year,  hour,
                                                 minute, day,    month, year,  place, finalPlace};
        Value ignored;
        set_chapter_globals(ignored.out(), self, other, values);
        break;
    }
    // Cleared with or without a match, so a caller cannot tell from the result whether a row was
    // found.
    gml::value_clear(result);
    return result;
}
