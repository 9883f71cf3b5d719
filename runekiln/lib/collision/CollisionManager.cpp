/*
 * Keeps a fixed pool of collision shapes entered in a grid of cells, answers overlap questions
 * from it and runs the movement and collision events of a step. Changed shapes are queued by
 * MarkDirty and entered by FlushDirty, which the grid queries call before they read any cell.
 * Update gathers candidates with QueryHits and hands them to ResolveHits, which sweeps one shape
 * toward each of them and sends events to both sides. The queries share the visited flags listed
 * in marked_, so each must end with ClearMarks before another begins.
 */
#include "runekiln/lib/collision/CollisionManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// A cell coordinate clamped to 0 .. last before it becomes an integer, so
// that NaN or far-off positions cannot overflow the conversion.
int32_t collision_clamp_cell(double value, int32_t last)
{
    // The negated test sends NaN to cell 0 as well.
    if (!(value > 0.0)) return 0;
    if (value >= last) return last;
    return static_cast<int32_t>(value);
}

// Takes entry p out of a cell's list (shapes and backs) by moving the last
// entry into its place; the position list of the moved entry's shape
// (positionsOf(shape index)) learns its new place.
template <typename PositionsOf>
void collision_take_entry(const std::vector<CollisionShape>& all, std::vector<int16_t>& shapes,
                          std::vector<int32_t>& backs, int32_t p, PositionsOf positionsOf)
{
    // Taking p = 0 out of the shapes 7, 4, 9 leaves 9, 4, and shape 9 must then learn that its
    // entry stands at 0. Without that update its next removal would look in the wrong place.
    const int32_t lastEntry = static_cast<int32_t>(shapes.size()) - 1;
    shapes[static_cast<size_t>(p)] = shapes[static_cast<size_t>(lastEntry)];
    backs[static_cast<size_t>(p)] = backs[static_cast<size_t>(lastEntry)];
    shapes.pop_back();
    backs.pop_back();
    // The entry taken was the last one, so nothing moved.
    if (p >= lastEntry) return;
    const int32_t moved = shapes[static_cast<size_t>(p)];
    if (moved < 0 || moved >= static_cast<int32_t>(all.size())) return;
    std::vector<int32_t>& positions = positionsOf(moved);
    const int32_t back = backs[static_cast<size_t>(p)];
    if (back >= 0 && back < all[static_cast<size_t>(moved)].cells.count && static_cast<size_t>(back) < positions.size())
        positions[static_cast<size_t>(back)] = p;
}

}  // namespace

// The pool gets its full size here and must not be resized later: dirty_, marked_, the candidate
// lists and the cores hold plain pointers to its elements.
CollisionManager::CollisionManager() : shapes_(kShapeCount), solidPositions_(kShapeCount)
{
    for (int32_t i = 0; i < kShapeCount; ++i) shapes_[static_cast<size_t>(i)].index = i;
    dirty_.reserve(kDirtyListCapacity);
    marked_.reserve(kShapeCount);
    queryCandidates_.reserve(kShapeCount);
    passCandidates_.reserve(kShapeCount);
    // A collision manager may be made without a database: the lists are
    // sized again when the collision events are read.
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
    return ReadCollisionEvents(in, ResourceDatabase::Get().ObjectCount());
}

int32_t CollisionManager::ReadCollisionMasks(const TxString& path)
{
    BinaryFileReader file;
    file.Open(path);
    platform::ByteReader in(file);
    return ReadCollisionMasks(in, ResourceDatabase::Get().SpriteCount());
}

int32_t CollisionManager::ReadCollisionEvents(platform::ByteReader& in, int32_t objectCount)
{
    // The old lists are dropped before anything is read, so unreadable input leaves every object
    // with an empty list.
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
            // Checked before the memory is reserved, so a damaged count cannot ask for more
            // entries than the input holds. A record cut short ends the reading, and the records
            // before it stay.
            if (!in.Has(static_cast<uint64_t>(k) * 4)) break;
            objects.reserve(static_cast<size_t>(k));
            for (int32_t j = 0; j < k; ++j) {
                const int32_t other = in.ReadI32();
                if (other >= 0 && other < objectCount) objects.push_back(other);
            }
        }
        // Skipped only after its whole record has been read, so the next record starts at the
        // right place. When two records name the same object the later list replaces the earlier
        // one, and both are counted in kept.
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
    // Growing the table can move it, so a pointer from EventList must not be kept across this
    // call. The objects between the old end and the new one get empty lists.
    if (object >= static_cast<int32_t>(eventLists_.size())) eventLists_.resize(static_cast<size_t>(object) + 1);
    eventLists_[static_cast<size_t>(object)].objects = std::move(objects);
}

