#include "runekiln/lib/collision/CollisionManager.h"

#include <algorithm>

#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

CollisionShape* CollisionManager::AddShape(GMLInstanceCore* core)
{
    if (!core) return nullptr;
    auto shape = std::make_unique<CollisionShape>();
    shape->core = core;
    CollisionShape* made = shape.get();
    shapes_.push_back(std::move(shape));
    core->shape = made;
    MarkDirty(made);
    return made;
}

void CollisionManager::MarkDirty(CollisionShape* shape)
{
    if (!shape || shape->queued) return;
    if (static_cast<int32_t>(dirty_.size()) < kDirtyListCapacity) dirty_.push_back(shape);
    shape->queued = 1;
}

void CollisionManager::DetachShape(GMLInstanceCore* core)
{
    if (!core || !core->shape) return;
    core->shape->core = nullptr;
    core->shape = nullptr;
}

void CollisionManager::Update()
{
    for (CollisionShape* shape : dirty_) shape->queued = 0;
    dirty_.clear();
    std::erase_if(shapes_, [](const std::unique_ptr<CollisionShape>& shape) { return shape->core == nullptr; });
}

}  // namespace gml
