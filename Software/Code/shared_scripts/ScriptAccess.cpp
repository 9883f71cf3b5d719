/*
 * Implements the access layer the gameplay scripts share. Built-in variables are read straight
 * from their slots but written through their setters, while the scripts' own variables and globals
 * are plain slots both ways. Visits to an object's instances run through a `with` iterator, except
 * for the bulk solidity switch, which walks the object's list itself. Resources known only by name
 * are looked up once per loaded database and kept in a single state that can be pinned or cleared.
 * The collision, path and sound helpers wrap numbers as script values for the built-ins.
 */
#include "Software/Code/shared_scripts/ScriptAccess.h"

#include <cmath>
#include <cstring>

#include "Software/Code/app/ScriptGlobal.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"
#include "runekiln/lib/with/WithIterator.h"

namespace qwv2::shared {

namespace {

using RefFunction = gml::VariableRef* (*)(gml::VariableRef*, GMLInstance*);
using SetFunction = gml::VariableRef* (*)(gml::VariableRef*, const GMLValue*);

// Reads use only the slot; writes bind a reference to the instance and pass it to the setter. A
// null setter marks a variable that cannot be written.
struct BuiltinAccess {
    int32_t slot;
    RefFunction ref;
    SetFunction write;
};

// Indexed by Builtin.
constexpr BuiltinAccess kBuiltins[] = {
    {gml::kVarX, gml::ref_x, gml::set_x_via_ref},
    {gml::kVarY, gml::ref_y, gml::set_y_via_ref},
    {gml::kVarSpeed, gml::ref_speed, gml::set_speed_via_ref},
    {gml::kVarDirection, gml::ref_direction, gml::set_direction_via_ref},
    {gml::kVarSolid, gml::ref_solid, gml::set_solid_via_ref},
    {gml::kVarMaskIndex, gml::ref_mask_index, gml::set_mask_index_via_ref},
    {gml::kVarImageXScale, gml::ref_image_xscale, gml::set_image_xscale_via_ref},
    {gml::kVarImageYScale, gml::ref_image_yscale, gml::set_image_yscale_via_ref},
    {gml::kVarImageAngle, gml::ref_image_angle, gml::set_image_angle_via_ref},
    {gml::kVarImageIndex, gml::ref_image_index, gml::set_image_index_via_ref},
    {gml::kVarImageSpeed, gml::ref_image_speed, gml::set_via_ref},
    {gml::kVarSpriteIndex, gml::ref_sprite_index, gml::set_sprite_index_via_ref},
    {gml::kVarVisible, gml::ref_visible, gml::set_visible_via_ref},
    {gml::kVarPathIndex, gml::ref_path_index, gml::set_via_ref},
    {gml::kVarPathPosition, gml::ref_path_position, gml::set_via_ref},
    {gml::kVarPathSpeed, gml::ref_path_speed, gml::set_via_ref},
    {gml::kVarObjectIndex, gml::ref_object_index, nullptr},
    {gml::kVarId, gml::ref_id, nullptr},
};

// The enum value is the row number, with no check, so the table and the enum must keep the same
// order: speed is 2 and takes the third row.
const BuiltinAccess& access(Builtin variable) { return kBuiltins[static_cast<int32_t>(variable)]; }

// The ids together with the database they came from, so a change of database can be noticed.
struct NamedState {
    NamedResources resources;
    const gml::ResourceDatabase* database = nullptr;
    bool pinned = false;
};

NamedState& named_state()
{
    static NamedState state;
    return state;
}

// A linear, case-sensitive scan in which the first match wins; -1 means the name is absent.
int32_t sprite_named(const gml::ResourceDatabase& data, const char* name)
{
    for (int32_t i = 0; i < data.SpriteCount(); ++i)
        if (std::strcmp(data.GetSpriteName(i), name) == 0) return i;
    return -1;
}

int32_t sound_named(const gml::ResourceDatabase& data, const char* name)
{
    for (int32_t i = 0; i < data.SoundCount(); ++i)
        if (std::strcmp(data.GetSoundName(i), name) == 0) return i;
    return -1;
}

int32_t object_named(const gml::ResourceDatabase& data, const char* name)
{
    // Indices without an object are skipped before their name is asked for.
    for (int32_t i = 0; i < data.ObjectCount(); ++i)
        if (data.HasObject(i) && std::strcmp(data.GetObjectName(i), name) == 0) return i;
    return -1;
}

}  // namespace

double get(GMLInstance* self, Builtin variable) { return gml::value_number(self->Slot(access(variable).slot)); }

void set(GMLInstance* self, Builtin variable, double value)
{
    // Whole-number solidity goes straight to the record's own setter, which
    // writes the value and the native record as the variable's setter does;
    // the wall switches write it to every wall twice a step.
    if (variable == Builtin::solid && value == std::trunc(value) && std::fabs(value) < 2147483648.0) {
        // The limits in the test keep this cast within int32_t. A fraction such as 0.5, or a NaN,
        // fails them and takes the general path below.
        self->SetSolid(static_cast<int32_t>(value));
        return;
    }
    const BuiltinAccess& entry = access(variable);
    // A write to object_index or id ends here without effect.
    if (!entry.write) return;
    gml::VariableRef ref;
    entry.ref(&ref, self);
    Value v(value);
    entry.write(&ref, v.get());
}

GMLValue* slot(GMLInstance* self, VariableId variable)
{
    return gml::instance_user_slot(self, catalogue::ToIndex(variable));
}

double get(GMLInstance* self, VariableId variable) { return gml::value_number(slot(self, variable)); }

// No setter runs here, unlike for a built-in: an own variable has only its slot to update.
void set(GMLInstance* self, VariableId variable, double value) { gml::value_set_real(slot(self, variable), value); }

GMLValue* global(GlobalSlot slot) { return qwv2_script_global(catalogue::ToIndex(slot)); }
double get(GlobalSlot slot) { return gml::value_number(global(slot)); }
void set(GlobalSlot slot, double value) { gml::value_set_real(global(slot), value); }

// Runs to the end of the list before it returns, which is why with_object() can pass the address
// of its local callable as the context.
void visit_object(ObjectId object, InstanceVisitor visitor, void* context)
{
    Value target(catalogue::ToIndex(object));
    gml::WithIterator it = gml::with_iterator_create(target.get());
    while (gml::with_iterator_has_more(it)) {
        GMLInstance* instance = gml::with_iterator_current(it);
        // Tested just before each call, so an instance that an earlier visitor made inactive is
        // passed over.
        if (gml::with_instance_active(instance)) visitor(instance, context);
        gml::with_iterator_advance(it);
    }
    gml::with_iterator_release(it);
}

void set_solid_all(ObjectId object, int32_t solid)
{
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    gml::GMLObject* owner = registry ? registry->GetObject(catalogue::ToIndex(object)) : nullptr;
    // Without a registry, or for an object it does not know, nothing is changed.
    if (!owner) return;
    // The scripts switch whole sets of walls several times a step: the
    // liveness test is made here on the record rather than through a call.
    for (GMLInstance* instance : owner->instances.Storage()) {
        const gml::GMLInstanceCore* core = instance ? instance->core : nullptr;
        if (core && core->IsLive()) instance->SetSolid(solid);
    }
}

// The walk has no early stop, so every live instance is visited and only the first is kept.
// instance_exists() costs the same full walk.
GMLInstance* first_instance(ObjectId object)
{
    GMLInstance* found = nullptr;
    with_object(object, [&found](GMLInstance* instance) {
        if (!found) found = instance;
    });
    return found;
}

bool instance_exists(ObjectId object) { return first_instance(object) != nullptr; }

int32_t object_parent(int32_t object)
{
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    // Without a database, or for an index outside the table, the answer is the same -1 as for no
    // parent.
    if (!data || object < 0 || object >= data->ObjectCount()) return -1;
    return data->GetObjectRecord(object).parentIndex;
}

const NamedResources& named_resources()
{
    NamedState& state = named_state();
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    // Pinned ids win over any database. Otherwise the pointer decides: the same database reuses
    // the ids, and with none loaded a fresh state returns its -1 defaults. Because only the
    // address is compared, tables reloaded in place need named_resources_clear() first.
    if (state.pinned || state.database == data) return state.resources;
    // Resets every id before the new lookup, so none from the previous database survives when the
    // new one is null.
    state.resources = NamedResources{};
    state.database = data;
    if (data) {
        state.resources.sprSightMask = sprite_named(*data, "sprSightMask");
        state.resources.sprBulletMask = sprite_named(*data, "sprBulletMask");
        state.resources.sndEnemyAlert = sound_named(*data, "sndEnemyAlert");
        state.resources.sndEnemyStrike1 = sound_named(*data, "sndEnemyStrike1");
        state.resources.sndEnemyStrike2 = sound_named(*data, "sndEnemyStrike2");
        state.resources.objGlassShard = object_named(*data, "objGlassShard");
        state.resources.objGlassCrumb = object_named(*data, "objGlassCrumb");
        state.resources.objGoreScrap = object_named(*data, "objGoreScrap");
        state.resources.sndGlassBreak1 = sound_named(*data, "sndGlassBreak1");
        state.resources.sndGlassBreak2 = sound_named(*data, "sndGlassBreak2");
        state.resources.objCreditsRoll = object_named(*data, "objCreditsRoll");
    }
    return state.resources;
}

// Stays in force across database changes until named_resources_clear() is called.
void named_resources_pin(const NamedResources& resources)
{
    named_state().resources = resources;
    named_state().pinned = true;
}

// Drops the ids, the pin and the remembered database together, so the next lookup scans the tables
// again. References handed out earlier still point at the same state and see the reset values.
void named_resources_clear() { named_state() = NamedState{}; }

bool place_free_at(GMLInstance* self, double x, double y)
{
    Value vx(x), vy(y), result;
    // The instance is passed as both self and other, since these helpers are called outside any
    // event with a second party.
    gml::place_free(result.out(), self, self, vx.get(), vy.get());
    return result.Number() > 0.0;
}

bool place_meeting_at(GMLInstance* self, double x, double y, ObjectId object)
{
    Value vx(x), vy(y), what(catalogue::ToIndex(object)), result;
    gml::place_meeting(result.out(), self, self, vx.get(), vy.get(), what.get());
    return result.Number() > 0.0;
}

void end_path(GMLInstance* self)
{
    Value ignored;
    gml::path_end(ignored.out(), self);
}

void play_sound(int32_t sound)
{
    // Name lookups give -1 for a missing sound, so callers can pass their ids on without testing
    // them.
    if (sound < 0) return;
    Value index(sound), ignored;
    gml::sound_play(ignored.out(), index.get());
}

}  // namespace qwv2::shared
