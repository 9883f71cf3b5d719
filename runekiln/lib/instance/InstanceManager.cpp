/*
 * Looks after the runtime cores of instances from registration to freeing, and drives their step
 * and draw events. Register builds a core for a script record and enters it in the by-object list,
 * the by-depth list and the id table; the update phases walk the first list and drawing walks the
 * second. Destroyed records wait in a queue that is flushed between phases. Deactivated cores keep
 * their list places but are passed over, while parked ones leave the lists until their room is
 * restored.
 */
#include "runekiln/lib/instance/InstanceManager.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <new>
#include <unordered_set>

#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/ResourceRecords.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace gml {

namespace {

int32_t object_count_now()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database ? database->ObjectCount() : 0;
}

ObjectRecord object_record(int32_t objectIndex)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    if (database && database->HasObject(objectIndex)) return database->GetObjectRecord(objectIndex);
    return ObjectRecord{};
}

bool is_valid_sprite(int32_t sprite)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database && sprite >= 0 && sprite < database->SpriteCount();
}

GMLObject* object_of(int32_t objectIndex)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? registry->GetObject(objectIndex) : nullptr;
}

// Destroys a script record and gives it back to the instance pool, through
// its object when it has one. Once the handle registry is gone its objects
// are too, and the record is freed without them.
void free_record(GMLInstance* instance, bool removeFromLists)
{
    if (!instance) return;
    GMLObject* object = HandleRegistry::Instance() ? instance->object : nullptr;
    if (object) {
        if (removeFromLists) object->DestroyInstance(instance);
        else object->FreeInstance(instance);
        return;
    }
    instance->~GMLInstance();
    // A record that is not from the pool, such as one made on the stack, is destroyed but not
    // handed to the pool.
    if (FixedBlockPool* pool = instance_pool(); pool && pool->Owns(instance)) pool->Give(instance);
}

}  // namespace

InstanceManager::InstanceManager() : byObject_(CoreOrder::ByObject), byDepth_(CoreOrder::ByDepth)
{
    idTable_.assign(kIdTableSize, nullptr);
    byObject_.Reset(object_count_now());
    byDepth_.Reset(1);
}

InstanceManager::~InstanceManager()
{
    // A second manager must not clear the pointer to the one in use. Registered instances are not
    // freed here; Shutdown does that.
    if (Instance() == this) SetInstance(nullptr);
}

bool InstanceManager::Init()
{
    if (!Instance()) SetInstance(this);
    EnsureObjectRows();
    return true;
}

bool InstanceManager::Shutdown()
{
    DestroyAll();
    return true;
}

// --- registration ------------------------------------------------------------

GMLInstanceCore* InstanceManager::Register(GMLInstance* instance, ResidentRoom* room, int32_t key)
{
    // Everything that can refuse comes before LinkCore, so a null result leaves the script record
    // unchanged: no object row, a depth the lists cannot take, an id already in use, no free id or
    // no pool block.
    if (!instance) return nullptr;
    EnsureObjectRows();
    int32_t objectIndex = instance->ObjectIndex();
    if (objectIndex < 0 || objectIndex >= byObject_.RowCount()) return nullptr;
    int32_t depth = value_to_int(instance->Slot(kVarDepth));
    if (!byObject_.ReserveDepth(depth) || !byDepth_.ReserveDepth(depth)) return nullptr;
    if (instance->id >= 0 && FindById(instance->id)) return nullptr;
    int32_t newId = instance->id;
    if (newId < 0) {
        newId = NextFreeRuntimeId();
        if (newId < 0) return nullptr;
    }
    if (!core_pool()) create_runtime_pools();
    FixedBlockPool* pool = core_pool();
    void* block = pool ? pool->Take() : nullptr;
    if (!block) return nullptr;

    GMLInstanceCore* core = new (block) GMLInstanceCore();
    instance->LinkCore(core);
    if (!room) {
        RoomManager* rooms = RoomManager::Instance();
        room = rooms ? rooms->CurrentRoom() : nullptr;
    }
    int32_t serial;
    // A record that comes with an id keeps it and uses it as its serial too. Otherwise it gets the
    // id found above and a serial from the running counter. nextRuntimeId_ moves only now that the
    // core exists, so a refused registration uses up no id.
    if (instance->id < 0) {
        nextRuntimeId_ = newId;
        instance->SetId(newId);
        serial = ++nextSerial_;
    } else {
        serial = instance->id;
    }
    core->serial = serial;

    ObjectRecord record = object_record(objectIndex);
    core->objectIndex = objectIndex;
    core->parentIndex = record.parentIndex;
    core->room = room;
    if (is_valid_sprite(record.spriteIndex)) {
        core->slotSprite = record.spriteIndex;
        core->slotResolved = 0;
    }
    core->id = instance->id;
    core->instance = instance;
    // Both variables are reset to the object's settings after LinkCore copied them, so values
    // written before registration are replaced in the slot and the core alike.
    value_set_real(instance->Slot(kVarPersistent), record.persistent);
    core->persistent = value_to_int(instance->Slot(kVarPersistent));
    value_set_real(instance->Slot(kVarVisible), record.visible);
    core->visible = value_to_int(instance->Slot(kVarVisible));

    instance->creationKey = key + 1000;
    // Inserted only once the object index and depth that place the core are set.
    InsertInLists(core);
    SetIdEntry(core);
    if (record.collision) CollisionManager::Get().AddShape(core);
    return core;
}

