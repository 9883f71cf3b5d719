/*
 * Builds instances in pool blocks, registers them with the instance manager and enters them in the
 * lists of their object, its ancestors and all instances. Creation joins the lists last, so a
 * failed step only has the record to give back. Destruction runs the other way: lists first, then
 * the record. The parent link set by Init drives both the list updates and the descent test.
 */
#include "runekiln/lib/object/GMLObject.h"

#include <new>

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/SolidityWrites.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace gml {

namespace {

// Bound on parent-chain walks, so that a damaged object table whose parents
// form a loop cannot hang the runtime.
int32_t chain_limit()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    // A chain without a loop visits at most ObjectCount objects, so the bound never cuts a sound
    // one: with 5 objects the limit is 6. Without a database only the starting object is visited.
    return database ? database->ObjectCount() + 1 : 1;
}

void release_record(GMLInstance* instance)
{
    // The record was built with placement new, so its destructor is called by hand before the
    // block goes back.
    instance->~GMLInstance();
    if (FixedBlockPool* pool = instance_pool(); pool && pool->Owns(instance)) pool->Give(instance);
}

}  // namespace

void GMLObject::Init(int32_t objectIndex)
{
    index = objectIndex;
    parent = nullptr;
    const ResourceDatabase* database = ResourceDatabase::Instance();
    if (!database || !database->HasObject(objectIndex)) return;
    int32_t p = database->GetObjectRecord(objectIndex).parentIndex;
    // An index outside the table, or an object naming itself as parent, leaves the object a root.
    if (p >= 0 && p < database->ObjectCount() && p != objectIndex) parent = HandleRegistry::Get().GetObject(p);
}

GMLInstance* GMLObject::CreateInstance(int32_t id)
{
    if (!instance_pool()) create_runtime_pools();
    FixedBlockPool* pool = instance_pool();
    void* block = pool ? pool->Take() : nullptr;
    if (!block) return nullptr;
    GMLInstance* instance = new (block) GMLInstance();
    // Without a slot table no user variable would have an entry, so the record is given up before
    // anything refers to it.
    if (!instance->slotTable.Valid()) {
        release_record(instance);
        return nullptr;
    }
    instance->Init(this, id);

    // The key stays 0 when there is no room manager or no current room.
    int32_t key = 0;
    if (RoomManager* rooms = RoomManager::Instance())
        if (ResidentRoom* room = rooms->CurrentRoom()) key = room->TakeCreationCounter();
    InstanceManager* manager = InstanceManager::Instance();
    if (!manager || !manager->Register(instance, nullptr, key)) {
        release_record(instance);
        return nullptr;
    }
    AddToInstanceLists(instance);
    return instance;
}

void GMLObject::DestroyInstance(GMLInstance* instance)
{
    if (!instance) return;
    // Must come before the free: the lists read the instance's own record of its places and would
    // otherwise keep a dangling pointer.
    RemoveFromInstanceLists(instance);
    FreeInstance(instance);
}

void GMLObject::FreeInstance(GMLInstance* instance)
{
    if (instance) release_record(instance);
}

void GMLObject::ReleaseSpareInstances()
{
    for (GMLInstance* record : spareInstances)
        if (record) release_record(record);
    spareInstances.clear();
}

void GMLObject::AddToInstanceLists(GMLInstance* instance)
{
    // The lists it joins may have been known all solid or all passable.
    if (instance) note_solidity_write(index);
    int32_t steps = chain_limit();
    // With object 7 under 3 under 1, the instance joins the lists of 7, 3 and 1. Removal follows
    // the same parent links, so they must not change while instances are listed.
    for (GMLObject* object = this; object && steps-- > 0; object = object->parent) object->instances.Append(instance);
    all_instances_list().Append(instance);
}

void GMLObject::RemoveFromInstanceLists(GMLInstance* instance)
{
    int32_t steps = chain_limit();
    for (GMLObject* object = this; object && steps-- > 0; object = object->parent) object->instances.Remove(instance);
    all_instances_list().Remove(instance);
}

bool GMLObject::IsOrDescendsFrom(int32_t ancestor) const
{
    int32_t steps = chain_limit();
    for (const GMLObject* object = this; object && steps-- > 0; object = object->parent)
        if (object->index == ancestor) return true;
    return false;
}

}  // namespace gml
