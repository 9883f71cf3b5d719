// Paths: point order, preparation (shares, speeds, smoothing), the position
// lookup, copying and the saved record.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/handles/HandlePool.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/paths/PathSmoothing.h"
#include "platform/ByteCursor.h"

namespace {

using gml::Path;
using gml::PathCoordinates;

// The speed defaults to 1, so a segment's weight equals its length wherever a test leaves the
// speed out.
struct Pt {
    double x;
    double y;
    double speed = 1.0;
};

// A path built by adding the points in the given order (the last one added
// ends up at the front).
Path make_path(const std::vector<Pt>& added, int32_t kind = 0, int32_t precision = 0)
{
    // Callers that need shares, a total or curve points run Prepare() on the result themselves.
    Path path;
    for (const Pt& p : added) path.AddPoint(p.x, p.y, p.speed);
    path.SetKind(kind);
    path.SetPrecision(precision);
    return path;
}

// Front-to-back coordinates.
std::vector<std::pair<double, double>> coordinates(const Path& path)
{
    std::vector<std::pair<double, double>> out;
    for (const gml::PathPoint& p : path.Points()) out.emplace_back(p.x, p.y);
    return out;
}

// The flag is global, so a value set by one test would reach the next. TearDown puts it back to 1
// after each test, even one that ended at a failed assertion.
class OptionFlag : public ::testing::Test {
protected:
    void TearDown() override { gml::set_application_option_flag(1); }
};

TEST(PathPoints, AddedPointsGoToTheFrontAndAreNumberedFromTheBack)
{
    Path path = make_path({{1, 10}, {2, 20}, {3, 30}});  // A, B, C
    EXPECT_EQ(coordinates(path), (std::vector<std::pair<double, double>>{{3, 30}, {2, 20}, {1, 10}}));
    struct Case {
        int32_t n;
        double x, y;
    } cases[] = {{0, 1, 10}, {1, 2, 20}, {2, 3, 30}, {7, 3, 30} /* walk stops at the front */};
    for (const Case& c : cases) {
        PathCoordinates p = path.GetPoint(c.n);
        EXPECT_EQ(p.x, c.x) << c.n;
        EXPECT_EQ(p.y, c.y) << c.n;
    }
    // ChangePoint counts from the back as GetPoint does: number 1 is B. With three points B is
    // also second from the front, which is why std::next finds it.
    path.ChangePoint(1, -5, -6, 4);
    EXPECT_EQ(path.GetPoint(1).x, -5);
    EXPECT_EQ(std::next(path.Points().begin())->speed, 4);

    const Path empty;
    // With no point to stop at, the look-up gives zero coordinates.
    EXPECT_EQ(empty.GetPoint(0).x, 0.0);
}

// Front to back: C(10,20) -> B(10,0) -> A(0,0); lengths 20 and 10.
TEST(PathPositions, StraightPathIsFollowedFromTheFrontToTheBack)
{
    Path path = make_path({{0, 0}, {10, 0}, {10, 20}});
    path.Prepare();
    EXPECT_DOUBLE_EQ(path.total, 30.0);
    struct Case {
        // The shares are 20/30 and 10/30. Position 1/3 is 10 units along, halfway down the first
        // segment, so y = 20 - 10 = 10. Position 5/6 is 25 units along, 5 into the second segment,
        // so x = 10 - 5 = 5. Positions above 1 stay on the back point, but negative ones run on
        // backwards along the first segment: -1/3 gives y = 20 + 10 = 30.
        double position, x, y;
    } cases[] = {
        {0.0, 10, 20},
        {1.0 / 3, 10, 10},
        {2.0 / 3, 10, 0},
        {5.0 / 6, 5, 0},
        {1.0, 0, 0},
        {7.5, 0, 0},
        {-1.0 / 3, 10, 30} /* before the front: extrapolated */,
    };
    for (const Case& c : cases) {
        PathCoordinates p = path.PositionToPoint(c.position);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.position;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.position;
    }
}

TEST(PathPositions, SegmentWeightIsDistanceOverTheStartPointsSpeed)
{
    // Front to back (0,0) speed 100, (100,0) speed 50, (200,0).
    Path path = make_path({{200, 0, 1}, {100, 0, 50}, {0, 0, 100}});
    path.Prepare();
    // The weights are 100 / 100 = 1 and 100 / 50 = 2, so the shares are 1/3 and 2/3. The back
    // point starts no segment: its share is 0 and its own speed has no effect.
    EXPECT_DOUBLE_EQ(path.total, 3.0);
    std::vector<double> shares;
    for (const gml::PathPoint& p : path.Points()) shares.push_back(p.share);
    EXPECT_NEAR(shares[0], 1.0 / 3, 1e-12);
    EXPECT_NEAR(shares[1], 2.0 / 3, 1e-12);
    EXPECT_EQ(shares[2], 0.0);
    EXPECT_NEAR(path.PositionToPoint(1.0 / 3).x, 100.0, 1e-9);
    // 0.5 lies 1/6 past the first share, a quarter of the second share of 2/3, so x = 100 + 100 /
    // 4 = 125.
    EXPECT_NEAR(path.PositionToPoint(0.5).x, 125.0, 1e-9);
}

TEST(PathPositions, PathsWithoutLengthGiveTheirPoint)
{
    Path empty;
    empty.Prepare();
    EXPECT_EQ(empty.PositionToPoint(0.5).x, 0.0);
    EXPECT_EQ(empty.PositionToPoint(0.5).y, 0.0);

    // A single point and three points in one place both have total 0, where a weight divided by
    // the total would be 0 / 0. The look-up must give the point itself, also for positions outside
    // 0 to 1.
    for (std::vector<Pt> added : {std::vector<Pt>{{4, 9}}, std::vector<Pt>{{4, 9}, {4, 9}, {4, 9}}}) {
        Path path = make_path(added);
        path.Prepare();
        EXPECT_EQ(path.total, 0.0);
        for (double position : {-1.0, 0.0, 0.5, 1.0, 3.0}) {
            PathCoordinates p = path.PositionToPoint(position);
            EXPECT_EQ(p.x, 4.0) << added.size() << " points at " << position;
            EXPECT_EQ(p.y, 9.0) << added.size() << " points at " << position;
        }
    }
}

struct SmoothCase {
    const char* name;
    std::vector<Pt> added;
    // Of the kinds used in these cases, 1 asks for smoothing and 2 keeps the points.
    int32_t kind;
    // Each curve gives precision + 1 points at equal steps from its start, and its end is left
    // out. Precision 3 on the line from 0 to 10 gives 0, 2.5, 5 and 7.5. A negative precision
    // counts as 0, which leaves one point, the start.
    int32_t precision;
    // The value of the global flag during the case; 0 turns smoothing off even for kind 1.
    int32_t option;
    std::vector<std::pair<double, double>> expected;  // front to back after one preparation
};

// Derives from OptionFlag so that the flag a case sets is put back before the next case runs.
class PathSmoothing : public OptionFlag, public ::testing::WithParamInterface<SmoothCase> {};

TEST_P(PathSmoothing, PreparationMakesTheCurvePoints)
{
    const SmoothCase& c = GetParam();
    gml::set_application_option_flag(c.option);
    Path path = make_path(c.added, c.kind, c.precision);
    path.Prepare();
    // The counts must agree before the loop below, which steps through the path once for each
    // expected point and would run past the end of a shorter one.
    ASSERT_EQ(path.Count(), static_cast<int32_t>(c.expected.size()));
    auto it = path.Points().begin();
    for (const auto& [x, y] : c.expected) {
        EXPECT_NEAR(it->x, x, 1e-9);
        EXPECT_NEAR(it->y, y, 1e-9);
        ++it;
    }
    // The shares add up to 1 only when the path has a length. Cases that come down to a single
    // point have total 0 and are left out of this check.
    double shareSum = 0.0;
    for (const gml::PathPoint& p : path.Points()) shareSum += p.share;
    if (path.total != 0.0) {
        EXPECT_NEAR(shareSum, 1.0, 1e-12);
    }
}

// A=(0,0) B=(8,0) C=(8,8) D=(0,8); front to back A, B, C, D means adding D
// first. The curve points are C0 = A, C1 = (A + 2B + C) / 4, C2 = B,
// C3 = (B + 2C + D) / 4, kept newest first.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathSmoothing,
    ::testing::Values(
        SmoothCase{"ThreePointsPrecisionZeroLeaveOnlyTheFront", {{0, 0}, {8, 0}, {8, 8}}, 1, 0, 1, {{8, 8}}},
        SmoothCase{
            "FourPointsPrecisionOne", {{0, 8}, {8, 8}, {8, 0}, {0, 0}}, 1, 1, 1, {{6, 6}, {8, 0}, {6, 2}, {0, 0}}},
        SmoothCase{"TwoPointsAreALine", {{10, 0}, {0, 0}}, 1, 3, 1, {{7.5, 0}, {5, 0}, {2.5, 0}, {0, 0}}},
        SmoothCase{"NegativePrecisionGivesOnePointPerCurve", {{0, 0}, {8, 0}, {8, 8}}, 1, -5, 1, {{8, 8}}},
        SmoothCase{"OnePointIsLeftAlone", {{3, 4}}, 1, 2, 1, {{3, 4}}},
        SmoothCase{"OptionFlagOffKeepsThePoints", {{0, 0}, {8, 0}, {8, 8}}, 1, 0, 0, {{8, 8}, {8, 0}, {0, 0}}},
        SmoothCase{"StraightKindKeepsThePoints", {{0, 0}, {8, 0}, {8, 8}}, 2, 0, 1, {{8, 8}, {8, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Preparation replaces the path's own points, so a second call starts from the curve and not from
// the points first added. Since the end of a curve is left out, each call also loses the far end:
// C goes in the first, A in the second. The test sets no flag and relies on it being 1.
TEST_F(OptionFlag, EveryPreparationSmoothsTheSmoothedPointsAgainInReverse)
{
    // Front to back A=(0,0), B=(4,0), C=(4,4) with precision 1: the points
    // made are A and M = (A + 2B + C) / 4 = (3, 1), newest first: M, A.
    Path path = make_path({{4, 4}, {4, 0}, {0, 0}}, 1, 1);
    path.Prepare();
    EXPECT_EQ(coordinates(path), (std::vector<std::pair<double, double>>{{3, 1}, {0, 0}}));
    // Again: the line M -> A gives M and (M + A) / 2, newest first.
    path.Prepare();
    EXPECT_EQ(coordinates(path), (std::vector<std::pair<double, double>>{{1.5, 0.5}, {3, 1}}));
}

TEST(PathCopy, CopyKeepsTheOrderAndTheFieldsButNotTheId)
{
    Path source = make_path({{1, 1}, {2, 2}, {3, 3}}, 1, 4);
    source.SetClosed(true);
    // Set by hand on a path that was never prepared, so the copy can only have this total by
    // taking it over.
    source.total = 12.5;
    source.id = 7;

    Path copy;
    copy.Reset(9);
    // A point already in the target shows that CopyFrom adds to the list: this one stays at the
    // front and the copied points follow in the source's order.
    copy.AddPoint(-1, -1, 1);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.id, 9);
    EXPECT_EQ(copy.kind, 1);
    EXPECT_EQ(copy.precision, 4);
    EXPECT_TRUE(copy.closed);
    EXPECT_EQ(copy.total, 12.5);
    EXPECT_EQ(coordinates(copy), (std::vector<std::pair<double, double>>{{-1, -1}, {3, 3}, {2, 2}, {1, 1}}));

    // Here the list being read is the one that grows, so the copy must stop at the end the list
    // had at the start; following the moving end would never finish.
    source.CopyFrom(source);  // onto itself: ends, points doubled
    EXPECT_EQ(source.Count(), 6);
}

// A record takes 12 bytes and 32 for each point, so the area is ample for the two or three points
// used here. The result is cut to what was written, which lets the tests check exact sizes.
std::vector<uint8_t> saved_bytes(const Path& path)
{
    std::vector<uint8_t> area(1024);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    EXPECT_TRUE(path.Save(writer));
    area.resize(static_cast<size_t>(writer.Position()));
    return area;
}

TEST(PathRecord, SavedRecordIsTotalCountAndPointsFrontToBack)
{
    Path path = make_path({{0, 0, 2}, {3, 4, 1}});
    path.Prepare();  // front (3,4) share 1, back (0,0) share 0; total 5
    const std::vector<uint8_t> bytes = saved_bytes(path);
    ASSERT_EQ(bytes.size(), 8u + 4u + 2u * 32u);
    // Puts the value together from its lowest byte up, so the check reads the record as
    // little-endian whatever the byte order of the machine.
    auto f64 = [&](size_t at) {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    };
    EXPECT_EQ(f64(0), 5.0);
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(bytes[9] | bytes[10] | bytes[11], 0);
    // Each point is stored as x, y, share, speed. Only the back point, with share 0 and speed 2,
    // shows the order of the last two, as the front point has 1 for both.
    const double expected[] = {3, 4, 1, 1, 0, 0, 0, 2};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(f64(12 + 8 * i), expected[i]) << i;

    std::vector<uint8_t> copy = bytes;
    gml::MemoryBuffer buffer(copy.data(), static_cast<int32_t>(copy.size()));
    gml::MemoryReader reader(&buffer);
    Path loaded;
    ASSERT_TRUE(loaded.Load(reader));
    EXPECT_EQ(loaded.total, 5.0);
    EXPECT_EQ(coordinates(loaded), coordinates(path));
    EXPECT_EQ(loaded.Points().front().share, 1.0);
    EXPECT_EQ(loaded.Points().back().speed, 2.0);
}

TEST(PathRecord, DamagedRecordsAreRefusedWithoutReadingPastTheData)
{
    Path path = make_path({{0, 0}, {3, 4}, {6, 8}});
    path.Prepare();
    const std::vector<uint8_t> good = saved_bytes(path);
    // The count sits at byte 8, right after the total. Only it is changed, so the data of three
    // points still follows.
    auto with_count = [&](int32_t count) {
        std::vector<uint8_t> b = good;
        platform::ByteWriter(b.data() + 8, 4).WriteI32(count);
        return b;
    };
    struct Case {
        // The good record has 12 + 3 * 32 = 108 bytes. Without its last 5 it holds two whole
        // points, and a count of 4 would need 140 bytes. INT32_MAX times 32 does not fit in 32
        // bits, so a size worked out in that width would come out wrong.
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"total only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"cut inside a point", std::vector<uint8_t>(good.begin(), good.end() - 5)},
        {"negative count", with_count(-1)},
        {"count beyond the data", with_count(4)},
        {"huge count", with_count(INT32_MAX)},
    };
    for (Case& c : cases) {
        gml::MemoryBuffer buffer(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        gml::MemoryReader reader(&buffer);
        Path loaded;
        EXPECT_FALSE(loaded.Load(reader)) << c.name;
        // With a count of 4 there are three whole points to read, so a loader that simply went on
        // until the data ran out would hold 3 and fail here.
        EXPECT_LE(loaded.Count(), 2) << c.name;
    }
}

TEST(PathRecord, PathPoolKeepsIdsAndPointsThroughASavedGame)
{
    gml::HandlePool<Path> pool;
    pool.Create();
    Path* second = pool.Create();
    second->AddPoint(1, 2, 1);
    second->AddPoint(3, 4, 1);
    second->Prepare();
    // Leaves a hole in front of the second path. The saved pool has to keep it, or the path with
    // id 1 would come back in another place.
    pool.Free(0);

    std::vector<uint8_t> area(1024);
    gml::MemoryBuffer out(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&out);
    ASSERT_TRUE(pool.Save(writer));

    gml::HandlePool<Path> restored;
    // The input ends where the writer stopped, so the unused zeros of the area are not offered as
    // data.
    gml::MemoryBuffer in(area.data(), writer.Position());
    gml::MemoryReader reader(&in);
    ASSERT_TRUE(restored.Load(reader));
    EXPECT_EQ(restored.Get(0), nullptr);
    ASSERT_NE(restored.Get(1), nullptr);
    EXPECT_EQ(restored.Get(1)->id, 1);
    EXPECT_EQ(coordinates(*restored.Get(1)), coordinates(*second));
    EXPECT_EQ(restored.Get(1)->total, second->total);
}

}  // namespace
