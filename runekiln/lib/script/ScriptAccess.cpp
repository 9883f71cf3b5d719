/*
 * Lets script code work in plain C++ numbers: they are wrapped into GML values, handed to the
 * matching builtin, and the answer is unwrapped again. Reading a built-in variable goes straight
 * to the instance's slot, while writing generally goes through a reference and the variable's own
 * setter. Low global slots can be bound to other storage, which global_slot consults before the
 * global table. Solidity has a faster path of its own, which switches an object's whole list and
 * remembers the outcome so that a repeated switch can be skipped.
 */
#include "runekiln/lib/script/ScriptAccess.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/SolidityWrites.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"
#include "runekiln/lib/with/WithIterator.h"

namespace gml::script {

namespace {

using RefFunction = VariableRef* (*)(VariableRef*, GMLInstance*);
using SetFunction = VariableRef* (*)(VariableRef*, const GMLValue*);
using RefOfFunction = VariableRef* (*)(VariableRef*, const GMLValue*);

// The slot serves reads; ref and write together serve writes. A null write marks a variable that
// set leaves alone.
struct BuiltinAccess {
    int32_t slot;
    RefFunction ref;
    SetFunction write;
};

// Indexed by Builtin.
constexpr BuiltinAccess kBuiltins[] = {
    {kVarX, ref_x, set_x_via_ref},
    {kVarY, ref_y, set_y_via_ref},
    {kVarSpeed, ref_speed, set_speed_via_ref},
    {kVarDirection, ref_direction, set_direction_via_ref},
    {kVarSolid, ref_solid, set_solid_via_ref},
    {kVarMaskIndex, ref_mask_index, set_mask_index_via_ref},
    {kVarImageXScale, ref_image_xscale, set_image_xscale_via_ref},
    {kVarImageYScale, ref_image_yscale, set_image_yscale_via_ref},
    {kVarImageAngle, ref_image_angle, set_image_angle_via_ref},
    {kVarImageIndex, ref_image_index, set_image_index_via_ref},
    {kVarImageSpeed, ref_image_speed, set_via_ref},
    {kVarSpriteIndex, ref_sprite_index, set_sprite_index_via_ref},
    {kVarVisible, ref_visible, set_visible_via_ref},
    {kVarPathIndex, ref_path_index, set_via_ref},
    {kVarPathPosition, ref_path_position, set_via_ref},
    {kVarPathSpeed, ref_path_speed, set_via_ref},
    {kVarObjectIndex, ref_object_index, nullptr},
    {kVarId, ref_id, nullptr},
    {kVarHSpeed, ref_hspeed, set_hspeed_via_ref},
    {kVarImageAlpha, ref_image_alpha, nullptr},
    {kVarSpriteWidth, ref_sprite_width, nullptr},
    {kVarSpriteHeight, ref_sprite_height, nullptr},
};

// The enum value is the row number and is not range-checked, so a variable added to Builtin needs
// its row at the same place in the table, or the later ones read and write the wrong slots.
const BuiltinAccess& builtin_access(Builtin variable) { return kBuiltins[static_cast<int32_t>(variable)]; }

void write_builtin_of(double instance, RefOfFunction refer, SetFunction write, double number)
{
    Value target(instance);
    VariableRef ref;
    refer(&ref, target.get());
    if (ref.owner == nullptr) return;  // names no instance
    Value value(number);
    write(&ref, value.get());
}

}  // namespace

Value::Value(const char* text) { value_make_string(&v_, TxString(text)); }

// The length is passed along with the data, so nothing here relies on a terminating zero.
Value::Value(const std::string& text) { value_make_string_bytes(&v_, text.data(), static_cast<int32_t>(text.size())); }

std::string Value::Text() const
{
    const TxString* text = value_text(&v_);
    // A value that holds no string yields this fixed text, which a caller cannot tell from a
    // string with the same content.
    return text ? std::string(text->Data(), static_cast<size_t>(text->Length())) : std::string("<not a string>");
}

double get(const GMLInstance* self, Builtin variable)
{
    // A null instance reads as 0.0, the same answer as a variable that holds 0.
    return self ? value_number(self->Slot(builtin_access(variable).slot)) : 0.0;
}

void set(GMLInstance* self, Builtin variable, double value)
{
    // Whole-number solidity goes straight to the record's own setter, which
    // writes the value and the native record as the variable's setter does;
    // the wall switches write it to every wall twice a step.
    if (variable == Builtin::solid && value == std::trunc(value) && std::fabs(value) < 2147483648.0) {
        // The tests above keep this cast in range: 1.0 becomes 1, while 0.5, a NaN or 3e9 fail
        // them and take the general path below.
        self->SetSolid(static_cast<int32_t>(value));
        return;
    }
    const BuiltinAccess& entry = builtin_access(variable);
    // Writing a variable without a setter, such as the id, is dropped without a report.
    if (!entry.write) return;
    VariableRef ref;
    entry.ref(&ref, self);
    Value v(value);
    entry.write(&ref, v.get());
}

GMLValue* own_slot(GMLInstance* self, int32_t variable) { return instance_user_slot(self, variable); }

namespace {

// The storage each bound low slot stands for; null where the slot is the
// global table's own.
GMLValue*& bound_global(int32_t slot)
{
    // Static storage starts out null, so no slot is bound at first. The index is not checked here;
    // callers keep it within range.
    static GMLValue* bound[kBindableGlobalSlots] = {};
    return bound[slot];
}

}  // namespace

GMLValue* global_slot(int32_t slot)
{
    // The unsigned cast lets one comparison turn away both ends: slot -1 becomes 4294967295 and
    // goes on to the global table's own lookup.
    if (static_cast<uint32_t>(slot) < static_cast<uint32_t>(kBindableGlobalSlots))
        if (GMLValue* storage = bound_global(slot)) return storage;
    GlobalVariables& globals = global_variables();
    return global_variable_slot(globals.values, globals.count, slot);
}

void bind_global_slot(int32_t slot, GMLValue* storage)
{
    // Only the pointer is kept, so the storage must outlive the binding. Passing null gives the
    // slot back to the global table, and a slot outside the bindable range is ignored.
    if (static_cast<uint32_t>(slot) < static_cast<uint32_t>(kBindableGlobalSlots)) bound_global(slot) = storage;
}

void unbind_global_slots()
{
    for (int32_t slot = 0; slot < kBindableGlobalSlots; ++slot) bound_global(slot) = nullptr;
}

void set_out(GMLValue* out, double number)
{
    // A null out means the caller does not want the result. The number goes to element 0 of out.
    if (out) value_set_real(value_element(out, 0), number);
}

int32_t current_room() { return room_global(); }

GMLInstance* first_instance(int32_t object)
{
    if (object < 0) return nullptr;
    HandleRegistry* registry = HandleRegistry::Instance();
    const GMLObject* owner = registry ? registry->GetObject(object) : nullptr;
    if (!owner) return nullptr;
    GMLInstance* first = owner->instances.First();
    // Settles the two usual cases without a scan: an empty list gives null, and an active head is
    // the answer.
    if (first == nullptr || with_instance_active(first)) return first;
    // An instance on its way out still heads the list: the first active one.
    for (GMLInstance* instance : owner->instances.Storage())
        if (with_instance_active(instance)) return instance;
    return nullptr;
}

bool exists(const GMLValue* objectOrInstance)
{
    Value answer;
    instance_exists(answer.out(), objectOrInstance);
    return answer.Number() != 0.0;
}

bool exists(int32_t objectOrInstance)
{
    // In GML negative numbers are keywords such as self and all, so they are turned away before
    // the builtin could take them as such.
    if (objectOrInstance < 0) return false;
    Value index(objectOrInstance);
    return exists(index.get());
}

int32_t object_parent(int32_t object)
{
    const ResourceDatabase* data = ResourceDatabase::Instance();
    // The -1 for an unknown object is also what ends the climb in is_or_descends.
    if (!data || object < 0 || object >= data->ObjectCount()) return -1;
    return data->GetObjectRecord(object).parentIndex;
}

void visit_object(int32_t object, InstanceVisitor visitor, void* context)
{
    Value target(object);
    WithIterator it = with_iterator_create(target.get());
    while (with_iterator_has_more(it)) {
        GMLInstance* instance = with_iterator_current(it);
        // Tested right before the call, because the visitor may have ended an instance that was
        // still ahead in the walk. The visitor has to return normally, since the iterator is
        // released after the loop.
        if (with_instance_active(instance)) visitor(instance, context);
        with_iterator_advance(it);
    }
    with_iterator_release(it);
}

namespace {

// Whether the object is the ancestor or descends from it.
bool is_or_descends(int32_t object, int32_t ancestor)
{
    // An object counts as its own ancestor. If 9 has parent 4 and 4 has parent 2, asking about 9
    // and 2 succeeds on the third step. The limit of 64 steps ends the climb should the parents
    // form a loop.
    for (int32_t o = object, depth = 0; o >= 0 && depth < 64; o = object_parent(o), ++depth)
        if (o == ancestor) return true;
    return false;
}

// Writes the solidity of every live instance in the list; whether any
// instance's solidity changed.
bool write_solid_all(const std::vector<GMLInstance*>& items, int32_t solid)
{
    // The scripts switch whole sets of walls many times a step: the
    // liveness test and the write of a slot holding a number are made here
    // on the record and the slot rather than through calls, and the records
    // and slots a few places ahead are fetched while this one is written.
    const size_t count = items.size();
    // Instances are fetched 8 places ahead and their records and slots 4 ahead, because the second
    // fetch reads pointers out of the first. At i = 0 that is instance 8, and the record and slot
    // of instance 4; the loop below covers the first 8 instances.
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < count && i < 2 * kAhead; ++i)
        if (items[i]) __builtin_prefetch(items[i]);
    const double number = solid;
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count && items[i + 2 * kAhead]) __builtin_prefetch(items[i + 2 * kAhead]);
        if (i + kAhead < count && items[i + kAhead]) {
            GMLInstance* ahead = items[i + kAhead];
            if (ahead->core) __builtin_prefetch(ahead->core, 1);
            __builtin_prefetch(ahead->Slot(kVarSolid), 1);
        }
        GMLInstance* instance = items[i];
        GMLInstanceCore* core = instance ? instance->core : nullptr;
        if (!core || !core->IsLive()) continue;
        GMLValue* held = instance->Slot(kVarSolid);
        if (value_tag(held) == ValueTag::Real || value_tag(held) == ValueTag::Undefined) {
            // The slot and the native record must both hold the value already for the instance to
            // be skipped; if only one does, both are written so that they agree.
            if (value_tag(held) == ValueTag::Real && value_number(held) == number && core->solid == solid) continue;
            value_set_real(held, number);
            core->solid = solid;
            core->SolidityWritten();
        } else {
            // A slot that holds some other type is left to the full setter, and counts as changed
            // without a comparison.
            instance->SetSolid(solid);
        }
        // Reached only after a write: instances that are not live or already hold the value have
        // left the loop body before this.
        changed = true;
    }
    return changed;
}

}  // namespace

