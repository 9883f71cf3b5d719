// Owner of every registered instance core: hands out instance ids, keeps the
// object-ordered list (update phases) and the depth-ordered list (draw
// walk), finds cores by id, keeps the deactivated cores and the destroy
// queue, and runs the per-step update phases and the per-view draw walk.
//
// Ids: placed instances keep the ids of the room data (100000 up);
// run-time instances get ids counting from 200001 to 219999, then from
// 200000 again, skipping ids in use. The id table covers 100000 to 219999.
//
// Cores are never unlinked in the middle of a phase: instance_destroy flags
// and queues an instance, and the queue is flushed between phases.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/system/TxSingleton.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/OrderedCoreList.h"

namespace gml {

class GMLInstance;
class GMLInstanceCore;
class ResidentRoom;
class MemoryReader;
class MemoryWriter;
struct RoomInstance;

class InstanceManager : public TxSingleton<InstanceManager> {
public:
    static constexpr int32_t kFirstTableId = 100000;
    static constexpr int32_t kLastTableId = 219999;
    static constexpr int32_t kIdTableSize = kLastTableId - kFirstTableId + 1;
    static constexpr int32_t kRuntimeIdBase = 200000;

    InstanceManager();
    ~InstanceManager() override;

    bool Init() override;
    // Tears every instance down (DestroyAll).
    bool Shutdown() override;

    // Registers a freshly initialised script record: a core from the core
    // pool is linked to it, the id is confirmed or handed out, and the core
    // joins both lists and the id table. room null = the current room.
    // Null when the record is null, the core pool is empty, the object's
    // depth or index cannot be placed in the lists, or the record's id is
    // already registered; nothing is changed then.
    GMLInstanceCore* Register(GMLInstance* instance, ResidentRoom* room, int32_t key);
    // Out of both lists, the id table and the deactivated list; torn down
    // and returned to the core pool.
    void Unregister(GMLInstanceCore* core);
    // The registered core of an id (possibly destroyed or deactivated), null
    // outside 100000 to 219999 or when none.
    GMLInstanceCore* FindById(int32_t id) const;

    // Frees every queued record (its object's FreeInstance) and unregisters
    // its core, in queue order.
    void FlushDestroyQueue();
    // Frees at once those of the given records that are queued for destroy
    // and leaves the rest of the queue as it is. For a caller that destroyed
    // instances no handler holds (their destroy events have run) and needs
    // their pool blocks within the same phase.
    void FreeQueuedNow(const std::vector<GMLInstance*>& instances);
    // Appends the record to the destroy queue (nothing when it is queued
    // already). Inline, as the mark test below: every destroy makes both.
    void QueueForDestroy(GMLInstance* instance)
    {
        if (!instance || instance->queuedForDestroy) return;
        instance->queuedForDestroy = 1;
        destroyQueue_.push_back(instance);
    }
    const std::vector<GMLInstance*>& DestroyQueue() const { return destroyQueue_; }
    // Constant time: the record carries the mark.
    bool IsQueuedForDestroy(const GMLInstance* instance) const { return instance && instance->queuedForDestroy; }

    bool IsRoomChangePending() const;
    // Whether a room change is pending and a handler has run since the
    // count event_handler_runs() gave `runs`; the walks over instances ask
    // this after each instance, so that instances whose events ran no
    // script cost no look at the requests.
    bool RoomChangeSince(uint64_t runs) const { return event_handler_runs() != runs && IsRoomChangePending(); }

    // The instance part of one game step: begin step with alarms, the tick
    // manager, step, end step with the outside-room test, flushing between
    // the phases and stopping when a room change becomes pending.
    void UpdateInstances(double stepLength);
    // The instance part of drawing a view: draw events in depth order with
    // the room's layers drawn between the depths.
    void DrawInstances();

    // Re-sorts the core in both lists at the new depth. False (nothing
    // changed) when the lists cannot place the depth.
    bool SetDepth(GMLInstanceCore* core, int32_t depth);

    void Deactivate(GMLInstanceCore* core);
    void Activate(GMLInstanceCore* core);
    void CompactDeactivated();
    void DestroyDeactivated();
    const std::vector<GMLInstanceCore*>& Deactivated() const { return deactivated_; }

    // Room changes.
    void DestroyRoomInstances(ResidentRoom* room);
    void ParkRoomInstances(ResidentRoom* room);
    void RestoreParkedInstances(ResidentRoom* room);
    GMLInstanceCore* CreatePlacedInstance(int32_t objectIndex, const RoomInstance* record, ResidentRoom* room);
    // Takes the core out of both lists and puts it back in order (after its
    // creation key changed).
    void Resort(GMLInstanceCore* core);

    // Every object the database has whose record asks for it and whose
    // instance list is not empty gives its spare records back
    // (GMLObject::ReleaseSpareInstances), in object order.
    void ReleaseSpareInstances();

    // Teardown: every instance, deactivated ones first, freed without events.
    void DestroyAll();

    // nextRuntimeId as one int32 of a saved game.
    bool SaveIds(MemoryWriter& writer) const;
    bool LoadIds(MemoryReader& reader);

    OrderedCoreList& ByObject() { return byObject_; }
    OrderedCoreList& ByDepth() { return byDepth_; }
    int32_t NextRuntimeId() const { return nextRuntimeId_; }
    int32_t NextSerial() const { return nextSerial_; }

private:
    // Whether the object has an end step or an outside-room event.
    static bool HasEndStepWork(int32_t object);
    bool InsertInLists(GMLInstanceCore* core);
    void RemoveFromLists(GMLInstanceCore* core);
    void ClearIdEntry(GMLInstanceCore* core);
    void SetIdEntry(GMLInstanceCore* core);
    void DropDeactivatedEntry(GMLInstanceCore* core);
    void FreeCore(GMLInstanceCore* core);
    // Frees a record taken off the destroy queue and unregisters its core.
    void FreeDestroyed(GMLInstance* instance);
    void AddShapeIfCollidable(GMLInstanceCore* core);
    int32_t NextFreeRuntimeId();
    void EnsureObjectRows();
    void RunTickManager(double stepLength);

    OrderedCoreList byObject_;
    OrderedCoreList byDepth_;
    std::vector<GMLInstanceCore*> idTable_;
    std::vector<GMLInstanceCore*> deactivated_;
    int32_t nextRuntimeId_ = kRuntimeIdBase;
    int32_t nextSerial_ = kRuntimeIdBase;
    std::vector<GMLInstance*> destroyQueue_;
};

// At the game's end: instance_destroy on a copy of the all-instances list
// (every destroy event runs), then the destroy queue is flushed.
void destroy_all_instances();

}  // namespace gml
