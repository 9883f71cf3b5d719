// One instance's collision shape: what the overlap tests need from the
// instance (position, scales, angle, frame, sprite or mask sprite) and from
// its sprite record, cached until the effective sprite or a scale changes,
// and the per-pixel mask of the sprite when the mask table has one.
//
// Boxes are integer pixel boxes with inclusive edges. Sines and cosines come
// from the runtime's 4096-entry table.
#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

namespace gml {

class GMLInstanceCore;
struct SpriteRecord;
struct CollisionMaskSet;

struct ShapePoint {
    double x = 0.0;
    double y = 0.0;
};

// Oriented box used by the separation and the bounce.
struct OrientedBox {
    ShapePoint centre;
    ShapePoint axisX;
    ShapePoint axisY;
    double cachedAngle = DBL_MAX;  // the angle the two axes were computed for
    double halfWidth = 0.0;
    double halfHeight = 0.0;
    double angle = 0.0;  // degrees
};

// The grid cells a shape is entered in, and its position inside each.
struct ShapeCellList {
    int32_t count = 0;
    std::vector<int32_t> cells;
    std::vector<int32_t> positions;
    // The cell range the entries cover (meaningful while count > 0).
    int32_t firstColumn = 0;
    int32_t lastColumn = 0;
    int32_t firstRow = 0;
    int32_t lastRow = 0;

    // Room for at least n entries (capacity grows in steps of 16).
    void Reserve(int32_t n);
};

// Integer box, edges inclusive.
struct ShapeBox {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

struct CollisionShape {
    int32_t index = 0;
    uint8_t inUse = 0;
    uint8_t queued = 0;
    uint8_t visited = 0;
    // Whether the shape's entries are also in its cells' lists of shapes that
    // may count as solid (their positions there: CollisionManager::SolidPositions).
    uint8_t solidListed = 0;
    int32_t maskSprite = -1;
    int32_t frame = 0;
    int32_t boundsSprite = -1;
    GMLInstanceCore* core = nullptr;
    const CollisionMaskSet* maskSet = nullptr;
    int32_t bboxLeft = 0;
    int32_t bboxTop = 0;
    int32_t bboxRight = 0;
    int32_t bboxBottom = 0;
    ShapePoint corners[4];
    int32_t cornerLeft = 0;
    int32_t cornerTop = 0;
    int32_t cornerRight = 0;
    int32_t cornerBottom = 0;
    // Distance from the instance's position to the farthest scaled corner of
    // the box: no pixel of the shape lies farther away, whatever the angle.
    double radius = 0.0;
    double cachedXScale = -1.0;
    double cachedYScale = -1.0;
    OrientedBox box;
    ShapeCellList cells;
    const SpriteRecord* sprite = nullptr;

    // Binds the shape to the instance, refreshes it and queues it with the
    // collision manager.
    void Attach(GMLInstanceCore* owner);
    // Frees the shape (the core's shape reference is cleared).
    void Detach();
    void RefreshBounds();
    void RefreshMaskFrame();
    void UpdateCorners();
    // The integer box of the instance at its current position.
    ShapeBox Box() const;
    // The sprite origin (0, 0 without a sprite).
    int32_t OriginX() const;
    int32_t OriginY() const;
};

// Sine and cosine of an angle in degrees through the runtime's table.
double shape_sin(double degrees);
double shape_cos(double degrees);

ShapeBox ShapeBoundingBox(int32_t l, int32_t t, int32_t r, int32_t b, double x, double y, double xs, double ys,
                          double angle);
bool ShapesCollide(CollisionShape& a, CollisionShape& b);
bool ShapeContainsPoint(CollisionShape& shape, ShapePoint point, bool precise);
bool ShapeOverlapsRect(CollisionShape& shape, ShapeBox rect);
// Whether the shape's mask has a solid pixel inside the rectangle (edges
// inclusive); false for a zero scale.
bool MaskOverlapsRect(const CollisionShape& shape, int32_t l, int32_t r, int32_t t, int32_t b);
// Whether the two masks share a solid pixel inside the rectangle.
bool MasksOverlap(const CollisionShape& a, const CollisionShape& b, int32_t l, int32_t r, int32_t t, int32_t b_);
void RefreshOrientedBox(CollisionShape& shape);
ShapePoint ShapeSeparation(CollisionShape& a, CollisionShape& b);
bool ShapeBounce(CollisionShape& self, CollisionShape& other);

}  // namespace gml