// --- shapes ------------------------------------------------------------------------

CollisionShape* CollisionManager::AddShape(GMLInstanceCore* core)
{
    if (!core) return nullptr;
    // The search starts at the slot after the one handed out last and goes once round the pool;
    // coming back to the start means that every slot is in use, and the caller gets null.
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
    // Queued so that the next flush clears its entries from the cells; Reinsert enters only shapes
    // that are in use.
    MarkDirty(shape);
}

void CollisionManager::DetachShape(GMLInstanceCore* core)
{
    if (core && core->shape) RemoveShape(core->shape);
}

void CollisionManager::MarkDirty(CollisionShape* shape)
{
    if (!shape) return;
    // The queued flag keeps a shape from being listed twice between two flushes, however often it
    // moves.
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

// Finds the columns and rows the shape covers at its core's present position, whether or not it is
// entered there; PlaceFreeAt and FirstOfObjectsAt rely on this to try other points. Returns false,
// with the ranges untouched, when the grid has no cells or the shape has no core.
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
        // A negative scale mirrors the box about its origin, so the edges change sides and must be
        // put back in order.
        if (!(xs > 0.0f)) std::swap(lx, rx);
        if (!(ys > 0.0f)) std::swap(ty, by);
        const float x = static_cast<float>(core.x), y = static_cast<float>(core.y);
        // The range is widened by half a cell on each side. With cells 64 wide and a box from 100
        // to 131, first is 1.5625 - 0.5 = 1.0625 and last about 2.047 + 0.5 = 2.547, so columns 1
        // to 2 are covered.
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

// Brings the shape's cell entries in line with its present state: it stays where it is when the
// range is unchanged, otherwise it leaves its old cells and enters the new ones, and a shape that
// is no longer in use only leaves.
void CollisionManager::Reinsert(CollisionShape& shape)
{
    ShapeCellList& list = shape.cells;
    int32_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    const bool entered = shape.inUse && CellRange(shape, c0, c1, r0, r1);
    const bool solidListed = entered && MayCountAsSolid(*shape.core);
    // A shape that stays in the cells it is entered in keeps its entries
    // (and their order among the cell's); only its solid listing follows
    // what it may count as.
    if (entered && list.count > 0 && list.firstColumn == c0 && list.lastColumn == c1 && list.firstRow == r0 &&
        list.lastRow == r1) {
        if (solidListed && !shape.solidListed) EnterSolidLists(shape);
        if (!solidListed && shape.solidListed) LeaveSolidLists(shape);
        return;
    }
    // Must come before list.count is reset, because it walks the same cell list to find the solid
    // entries.
    LeaveSolidLists(shape);
    for (int32_t i = 0; i < list.count; ++i) {
        GridCell* cell = grid_.Cell(list.cells[static_cast<size_t>(i)]);
        const int32_t p = list.positions[static_cast<size_t>(i)];
        if (!cell || p < 0 || p >= cell->Count()) continue;
        const int32_t held = cell->shapes[static_cast<size_t>(p)];
        // The entry is taken out only if it still holds this shape; otherwise another shape would
        // lose its place in the cell.
        if (held > kShapeCount - 1 || held != shape.index) continue;
        collision_take_entry(shapes_, cell->shapes, cell->backs, p, [this](int32_t moved) -> std::vector<int32_t>& {
            return shapes_[static_cast<size_t>(moved)].cells.positions;
        });
    }
    list.count = 0;
    if (!entered) return;
    // Columns 1 to 2 and rows 0 to 1 need room for 4 entries.
    list.Reserve((c1 - c0 + 1) * (r1 - r0 + 1));
    list.firstColumn = c0;
    list.lastColumn = c1;
    list.firstRow = r0;
    list.lastRow = r1;
    for (int32_t row = r0; row <= r1; ++row) {
        for (int32_t column = c0; column <= c1; ++column) {
            GridCell& cell = grid_.cells[static_cast<size_t>(row * grid_.columns + column)];
            list.cells[static_cast<size_t>(list.count)] = cell.index;
            // The two sides point at each other: positions holds the entry's place in the cell,
            // and backs holds the cell's place in the shape's list. The count is read before the
            // push, so it is the index the new entry will get. collision_take_entry needs both
            // links to be right.
            list.positions[static_cast<size_t>(list.count)] = cell.Count();
            cell.shapes.push_back(static_cast<int16_t>(shape.index));
            cell.backs.push_back(list.count);
            ++list.count;
        }
    }
    // Runs last because it goes through the cell list that was just filled.
    if (solidListed) EnterSolidLists(shape);
}

// Adds the shape to the solid list of each cell it is entered in and notes the places in
// solidPositions_. It does not look for earlier entries, so callers must make sure solidListed is
// 0, or the shape would be listed twice.
void CollisionManager::EnterSolidLists(CollisionShape& shape)
{
    ShapeCellList& list = shape.cells;
    std::vector<int32_t>& positions = solidPositions_[static_cast<size_t>(shape.index)];
    if (positions.size() < static_cast<size_t>(list.count)) positions.resize(list.cells.size(), -1);
    for (int32_t i = 0; i < list.count; ++i) {
        GridCell* cell = grid_.Cell(list.cells[static_cast<size_t>(i)]);
        if (!cell) continue;
        positions[static_cast<size_t>(i)] = static_cast<int32_t>(cell->solidShapes.size());
        cell->solidShapes.push_back(static_cast<int16_t>(shape.index));
        cell->solidBacks.push_back(i);
    }
    shape.solidListed = 1;
}

void CollisionManager::LeaveSolidLists(CollisionShape& shape)
{
    if (!shape.solidListed) return;
    ShapeCellList& list = shape.cells;
    const std::vector<int32_t>& positions = solidPositions_[static_cast<size_t>(shape.index)];
    for (int32_t i = 0; i < list.count && static_cast<size_t>(i) < positions.size(); ++i) {
        GridCell* cell = grid_.Cell(list.cells[static_cast<size_t>(i)]);
        const int32_t p = positions[static_cast<size_t>(i)];
        if (!cell || p < 0 || p >= static_cast<int32_t>(cell->solidShapes.size())) continue;
        // As in Reinsert, an entry that holds another shape is left alone.
        if (cell->solidShapes[static_cast<size_t>(p)] != shape.index) continue;
        collision_take_entry(
            shapes_, cell->solidShapes, cell->solidBacks, p,
            [this](int32_t moved) -> std::vector<int32_t>& { return solidPositions_[static_cast<size_t>(moved)]; });
    }
    shape.solidListed = 0;
}

void CollisionManager::SetupGrid(double width, double height, double cellWidth, double cellHeight)
{
    // Every shape leaves the list and its cells, and each one in use is
    // listed again once, so the next flush enters it in the new grid.
    for (CollisionShape* shape : dirty_) shape->queued = 0;
    dirty_.clear();
    for (CollisionShape& shape : shapes_) {
        // Only the shapes' records are reset, since Build empties or drops the cells themselves. A
        // count left over would let Reinsert take an unchanged range for a shape still entered,
        // and it would never reach the new cells.
        shape.cells.count = 0;
        shape.queued = 0;
        shape.solidListed = 0;
    }
    grid_.Build(width, height, cellWidth, cellHeight);
    // Follows the reset of the queued flags, because MarkDirty does not list a shape whose flag is
    // still set.
    for (CollisionShape& shape : shapes_)
        if (shape.inUse) MarkDirty(&shape);
}

int32_t CollisionManager::ShapeCount() const
{
    return static_cast<int32_t>(
        std::count_if(shapes_.begin(), shapes_.end(), [](const CollisionShape& shape) { return shape.inUse != 0; }));
}

// --- queries ------------------------------------------------------------------------

namespace {

int32_t collision_min_side(const CollisionShape& shape)
{
    // The edges are inclusive pixels: a box from 0 to 15 is 16 wide.
    return std::min(shape.bboxRight - shape.bboxLeft + 1, shape.bboxBottom - shape.bboxTop + 1);
}

int32_t collision_sign(double v) { return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0); }

bool collision_is_a(int32_t object, const std::vector<int32_t>& objects)
{
    const ResourceDatabase& data = ResourceDatabase::Get();
    // One match is enough, and an empty list matches nothing.
    for (int32_t listed : objects)
        if (data.IsAncestor(object, listed)) return true;
    return false;
}

}  // namespace