void set_solid_all(int32_t object, int32_t solid)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    GMLObject* owner = registry ? registry->GetObject(object) : nullptr;
    if (!owner) return;
    // A switch to what the object's instances all hold already, with no
    // other solidity written since they were left so, changes nothing.
    if (solidity_known_whole(object, solid)) return;
    // The argument is evaluated first, so the walls are written before the outcome is remembered.
    // The next identical switch can then return at the test above.
    solidity_remember_whole(object, solid, write_solid_all(owner->instances.Storage(), solid));
}

std::vector<int8_t> solidity_after_switches(const SolidSwitch* switches, size_t count)
{
    const ResourceDatabase* data = ResourceDatabase::Instance();
    const int32_t objects = data ? data->ObjectCount() : 0;
    // An entry of -1 means that no switch reaches the object. The max keeps a negative count from
    // turning into a huge size.
    std::vector<int8_t> view(static_cast<size_t>(std::max(objects, 0)), -1);
    for (int32_t object = 0; object < objects; ++object)
        for (size_t i = 0; i < count; ++i)
            if (is_or_descends(object, switches[i].object))
                view[static_cast<size_t>(object)] = switches[i].solid != 0 ? 1 : 0;
    return view;
}

SolidityView::SolidityView(const std::vector<int8_t>& view)
{
    // A pointer into the caller's vector is passed on, so keep the vector alive and at its size
    // until the destructor has run.
    CollisionManager::Get().SetSolidityView(view.data(), static_cast<int32_t>(view.size()));
}

