/*
 * Decides whether instance shapes overlap each other, a point or a rectangle, and computes the
 * push and the bounce for overlapping shapes. The overlap tests first bring the cached mask frame
 * and bounds up to date, then compare integer boxes, and read mask pixels only inside the common
 * area. Push and bounce leave the masks aside and work on oriented boxes rebuilt from the
 * instance. Box, MaskOverlapsRect and MasksOverlap refresh nothing themselves, so their callers
 * must run RefreshBounds and RefreshMaskFrame first.
 */
#include "runekiln/lib/collision/CollisionShape.h"

#include <algorithm>
#include <cmath>

#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

// Degrees become steps of the 4096-entry table: one degree is 4096 / 360, about 11.38 steps, and
// 90 degrees about 1024.
double shape_table_steps(double degrees) { return degrees * 0.017453292519943295 * 4096.0 * 0.15915494309189535; }

double shape_table_at(double steps) { return sine_table_entry(truncate_to_int32(steps)); }

int32_t shape_effective_sprite(const GMLInstanceCore& core)
{
    return core.maskIndex >= 0 ? core.maskIndex : core.spriteIndex;
}

int32_t shape_sprite_count()
{
    const ResourceDatabase* data = ResourceDatabase::Instance();
    return data ? data->SpriteCount() : 0;
}

// The smallest nonzero entry of a 4096-step sine is about 0.0015, so 1e-12 catches rounding
// residue only.
double shape_snap_zero(double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; }

// Maps a room pixel into a shape's mask (row and column).
struct ShapeMaskMapping {
    double x, y, xs, ys, c, s, ox, oy;

    explicit ShapeMaskMapping(const CollisionShape& shape)
    {
        const GMLInstanceCore& core = *shape.core;
        x = core.x;
        y = core.y;
        xs = core.imageXScale;
        ys = core.imageYScale;
        const double k = shape_table_steps(core.imageAngle);
        // The table's entries at whole quarter turns are not exactly zero
        // (sin pi is about 1.2e-16); taken as they are, they would shift
        // pixel 1 of an unrotated mask onto pixel 0.
        c = shape_snap_zero(shape_table_at(1024.0 - k));
        s = shape_snap_zero(shape_table_at(2048.0 - k));
        ox = shape.OriginX();
        oy = shape.OriginY();
    }

    bool Solid(const CollisionShape& shape, int64_t px, int64_t py) const
    {
        const double u = truncate_to_int32(static_cast<double>(px) - x);
        const double v = truncate_to_int32(static_cast<double>(py) - y);
        // This undoes the turn, then the scale, then adds the origin. With angle 0, x scale 2,
        // origin column 8 and the instance at x 100, room pixel 110 gives u = 10 and column 10 / 2
        // + 8 = 13. A zero scale would divide by zero, so the mask functions reject it before they
        // build a mapping.
        const int32_t mx = truncate_to_int32((u * c - v * s) / xs + ox);
        const int32_t my = truncate_to_int32((u * s + v * c) / ys + oy);
        return shape.maskSet->Bit(shape.frame, mx, my);
    }
};

double shape_dot(ShapePoint a, ShapePoint b) { return a.x * b.x + a.y * b.y; }

// Projection of a box onto a direction: minimum and maximum.
void shape_project(const OrientedBox& box, ShapePoint d, double& lo, double& hi)
{
    lo = DBL_MAX;
    hi = -DBL_MAX;
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2) {
            ShapePoint corner{box.centre.x + box.axisX.x * box.halfWidth * sx + box.axisY.x * box.halfHeight * sy,
                              box.centre.y + box.axisX.y * box.halfWidth * sx + box.axisY.y * box.halfHeight * sy};
            const double p = shape_dot(corner, d);
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
    }
}

void shape_refresh_axes(OrientedBox& box)
{
    // cachedAngle starts at DBL_MAX, so a new box gets its axes on the first call.
    if (box.angle == box.cachedAngle) return;
    const double s = shape_sin(box.angle);
    const double c = shape_cos(box.angle);
    box.axisX = {c, s};
    box.axisY = {-s, c};
    box.cachedAngle = box.angle;
}

