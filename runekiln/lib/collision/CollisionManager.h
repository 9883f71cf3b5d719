// The collision manager: owns the 2048 collision shapes, the per-object lists
// of collision events, the sprites' collision masks and the broad-phase grid.
// Moving, scaling or re-spriting an instance only queues its shape on the
// dirty list; the next query re-enters the queued shapes in the grid.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/TxString.h"
#include "engine/system/TxSingleton.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/collision/CollisionGrid.h"
#include "runekiln/lib/collision/CollisionMaskTable.h"
#include "runekiln/lib/collision/CollisionShape.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

class GMLInstanceCore;

// The objects one object has collision events with.
struct CollisionEventList {
    std::vector<int32_t> objects;
};

class CollisionManager : public TxSingleton<CollisionManager> {
public:
    static constexpr int32_t kShapeCount = 2048;
    static constexpr int32_t kDirtyListCapacity = 2048;

    CollisionManager();
    ~CollisionManager() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // --- tables ------------------------------------------------------------------
    // Read while loading: the event lists first, then the masks. A missing
    // file leaves the tables empty. The record counts kept are returned.
    int32_t ReadCollisionEvents(const TxString& path);
    int32_t ReadCollisionMasks(const TxString& path);
    // The same over bytes in memory. Event records of an object outside the
    // object table are passed over, and so are listed objects outside it;
    // reading stops at a list that runs past the end of the file.
    int32_t ReadCollisionEvents(platform::ByteReader& in, int32_t objectCount);
    int32_t ReadCollisionMasks(platform::ByteReader& in, int32_t spriteCount);
    const CollisionMaskSet* GetMaskSet(int32_t sprite) const;
    CollisionMaskTable& Masks() { return masks_; }
    const CollisionEventList* EventList(int32_t object) const;
    // Replaces one object's list (tools and tests).
    void SetEventList(int32_t object, std::vector<int32_t> objects);

    // --- shapes ------------------------------------------------------------------
    // Attaches the next free shape to the core; none when all are in use.
    CollisionShape* AddShape(GMLInstanceCore* core);
    // Detaches the shape and queues it so the next flush takes it out of its
    // cells.
    void RemoveShape(CollisionShape* shape);
    // The core lets go of its shape (deactivation, parking, teardown).
    void DetachShape(GMLInstanceCore* core);
    // Queues the shape once; past a full dirty list it is only flagged.
    void MarkDirty(CollisionShape* shape);
    // Re-enters every queued shape in the grid.
    void FlushDirty();
    // Rebuilds or empties the grid and queues every shape in use again.
    void SetupGrid(double width, double height, double cellWidth, double cellHeight);

    // --- queries ------------------------------------------------------------------
    // A shape takes part in queries and the pass while it is in use and its
    // instance is neither destroyed nor deactivated (a destroyed instance
    // keeps its shape until the destroy queue is flushed).
    static bool IsActive(const CollisionShape* shape);
    // While a view is set, the solid-only queries take a shape's solidity
    // from the view by its instance's object (0 passable, 1 solid, -1 its
    // own solidity) instead of from the instance: a caller can test free
    // space as if a set of objects had been switched, without writing the
    // solidity of each of their instances. The view is the caller's and must
    // outlive its use; null ends it.
    void SetSolidityView(const int8_t* view, int32_t objects);
    bool CountsAsSolid(const GMLInstanceCore& core) const;
    // Whether the instance may count as solid in a solid-only query: it is
    // solid, or a view has ever been set that makes its object solid. The
    // grid lists these shapes apart, so that a trial among many passable
    // shapes reads only the few that can stop it. A shape is listed when it
    // is entered, or at once when a write makes its instance solid
    // (GMLInstanceCore::SolidityWritten) or a view first makes its object
    // solid. A shape listed while solid stays listed when made passable
    // until it is entered again; the queries test its solidity.
    bool MayCountAsSolid(const GMLInstanceCore& core) const;
    // Lists the shape among those that may count as solid in the cells it is
    // entered in, unless it is listed already or queued (its flush lists it).
    void ListAsMaybeSolid(CollisionShape* shape);
    // The shapes in the cells of the shape's cell range whose object is, or
    // descends from, an object of the list; each shape once, in cell order.
    int32_t QueryHits(CollisionShape* shape, std::vector<CollisionShape*>& results, const CollisionEventList& list);
    // The shapes in the cells the shape is entered in (solid ones only when
    // asked); each shape once, in cell order.
    int32_t CandidatesInCells(CollisionShape* shape, std::vector<CollisionShape*>& results, bool solidOnly);
    using ShapeTest = bool (*)(CollisionShape& shape, CollisionShape& other);
    // The first entry that is active, is not the shape itself, passes the
    // solid filter and the test; none otherwise.
    CollisionShape* FirstColliding(CollisionShape* shape, CollisionShape* const* list, int32_t n, bool solidOnly,
                                   ShapeTest test = &ShapesCollide);
    // The shape's instance moved to (x, y) in its record only, tested
    // against the solid shapes of the cells it covers there and moved back:
    // true when none collides. True for a shape that is none or not in use.
    // The shape is not queued and keeps its grid entries.
    bool PlaceFreeAt(CollisionShape* shape, double x, double y);
    // The same trial for a list of objects: the first active shape, in cell
    // order, of the cells the shape covers at (x, y), that is not the shape
    // itself, whose object is or descends from one of the objects and that
    // collides with it there; none otherwise. The shape is not queued and
    // keeps its grid entries.
    CollisionShape* FirstOfObjectsAt(CollisionShape* shape, double x, double y, const std::vector<int32_t>& objects);
    // Writes the position into the instance record only (not the script
    // variables), queueing the shape when it changes.
    static void PlaceRecord(GMLInstanceCore& core, double x, double y);

