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

    // --- the step ------------------------------------------------------------------
    // The collision pass of one step.
    void Update();

    CollisionShape& Shape(int32_t index) { return shapes_[static_cast<size_t>(index)]; }
    std::vector<CollisionShape*>& DirtyList() { return dirty_; }
    CollisionGrid& Grid() { return grid_; }
    int32_t ShapeCount() const;

private:
    void Reinsert(CollisionShape& shape);
    // The inclusive cell range a shape covers, clamped to the grid.
    bool CellRange(CollisionShape& shape, int32_t& c0, int32_t& c1, int32_t& r0, int32_t& r1) const;

    int32_t next_ = 0;
    std::vector<CollisionEventList> eventLists_;
    std::vector<CollisionShape> shapes_;  // kShapeCount entries, never resized
    std::vector<CollisionShape*> dirty_;
    CollisionMaskTable masks_;
    CollisionGrid grid_;
};

}  // namespace gml