// Sets no view at all instead of the one before, so these objects must not be nested: the end of
// the inner one would drop the outer one's view too.
SolidityView::~SolidityView() { CollisionManager::Get().SetSolidityView(nullptr, 0); }

double create(double x, double y, int32_t object)
{
    Value vx(x), vy(y), vo(object), id;
    instance_create(id.out(), vx.get(), vy.get(), vo.get());
    return id.Number();
}

void set_direction(double instance, double direction)
{
    write_builtin_of(instance, &ref_direction_of, &set_direction_via_ref, direction);
}

void set_speed(double instance, double speed) { write_builtin_of(instance, &ref_speed_of, &set_speed_via_ref, speed); }

void set_image_angle(double instance, double angle)
{
    write_builtin_of(instance, &ref_image_angle_of, &set_image_angle_via_ref, angle);
}

void set_image_xscale(double instance, double scale)
{
    write_builtin_of(instance, &ref_image_xscale_of, &set_image_xscale_via_ref, scale);
}

void set_image_yscale(double instance, double scale)
{
    write_builtin_of(instance, &ref_image_yscale_of, &set_image_yscale_via_ref, scale);
}

GMLInstance* instance_of(double instance)
{
    Value target(instance);
    return value_to_instance(target.get());
}

double direction_of(double instance)
{
    Value target(instance);
    VariableRef ref;
    ref_direction_of(&ref, target.get());
    // The slot is null when the number names no instance. The 0.0 given then looks like a true
    // direction of 0, so a caller that must tell them apart has to ask instance_of first.
    return ref.slot ? value_number(ref.slot) : 0.0;
}