bool CollisionManager::IsActive(const CollisionShape* shape)
{
    return shape && shape->inUse && shape->core && !shape->core->destroyed && !shape->core->deactivated;
}

// Sets a table, indexed by object, that can override the cores' own solid flags; a null view or a
// count of 0 or less removes it. The pointer is kept, not a copy, so the table must live as long
// as it is set. After its contents change it must be set again, so that newly solid objects reach
// the cells' solid lists.
void CollisionManager::SetSolidityView(const int8_t* view, int32_t objects)
{
    solidityView_ = objects > 0 ? view : nullptr;
    solidityViewObjects_ = solidityView_ ? objects : 0;
    if (solidityView_) NoteViewedSolid(solidityView_, solidityViewObjects_);
}

// Adds the objects this view marks as solid to viewedSolid_, which only ever gains marks. An
// object therefore stays in the solid lists after the view that marked it is gone, and
// CountsAsSolid settles at query time whether it counts. This way changing between views does not
// rebuild the lists.
void CollisionManager::NoteViewedSolid(const int8_t* view, int32_t objects)
{
    const size_t n = static_cast<size_t>(objects);
    NotedView* same = nullptr;
    for (NotedView& noted : notedViews_) {
        if (noted.data != view) continue;
        // The address alone proves nothing, as a table can be changed in place, so the contents
        // are compared with the copy taken last time. If they match, the marks are already made.
        if (noted.copy.size() == n && std::memcmp(noted.copy.data(), view, n) == 0) return;
        same = &noted;
    }
    if (viewedSolid_.size() < n) viewedSolid_.resize(n, 0);
    bool added = false;
    for (size_t object = 0; object < n; ++object) {
        if (view[object] != 1 || viewedSolid_[object]) continue;
        viewedSolid_[object] = 1;
        added = true;
    }
    // Shapes already standing in the grid are listed at once, because no flush is due for them.
    if (added)
        for (CollisionShape& shape : shapes_)
            if (shape.inUse && shape.core && MayCountAsSolid(*shape.core)) ListAsMaybeSolid(&shape);
    constexpr size_t kNotedViews = 8;
    if (!same && notedViews_.size() < kNotedViews) same = &notedViews_.emplace_back();
    // With eight views remembered, the oldest slots are reused in turn. Forgetting a view costs
    // only another pass over it, since its marks stay in viewedSolid_.
    if (!same) same = &notedViews_[nextNotedView_++ % kNotedViews];
    same->data = view;
    same->copy.assign(view, view + n);
}