// The object data may be loaded after the manager was made; the rows follow
// it while no core is registered.
void InstanceManager::EnsureObjectRows()
{
    int32_t objects = object_count_now();
    if (byObject_.RowCount() != objects && byObject_.Count() == 0) byObject_.Reset(objects);
}

// Searches upward from the last id given and wraps from kLastTableId to kRuntimeIdBase, trying as
// many candidates as the range has ids. The counter is left alone; Register stores the id once it
// is really used. The answer is -1 when no id in the range is free.
int32_t InstanceManager::NextFreeRuntimeId()
{
    int32_t candidate = nextRuntimeId_;
    for (int32_t tries = 0; tries <= kLastTableId - kRuntimeIdBase; ++tries) {
        candidate = candidate + 1 > kLastTableId ? kRuntimeIdBase : candidate + 1;
        if (!idTable_[static_cast<size_t>(candidate - kFirstTableId)]) return candidate;
    }
    return -1;
}

bool InstanceManager::InsertInLists(GMLInstanceCore* core)
{
    bool inObject = byObject_.Insert(core);
    bool inDepth = byDepth_.Insert(core);
    return inObject && inDepth;
}

void InstanceManager::RemoveFromLists(GMLInstanceCore* core)
{
    byObject_.Remove(core);
    byDepth_.Remove(core);
}

void InstanceManager::SetIdEntry(GMLInstanceCore* core)
{
    if (core->id < kFirstTableId || core->id > kLastTableId) return;
    GMLInstanceCore*& entry = idTable_[static_cast<size_t>(core->id - kFirstTableId)];
    if (!entry) entry = core;
}

void InstanceManager::ClearIdEntry(GMLInstanceCore* core)
{
    if (core->id < kFirstTableId || core->id > kLastTableId) return;
    GMLInstanceCore*& entry = idTable_[static_cast<size_t>(core->id - kFirstTableId)];
    // Only the core's own entry is cleared; another core entered under the same id stays findable.
    if (entry == core) entry = nullptr;
}

void InstanceManager::DropDeactivatedEntry(GMLInstanceCore* core)
{
    if (deactivated_.empty()) return;
    // Also drops an entry left over from an earlier activation, since Activate does not remove it.
    deactivated_.erase(std::remove(deactivated_.begin(), deactivated_.end(), core), deactivated_.end());
}

void InstanceManager::FreeCore(GMLInstanceCore* core)
{
    // Also at teardown, after the collision manager (destroyed first).
    if (CollisionManager* collision = CollisionManager::Instance()) {
        // MarkCollisionDirty needs the shape, so it runs before the detach.
        core->MarkCollisionDirty();
        collision->DetachShape(core);
    }
    core->~GMLInstanceCore();
    if (FixedBlockPool* pool = core_pool(); pool && pool->Owns(core)) pool->Give(core);
}

