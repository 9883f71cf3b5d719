/*
 * Fills, changes and clears the script record of an instance while keeping a linked core's numbers
 * in step with its value slots. A record starts bare, is initialised for an object and gets its
 * core later, so the setters work with and without one. Position, solidity, sprite, mask and image
 * index are written to the slot first and then to the core; speed and direction go through the
 * shared motion setters instead. User variables get their slots on first use.
 */
#include "runekiln/lib/instance/GMLInstance.h"

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/instance/SolidityWrites.h"

namespace gml {

static_assert(sizeof(GMLInstance) <= kInstanceBlockBytes, "instance records fit the instance pool's blocks");

namespace {

constexpr double kWhite = 16777215.0;  // 0x00FFFFFF: red, green and blue 255

int32_t content_sprite_count()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database ? database->SpriteCount() : 0;
}

// The valid range is 0 to count - 1: with 10 sprites, 9 is kept and 10 becomes -1. Without a
// database the count is 0, so the answer is -1 for every number.
int32_t valid_sprite_or_none(int32_t sprite) { return sprite >= 0 && sprite < content_sprite_count() ? sprite : -1; }

// Stores a double where it differs; true when it changed.
bool store_if_changed(double& field, double value)
{
    // A NaN never equals itself, so storing one reports a change each time.
    if (field == value) return false;
    field = value;
    return true;
}

bool store_if_changed(int32_t& field, int32_t value)
{
    if (field == value) return false;
    field = value;
    return true;
}

// A core that is in the manager's lists must change depth through SetDepth, which moves it to its
// new place; writing the field directly would leave it sorted under the old depth. During Register
// the core is in neither list yet, so SetDepth only stores the number.
void set_core_depth(GMLInstanceCore* core, int32_t depth)
{
    if (InstanceManager* manager = InstanceManager::Instance()) manager->SetDepth(core, depth);
    else core->depth = depth;
}

}  // namespace

// The slots start Undefined from the value's own initialisers (payload 0,
// tag Undefined, as value_clear leaves them); clearing them again here
// wrote the record's 175 slots twice on every creation.
GMLInstance::GMLInstance() { slotTable.Acquire(); }

GMLInstance::~GMLInstance()
{
    slotTable.Release();
    instance_alarms_destroy(alarms);
    alarms = nullptr;
    core = nullptr;
    for (GMLValue& slot : slots) value_destroy(&slot);
}

void GMLInstance::Init(GMLObject* owner, int32_t newId)
{
    object = owner;
    InitForObject(owner ? owner->index : -1, newId);
}

void GMLInstance::InitForObject(int32_t objectIndex, int32_t newId)
{
    live = 1;
    id = newId;
    if (!object || object->index != objectIndex) {
        HandleRegistry* registry = HandleRegistry::Instance();
        object = registry ? registry->GetObject(objectIndex) : nullptr;
    }
    const ResourceDatabase* database = ResourceDatabase::Instance();
    ObjectRecord record;
    if (database && database->HasObject(objectIndex)) record = database->GetObjectRecord(objectIndex);

    instance_alarms_destroy(alarms);
    alarms = instance_alarms_create(id);

    value_set_real(&slots[kVarSpeed], 0.0);
    value_set_real(&slots[kVarDirection], 0.0);
    value_set_real(&slots[kVarHSpeed], 0.0);
    value_set_real(&slots[kVarVSpeed], 0.0);
    value_set_real(&slots[kVarId], id);
    value_set_real(&slots[kVarIdCopy], id);
    // An alarm slot that is already an array is kept; other contents are released before the array
    // is made. Element 0 becomes -1 either way.
    if (value_tag(&slots[kVarAlarm]) != ValueTag::Array) {
        value_release(&slots[kVarAlarm]);
        value_make(&slots[kVarAlarm], ValueTag::Array);
    }
    value_set_real(value_element(&slots[kVarAlarm], 0), -1.0);
    value_set_real(&slots[kVarObjectIndex], objectIndex);
    value_set_real(&slots[kVarImageBlend], kWhite);
    value_set_real(&slots[kVarImageAlpha], 1.0);
    value_set_real(&slots[kVarImageAngle], 0.0);
    value_set_real(&slots[kVarImageXScale], 1.0);
    value_set_real(&slots[kVarImageYScale], 1.0);
    value_set_real(&slots[kVarImageIndex], 0.0);
    value_set_real(&slots[kVarSolid], record.solid);
    note_solidity_write(objectIndex);
    value_set_real(&slots[kVarDepth], record.depth);
    value_set_real(&slots[kVarVisible], record.visible);
    value_set_real(&slots[kVarPathIndex], -1.0);
    value_set_real(&slots[kVarPathPosition], 0.0);
    value_set_real(&slots[kVarPathSpeed], 0.0);
    value_set_real(&slots[kVarImageSpeed], 1.0);
    value_set_real(&slots[kVarXPrevious], 0.0);
    value_set_real(&slots[kVarYPrevious], 0.0);
    value_set_real(&slots[kVarX], 0.0);
    value_set_real(&slots[kVarY], 0.0);
    value_set_real(&slots[kVarFriction], 0.0);
    value_set_real(&slots[kVarGravity], 0.0);
    value_set_real(&slots[kVarGravityDirection], 270.0);
    value_set_real(&slots[kVarPersistent], record.persistent);

    GMLValue zero;
    value_init_real(&zero, 0.0);
    set_direction(this, &zero);

    // Sprite and mask numbers outside the content become -1 before they reach the slots.
    SetSpriteIndex(valid_sprite_or_none(record.spriteIndex));
    SetMaskIndex(valid_sprite_or_none(record.maskIndex));
}

