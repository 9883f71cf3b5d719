// Segment and view-edge crossings, the case-insensitive text search and the
// noise overlay's reset.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/worlds/ShootRoom.h"
#include "Software/Code/kit/camera/ViewEdges.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace shared_test;

using gml::script::Value;

// An output argument whose two elements hold a mark the natives overwrite.
void mark(Value& out)
{
    // Both elements start at -77, which no case in these tests expects as a coordinate, so a later
    // read of -77 means the native left that element alone.
    gml::value_set_real(gml::value_element(out.get(), 1), -77);
    gml::value_set_real(gml::value_element(out.get(), 0), -77);
}

double at(Value& out, uint32_t i) { return gml::value_number(gml::value_element_get(out.get(), i)); }

double real(gml::GMLValue* v) { return gml::value_number(v); }

// Packs the eight coordinates into script reals in argument order, runs the native and returns its
// answer. The crossing itself comes back only through out, so callers mark out beforehand and read
// it afterwards.
double segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, Value& out)
{
    gml::GMLValue a[8], result;
    const double in[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (int i = 0; i < 8; ++i) gml::value_init_real(&a[i], in[i]);
    segment_intersection(&result, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], out.get());
    return real(&result);
}

// A hit needs the crossing to lie on both segments, end points included. Parallel lines,
// overlapping ones and a segment of zero length all answer 0 and leave out as it was.
TEST(SegmentIntersection, CrossingsTouchesAndMisses)
{
    // A plain TEST has no room fixture behind it, so the pools are created here before any script
    // value is used.
    ASSERT_TRUE(gml::create_runtime_pools());
    struct Case {
        const char* name;
        // Two segments as x1, y1, x2, y2, x3, y3, x4, y4. In the first row y = x meets y = 10 - x
        // at (5, 5). Ending the first segment at (4, 4), or the second at (4, 6), stops it short
        // of that point and turns the hit into a miss.
        double s[8];
        double hit;
        double x, y;  // the written crossing, or -77 when out is left alone
    } cases[] = {
        {"an X", {0, 0, 10, 10, 0, 10, 10, 0}, 1, 5, 5},
        {"parallel", {0, 0, 10, 0, 0, 5, 10, 5}, 0, -77, -77},
        {"on one line, overlapping", {0, 0, 10, 0, 5, 0, 15, 0}, 0, -77, -77},
        {"touching at an end point", {0, 0, 10, 0, 10, 0, 10, 10}, 1, 10, 0},
        {"the lines cross beyond the first segment", {0, 0, 4, 4, 0, 10, 10, 0}, 0, -77, -77},
        {"the lines cross beyond the second segment", {0, 0, 10, 10, 0, 10, 4, 6}, 0, -77, -77},
        {"a degenerate point segment", {3, 3, 3, 3, 0, 10, 10, 0}, 0, -77, -77},
        {"vertical through horizontal", {5, -5, 5, 5, 0, 0, 10, 0}, 1, 5, 0},
    };
    for (const Case& c : cases) {
        // A new out for each case keeps a crossing written by one case from passing as the answer
        // of the next.
        Value out;
        mark(out);
        EXPECT_EQ(segments(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], out), c.hit) << c.name;
        EXPECT_NEAR(at(out, 0), c.x, 1e-9) << c.name;
        EXPECT_NEAR(at(out, 1), c.y, 1e-9) << c.name;
    }
}

// Fixture for the view tests. The view set below covers x from 100 to 300 and y from 50 to 150,
// with its centre at (200, 100); the expected points in the tests follow from these limits.
class ViewEdges : public ShootRoom {
protected:
    // View 0 at (100, 50), 200 x 100.
    void SetUp() override
    {
        // The room is set up first, so the view values written after it are the ones that stand.
        ShootRoom::SetUp();
        SetView(gml::kViewXView, 100);
        SetView(gml::kViewYView, 50);
        SetView(gml::kViewWView, 200);
        SetView(gml::kViewHView, 100);
    }
    static void SetView(gml::RoomArrayGlobal which, double value)
    {
        // Element 0 of each room array belongs to view 0, the only view these tests place.
        gml::value_set_real(gml::value_element(&gml::room_array_global(which), 0), value);
    }
    // Works like segments() but passes a single segment, as the native takes the other lines from
    // the view arrays that SetUp filled.
    static double Edge(double x1, double y1, double x2, double y2, Value& out)
    {
        gml::GMLValue a[4], result;
        const double in[4] = {x1, y1, x2, y2};
        for (int i = 0; i < 4; ++i) gml::value_init_real(&a[i], in[i]);
        view_edge_intersection(&result, &a[0], &a[1], &a[2], &a[3], out.get());
        return real(&result);
    }
};