    // --- movement ------------------------------------------------------------------
    enum MoveMode : int32_t {
        kMoveFree = 0,
        kMoveContact = 2,
        kMoveBounce = 3,
        kMoveBounceAdvanced = 4,
        kMoveOutsideSolid = 5,
        kMoveOutsideAll = 6,
    };
    void Move(CollisionShape* shape, double direction, double distance, int32_t mode, bool solidOnly);
    // Speed and direction motion of one instance record: gravity, the step
    // by hspeed and vspeed, friction.
    static void FreeMotion(GMLInstanceCore& core);
    // Free motion changes nothing for a core without speed or gravity.
    static bool Moves(const GMLInstanceCore& core) { return core.speed != 0.0 || core.gravity != 0.0; }

    // --- the step ------------------------------------------------------------------
    // The collision pass of one step: walks the instances in update order,
    // moving each and sweeping the movement of those with collision events
    // against their candidates; stops when a room change is pending.
    void Update();
    // The step's collision phase: Update, then the instances its events
    // destroyed are freed before the next phase, as between the update
    // phases.
    void StepPass();
    // The sweep of one moving shape against its candidates, with the
    // collision events. The events run scripts whose queries use the
    // queries' scratch list, so the candidates must live elsewhere (the pass
    // keeps its own list).
    void ResolveHits(CollisionShape& shape, const CollisionShape* const* candidates, int32_t n);

    CollisionShape& Shape(int32_t index) { return shapes_[static_cast<size_t>(index)]; }
    // Per entry of the shape's cell list, its position in the cell's list of
    // shapes that may count as solid (meaningful while it is listed there).
    const std::vector<int32_t>& SolidPositions(int32_t index) const
    {
        return solidPositions_[static_cast<size_t>(index)];
    }
    std::vector<CollisionShape*>& DirtyList() { return dirty_; }
    CollisionGrid& Grid() { return grid_; }
    int32_t ShapeCount() const;

private:
    void Reinsert(CollisionShape& shape);
    // Enters the shape's entries in, or takes them out of, the lists of
    // shapes that may count as solid of the cells it is entered in.
    void EnterSolidLists(CollisionShape& shape);
    void LeaveSolidLists(CollisionShape& shape);
    // Adds the objects the view makes solid to those that may count as
    // solid, listing the shapes of the objects added.
    void NoteViewedSolid(const int8_t* view, int32_t objects);
    // Clears the visited marks set by one gathering.
    void ClearMarks();
    bool OverlapsAny(CollisionShape& shape, bool solidOnly);
    // The inclusive cell range a shape covers, clamped to the grid.
    bool CellRange(CollisionShape& shape, int32_t& c0, int32_t& c1, int32_t& r0, int32_t& r1) const;
    // The distinct active shapes sharing a cell with `shape` that `keep`
    // accepts, each once.
    template <typename Keep>
    int32_t CollectCandidates(CollisionShape* shape, std::vector<CollisionShape*>& results, Keep keep);

    int32_t next_ = 0;
    const int8_t* solidityView_ = nullptr;
    int32_t solidityViewObjects_ = 0;
    // Per object: whether some view has made it solid.
    std::vector<uint8_t> viewedSolid_;
    // The views already noted, as they were then (a few: callers keep
    // theirs and set them again for every walk).
    struct NotedView {
        const int8_t* data = nullptr;
        std::vector<int8_t> copy;
    };
    std::vector<NotedView> notedViews_;
    size_t nextNotedView_ = 0;
    std::vector<CollisionEventList> eventLists_;
    std::vector<CollisionShape> shapes_;  // kShapeCount entries, never resized
    // Kept beside the shapes rather than in them, so that the shapes stay
    // as small as the queries and the flush want them.
    std::vector<std::vector<int32_t>> solidPositions_;  // kShapeCount entries
    std::vector<CollisionShape*> dirty_;
    CollisionMaskTable masks_;
    CollisionGrid grid_;
    std::vector<CollisionShape*> marked_;           // shapes visited by the current gathering
    std::vector<CollisionShape*> queryCandidates_;  // the queries' scratch list
    std::vector<CollisionShape*> passCandidates_;   // the pass's candidates of one instance
};

}  // namespace gml