void CollisionManager::ListAsMaybeSolid(CollisionShape* shape)
{
    // A queued shape is left to its flush, where Reinsert lists it in the cells it covers by then.
    if (shape && shape->inUse && !shape->queued && !shape->solidListed) EnterSolidLists(*shape);
}

// The wider test that decides who is entered in the solid lists: the core's own flag, or a mark
// from any view noted so far, whatever the present view says. Readers of those lists must still
// ask CountsAsSolid.
bool CollisionManager::MayCountAsSolid(const GMLInstanceCore& core) const
{
    if (core.solid != 0) return true;
    return core.objectIndex >= 0 && static_cast<size_t>(core.objectIndex) < viewedSolid_.size() &&
           viewedSolid_[static_cast<size_t>(core.objectIndex)] != 0;
}

bool CollisionManager::CountsAsSolid(const GMLInstanceCore& core) const
{
    if (solidityView_ && core.objectIndex >= 0 && core.objectIndex < solidityViewObjects_) {
        const int8_t viewed = solidityView_[core.objectIndex];
        // An entry of 0 or more overrules the core's flag; a negative one leaves the choice to it.
        if (viewed >= 0) return viewed != 0;
    }
    return core.solid != 0;
}

void CollisionManager::ClearMarks()
{
    // Resets just the shapes that were flagged, not the whole pool.
    for (CollisionShape* shape : marked_) shape->visited = 0;
    marked_.clear();
}