GMLValue* variable_of_slot(double instance, int32_t variable)
{
    Value target(instance);
    return other_user_slot(target.get(), variable);
}

bool place_free_at(GMLInstance* self, double x, double y)
{
    Value vx(x), vy(y), result;
    // The caller is passed as both self and other, as no second instance takes part.
    place_free(result.out(), self, self, vx.get(), vy.get());
    return result.Number() > 0.0;
}

bool place_meeting_at(GMLInstance* self, double x, double y, double objectOrInstance)
{
    Value vx(x), vy(y), what(objectOrInstance), result;
    place_meeting(result.out(), self, self, vx.get(), vy.get(), what.get());
    return result.Number() > 0.0;
}

void end_path(GMLInstance* self)
{
    Value ignored;
    path_end(ignored.out(), self);
}

void play_sound(int32_t sound)
{
    // A negative index stands for no sound and never reaches the builtin.
    if (sound < 0) return;
    Value index(sound), ignored;
    sound_play(ignored.out(), index.get());
}

double merge_colour(double from, double to, double amount)
{
    Value a(from), b(to), t(amount), result;
    // The qualifier names the builtin outright, since this function bears the same name in the
    // inner namespace.
    gml::merge_colour(result.out(), a.get(), b.get(), t.get());
    return result.Number();
}

double choose(double first, double second)
{
    Value a(first), b(second), chosen;
    choose_2(chosen.out(), a.get(), b.get());
    return chosen.Number();
}

// A step of length 1 has the cosine as its x part: 60 degrees gives 0.5.
double cosd(double degrees) { return lengthdir_x(1.0, degrees); }

// The y axis points down in GML, so a step of length 1 at 90 degrees has y = -1; the minus sign
// turns that into the usual sine of 1.
double sind(double degrees) { return -lengthdir_y(1.0, degrees); }

}  // namespace gml::script
