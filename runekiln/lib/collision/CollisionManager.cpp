#include "runekiln/lib/collision/CollisionManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

// A cell coordinate clamped to 0 .. last before it becomes an integer, so
// that NaN or far-off positions cannot overflow the conversion.
int32_t collision_clamp_cell(double value, int32_t last)
{
    if (!(value > 0.0)) return 0;
    if (value >= last) return last;
    return static_cast<int32_t>(value);
}

}  // namespace

CollisionManager::CollisionManager() : shapes_(kShapeCount)
{
    for (int32_t i = 0; i < kShapeCount; ++i) shapes_[static_cast<size_t>(i)].index = i;
    dirty_.reserve(kDirtyListCapacity);
    if (const ResourceDatabase* data = ResourceDatabase::Instance())
        eventLists_.resize(static_cast<size_t>(std::max(0, data->ObjectCount())));
}

CollisionManager::~CollisionManager()
{
    for (CollisionShape& shape : shapes_)
        if (shape.inUse) shape.Detach();
}

// --- tables ------------------------------------------------------------------------

int32_t CollisionManager::ReadCollisionEvents(const TxString& path)
{
    BinaryFileReader file;
    file.Open(path);
    platform::ByteReader in(file);
    const ResourceDatabase* data = ResourceDatabase::Instance();
    return ReadCollisionEvents(in, data ? data->ObjectCount() : 0);
}

int32_t CollisionManager::ReadCollisionMasks(const TxString& path)
{
    BinaryFileReader file;
    file.Open(path);
    platform::ByteReader in(file);
    const ResourceDatabase* data = ResourceDatabase::Instance();
    return ReadCollisionMasks(in, data ? data->SpriteCount() : 0);
}

int32_t CollisionManager::ReadCollisionEvents(platform::ByteReader& in, int32_t objectCount)
{
    eventLists_.assign(static_cast<size_t>(std::max(0, objectCount)), {});
    const int32_t n = in.ReadI32();
    if (in.Failed() || n <= 0) return 0;
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!in.Has(8)) break;
        const int32_t object = in.ReadI32();
        const int32_t k = in.ReadI32();
        std::vector<int32_t> objects;
        if (k > 0) {
            if (!in.Has(static_cast<uint64_t>(k) * 4)) break;
            objects.reserve(static_cast<size_t>(k));
            for (int32_t j = 0; j < k; ++j) {
                const int32_t other = in.ReadI32();
                if (other >= 0 && other < objectCount) objects.push_back(other);
            }
        }
        if (object < 0 || object >= objectCount) continue;
        eventLists_[static_cast<size_t>(object)].objects = std::move(objects);
        ++kept;
    }
    return kept;
}

int32_t CollisionManager::ReadCollisionMasks(platform::ByteReader& in, int32_t spriteCount)
{
    // Shapes look their mask sets up again.
    for (CollisionShape& shape : shapes_) {
        shape.maskSet = nullptr;
        shape.maskSprite = -1;
    }
    return masks_.Read(in, spriteCount);
}

const CollisionMaskSet* CollisionManager::GetMaskSet(int32_t sprite) const { return masks_.Get(sprite); }

const CollisionEventList* CollisionManager::EventList(int32_t object) const
{
    if (object < 0 || object >= static_cast<int32_t>(eventLists_.size())) return nullptr;
    return &eventLists_[static_cast<size_t>(object)];
}

void CollisionManager::SetEventList(int32_t object, std::vector<int32_t> objects)
{
    if (object < 0) return;
    if (object >= static_cast<int32_t>(eventLists_.size())) eventLists_.resize(static_cast<size_t>(object) + 1);
    eventLists_[static_cast<size_t>(object)].objects = std::move(objects);
}

// --- shapes ------------------------------------------------------------------------

CollisionShape* CollisionManager::AddShape(GMLInstanceCore* core)
{
    if (!core) return nullptr;
    const int32_t start = next_;
    while (shapes_[static_cast<size_t>(next_)].inUse) {
        next_ = (next_ + 1) % kShapeCount;
        if (next_ == start) return nullptr;
    }
    CollisionShape& shape = shapes_[static_cast<size_t>(next_)];
    shape.Attach(core);
    MarkDirty(&shape);
    next_ = (next_ + 1) % kShapeCount;
    return &shape;
}

void CollisionManager::RemoveShape(CollisionShape* shape)
{
    if (!shape) return;
    shape->Detach();
    MarkDirty(shape);
}

void CollisionManager::DetachShape(GMLInstanceCore* core)
{
    if (core && core->shape) RemoveShape(core->shape);
}

void CollisionManager::MarkDirty(CollisionShape* shape)
{
    if (!shape) return;
    if (!shape->queued && static_cast<int32_t>(dirty_.size()) < kDirtyListCapacity) dirty_.push_back(shape);
    shape->queued = 1;
}

void CollisionManager::FlushDirty()
{
    for (CollisionShape* shape : dirty_) {
        Reinsert(*shape);
        shape->queued = 0;
    }
    dirty_.clear();
}

