/*
 * Keeps the runtime copy of an instance in step with its script record and manages the sprite slot
 * held for it. Position, motion and depth setters go through the linked GMLInstance and do nothing
 * without one. Changes that affect the collision shape pass through MarkCollisionDirty or
 * SolidityWritten. SyncSpriteSlot must run before FetchSpriteSlot, since it decides whether a held
 * slot is still good and which sprite to fetch.
 */
#include "runekiln/lib/instance/GMLInstanceCore.h"

#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace gml {

static_assert(sizeof(GMLInstanceCore) <= kCoreBlockBytes, "cores fit the core pool's blocks");

GMLInstanceCore::GMLInstanceCore() = default;

GMLInstanceCore::~GMLInstanceCore() { TearDown(); }

void GMLInstanceCore::TearDown()
{
    if (spriteSlot) {
        // Also at teardown, when the sprite manager may be gone already. A
        // slot freed under the core (a change of level atlas) has no
        // reference left to give back.
        if (SpriteManager* sprites = SpriteManager::Instance(); sprites && !SlotFreedUnderneath())
            sprites->ReleaseSprite(spriteSlot->spriteIndex);
        spriteSlot = nullptr;
    }
    instance = nullptr;
}

// A slot from the level atlas is good only for the generation it was taken in: taken at 3 with the
// manager now at 4, it is gone. For such slots a missing manager counts the same way.
bool GMLInstanceCore::SlotFreedUnderneath() const
{
    if (!spriteSlot || !slotOnLevelAtlas) return false;
    const SpriteManager* sprites = SpriteManager::Instance();
    return !sprites || sprites->LevelGeneration() != slotLevelGeneration;
}

void GMLInstanceCore::SetDepthValue(int32_t d)
{
    if (!instance) return;
    GMLValue* slot = instance->Slot(kVarDepth);
    value_set_real(slot, d);
    GMLInstanceCore* linked = instance->core;
    if (!linked) return;
    // The wanted depth is read back from the slot, so the lists sort by the number scripts will
    // see.
    int32_t wanted = value_to_int(slot);
    bool placed = true;
    if (InstanceManager* manager = InstanceManager::Instance()) placed = manager->SetDepth(linked, wanted);
    else linked->depth = wanted;
    // A depth the lists cannot place is refused; the variable keeps telling
    // the depth the instance really has.
    if (!placed) value_set_real(slot, linked->depth);
}

void GMLInstanceCore::SetImageIndex(double v)
{
    if (imageIndex != v) imageIndex = v;
}

void GMLInstanceCore::MarkCollisionDirty()
{
    if (!shape) return;
    if (CollisionManager* manager = CollisionManager::Instance()) manager->MarkDirty(shape);
    else shape->queued = 1;
}

void GMLInstanceCore::SolidityWritten()
{
    // Shapes are only added to the list here; writing solid back to 0 does not take one off.
    if (solid == 0 || !shape || shape->solidListed) return;
    if (CollisionManager* manager = CollisionManager::Instance()) manager->ListAsMaybeSolid(shape);
}

void GMLInstanceCore::SetPosition(double newX, double newY)
{
    if (!instance) return;
    instance->SetX(newX);
    if (instance) instance->SetY(newY);
}

void GMLInstanceCore::SetX(double value)
{
    if (instance) instance->SetX(value);
}

void GMLInstanceCore::SetY(double value)
{
    if (instance) instance->SetY(value);
}

void GMLInstanceCore::SetXPrevious(double value)
{
    if (!instance) return;
    GMLValue* slot = instance->Slot(kVarXPrevious);
    value_set_real(slot, value);
    if (instance->core) instance->core->xprevious = value_number(slot);
}

void GMLInstanceCore::SetYPrevious(double value)
{
    if (!instance) return;
    GMLValue* slot = instance->Slot(kVarYPrevious);
    value_set_real(slot, value);
    if (instance->core) instance->core->yprevious = value_number(slot);
}

void GMLInstanceCore::SetSpeed(double value)
{
    if (instance) instance->SetSpeed(value);
}

void GMLInstanceCore::SetMotion(double h, double v)
{
    if (instance) instance->SetMotion(h, v);
}

void GMLInstanceCore::SetDirection(double value)
{
    if (!instance) return;
    VariableRef ref;
    ref_direction(&ref, instance);
    value_set_real(ref.slot, value);
    set_direction(instance, ref.slot);
}

void GMLInstanceCore::SetSpriteIndexRaw(int32_t sprite)
{
    if (spriteIndex == sprite) return;
    spriteIndex = sprite;
    MarkCollisionDirty();
}

void GMLInstanceCore::SyncSpriteSlot()
{
    // This test comes first because the next one reads through spriteSlot, which must not happen
    // once the slot has been freed.
    if (SlotFreedUnderneath()) {
        // The slot went with its level atlas: fetched again, from the atlas
        // now loaded.
        spriteSlot = nullptr;
        slotResolved = 0;
        slotSprite = spriteIndex;
    }
    if (spriteSlot && spriteSlot->spriteIndex != spriteIndex) {
        SpriteManager::Get().ReleaseSprite(spriteSlot->spriteIndex);
        spriteSlot = nullptr;
        slotResolved = 0;
        slotSprite = spriteIndex;
    }
    // For example, with a slot for sprite 5 and spriteIndex now 8, slot 5 was released above and 8
    // is due for fetching. Sprite -1 counts as resolved, so no fetch is tried.
    if (!spriteSlot) {
        slotResolved = spriteIndex == -1 ? 1 : 0;
        slotSprite = spriteIndex;
    }
}

void GMLInstanceCore::FetchSpriteSlot()
{
    if (spriteSlot || slotResolved) return;
    if (slotSprite >= 0) spriteSlot = SpriteManager::Get().AcquireSprite(slotSprite, true);
    if (spriteSlot) {
        slotOnLevelAtlas = spriteSlot->levelAtlas ? 1 : 0;
        slotLevelGeneration = SpriteManager::Get().LevelGeneration();
    }
    // Set after a failed fetch as well, so repeated calls do not ask again until SyncSpriteSlot
    // clears it.
    slotResolved = 1;
}

}  // namespace gml