// From the centre, a segment down to y = 1000 passes the bottom edge y = 150 at x = 200, giving
// (200, 150). A segment that ends at (210, 110) reaches no edge, so it answers 0 and keeps the
// marks.
TEST_F(ViewEdges, TheSegmentFromTheCentreLeavesByTheEdgeItCrosses)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        double hit, x, y;
    } cases[] = {
        {"far below", 200, 100, 200, 1000, 1, 200, 150},
        {"far above", 200, 100, 200, -1000, 1, 200, 50},
        {"far right", 200, 100, 1000, 100, 1, 300, 100},
        {"far left", 200, 100, -1000, 100, 1, 100, 100},
        {"inside the view", 200, 100, 210, 110, 0, -77, -77},
        // Starting above the view, the top crossing does not count; the
        // crossing is still written, and the bottom edge decides.
        {"from above the view through it", 200, 0, 200, 1000, 1, 200, 150},
        // Starting right of the view, only the left edge counts.
        {"from the right through it", 400, 100, -1000, 100, 1, 100, 100},
    };
    for (const Case& c : cases) {
        Value out;
        mark(out);
        EXPECT_EQ(Edge(c.x1, c.y1, c.x2, c.y2, out), c.hit) << c.name;
        EXPECT_NEAR(at(out, 0), c.x, 1e-9) << c.name;
        EXPECT_NEAR(at(out, 1), c.y, 1e-9) << c.name;
    }
}

// The answer and the written point are separate: a changed out does not prove a hit, so a caller
// has to look at the returned number first.
TEST_F(ViewEdges, AnUncountedCrossingStillLeavesItsPointInOut)
{
    Value out;
    mark(out);
    // From above the view down into it: the top edge is crossed but not
    // counted, and no other edge is reached.
    EXPECT_EQ(Edge(200, 0, 200, 60, out), 0);
    // The segment runs from y = 0 to y = 60, so it passes the top edge y = 50 but stops well
    // before the bottom edge y = 150.
    EXPECT_NEAR(at(out, 0), 200, 1e-9);
    EXPECT_NEAR(at(out, 1), 50, 1e-9);
}

// Builds both strings from explicit byte lengths. They are bare GMLValues, so they are destroyed
// by hand once the search has run; the result is a number and needs no such step.
double contains(const std::string& text, const std::string& part)
{
    gml::GMLValue t, p, result;
    gml::value_make_string_bytes(&t, text.data(), static_cast<int32_t>(text.size()));
    gml::value_make_string_bytes(&p, part.data(), static_cast<int32_t>(part.size()));
    string_contains_nocase(&result, &t, &p);
    gml::value_destroy(&t);
    gml::value_destroy(&p);
    return real(&result);
}

// A part longer than the text is never found, as with "abc" in "ab", while an empty part is found
// even in an empty text. The letters must be adjacent: "rk" is not in "brick".
TEST(StringContainsNocase, SearchesIgnoringCaseAndDecidesByLengthFirst)
{
    ASSERT_TRUE(gml::create_runtime_pools());
    struct Case {
        const char* text;
        const char* part;
        double expected;
    } cases[] = {
        {"Brick", "RI", 1}, {"BRICK", "ick", 1}, {"brick", "brick", 1},   {"ab", "abc", 0}, {"abc", "", 1},
        {"", "", 1},        {"brick", "rk", 0},  {"Wall Kind", "l k", 1}, {"", "a", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(contains(c.text, c.part), c.expected) << c.text << " / " << c.part;
}

TEST_F(ViewEdges, NoiseOverlayResetPutsTheOverlayIdle)
{
    gml::GMLInstance* self = Put(ObjectId::objWall, 0, 0);
    // Each variable starts away from its reset value, so a reset that missed one would show.
    SetVar(self, VariableId::noise_offset_x, 17);
    SetVar(self, VariableId::noise_offset_y, 4);
    SetVar(self, VariableId::noise_frame, 2);
    SetVar(self, VariableId::noise_delay, 9);
    SetVar(self, VariableId::noise_time, 30);
    gml::GMLValue result;
    noise_overlay_reset(&result, self, self);
    EXPECT_EQ(Var(self, VariableId::noise_offset_x), 0);
    EXPECT_EQ(Var(self, VariableId::noise_offset_y), 0);
    EXPECT_EQ(Var(self, VariableId::noise_frame), 0);
    // The delay is the one variable that goes back to 3 and not to 0.
    EXPECT_EQ(Var(self, VariableId::noise_delay), 3);
    EXPECT_EQ(Var(self, VariableId::noise_time), 0);
}

}  // namespace
