/*
 * Writes an instance core and its script record to a byte stream, builds them again from pool
 * blocks, and frees such cores. save_core writes the core's words and leaves the record to
 * save_instance; skip_core and load_core walk that same layout, so a change to the form has to be
 * made on both sides. load_core takes two blocks, constructs both objects and then fills them,
 * with one failure path that undoes both. free_unlisted_core is the counterpart for a finished
 * core.
 */
#include "runekiln/lib/state/InstanceState.h"

#include <new>

#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/value/ValueSerialize.h"
#include "runekiln/lib/instance/SolidityWrites.h"

namespace gml {

namespace {

// Without a resource database no object counts as known, so every saved core is refused.
bool object_known(int32_t objectIndex)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database && database->HasObject(objectIndex);
}

// A record that has its object goes back through it while the handle registry exists. Otherwise it
// is destroyed here, and its block is given back only to the pool that owns it.
void release_loaded_record(GMLInstance* instance)
{
    if (!instance) return;
    if (instance->object && HandleRegistry::Instance()) {
        instance->object->FreeInstance(instance);
        return;
    }
    instance->~GMLInstance();
    if (FixedBlockPool* pool = instance_pool(); pool && pool->Owns(instance)) pool->Give(instance);
}

// Cores are built by placement new in a pool block, so the destructor is called by hand and the
// block is then returned, never deleted.
void release_core(GMLInstanceCore* core)
{
    core->~GMLInstanceCore();
    if (FixedBlockPool* pool = core_pool(); pool && pool->Owns(core)) pool->Give(core);
}

// A saved user variable id the slot tables have an entry for; any other
// word before the end mark is damage.
bool user_variable_known(uint32_t word)
{
    // The range is compared in 64 bits, so the sum of first id and capacity cannot overflow. Both
    // callers test for the end mark first, so that word is never judged as an id.
    const int64_t id = static_cast<int32_t>(word);
    return id >= kFirstUserVariableId && id < int64_t(kFirstUserVariableId) + VariableSlotTable::Capacity();
}

}  // namespace

bool save_instance(const GMLInstance& instance, MemoryWriter& writer)
{
    if (!writer.WriteI32(instance.id) || !writer.WriteI32(instance.ObjectIndex()) ||
        !writer.WriteI32(instance.creationKey))
        return false;
    for (int32_t slot = 0; slot < kBuiltinVariableCount; ++slot)
        if (!value_serialise(instance.Slot(slot), writer)) return false;
    int32_t capacity = VariableSlotTable::Capacity();
    for (int32_t variable = kFirstUserVariableId; variable < kFirstUserVariableId + capacity; ++variable) {
        const uint16_t* entry = instance.slotTable.Entry(variable);
        // The entry is the variable's slot number. One outside the user slots means that this
        // record stores no such variable, so nothing is written for it.
        if (!entry || *entry < kFirstUserSlot || *entry >= kInstanceSlotCount) continue;
        if (!writer.WriteI32(variable) || !value_serialise(instance.Slot(*entry), writer)) return false;
    }
    // No count is written ahead of the variables; this mark is the only thing that tells a reader
    // where they stop.
    if (!writer.WriteU32(kInstanceVariablesEnd)) return false;
    if (instance.alarms) return instance.alarms->Save(writer);
    // The form always ends with an alarm table. A record without one writes an empty table, so the
    // reader needs no flag to tell the two cases apart.
    AlarmTable empty(instance.id);
    return empty.Save(writer);
}

bool save_core(const GMLInstanceCore& core, MemoryWriter& writer)
{
    // A core without a record has no saved form, and nothing is written for it.
    if (!core.instance) return false;
    // The third word goes out before the second. skip_core and load_core read them in this order,
    // so the two must not be swapped on one side only.
    return writer.WriteI32(core.objectIndex) && writer.WriteI32(core.id) && writer.WriteI32(core.savedThird) &&
           writer.WriteI32(core.savedSecond) && writer.WriteI32(core.serial) && save_instance(*core.instance, writer);
}

bool skip_core(MemoryReader& reader)
{
    int32_t objectIndex = 0, id = 0, third = 0, second = 0, serial = 0;
    if (!reader.ReadI32(objectIndex) || !reader.ReadI32(id) || !reader.ReadI32(third) || !reader.ReadI32(second) ||
        !reader.ReadI32(serial))
        return false;
    int32_t recordId = 0, recordObject = 0, key = 0;
    if (!reader.ReadI32(recordId) || !reader.ReadI32(recordObject) || !reader.ReadI32(key)) return false;
    // The object index is stored twice, in the core and in its record. Two that differ mean
    // damage: a core of object 5 with a record of object 7 is refused.
    if (!object_known(recordObject) || recordObject != objectIndex) return false;
    for (int32_t slot = 0; slot < kBuiltinVariableCount; ++slot)
        if (!value_skip(reader)) return false;
    for (;;) {
        uint32_t word = 0;
        // A stream cut off before the end mark leaves the loop here, so missing data cannot keep
        // it running.
        if (!reader.ReadU32(word)) return false;
        if (word == kInstanceVariablesEnd) break;
        if (!user_variable_known(word) || !value_skip(reader)) return false;
    }
    // A table made only for this call takes in the alarm part, which moves the reader to the start
    // of the next core.
    AlarmTable alarms;
    return alarms.Load(reader);
}