// Collects the active shapes in the covered cells whose object descends from one on the list, in
// the order of rows, columns and cell entries. No shape test is made yet, and the shape itself may
// be among the results; ResolveHits skips it.
int32_t CollisionManager::QueryHits(CollisionShape* shape, std::vector<CollisionShape*>& results,
                                    const CollisionEventList& list)
{
    results.clear();
    if (!shape) return 0;
    FlushDirty();
    int32_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (!shape->inUse || !CellRange(*shape, c0, c1, r0, r1)) return 0;
    for (int32_t row = r0; row <= r1; ++row) {
        for (int32_t column = c0; column <= c1; ++column) {
            const GridCell& cell = grid_.cells[static_cast<size_t>(row * grid_.columns + column)];
            for (int16_t index : cell.shapes) {
                CollisionShape& s = shapes_[static_cast<size_t>(index)];
                // A shape spanning several cells is met once in each of them; the flag lets only
                // the first meeting through.
                if (s.visited || !IsActive(&s)) continue;
                s.visited = 1;
                marked_.push_back(&s);
                if (collision_is_a(s.core->objectIndex, list.objects)) results.push_back(&s);
            }
        }
    }
    ClearMarks();
    return static_cast<int32_t>(results.size());
}

template <typename Keep>
int32_t CollisionManager::CollectCandidates(CollisionShape* shape, std::vector<CollisionShape*>& results, Keep keep)
{
    results.clear();
    if (!shape) return 0;
    FlushDirty();
    // Reads the cells the shape is entered in instead of computing a range, so the flush just
    // above is what makes them match its position. The shape itself is passed to keep like the
    // others.
    const ShapeCellList& list = shape->cells;
    for (int32_t i = 0; i < list.count; ++i) {
        const GridCell* cell = grid_.Cell(list.cells[static_cast<size_t>(i)]);
        if (!cell) continue;
        for (int16_t index : cell->shapes) {
            CollisionShape& s = shapes_[static_cast<size_t>(index)];
            if (s.visited || !IsActive(&s)) continue;
            s.visited = 1;
            marked_.push_back(&s);
            if (keep(s)) results.push_back(&s);
        }
    }
    ClearMarks();
    return static_cast<int32_t>(results.size());
}

int32_t CollisionManager::CandidatesInCells(CollisionShape* shape, std::vector<CollisionShape*>& results,
                                            bool solidOnly)
{
    return CollectCandidates(
        shape, results, [this, solidOnly](const CollisionShape& s) { return !solidOnly || CountsAsSolid(*s.core); });
}

CollisionShape* CollisionManager::FirstColliding(CollisionShape* shape, CollisionShape* const* list, int32_t n,
                                                 bool solidOnly, ShapeTest test)
{
    if (!shape || !list) return nullptr;
    for (int32_t i = 0; i < n; ++i) {
        CollisionShape* e = list[i];
        // Leaves out the shape itself, which shares its own cells and so appears among its
        // candidates. The first of the rest to pass the test wins, so the order of the list
        // decides.
        if (!IsActive(e) || e->index == shape->index) continue;
        if (solidOnly && !CountsAsSolid(*e->core)) continue;
        if (test(*shape, *e)) return e;
    }
    return nullptr;
}

// Writes the position straight into the record, as the sweep in ResolveHits does for each trial
// point, and marks the core only when a value really changed.
void CollisionManager::PlaceRecord(GMLInstanceCore& core, double x, double y)
{
    bool changed = false;
    // Compared as the bits they are, so a NaN written over a NaN is no change.
    if (!(core.x == x) && !(std::isnan(core.x) && std::isnan(x))) {
        core.x = x;
        changed = true;
    }
    if (!(core.y == y) && !(std::isnan(core.y) && std::isnan(y))) {
        core.y = y;
        changed = true;
    }
    if (changed) core.MarkCollisionDirty();
}

bool CollisionManager::OverlapsAny(CollisionShape& shape, bool solidOnly)
{
    // queryCandidates_ serves these short tests. Update keeps its own candidates in
    // passCandidates_, because handlers run by ResolveHits may move shapes and come through here
    // while that list is still being walked.
    const int32_t n = CandidatesInCells(&shape, queryCandidates_, solidOnly);
    return FirstColliding(&shape, queryCandidates_.data(), n, solidOnly) != nullptr;
}

