// The collision manager as the instance runtime sees it: it owns the
// collision shapes of instances and keeps a dirty list of the shapes whose
// bounds must be refreshed. A shape is listed at most once until the
// manager clears its queued flag; the list holds at most 2048 shapes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/system/TxSingleton.h"
#include "runekiln/lib/collision/CollisionGrid.h"

namespace gml {

class GMLInstanceCore;

struct CollisionShape {
    GMLInstanceCore* core = nullptr;  // null once the core let go of it
    uint8_t queued = 0;
    // Bounding box in room pixels, edges inclusive (right < left: empty).
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = -1;
    int32_t bottom = -1;
};

class CollisionManager : public TxSingleton<CollisionManager> {
public:
    static constexpr int32_t kDirtyListCapacity = 2048;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Gives the core a shape (stored in its shape field) and queues it.
    CollisionShape* AddShape(GMLInstanceCore* core);
    // Refreshes the shape's bounds at the next update; queues it once.
    void MarkDirty(CollisionShape* shape);
    // The core lets go of its shape (deactivation, parking, teardown); the
    // shape is dropped at the next update.
    void DetachShape(GMLInstanceCore* core);
    // Brings every queued shape up to date, clears the queued flags and
    // drops the shapes no core holds.
    void Update();

    std::vector<CollisionShape*>& DirtyList() { return dirty_; }
    CollisionGrid& Grid() { return grid_; }
    int32_t ShapeCount() const { return static_cast<int32_t>(shapes_.size()); }

private:
    std::vector<std::unique_ptr<CollisionShape>> shapes_;
    std::vector<CollisionShape*> dirty_;
    CollisionGrid grid_;
};

}  // namespace gml