bool CollisionManager::CellRange(CollisionShape& shape, int32_t& c0, int32_t& c1, int32_t& r0, int32_t& r1) const
{
    if (grid_.cellCount == 0 || !shape.core) return false;
    shape.RefreshBounds();
    const GMLInstanceCore& core = *shape.core;
    const float iw = grid_.inverseCellWidth;
    const float ih = grid_.inverseCellHeight;
    double first[2], last[2];
    if (core.imageAngle == 0.0) {
        const float ox = static_cast<float>(shape.OriginX()), oy = static_cast<float>(shape.OriginY());
        const float xs = static_cast<float>(core.imageXScale), ys = static_cast<float>(core.imageYScale);
        float lx = (shape.bboxLeft - ox) * xs, rx = (shape.bboxRight - ox) * xs;
        float ty = (shape.bboxTop - oy) * ys, by = (shape.bboxBottom - oy) * ys;
        if (!(xs > 0.0f)) std::swap(lx, rx);
        if (!(ys > 0.0f)) std::swap(ty, by);
        const float x = static_cast<float>(core.x), y = static_cast<float>(core.y);
        first[0] = (lx + x) * iw - 0.5f;
        last[0] = (rx + x) * iw + 0.5f;
        first[1] = (ty + y) * ih - 0.5f;
        last[1] = (by + y) * ih + 0.5f;
    } else {
        // Rotated: the circle about the position through the farthest
        // corner, one pixel wider for the boxes' rounding.
        const float r = static_cast<float>(shape.radius) + 1.0f;
        const float x = static_cast<float>(core.x), y = static_cast<float>(core.y);
        first[0] = (x - r) * iw;
        last[0] = (x + r) * iw;
        first[1] = (y - r) * ih;
        last[1] = (y + r) * ih;
    }
    c0 = collision_clamp_cell(first[0], grid_.columns - 1);
    c1 = collision_clamp_cell(last[0], grid_.columns - 1);
    r0 = collision_clamp_cell(first[1], grid_.rows - 1);
    r1 = collision_clamp_cell(last[1], grid_.rows - 1);
    // NaN bounds read as 0; a range the other way round is one cell.
    if (c1 < c0) c1 = c0;
    if (r1 < r0) r1 = r0;
    return true;
}

void CollisionManager::Reinsert(CollisionShape& shape)
{
    ShapeCellList& list = shape.cells;
    for (int32_t i = 0; i < list.count; ++i) {
        GridCell* cell = grid_.Cell(list.cells[static_cast<size_t>(i)]);
        const int32_t p = list.positions[static_cast<size_t>(i)];
        if (!cell || p < 0 || p >= cell->Count()) continue;
        const int32_t held = cell->shapes[static_cast<size_t>(p)];
        if (held > kShapeCount - 1 || held != shape.index) continue;
        const int32_t lastEntry = cell->Count() - 1;
        cell->shapes[static_cast<size_t>(p)] = cell->shapes[static_cast<size_t>(lastEntry)];
        cell->backs[static_cast<size_t>(p)] = cell->backs[static_cast<size_t>(lastEntry)];
        cell->shapes.pop_back();
        cell->backs.pop_back();
        if (p < lastEntry) {
            const int32_t moved = cell->shapes[static_cast<size_t>(p)];
            if (moved >= 0 && moved < kShapeCount) {
                ShapeCellList& movedList = shapes_[static_cast<size_t>(moved)].cells;
                const int32_t back = cell->backs[static_cast<size_t>(p)];
                if (back >= 0 && back < movedList.count) movedList.positions[static_cast<size_t>(back)] = p;
            }
        }
    }
    list.count = 0;
    if (!shape.inUse) return;
    int32_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (!CellRange(shape, c0, c1, r0, r1)) return;
    list.Reserve((c1 - c0 + 1) * (r1 - r0 + 1));
    for (int32_t row = r0; row <= r1; ++row) {
        for (int32_t column = c0; column <= c1; ++column) {
            GridCell& cell = grid_.cells[static_cast<size_t>(row * grid_.columns + column)];
            list.cells[static_cast<size_t>(list.count)] = cell.index;
            list.positions[static_cast<size_t>(list.count)] = cell.Count();
            cell.shapes.push_back(static_cast<int16_t>(shape.index));
            cell.backs.push_back(list.count);
            ++list.count;
        }
    }
}

void CollisionManager::SetupGrid(double width, double height, double cellWidth, double cellHeight)
{
    // Every shape leaves the list and its cells, and each one in use is
    // listed again once, so the next flush enters it in the new grid.
    for (CollisionShape* shape : dirty_) shape->queued = 0;
    dirty_.clear();
    for (CollisionShape& shape : shapes_) {
        shape.cells.count = 0;
        shape.queued = 0;
    }
    grid_.Build(width, height, cellWidth, cellHeight);
    for (CollisionShape& shape : shapes_)
        if (shape.inUse) MarkDirty(&shape);
}

int32_t CollisionManager::ShapeCount() const
{
    return static_cast<int32_t>(std::count_if(shapes_.begin(), shapes_.end(),
                                              [](const CollisionShape& shape) { return shape.inUse != 0; }));
}

// --- the step ------------------------------------------------------------------------

void CollisionManager::Update() { FlushDirty(); }

}  // namespace gml