// The overlap of b's projection [lo, hi] with [-h, h] as the shorter push;
// false when they are apart or the push is zero.
bool shape_axis_push(double lo, double hi, double h, double& d)
{
    // Touching edges do not count as overlap. With h = 5 and [3, 9], d is first 3 - 5 = -2 and the
    // other way out is 9 + 5 = 14, so -2 is kept: moved by it, [-5, 5] becomes [-7, 3] and just
    // touches.
    if (!(lo < h && hi > -h)) return false;
    d = lo - h;
    if (std::fabs(hi + h) < std::fabs(d)) d = hi + h;
    return d != 0.0;
}

// Expresses b's box in a's frame and tests a's two axes. The result is the shorter move along one
// of them that takes a out of b, or zero when an axis separates the boxes. a.box must already be
// current, as only b is refreshed here.
ShapePoint shape_one_sided_separation(CollisionShape& a, CollisionShape& b)
{
    RefreshOrientedBox(b);
    OrientedBox B = b.box;
    const double t = a.box.angle;
    const double cx = B.centre.x - a.box.centre.x;
    const double cy = B.centre.y - a.box.centre.y;
    const double s = shape_sin(t);
    const double c = shape_cos(t);
    B.centre = {cx * c + cy * s, -cx * s + cy * c};
    B.angle = b.box.angle - t;
    shape_refresh_axes(B);
    double lo = 0.0, hi = 0.0, d1 = 0.0, d2 = 0.0;
    shape_project(B, {1.0, 0.0}, lo, hi);
    if (!shape_axis_push(lo, hi, a.box.halfWidth, d1)) return {};
    shape_project(B, {0.0, 1.0}, lo, hi);
    if (!shape_axis_push(lo, hi, a.box.halfHeight, d2)) return {};
    shape_refresh_axes(a.box);
    // On equal depths the y axis wins. The push was found in a's frame; multiplying by a's axis
    // turns it back into a room direction.
    if (std::fabs(d2) <= std::fabs(d1)) return {a.box.axisY.x * d2, a.box.axisY.y * d2};
    return {a.box.axisX.x * d1, a.box.axisX.y * d1};
}

}  // namespace

double shape_sin(double degrees) { return shape_table_at(shape_table_steps(degrees)); }
double shape_cos(double degrees) { return shape_table_at(shape_table_steps(degrees) + 1024.0); }

void ShapeCellList::Reserve(int32_t n)
{
    if (n <= static_cast<int32_t>(cells.size())) return;
    // For n = 17 this gives (17 + 15) / 16 * 16 = 32. The two lists only grow here, and both get
    // the same length.
    const size_t capacity = static_cast<size_t>((n + 15) / 16 * 16);
    cells.resize(capacity, -1);
    positions.resize(capacity, 0);
}

int32_t CollisionShape::OriginX() const { return sprite ? sprite->xOrigin : 0; }
int32_t CollisionShape::OriginY() const { return sprite ? sprite->yOrigin : 0; }

void CollisionShape::Attach(GMLInstanceCore* owner)
{
    // core must be set first, since the refresh calls below read the instance through it.
    core = owner;
    owner->shape = this;
    RefreshBounds();
    UpdateCorners();
    if (bboxLeft == bboxRight || bboxTop == bboxBottom) RefreshBounds();
    inUse = 1;
    visited = 0;
    CollisionManager::Get().MarkDirty(this);
}

void CollisionShape::Detach()
{
    // The instance may already point to another shape, and that link must survive.
    if (core && core->shape == this) core->shape = nullptr;
    inUse = 0;
    core = nullptr;
    sprite = nullptr;
    maskSet = nullptr;
    // With both cached sprite numbers at -1, a valid sprite of the next owner is looked up again
    // even when its number is the same.
    maskSprite = -1;
    boundsSprite = -1;
    frame = 0;
}

void CollisionShape::RefreshBounds()
{
    if (!core) return;
    const int32_t s = shape_effective_sprite(*core);
    const bool valid = s >= 0 && s < shape_sprite_count();
    // Position and angle are not part of this test, because neither the local box nor the radius
    // depends on them.
    if (!((s != boundsSprite && valid) || core->imageXScale != cachedXScale || core->imageYScale != cachedYScale))
        return;
    cachedXScale = core->imageXScale;
    cachedYScale = core->imageYScale;
    const ResourceDatabase* data = ResourceDatabase::Instance();
    sprite = valid && data ? data->GetSpriteRecord(s) : nullptr;
    if (sprite) {
        bboxLeft = std::max(0, sprite->bboxLeft);
        bboxTop = std::max(0, sprite->bboxTop);
        bboxRight = std::min(sprite->bboxRight, sprite->width);
        bboxBottom = std::min(sprite->bboxBottom, sprite->height);
    }
    // The farthest scaled corner from the origin bounds the shape at any
    // angle (the boxes' rounding adds at most a pixel each way).
    const double ox = OriginX();
    const double oy = OriginY();
    const double dx = std::max(std::fabs((bboxLeft - ox) * cachedXScale), std::fabs((bboxRight - ox) * cachedXScale));
    const double dy = std::max(std::fabs((bboxTop - oy) * cachedYScale), std::fabs((bboxBottom - oy) * cachedYScale));
    radius = std::sqrt(dx * dx + dy * dy);
    boundsSprite = s;
}

