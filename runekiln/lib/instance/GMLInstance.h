// The script-side record of an instance: compiled event handlers receive it
// as self and other, and its value slots hold the instance's variables.
// Slots 0 to 46 hold the built-in variables (numbering in BuiltinVariable.h),
// slots 47 to 174 the user variables, given out in the order the instance
// first touches them.
//
// Records come from the instance pool (CreateInstance) or are made on the
// stack (the self and other of room creation code). While an instance is
// registered its core points back at it and both hold the same id.
#pragma once

#include <cstdint>

#include "runekiln/lib/instance/VariableSlotTable.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace gml {

class GMLObject;
class GMLInstanceCore;
class AlarmTable;

constexpr int32_t kInstanceSlotCount = 175;
constexpr int32_t kFirstUserSlot = 47;
constexpr int32_t kMaxUserVariables = kInstanceSlotCount - kFirstUserSlot;  // 128

class GMLInstance {
public:
    // Bare record: not live, id -1, no core, object or alarm table, every slot
    // Undefined, next user slot 47, a zeroed slot table from its pool.
    GMLInstance();
    // Gives the slot table back, deletes the alarm table, clears the core
    // link and releases every slot.
    ~GMLInstance();

    GMLInstance(const GMLInstance&) = delete;
    GMLInstance& operator=(const GMLInstance&) = delete;

    // What an object runs on a record it took from the pool: full
    // initialisation for that object under the given id (-1 for none yet).
    void Init(GMLObject* object, int32_t id);
    // Full initialisation: object looked up (made on demand), alarm table
    // made, the built-in variables given their starting values.
    void InitForObject(int32_t objectIndex, int32_t id);
    void MarkLive() { live = 1; }

    // The object's index, -1 without an object.
    int32_t ObjectIndex() const;
    // id, the alarm table's owner id and the two id slots.
    void SetId(int32_t newId);
    // Links the runtime record and copies every mirrored variable into it.
    void LinkCore(GMLInstanceCore* newCore);

    // sprite_index / mask_index written and mirrored (shape marked dirty
    // when the core's number changed); SetSpriteIndex then refreshes
    // image_number, sprite_width and sprite_height.
    void SetSpriteIndex(int32_t sprite);
    void SetMaskIndex(int32_t mask);
    void UpdateSpriteVariables();

    // Native setters used by the runtime's passes.
    void SetX(double value);
    void SetY(double value);
    void SetSolid(int32_t value);
    void SetSpeed(double value);
    void SetMotion(double h, double v);
    void SetDirection(double value);
    void StoreImageIndex(double value);

    // The slot of a user variable (id 48 and up), given one on first use.
    // Null when the id is outside the slot table or the instance already uses
    // all 128 user slots; callers then read 0 and drop writes.
    GMLValue* UserSlot(int32_t variableId)
    {
        // A variable that has its slot (the common case) is found without a
        // call; giving a slot and refusing are the out-of-line part.
        uint16_t* entry = slotTable.Entry(variableId);
        if (entry != nullptr && static_cast<uint16_t>(*entry - kFirstUserSlot) < kMaxUserVariables) [[likely]]
            return &slots[*entry];
        return FirstUseSlot(entry);
    }

    GMLValue* Slot(int32_t variable) { return &slots[variable]; }
    const GMLValue* Slot(int32_t variable) const { return &slots[variable]; }
    // UserSlot for an entry without a slot yet (given the next free one) or
    // outside the table or the record (null).
    GMLValue* FirstUseSlot(uint16_t* entry);

    // What instance_destroy reads and writes comes first, in the record's
    // first three cache lines: the flags, the links and the list places
    // (the slots behind them take almost 3 KB, and a step that destroys a
    // crowd of instances would otherwise fetch lines at both ends of each).
    uint8_t live = 0;
    // Set while instance_destroy runs the instance's destroy event, so that
    // a destroy event that destroys the instance again does nothing.
    uint8_t destroyInProgress = 0;
    // Set while the record is in the instance manager's destroy queue.
    uint8_t queuedForDestroy = 0;
    int32_t id = -1;
    int32_t creationKey = 0;
    GMLInstanceCore* core = nullptr;
    GMLObject* object = nullptr;
    // Where the record sits in the instance lists that hold it.
    InstanceListSlots listSlots;
    AlarmTable* alarms = nullptr;
    VariableSlotTable slotTable;
    uint16_t nextSlot = kFirstUserSlot;
    GMLValue slots[kInstanceSlotCount];
};

// Script built-in: 1 when the user variable's slot on self holds a defined
// value, else 0. The lookup gives the variable a slot when it had none.
GMLValue* variable_local_exists(GMLValue* result, GMLInstance* self, int32_t variableId);

}  // namespace gml