// Takes the core out of the ordered lists, the id table and the deactivated list before its memory
// goes back, so none of them keeps a dangling pointer. The script record is not freed here;
// callers deal with it first.
void InstanceManager::Unregister(GMLInstanceCore* core)
{
    if (!core) return;
    RemoveFromLists(core);
    ClearIdEntry(core);
    DropDeactivatedEntry(core);
    FreeCore(core);
}

GMLInstanceCore* InstanceManager::FindById(int32_t id) const
{
    if (id < kFirstTableId || id > kLastTableId) return nullptr;
    return idTable_[static_cast<size_t>(id - kFirstTableId)];
}

// --- destroy queue -------------------------------------------------------------

void InstanceManager::FreeDestroyed(GMLInstance* instance)
{
    // Read before free_record, which ends the record's life. The core's link is cleared afterwards
    // so that nothing in Unregister follows it to freed memory.
    GMLInstanceCore* core = instance->core;
    free_record(instance, false);
    if (core) {
        core->instance = nullptr;
        Unregister(core);
    }
}

void InstanceManager::FlushDestroyQueue()
{
    // The queue is taken whole before its records are freed (freeing one may
    // queue more). The storage goes back to the queue afterwards, so the
    // next step's destroys fill it without growing it again.
    std::vector<GMLInstance*> queued;
    while (!destroyQueue_.empty()) {
        queued.swap(destroyQueue_);
        for (GMLInstance* instance : queued) FreeDestroyed(instance);
        queued.clear();
    }
    if (queued.capacity() > destroyQueue_.capacity()) queued.swap(destroyQueue_);
}

void InstanceManager::FreeQueuedNow(const std::vector<GMLInstance*>& instances)
{
    // Instances that are not in the queue are passed over, and the set makes one given twice count
    // once. The chosen ones leave the queue before the first is freed, so a free that queues more
    // cannot disturb the erase.
    std::unordered_set<const GMLInstance*> chosen;
    for (const GMLInstance* instance : instances)
        if (IsQueuedForDestroy(instance)) chosen.insert(instance);
    if (chosen.empty()) return;
    std::vector<GMLInstance*> freed;
    std::erase_if(destroyQueue_, [&](GMLInstance* instance) {
        if (!chosen.contains(instance)) return false;
        freed.push_back(instance);
        return true;
    });
    for (GMLInstance* instance : freed) FreeDestroyed(instance);
}

// Besides restart, load and room requests, a changed room global counts too: 4 there while the
// current room's index is 3 answers true. A missing room manager or current room also answers
// true, so UpdateInstances and DrawInstances then only flush the queue.
bool InstanceManager::IsRoomChangePending() const
{
    if (value_number(&restart_request_global()) != 0.0) return true;
    if (value_tag(&load_request_global()) == ValueTag::String) return true;
    const RoomManager* rooms = RoomManager::Instance();
    if (!rooms || rooms->RoomRequest() != -1) return true;
    const ResidentRoom* current = rooms->CurrentRoom();
    if (!current) return true;
    return room_global() != current->roomIndex;
}

// --- update phases and draw walk -------------------------------------------------