void CollisionShape::RefreshMaskFrame()
{
    if (!core) return;
    const int32_t s = shape_effective_sprite(*core);
    if (core->maskIndex < 0 && core->spriteIndex < 0) {
        frame = 0;
        maskSet = nullptr;
        return;
    }
    if (s != maskSprite) {
        const CollisionManager* manager = CollisionManager::Instance();
        maskSet = s < 0 || !manager ? nullptr : manager->GetMaskSet(s);
        // The number is stored even when no mask was found, so a sprite without one is not looked
        // up on each call.
        maskSprite = s;
    }
    const int32_t n = maskSet ? maskSet->frames : 0;
    if (n > 0) {
        // A negative index wraps into 0 .. n - 1 like a positive one.
        const int64_t i = truncate_to_int32(core->imageIndex);
        // With 4 frames, index -1 gives (-1 + 4) % 4 = 3 and index 9 gives (1 + 4) % 4 = 1. The
        // 64-bit i keeps the addition from overflowing for a large n.
        frame = static_cast<int32_t>(((i % n) + n) % n);
    } else {
        frame = 0;
    }
}

void CollisionShape::UpdateCorners()
{
    if (!core) return;
    const double x = core->x;
    const double y = core->y;
    RefreshBounds();
    if (!sprite) {
        for (ShapePoint& p : corners) p = {x, y};
        cornerLeft = cornerRight = truncate_to_int32(x);
        cornerTop = cornerBottom = truncate_to_int32(y);
        return;
    }
    const double xs = core->imageXScale;
    const double ys = core->imageYScale;
    const double ox = OriginX();
    const double oy = OriginY();
    const double l = (bboxLeft - ox) * xs, r = (bboxRight - ox) * xs;
    const double t = (bboxTop - oy) * ys, b = (bboxBottom - oy) * ys;
    // Room y grows downward, so turning by 360 - angle makes a positive angle counter-clockwise on
    // screen: at 90 degrees the local point (10, 0) lands near (0, -10), above the position.
    const double f = 360.0 - core->imageAngle;
    const double s = shape_sin(f);
    const double c = shape_cos(f);
    const ShapePoint local[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
    for (int i = 0; i < 4; ++i) {
        corners[i] = {local[i].x * c - local[i].y * s + x, local[i].x * s + local[i].y * c + y};
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    cornerLeft = truncate_to_int32(minX);
    cornerTop = truncate_to_int32(minY);
    cornerRight = truncate_to_int32(maxX);
    cornerBottom = truncate_to_int32(maxY);
}

ShapeBox CollisionShape::Box() const
{
    const int32_t ox = OriginX();
    const int32_t oy = OriginY();
    return ShapeBoundingBox(bboxLeft - ox, bboxTop - oy, bboxRight - ox, bboxBottom - oy, core->x, core->y,
                            core->imageXScale, core->imageYScale, core->imageAngle);
}

ShapeBox ShapeBoundingBox(int32_t l, int32_t t, int32_t r, int32_t b, double x, double y, double xs, double ys,
                          double angle)
{
    const double X0 = x + 0.5, Y0 = y + 0.5;
    const double A = l * xs, B = r * xs, C = t * ys, D = b * ys;
    ShapeBox box;
    if (angle == 0.0) {
        // A negative scale swaps the edges: l = -8, r = 8, xs = -1 and x = 100 give A = 8 and B =
        // -8, so left is int(92.5) = 92 and right is 108.
        box.left = truncate_to_int32((xs >= 0 ? A : B) + X0);
        box.right = truncate_to_int32((xs >= 0 ? B : A) + X0);
        box.top = truncate_to_int32((ys >= 0 ? C : D) + Y0);
        box.bottom = truncate_to_int32((ys >= 0 ? D : C) + Y0);
        return box;
    }
    const double s = shape_sin(angle);
    const double c = shape_cos(angle);
    static constexpr int kQuadrant[4] = {0, 1, 3, 2};
    // The signs of cosine and sine tell which edges are outermost, so no corners need comparing: p
    // is set when the cosine is not positive, m when the sine is not, and P, Q, R and S each join
    // one of them with the sign of a scale. At 90 degrees and scale 1, edges 0..9 by 0..4 at (100,
    // 100) become left 100, right 104, top 91 and bottom 100.
    const int q = kQuadrant[(c < 1e-8 ? 1 : 0) + (s < 1e-8 ? 2 : 0)];
    const bool p = q == 1 || q == 2;
    const bool m = q == 2 || q == 3;
    const bool XP = xs >= 0, YP = ys >= 0;
    const bool P = p != XP, Q = m != XP, R = p != YP, S = m != YP;
    box.left = truncate_to_int32((S ? C : D) * s + (P ? A : B) * c + X0);
    box.right = truncate_to_int32((S ? D : C) * s + (P ? B : A) * c + X0);
    box.top = truncate_to_int32((R ? C : D) * c - (Q ? B : A) * s + Y0);
    box.bottom = truncate_to_int32((R ? D : C) * c - (Q ? A : B) * s + Y0);
    return box;
}

bool MaskOverlapsRect(const CollisionShape& shape, int32_t l, int32_t r, int32_t t, int32_t b)
{
    if (!shape.core || !shape.maskSet) return false;
    if (shape.core->imageXScale == 0.0 || shape.core->imageYScale == 0.0) return false;
    const ShapeMaskMapping map(shape);
    // 64-bit counters let the loops end even when an edge is the largest int32; an empty rectangle
    // gives false.
    for (int64_t py = t; py <= b; ++py)
        for (int64_t px = l; px <= r; ++px)
            if (map.Solid(shape, px, py)) return true;
    return false;
}

bool MasksOverlap(const CollisionShape& a, const CollisionShape& b, int32_t l, int32_t r, int32_t t, int32_t b_)
{
    if (!a.core || !b.core || !a.maskSet || !b.maskSet) return false;
    if (a.core->imageXScale == 0.0 || a.core->imageYScale == 0.0 || b.core->imageXScale == 0.0 ||
        b.core->imageYScale == 0.0)
        return false;
    const ShapeMaskMapping ma(a);
    const ShapeMaskMapping mb(b);
    for (int64_t py = t; py <= b_; ++py)
        for (int64_t px = l; px <= r; ++px)
            if (ma.Solid(a, px, py) && mb.Solid(b, px, py)) return true;
    return false;
}

bool ShapesCollide(CollisionShape& a, CollisionShape& b)
{
    if (!a.core || !b.core) return false;
    a.RefreshMaskFrame();
    b.RefreshMaskFrame();
    a.RefreshBounds();
    b.RefreshBounds();
    // Pre-test: circles about the two positions through their farthest
    // corners, widened by the boxes' rounding; it never rejects an overlap.
    const double dx = b.core->x - a.core->x;
    const double dy = b.core->y - a.core->y;
    const double reach = a.radius + b.radius + 3.0;
    if (!(dx * dx + dy * dy <= reach * reach)) {
        // A NaN or infinite value proves nothing, so only finite ones may reject here and the rest
        // go on to the box test. With two radii of 10 the reach is 23, and positions 24 apart are
        // rejected.
        if (std::isfinite(dx) && std::isfinite(dy) && std::isfinite(reach)) return false;
    }
    const ShapeBox ba = a.Box();
    const ShapeBox bb = b.Box();
    if (!(ba.left <= bb.right && bb.left <= ba.right && ba.top <= bb.bottom && bb.top <= ba.bottom)) return false;
    const int32_t L = std::max(ba.left, bb.left), R = std::min(ba.right, bb.right);
    const int32_t T = std::max(ba.top, bb.top), B = std::min(ba.bottom, bb.bottom);
    if (!a.maskSet && !b.maskSet) return true;
    if (a.maskSet && b.maskSet) return MasksOverlap(a, b, L, R, T, B);
    // A shape without a mask counts as solid over its whole box, so the other's mask alone
    // decides.
    return MaskOverlapsRect(a.maskSet ? a : b, L, R, T, B);
}

bool ShapeContainsPoint(CollisionShape& shape, ShapePoint point, bool precise)
{
    if (!shape.core) return false;
    shape.RefreshMaskFrame();
    shape.RefreshBounds();
    const ShapeBox box = shape.Box();
    const int32_t ix = truncate_to_int32(point.x);
    const int32_t iy = truncate_to_int32(point.y);
    if (ix < box.left || ix > box.right || iy < box.top || iy > box.bottom) return false;
    if (!shape.maskSet || !precise) return true;
    return MaskOverlapsRect(shape, ix, ix, iy, iy);
}

bool ShapeOverlapsRect(CollisionShape& shape, ShapeBox rect)
{
    if (!shape.core) return false;
    shape.RefreshMaskFrame();
    shape.RefreshBounds();
    const ShapeBox box = shape.Box();
    if (rect.right < box.left || box.right < rect.left || rect.bottom < box.top || box.bottom < rect.top) return false;
    if (!shape.maskSet) return true;
    // Clipping to the common area limits the pixels read, however large rect is.
    return MaskOverlapsRect(shape, std::max(box.left, rect.left), std::min(box.right, rect.right),
                            std::max(box.top, rect.top), std::min(box.bottom, rect.bottom));
}

void RefreshOrientedBox(CollisionShape& shape)
{
    if (!shape.core) return;
    const GMLInstanceCore& core = *shape.core;
    shape.RefreshBounds();
    OrientedBox& box = shape.box;
    // The angle must be set before the axes are refreshed, since a changed angle is what triggers
    // their update.
    box.angle = core.imageAngle;
    if (!shape.sprite) {
        box.centre = {core.x, core.y};
        box.halfWidth = box.halfHeight = 0.0;
    } else {
        const double ox = shape.OriginX(), oy = shape.OriginY();
        const double lx = (shape.bboxLeft - ox) * core.imageXScale, rx = (shape.bboxRight - ox) * core.imageXScale;
        const double ty = (shape.bboxTop - oy) * core.imageYScale, by = (shape.bboxBottom - oy) * core.imageYScale;
        const double cx = (lx + rx) / 2.0, cy = (ty + by) / 2.0;
        box.halfWidth = rx - cx;
        box.halfHeight = by - cy;
        box.centre = {core.x + cx, core.y + cy};
    }
    shape_refresh_axes(box);
}

ShapePoint ShapeSeparation(CollisionShape& a, CollisionShape& b)
{
    RefreshOrientedBox(a);
    // Two boxes are apart if an axis of either one separates them, so both sides are tested. This
    // call also refreshes b, which the second call relies on. The second finds the move that takes
    // b out of a; negated, it is again a move for a, and the shorter of the two is returned.
    const ShapePoint m1 = shape_one_sided_separation(a, b);
    if (shape_dot(m1, m1) == 0.0) return {};
    const ShapePoint back = shape_one_sided_separation(b, a);
    const ShapePoint m2{-back.x, -back.y};
    if (shape_dot(m2, m2) == 0.0) return {};
    return shape_dot(m1, m1) < shape_dot(m2, m2) ? m1 : m2;
}

bool ShapeBounce(CollisionShape& self, CollisionShape& other)
{
    if (!self.core || !other.core) return false;
    RefreshOrientedBox(self);
    GMLInstanceCore& core = *self.core;
    const ShapePoint M = ShapeSeparation(self, other);
    const double depth = std::sqrt(shape_dot(M, M));
    const ShapePoint V{core.x - core.xprevious, core.y - core.yprevious};
    const double length = std::sqrt(shape_dot(V, V));
    // Without an overlap or a movement since the previous position the direction stays unchanged,
    // and the divisions below never see a zero.
    if (!(depth > 0.0) || !(length > 0.0)) return false;
    const ShapePoint w{-V.x / length * depth, -V.y / length * depth};
    const ShapePoint n{-M.y / depth, M.x / depth};
    const double wn = shape_dot(w, n);
    // The reversed movement, scaled to the depth, is mirrored: its part along the push stays and
    // its part across it flips. A movement of (3, 4) with push (0, -2) gives w = (-1.2, -1.6), n =
    // (1, 0) and R = (1.2, -1.6), so the sideways motion goes on and the vertical one turns back.
    const ShapePoint R{w.x - 2.0 * wn * n.x, w.y - 2.0 * wn * n.y};
    // y is negated because room y grows downward; the example above gives about 53 degrees.
    core.SetDirection(std::atan2(-R.y, R.x) * 57.29577951308232);
    return true;
}

}  // namespace gml