// Tells whether the shape would touch nothing solid at (x, y). Without a usable shape, or with a
// grid that has no cells, the answer is true.
bool CollisionManager::PlaceFreeAt(CollisionShape* shape, double x, double y)
{
    if (!shape || !shape->inUse || !shape->core) return true;
    // Has to come before the record is moved; a flush after that would enter a queued shape at the
    // trial point.
    FlushDirty();
    GMLInstanceCore& core = *shape->core;
    const double x0 = core.x, y0 = core.y;
    // The record stands at the point only for the test and is put back
    // before anything else reads it, so the shape is neither queued nor
    // moved in the grid: the test reads the cells it would cover there,
    // each solid shape once, until one collides.
    core.x = x;
    core.y = y;
    bool hit = false;
    int32_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (CellRange(*shape, c0, c1, r0, r1)) {
        for (int32_t row = r0; row <= r1 && !hit; ++row) {
            for (int32_t column = c0; column <= c1 && !hit; ++column) {
                // Only the shapes that may count as solid: any of them that
                // collides answers, so their order does not matter.
                const GridCell& cell = grid_.cells[static_cast<size_t>(row * grid_.columns + column)];
                for (int16_t index : cell.solidShapes) {
                    CollisionShape& s = shapes_[static_cast<size_t>(index)];
                    if (s.visited || &s == shape || !IsActive(&s) || !CountsAsSolid(*s.core)) continue;
                    s.visited = 1;
                    marked_.push_back(&s);
                    if (ShapesCollide(*shape, s)) {
                        hit = true;
                        break;
                    }
                }
            }
        }
    }
    ClearMarks();
    // Restored on every path, hit or not, since both loops end here instead of returning.
    core.x = x0;
    core.y = y0;
    return !hit;
}

CollisionShape* CollisionManager::FirstOfObjectsAt(CollisionShape* shape, double x, double y,
                                                   const std::vector<int32_t>& objects)
{
    if (!shape || !shape->inUse || !shape->core || objects.empty()) return nullptr;
    FlushDirty();
    GMLInstanceCore& core = *shape->core;
    const double x0 = core.x, y0 = core.y;
    // As in PlaceFreeAt: the record stands at the point for the test only,
    // so the shape is not entered in the cells of each trial point and then
    // entered back in its own.
    core.x = x;
    core.y = y;
    CollisionShape* hit = nullptr;
    int32_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (CellRange(*shape, c0, c1, r0, r1)) {
        for (int32_t row = r0; row <= r1 && !hit; ++row) {
            for (int32_t column = c0; column <= c1 && !hit; ++column) {
                const GridCell& cell = grid_.cells[static_cast<size_t>(row * grid_.columns + column)];
                // All shapes are read, not just the solid ones, as the objects asked for need not
                // be solid. Here the order matters: with several colliding shapes, the first by
                // row, column and cell entry is returned.
                for (int16_t index : cell.shapes) {
                    CollisionShape& s = shapes_[static_cast<size_t>(index)];
                    if (s.visited || &s == shape || !IsActive(&s)) continue;
                    s.visited = 1;
                    marked_.push_back(&s);
                    if (collision_is_a(s.core->objectIndex, objects) && ShapesCollide(*shape, s)) {
                        hit = &s;
                        break;
                    }
                }
            }
        }
    }
    ClearMarks();
    core.x = x0;
    core.y = y0;
    return hit;
}

// --- movement ------------------------------------------------------------------------

void CollisionManager::FreeMotion(GMLInstanceCore& core)
{
    if (!core.instance) return;
    // Gravity is added to the motion before the test for speed 0, so an instance at rest can start
    // to fall.
    if (core.gravity != 0.0) {
        core.SetMotion(core.hspeed + lengthdir_x(core.gravity, core.gravityDirection),
                       core.vspeed + lengthdir_y(core.gravity, core.gravityDirection));
        if (!core.instance) return;
    }
    if (core.speed == 0.0) return;
    core.SetX(core.x + core.hspeed);
    core.SetY(core.y + core.vspeed);
    if (core.friction != 0.0) {
        // Friction works against the sign of the speed, after the position has already moved by
        // the old speed. With friction 0.5, a speed of 3 becomes 2.5 and -2 becomes -1.5, while
        // 0.3 would become -0.2, change sign and is set to 0.
        const int32_t s = collision_sign(core.speed);
        double v = core.speed - core.friction * s;
        if (collision_sign(v) != s) v = 0.0;
        core.SetSpeed(v);
    }
}