void InstanceManager::UpdateInstances(double stepLength)
{
    // The phases run one after another over the list: begin step, tick manager, step, then end
    // step with the outside-room test. The flush after each one frees what it destroyed, so the
    // next walk starts without those cores. A room change noticed during a walk ends the update at
    // once and skips the later phases.
    if (IsRoomChangePending()) {
        FlushDestroyQueue();
        return;
    }
    {
        CoreWalk walk(byObject_);
        while (GMLInstanceCore* core = walk.Next()) {
            if (!core->IsLive()) continue;
            const uint64_t runs = event_handler_runs();
            core->BeginStep();
            if (RoomChangeSince(runs)) {
                FlushDestroyQueue();
                return;
            }
        }
    }
    FlushDestroyQueue();
    RunTickManager(stepLength);
    FlushDestroyQueue();
    {
        CoreWalk walk(byObject_);
        while (GMLInstanceCore* core = walk.Next()) {
            if (!core->IsLive()) continue;
            const uint64_t runs = event_handler_runs();
            core->Step();
            if (RoomChangeSince(runs)) {
                FlushDestroyQueue();
                return;
            }
        }
    }
    FlushDestroyQueue();
    {
        // Read once for the phase, so a handler that changes the room size affects this test from
        // the next update on.
        const double width = value_to_int(&room_width_global());
        const double height = value_to_int(&room_height_global());
        CoreWalk walk(byObject_);
        while (GMLInstanceCore* core = walk.Next()) {
            if (!core->IsLive()) continue;
            // The walk is by object: an object with neither an end step nor
            // an outside-room event has nothing to do in any of its cores.
            if (!HasEndStepWork(core->objectIndex)) {
                walk.PassRestOfRow(core);
                continue;
            }
            const uint64_t runs = event_handler_runs();
            core->EndStep();
            if (RoomChangeSince(runs)) {
                FlushDestroyQueue();
                return;
            }
            // The position itself is tested, not the sprite's area, and the edges count as inside:
            // with width 640, x = 640 sends nothing, while x = 640.5 or x = -1 sends the event.
            if (core->x < 0.0 || core->x > width || core->y < 0.0 || core->y > height) {
                const uint64_t outsideRuns = event_handler_runs();
                core->SendOutsideRoom();
                if (RoomChangeSince(outsideRuns)) {
                    FlushDestroyQueue();
                    return;
                }
            }
        }
    }
    FlushDestroyQueue();
}

bool InstanceManager::HasEndStepWork(int32_t object)
{
    return event_lookup(object, kEventStep, kStepEnd) || event_lookup(object, kEventOther, kOtherOutsideRoom);
}

// Cores come in falling depth, and the layers between two depths are drawn before the core at the
// lower one. With depths 100, 100 and -50 the layer calls are (INT_MAX, 100), (100, -50) and at
// the end (-50, -INT_MAX). An invisible core still moves previous on. After a full walk the
// destroy queue is left for a later flush.
void InstanceManager::DrawInstances()
{
    if (IsRoomChangePending()) {
        FlushDestroyQueue();
        return;
    }
    RoomManager* rooms = RoomManager::Instance();
    int32_t previous = INT_MAX;
    {
        CoreWalk walk(byDepth_);
        while (GMLInstanceCore* core = walk.Next()) {
            if (!core->IsLive()) continue;
            // A core handed out again behind the walk's place (its depth was
            // raised during the walk) draws no layers a second time.
            if (core->depth < previous) {
                if (rooms) rooms->DrawLayersBetween(previous, core->depth);
                previous = core->depth;
            }
            if (core->visible) {
                const uint64_t runs = event_handler_runs();
                core->SendDraw();
                if (RoomChangeSince(runs)) {
                    FlushDestroyQueue();
                    return;
                }
            }
        }
    }
    if (rooms) rooms->DrawLayersBetween(previous, -INT_MAX);
}

void InstanceManager::RunTickManager(double stepLength)
{
    // A headless runtime may run without the tick manager's timelines.
    if (TickManager* ticks = TickManager::Instance()) ticks->Update(stepLength);
}

// Space is reserved in both lists first, so a refusal leaves the core in its place with its old
// depth. The core is taken out while its old depth still stands and put back under the new one. A
// core in neither list just gets the number.
bool InstanceManager::SetDepth(GMLInstanceCore* core, int32_t depth)
{
    if (!core) return false;
    if (core->depth == depth) return true;
    if (!byObject_.ReserveDepth(depth) || !byDepth_.ReserveDepth(depth)) return false;
    bool inObject = byObject_.Contains(core);
    bool inDepth = byDepth_.Contains(core);
    if (inObject) byObject_.Remove(core, true);
    if (inDepth) byDepth_.Remove(core, true);
    core->depth = depth;
    if (inObject) byObject_.Insert(core);
    if (inDepth) byDepth_.Insert(core);
    return true;
}

// --- deactivation ------------------------------------------------------------------

void InstanceManager::Deactivate(GMLInstanceCore* core)
{
    // The core stays in both ordered lists and the id table, so FindById still returns it; the
    // walks skip it through IsLive. What it loses is its shape and its place in the object's
    // instance lists.
    if (!core || core->deactivated) return;
    if (core->instance && core->instance->object) core->instance->object->RemoveFromInstanceLists(core->instance);
    core->deactivated = 1;
    if (core->shape) {
        core->MarkCollisionDirty();
        if (CollisionManager* collision = CollisionManager::Instance()) collision->DetachShape(core);
        else core->shape = nullptr;
    }
    deactivated_.push_back(core);
}

