// A path that instances can follow: a sequence of points, optionally
// smoothed, divided into position shares by preparation.
//
// Points are kept front to back. Adding a point puts it at the front, so the
// front is the newest point; point numbers count from the back (point 0 is
// the oldest). Preparation, the position lookup, copying and the saved
// record all walk from the front to the back.
//
// Saved record (little-endian): total as a double, the point count as an
// int32, then per point, front to back, four doubles x, y, share, speed.
#pragma once

#include <cstdint>
#include <list>

namespace gml {

class MemoryReader;
class MemoryWriter;

struct PathPoint {
    double x = 0.0;
    double y = 0.0;
    double share = 0.0;  // part of the position range the segment from this point takes
    double speed = 1.0;  // speed factor as given
};

struct PathCoordinates {
    double x = 0.0;
    double y = 0.0;
};

class Path {
public:
    static constexpr int32_t kKindSmooth = 1;

    // Removes every point and stores the id (the pool's hand-out).
    void Reset(int32_t newId);

    // A new point at the front; its share is set by the next preparation.
    void AddPoint(double x, double y, double speed);
    // Point n counted from the back; the walk stops early at the front.
    // An empty path answers (0, 0).
    PathCoordinates GetPoint(int32_t n) const;
    void ChangePoint(int32_t n, double x, double y, double speed);
    // Removes every point; total is kept.
    void ClearPoints() { points_.clear(); }

    void SetKind(int32_t value) { kind = value; }
    void SetPrecision(int32_t value) { precision = value; }
    void SetClosed(bool value) { closed = value; }

    // Copies closed, kind, total and precision, then appends copies of the
    // source's points at the back in the source's order. The id is not
    // copied; points already here stay in front.
    void CopyFrom(const Path& source);

    // Smooths the points when the application's option flag is set and the
    // kind is smooth (each run replaces the points and so reverses their
    // order again), then recomputes the shares and the total.
    void Prepare();

    // The point at a position along the path: shares are walked front to
    // back; positions before the front extrapolate, positions past the
    // total share give the back point; an empty path gives (0, 0).
    PathCoordinates PositionToPoint(double position) const;

    bool Save(MemoryWriter& writer) const;
    // Appends the saved points at the back (the pool loads into a fresh
    // record). A count that is negative or larger than the bytes left can
    // hold is refused before anything is read; false then, and also when the
    // record ends early.
    bool Load(MemoryReader& reader);

    int32_t Count() const { return static_cast<int32_t>(points_.size()); }
    // Front to back.
    const std::list<PathPoint>& Points() const { return points_; }

    double total = 0.0;
    int32_t kind = 0;
    int32_t precision = 0;
    bool closed = false;
    int32_t id = -1;

private:
    void Smooth();
    void ComputeShares();

    std::list<PathPoint> points_;
};

}  // namespace gml
