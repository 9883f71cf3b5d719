#include "runekiln/lib/paths/Path.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/paths/PathSmoothing.h"

namespace gml {

namespace {

constexpr int64_t kSavedPointBytes = 4 * 8;

// Points made per curve pass: t starts at 0 and grows by step while t < 1.
// A step that no longer moves t (a huge precision) ends the pass instead of
// looping for ever.
template <class Emit>
void run_pass(float step, Emit emit)
{
    for (float t = 0.0f; t < 1.0f;) {
        emit(static_cast<double>(t));
        const float next = t + step;
        if (!(next > t)) break;
        t = next;
    }
}

// Point n counted from the back of a non-empty list, stopping at the front.
template <class List>
auto from_back(List& points, int32_t n)
{
    auto it = std::prev(points.end());
    for (int32_t i = 0; i < n && it != points.begin(); ++i) --it;
    return it;
}

}  // namespace

void Path::Reset(int32_t newId)
{
    points_.clear();
    id = newId;
}

void Path::AddPoint(double x, double y, double speed) { points_.push_front(PathPoint{x, y, 0.0, speed}); }

PathCoordinates Path::GetPoint(int32_t n) const
{
    if (points_.empty()) return {};
    const PathPoint& point = *from_back(points_, n);
    return {point.x, point.y};
}

void Path::ChangePoint(int32_t n, double x, double y, double speed)
{
    if (points_.empty()) return;
    PathPoint& point = *from_back(points_, n);
    point.x = x;
    point.y = y;
    point.speed = speed;
}

void Path::CopyFrom(const Path& source)
{
    closed = source.closed;
    kind = source.kind;
    total = source.total;
    precision = source.precision;
    // Copied through a temporary so that copying a path onto itself ends.
    std::list<PathPoint> copies(source.points_);
    points_.splice(points_.end(), copies);
}

void Path::Smooth()
{
    // A curve needs two points; shorter paths are left as they are.
    if (points_.size() < 2) return;
    const std::vector<PathPoint> p(points_.begin(), points_.end());
    const float denominator = static_cast<float>(precision) + 1.0f;
    // A precision of -1 or less gives one point per pass (t = 0 only).
    const float step = denominator > 0.0f ? 1.0f / denominator : 1.0f;

    std::list<PathPoint> made;
    auto emit = [&made](double x, double y) { made.push_front(PathPoint{x, y, 0.0, 1.0}); };
    const size_t n = p.size();
    if (n == 2) {
        run_pass(step, [&](double t) { emit(p[0].x + (p[1].x - p[0].x) * t, p[0].y + (p[1].y - p[0].y) * t); });
    } else {
        for (size_t i = 0; i + 2 < n; ++i) {
            const PathPoint& a = p[i];
            const PathPoint& b = p[i + 1];
            const PathPoint& c = p[i + 2];
            run_pass(step, [&](double t) {
                const double ax = a.x + (b.x - a.x) * t, ay = a.y + (b.y - a.y) * t;
                const double bx = b.x + (c.x - b.x) * t, by = b.y + (c.y - b.y) * t;
                emit(ax + (bx - ax) * t, ay + (by - ay) * t);
            });
        }
    }
    points_ = std::move(made);
}

void Path::ComputeShares()
{
    total = 0.0;
    PathPoint* previous = nullptr;
    for (PathPoint& point : points_) {
        if (previous) {
            previous->share = std::hypot(point.x - previous->x, point.y - previous->y) / previous->speed;
            total += previous->share;
        }
        point.share = 0.0;
        previous = &point;
    }
    // A path without length (one point, or all points equal) keeps shares
    // of 0: every position from 0 on then gives its back point.
    if (total == 0.0) return;
    for (PathPoint& point : points_) point.share /= total;
}

void Path::Prepare()
{
    if (application_option_flag() != 0 && kind == kKindSmooth) Smooth();
    ComputeShares();
}

PathCoordinates Path::PositionToPoint(double position) const
{
    if (points_.empty()) return {};
    double r = position;
    for (auto it = points_.begin(); it != points_.end(); ++it) {
        const double s = it->share;
        if (r >= s) {
            r -= s;
            continue;
        }
        const auto next = std::next(it);
        // The back point and segments without weight have nothing to
        // interpolate along.
        if (next == points_.end() || s == 0.0) return {it->x, it->y};
        const double f = r / s;
        return {it->x + (next->x - it->x) * f, it->y + (next->y - it->y) * f};
    }
    const PathPoint& back = points_.back();
    return {back.x, back.y};
}

bool Path::Save(MemoryWriter& writer) const
{
    bool ok = writer.WriteF64(total) && writer.WriteI32(Count());
    for (const PathPoint& point : points_) {
        ok = ok && writer.WriteF64(point.x) && writer.WriteF64(point.y) && writer.WriteF64(point.share) &&
             writer.WriteF64(point.speed);
    }
    return ok;
}

bool Path::Load(MemoryReader& reader)
{
    double savedTotal = 0.0;
    int32_t count = 0;
    if (!reader.ReadF64(savedTotal) || !reader.ReadI32(count)) return false;
    total = savedTotal;
    if (count < 0 || static_cast<int64_t>(count) * kSavedPointBytes > reader.Remaining()) return false;
    for (int32_t i = 0; i < count; ++i) {
        PathPoint point;
        if (!reader.ReadF64(point.x) || !reader.ReadF64(point.y) || !reader.ReadF64(point.share) ||
            !reader.ReadF64(point.speed))
            return false;
        points_.push_back(point);
    }
    return true;
}

}  // namespace gml