// A valid sprite or a valid mask is enough, along with the object's collision flag. A core that
// already has a shape keeps it, so no second one is made.
void InstanceManager::AddShapeIfCollidable(GMLInstanceCore* core)
{
    if (core->shape) return;
    if (!is_valid_sprite(core->spriteIndex) && !is_valid_sprite(core->maskIndex)) return;
    if (!object_record(core->objectIndex).collision) return;
    CollisionManager::Get().AddShape(core);
}

void InstanceManager::Activate(GMLInstanceCore* core)
{
    if (!core || !core->deactivated) return;
    // The entry in deactivated_ stays until CompactDeactivated removes it, recognised by the
    // cleared flag.
    core->deactivated = 0;
    AddShapeIfCollidable(core);
    if (core->instance && core->instance->object) core->instance->object->AddToInstanceLists(core->instance);
}

void InstanceManager::CompactDeactivated()
{
    std::erase_if(deactivated_, [](const GMLInstanceCore* core) { return !core->deactivated; });
}

void InstanceManager::DestroyDeactivated()
{
    std::vector<GMLInstanceCore*> cores;
    // The list is taken out whole first, so the loop does not walk a member that may change while
    // records are freed.
    cores.swap(deactivated_);
    for (GMLInstanceCore* core : cores) {
        // A reactivated core is live again, and a destroyed one is freed by
        // the destroy queue; neither is freed here.
        if (!core->deactivated || core->destroyed) continue;
        if (core->instance) {
            GMLInstance* instance = core->instance;
            core->instance = nullptr;
            free_record(instance, false);
        }
        RemoveFromLists(core);
        ClearIdEntry(core);
        FreeCore(core);
    }
}

// --- rooms -------------------------------------------------------------------------

void InstanceManager::DestroyRoomInstances(ResidentRoom* room)
{
    // Collected before anything is freed, because freeing a core breaks the nextByObject chain
    // being followed. Cores parked with the room are no longer in that chain and are not reached.
    std::vector<GMLInstanceCore*> cores;
    for (GMLInstanceCore* core = byObject_.Head(); core; core = core->nextByObject)
        if (core->room == room) cores.push_back(core);
    // Records of the room waiting in the destroy queue are freed here
    // instead: one pass over the queue, while the records still live.
    std::erase_if(destroyQueue_, [room](GMLInstance* queued) {
        if (!queued->core || queued->core->room != room || queued->core->instance != queued) return false;
        queued->queuedForDestroy = 0;
        return true;
    });
    for (GMLInstanceCore* core : cores) {
        GMLInstance* instance = core->instance;
        core->instance = nullptr;
        free_record(instance, true);
        // Unregister also drops a deactivated core from the deactivated
        // list, so it is not freed a second time there.
        Unregister(core);
    }
}

// Persistent cores stay in play and destroyed ones are left to the destroy queue; the room's other
// cores leave the lists and the id table but stay allocated.
void InstanceManager::ParkRoomInstances(ResidentRoom* room)
{
    if (!room) return;
    std::vector<GMLInstanceCore*> cores;
    for (GMLInstanceCore* core = byObject_.Head(); core; core = core->nextByObject)
        if (core->room == room && core->persistent <= 0 && !core->destroyed) cores.push_back(core);
    for (GMLInstanceCore* core : cores) {
        RemoveFromLists(core);
        ClearIdEntry(core);
        // Deactivate has already removed the shape and the object-list places, so such a core
        // skips that work. It is not added to the room's parked cores and stays in deactivated_.
        if (core->deactivated) continue;
        core->MarkCollisionDirty();
        if (CollisionManager* collision = CollisionManager::Instance()) collision->DetachShape(core);
        else core->shape = nullptr;
        if (core->instance && core->instance->object) core->instance->object->RemoveFromInstanceLists(core->instance);
        room->AddParked(core);
    }
}