// Moves the shape in one of several ways: freely by its own speed, by a bounce, up to contact with
// something, or out of an overlap. The last two go in unit steps along direction for at most
// distance; an unknown mode does nothing.
void CollisionManager::Move(CollisionShape* shape, double direction, double distance, int32_t mode, bool solidOnly)
{
    if (!shape || !shape->inUse || !shape->core) return;
    GMLInstanceCore& core = *shape->core;
    if (mode == kMoveFree) {
        FreeMotion(core);
        return;
    }
    if (mode == kMoveBounce || mode == kMoveBounceAdvanced) {
        const int32_t n = CandidatesInCells(shape, queryCandidates_, solidOnly);
        // ShapeBounce takes the place of the collision test, so the scan ends at the first
        // candidate for which it returns true.
        FirstColliding(shape, queryCandidates_.data(), n, solidOnly, &ShapeBounce);
        return;
    }
    if (mode != kMoveContact && mode != kMoveOutsideSolid && mode != kMoveOutsideAll) return;
    const bool contact = mode == kMoveContact;
    // Moving to contact starts only when free; moving out only when not.
    if (OverlapsAny(*shape, solidOnly) == contact) return;
    if (contact) {
        // A distance without an end (negative or infinite) is the room's
        // area in unit steps.
        if (distance < 0.0 || std::isinf(distance))
            distance = value_number(&room_width_global()) * value_number(&room_height_global());
    } else if (distance < 0.0 || std::isinf(distance)) {
        // Moving out has its own bound, so a shape buried too deep stops after 1000 steps.
        distance = 1000.0;
    }
    if (!(distance > 0.0)) return;  // 0 and NaN do nothing
    const double dx = lengthdir_x(1.0, direction);
    const double dy = lengthdir_y(1.0, direction);
    double px = core.x, py = core.y;
    // Takes one step for each started unit: a distance of 2.5 gives i = 0, 1 and 2, three steps.
    for (double i = 0.0; i < distance; i += 1.0) {
        if (!IsActive(shape) || shape->core != &core) return;
        core.SetXPrevious(px);
        core.SetYPrevious(py);
        px += dx;
        py += dy;
        core.SetX(px);
        core.SetY(py);
        const bool hit = OverlapsAny(*shape, solidOnly);
        if (contact && hit) {
            // The previous position was set to the last free point at the start of this step, so
            // going back to it leaves the shape just short of contact.
            core.SetX(core.xprevious);
            core.SetY(core.yprevious);
            return;
        }
        // Moving out ends at the first free point; if none is found, the shape stays where the
        // last step left it.
        if (!contact && !hit) return;
    }
}

// --- the step ------------------------------------------------------------------------