int32_t GMLInstance::ObjectIndex() const { return object ? object->index : -1; }

// The core's id and the manager's id table are not touched here. Register therefore calls this
// before it copies the id to the core and enters it in the table.
void GMLInstance::SetId(int32_t newId)
{
    id = newId;
    instance_alarms_set_owner(alarms, newId);
    value_set_real(&slots[kVarId], newId);
    value_set_real(&slots[kVarIdCopy], newId);
}

// Copies from slots to core, the script side being the source. Register calls this on a fresh core
// that has no shape, so the dirty marks and SolidityWritten do nothing then; they matter when the
// core already has one. A null core just cuts the link.
void GMLInstance::LinkCore(GMLInstanceCore* newCore)
{
    core = newCore;
    if (!core) return;
    auto number = [this](int32_t variable) { return value_number(&slots[variable]); };
    auto integer = [this](int32_t variable) { return value_to_int(&slots[variable]); };

    core->hspeed = number(kVarHSpeed);
    core->vspeed = number(kVarVSpeed);
    core->speed = number(kVarSpeed);
    core->direction = number(kVarDirection);
    core->solid = integer(kVarSolid);
    core->SolidityWritten();
    note_solidity_write(core->objectIndex);
    set_core_depth(core, integer(kVarDepth));
    if (store_if_changed(core->x, number(kVarX))) core->MarkCollisionDirty();
    if (store_if_changed(core->y, number(kVarY))) core->MarkCollisionDirty();
    core->xprevious = number(kVarXPrevious);
    core->yprevious = number(kVarYPrevious);
    core->friction = number(kVarFriction);
    core->gravity = number(kVarGravity);
    core->gravityDirection = number(kVarGravityDirection);
    core->persistent = integer(kVarPersistent);
    if (store_if_changed(core->imageAngle, number(kVarImageAngle))) core->MarkCollisionDirty();
    if (store_if_changed(core->imageXScale, number(kVarImageXScale))) core->MarkCollisionDirty();
    if (store_if_changed(core->imageYScale, number(kVarImageYScale))) core->MarkCollisionDirty();
    core->visible = integer(kVarVisible);
    core->imageIndex = number(kVarImageIndex);
    if (store_if_changed(core->spriteIndex, integer(kVarSpriteIndex))) core->MarkCollisionDirty();
    if (store_if_changed(core->maskIndex, integer(kVarMaskIndex))) core->MarkCollisionDirty();
    core->imageAlpha = number(kVarImageAlpha);
}

// The slot is written even without a core, and LinkCore carries it over later. The size variables
// are refreshed last because they are looked up by the number in the slot.
void GMLInstance::SetSpriteIndex(int32_t sprite)
{
    value_set_real(&slots[kVarSpriteIndex], sprite);
    if (core && store_if_changed(core->spriteIndex, value_to_int(&slots[kVarSpriteIndex]))) core->MarkCollisionDirty();
    UpdateSpriteVariables();
}