GMLInstanceCore* load_core(MemoryReader& reader, ResidentRoom* room)
{
    int32_t objectIndex = 0, id = 0, third = 0, second = 0, serial = 0;
    if (!reader.ReadI32(objectIndex) || !reader.ReadI32(id) || !reader.ReadI32(third) || !reader.ReadI32(second) ||
        !reader.ReadI32(serial))
        return nullptr;
    int32_t recordId = 0, recordObject = 0, key = 0;
    if (!reader.ReadI32(recordId) || !reader.ReadI32(recordObject) || !reader.ReadI32(key)) return nullptr;
    // Everything up to here only reads, so these returns have nothing to give back.
    if (!object_known(recordObject) || recordObject != objectIndex) return nullptr;

    if (!core_pool() || !instance_pool()) create_runtime_pools();
    FixedBlockPool* cores = core_pool();
    FixedBlockPool* records = instance_pool();
    void* coreBlock = cores ? cores->Take() : nullptr;
    void* recordBlock = coreBlock && records ? records->Take() : nullptr;
    if (!recordBlock) {
        // The core block is still raw memory at this point, so it goes straight back to the pool
        // without a destructor call.
        if (coreBlock) cores->Give(coreBlock);
        return nullptr;
    }
    auto* core = new (coreBlock) GMLInstanceCore();
    auto* instance = new (recordBlock) GMLInstance();
    // From here both objects are constructed, and each later failure has to leave through this one
    // path.
    auto fail = [&]() -> GMLInstanceCore* {
        release_loaded_record(instance);
        release_core(core);
        return nullptr;
    };
    if (!instance->slotTable.Valid()) return fail();

    // This comes before the values are read, so that the saved slots land on top of whatever it
    // sets up.
    instance->InitForObject(recordObject, recordId);
    instance->MarkLive();
    instance->creationKey = key;
    note_solidity_write();
    for (int32_t slot = 0; slot < kBuiltinVariableCount; ++slot)
        if (!value_load(instance->Slot(slot), reader)) return fail();
    for (;;) {
        uint32_t word = 0;
        if (!reader.ReadU32(word)) return fail();
        if (word == kInstanceVariablesEnd) break;
        if (!user_variable_known(word)) return fail();
        // A variable the record has no slot left for is read past.
        GMLValue* slot = instance->UserSlot(static_cast<int32_t>(word));
        GMLValue scratch;
        // The scratch value is released on each round, even when the variable has a slot and it
        // was not used, so it must be cleared first.
        value_clear(&scratch);
        // The value is read even without a slot for it; otherwise the next word would be taken
        // from the middle of this value.
        bool ok = value_load(slot ? slot : &scratch, reader);
        value_release(&scratch);
        if (!ok) return fail();
    }
    if (!instance->alarms || !instance->alarms->Load(reader)) return fail();

    // The core is filled in only after the last read has succeeded, so a failed load never ties it
    // to the room or the record.
    core->objectIndex = objectIndex;
    core->id = id;
    core->savedThird = third;
    core->savedSecond = second;
    core->serial = serial;
    // The parent is not in the stream but comes from the present game data. The index has already
    // passed object_known.
    core->parentIndex = ResourceDatabase::Get().GetObjectRecord(objectIndex).parentIndex;
    core->room = room;
    core->instance = instance;
    instance->LinkCore(core);
    core->SyncSpriteSlot();
    return core;
}

void free_unlisted_core(GMLInstanceCore* core)
{
    // Once the pools are gone their blocks went with them.
    if (!core || !value_pool_alive()) return;
    // The shape is detached while the core still has its record. Without a collision manager only
    // the pointer is dropped.
    if (core->shape) {
        core->MarkCollisionDirty();
        if (CollisionManager* collision = CollisionManager::Instance()) collision->DetachShape(core);
        else core->shape = nullptr;
    }
    GMLInstance* instance = core->instance;
    // Both pointers between core and record are cut before either is freed, so neither can be
    // reached through the other afterwards.
    core->instance = nullptr;
    if (instance) instance->core = nullptr;
    release_loaded_record(instance);
    release_core(core);
}

}  // namespace gml