void CollisionManager::ResolveHits(CollisionShape& a, const CollisionShape* const* candidates, int32_t n)
{
    if (!IsActive(&a)) return;
    // For each candidate the core is swept from where it stands along its direction, and the first
    // overlap sends a collision event to both sides. Handlers may move, destroy or reattach either
    // one, so shape and core are checked again after they run. Free motion follows once at the
    // end, unless a solid core is still blocked.
    GMLInstanceCore* core = a.core;
    bool freeMotion = true;
    a.RefreshBounds();
    const int32_t sideA = collision_min_side(a);
    for (int32_t i = 0; i < n; ++i) {
        CollisionShape* r = const_cast<CollisionShape*>(candidates[i]);
        if (!IsActive(r) || r == &a) continue;
        // Read anew for each candidate, since the handlers of an earlier one may have moved the
        // core.
        const double x0 = core->x, y0 = core->y;
        // A speed without an end tests once at the start, as speed 0 does.
        const double speed = std::isfinite(core->speed) ? core->speed : 0.0;
        const double direction = core->direction;
        r->RefreshBounds();
        // At least one pixel, so that a box whose edges lie the wrong way
        // round cannot stall the sweep.
        double step = std::max(1, sideA + collision_min_side(*r));
        double travelled = 0.0;
        double remaining = speed;
        for (;;) {
            // With sides of 16 and 8 and a speed of 50, step is 24 and the tests fall at 24, 48
            // and 50. A speed of 0 tests the start once, and a negative speed tests only its end
            // point, because remaining is then below step at once.
            if (remaining < step) step = remaining;
            const double t = travelled + step;
            PlaceRecord(*core, x0 + lengthdir_x(t, direction), y0 + lengthdir_y(t, direction));
            if (ShapesCollide(a, *r)) {
                const int32_t otherObject = r->core->objectIndex;
                GMLInstanceCore* other = r->core;
                if (core->solid == 0) {
                    // A core that is not solid meets its events at the point of contact.
                    const double cx = core->x, cy = core->y;
                    core->SetX(cx);
                    core->SetY(cy);
                    core->SendCollision(otherObject, other);
                    // The first handler may have removed the other instance or given its shape to
                    // another core; then it gets no event.
                    if (IsActive(r) && r->core == other) other->SendCollision(core->objectIndex, core);
                    if (!IsActive(&a) || a.core != core) return;
                    // If the handlers left the core where it was, it goes back to its start, and
                    // the free motion at the end carries it on from there. If they moved it, their
                    // position stands.
                    if (core->x == cx && core->y == cy) {
                        core->SetX(x0);
                        core->SetY(y0);
                    }
                } else {
                    // A solid core is put back at its start before the events, so its handlers see
                    // it outside the contact.
                    core->SetX(x0);
                    core->SetY(y0);
                    core->SendCollision(otherObject, other);
                    if (IsActive(r) && r->core == other) other->SendCollision(core->objectIndex, core);
                    if (!IsActive(&a) || a.core != core) return;
                    if (!IsActive(r) || r->core != other) {
                        // The other instance is gone, so the core is no longer held: the remaining
                        // candidates are dropped and freeMotion keeps its value.
                        n = 0;  // no further candidates
                        break;
                    }
                    // Tested again after the handlers, which may have parted the two. One
                    // candidate still overlapping is enough to hold the core for this step.
                    if (ShapesCollide(a, *r)) freeMotion = false;
                }
                break;
            }
            // A miss puts the core back at its start, so the next trial point is measured from x0
            // and y0.
            core->SetX(x0);
            core->SetY(y0);
            remaining -= step;
            if (!(remaining > 0.0)) break;
            travelled = t;
        }
    }
    // Also reached when no candidate collided, so a core with candidates still gets its ordinary
    // motion.
    if (IsActive(&a) && a.core == core && freeMotion) Move(&a, 0.0, 0.0, kMoveFree, false);
}

void CollisionManager::StepPass()
{
    Update();
    // Runs after the walk over the instances has ended, also when a room change cut that walk
    // short.
    InstanceManager::Get().FlushDestroyQueue();
}

void CollisionManager::Update()
{
    InstanceManager* instances = InstanceManager::Instance();
    if (!instances) {
        FlushDirty();
        return;
    }
    if (instances->IsRoomChangePending()) return;
    CoreWalk walk(instances->ByObject());
    while (GMLInstanceCore* core = walk.Next()) {
        // Destroyed and deactivated instances do not move.
        if (core->destroyed || core->deactivated || !core->instance) continue;
        // Read before this core's handlers can run, so the check at the end of the loop covers
        // just this core's turn.
        const uint64_t runs = event_handler_runs();
        if (CollisionShape* shape = core->shape) {
            const CollisionEventList* list = EventList(core->objectIndex);
            // An object without collision events never queries the grid; like a shape without
            // hits, it gets free motion only.
            const int32_t n = list && !list->objects.empty() ? QueryHits(shape, passCandidates_, *list) : 0;
            if (n == 0) {
                if (shape->inUse && shape->core && Moves(*shape->core)) FreeMotion(*shape->core);
            } else {
                ResolveHits(*shape, passCandidates_.data(), n);
            }
        } else if (Moves(*core)) {
            FreeMotion(*core);
        }
        // A room change during this core's turn ends the walk, and the instances after it do not
        // move in this step.
        if (instances->RoomChangeSince(runs)) return;
    }
}

}  // namespace gml