void GMLInstance::SetMaskIndex(int32_t mask)
{
    value_set_real(&slots[kVarMaskIndex], mask);
    if (core && store_if_changed(core->maskIndex, value_to_int(&slots[kVarMaskIndex]))) core->MarkCollisionDirty();
}

void GMLInstance::UpdateSpriteVariables()
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    const SpriteRecord* record = database ? database->GetSpriteRecord(value_to_int(&slots[kVarSpriteIndex])) : nullptr;
    value_set_real(&slots[kVarImageNumber], record ? record->frameCount : 0);
    value_set_real(&slots[kVarSpriteWidth], record ? record->width : 0);
    value_set_real(&slots[kVarSpriteHeight], record ? record->height : 0);
}

// The core's copy is read back from the slot rather than taken from the argument, so both hold the
// same number. The shape is marked dirty only when that number changed: setting x to 32 twice
// marks it at most once.
void GMLInstance::SetX(double value)
{
    GMLValue real;
    value_init_real(&real, value);
    value_assign(&slots[kVarX], &real);
    if (core && store_if_changed(core->x, value_number(&slots[kVarX]))) core->MarkCollisionDirty();
}

void GMLInstance::SetY(double value)
{
    GMLValue real;
    value_init_real(&real, value);
    value_assign(&slots[kVarY], &real);
    if (core && store_if_changed(core->y, value_number(&slots[kVarY]))) core->MarkCollisionDirty();
}

void GMLInstance::SetSolid(int32_t value)
{
    // Writing what the slot and the record already hold changes nothing; the
    // wall switches and the exits write solidity every step.
    const GMLValue& held = slots[kVarSolid];
    // Both copies must match before the write is skipped: if the slot says 1 and the core still
    // says 0, the write goes on and brings the core into line. The tag test keeps a slot that
    // holds no number from passing as equal.
    if (value_tag(&held) == ValueTag::Real && value_number(&held) == value && (!core || core->solid == value)) return;
    note_solidity_write(core ? core->objectIndex : -1);
    GMLValue real;
    value_init_real(&real, value);
    value_assign(&slots[kVarSolid], &real);
    // The slot now holds exactly this whole number, so the record takes it
    // as it is.
    if (core) {
        core->solid = value;
        core->SolidityWritten();
    }
}

void GMLInstance::SetSpeed(double value)
{
    GMLValue real;
    value_init_real(&real, value);
    set_speed(this, &real);
}

void GMLInstance::SetMotion(double h, double v)
{
    GMLValue hv, vv;
    value_init_real(&hv, h);
    value_init_real(&vv, v);
    set_hspeed_vspeed(this, &hv, &vv);
}

void GMLInstance::SetDirection(double value)
{
    GMLValue real;
    value_init_real(&real, value);
    set_direction(this, &real);
}

void GMLInstance::StoreImageIndex(double value)
{
    GMLValue real;
    value_init_real(&real, value);
    value_assign(&slots[kVarImageIndex], &real);
    if (core) core->SetImageIndex(value_number(&slots[kVarImageIndex]));
}

GMLValue* GMLInstance::FirstUseSlot(uint16_t* entry)
{
    if (!entry) return nullptr;
    // Entry 0 means no slot yet, which is unambiguous because user slots start at 47. The first
    // new variable gets 47, the 128th gets 174; then nextSlot is 175 and the request is refused,
    // with the entry left at 0 so that later tries are refused too.
    if (*entry == 0) {
        if (nextSlot >= kInstanceSlotCount) return nullptr;
        *entry = nextSlot++;
    }
    // Keeps an entry from reaching a built-in slot (below 47) or running past the array.
    if (*entry < kFirstUserSlot || *entry >= kInstanceSlotCount) return nullptr;
    return &slots[*entry];
}

GMLValue* variable_local_exists(GMLValue* result, GMLInstance* self, int32_t variableId)
{
    // A null self, a refused slot and an Undefined value all answer 0. Asking about an untouched
    // variable uses up one of the 128 user slots.
    const GMLValue* slot = self ? self->UserSlot(variableId) : nullptr;
    return value_init_real(result, slot && value_tag(slot) != ValueTag::Undefined ? 1.0 : 0.0);
}

}  // namespace gml