// Undoes the parking: shape, object lists, ordered lists and id entry come back. Clearing parked
// at the end makes a second call do nothing.
void InstanceManager::RestoreParkedInstances(ResidentRoom* room)
{
    if (!room) return;
    for (GMLInstanceCore* core : room->parked) {
        AddShapeIfCollidable(core);
        if (core->instance && core->instance->object) core->instance->object->AddToInstanceLists(core->instance);
        byObject_.ReserveDepth(core->depth);
        byDepth_.ReserveDepth(core->depth);
        InsertInLists(core);
        SetIdEntry(core);
    }
    room->parked.clear();
}

GMLInstanceCore* InstanceManager::CreatePlacedInstance(int32_t objectIndex, const RoomInstance* record,
                                                       ResidentRoom* room)
{
    if (!record) return nullptr;
    GMLObject* object = object_of(objectIndex);
    if (!object) return nullptr;
    GMLInstance* instance = object->CreateInstance(record->id);
    if (!instance || !instance->core) return nullptr;
    GMLInstanceCore* core = instance->core;
    // Position and depth go through the write-through setters, so slots and core agree. The room
    // is set explicitly, replacing whatever the core held before.
    core->SetPosition(record->x, record->y);
    core->SetDepthValue(object_record(objectIndex).depth);
    core->SetRoom(room);
    return core;
}

// The core is taken out and inserted anew, so its place follows the values it has now. A list that
// does not hold the core is left alone.
void InstanceManager::Resort(GMLInstanceCore* core)
{
    if (!core) return;
    bool inObject = byObject_.Contains(core);
    bool inDepth = byDepth_.Contains(core);
    if (inObject) byObject_.Remove(core, true);
    if (inDepth) byDepth_.Remove(core, true);
    if (inObject) byObject_.Insert(core);
    if (inDepth) byDepth_.Insert(core);
}

// --- teardown and saved state ----------------------------------------------------------

void InstanceManager::ReleaseSpareInstances()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    HandleRegistry* registry = HandleRegistry::Instance();
    if (!database || !registry) return;
    for (int32_t index = 0; index < database->ObjectCount(); ++index) {
        // Objects whose record leaves handBack at 0 keep their spare instances.
        if (!database->HasObject(index) || database->GetObjectRecord(index).handBack == 0) continue;
        GMLObject* object = registry->Objects().Get(index);
        if (object && !object->instances.Empty()) object->ReleaseSpareInstances();
    }
}

// Deactivated cores go first; the rest are collected before freeing starts. The destroy queue is
// emptied without freeing, because its records are reached through their cores below and must not
// be freed twice.
void InstanceManager::DestroyAll()
{
    DestroyDeactivated();
    std::vector<GMLInstanceCore*> cores;
    for (GMLInstanceCore* core = byObject_.Head(); core; core = core->nextByObject) cores.push_back(core);
    destroyQueue_.clear();
    for (GMLInstanceCore* core : cores) {
        GMLInstance* instance = core->instance;
        core->instance = nullptr;
        free_record(instance, true);
        Unregister(core);
    }
    deactivated_.clear();
    byObject_.Reset(object_count_now());
    byDepth_.Reset(1);
}

bool InstanceManager::SaveIds(MemoryWriter& writer) const { return writer.WriteI32(nextRuntimeId_); }

bool InstanceManager::LoadIds(MemoryReader& reader)
{
    // The stored value is the last id given, so after loading N the search starts at N + 1, or at
    // kRuntimeIdBase when N is kLastTableId. A failed read leaves the counter as it was.
    int32_t value = 0;
    if (!reader.ReadI32(value)) return false;
    // Only ids the counter can hand out are taken; anything else restarts it.
    nextRuntimeId_ = value >= kRuntimeIdBase && value <= kLastTableId ? value : kRuntimeIdBase;
    return true;
}

void destroy_all_instances()
{
    InstanceManager* manager = InstanceManager::Instance();
    // A copy is walked because destroying an instance may change the shared list. Records that end
    // up in the destroy queue are freed by the flush at the end.
    std::vector<GMLInstance*> copy = all_instances_list().Items();
    for (GMLInstance* instance : copy) instance_destroy(instance);
    if (manager) manager->FlushDestroyQueue();
}

}  // namespace gml
