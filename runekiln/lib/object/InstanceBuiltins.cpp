/*
 * Implements the script calls on instances: a script value is resolved to an object or an id, and
 * the work goes to the object's instance list, the instance manager or the event handlers. An
 * object's list also holds its descendants' instances, so existence, count, find and nearest
 * queries on a parent cover its children. Destruction only queues the instance here, after its
 * event has run. Activation and deactivation first collect their targets and then change them.
 */
#include "runekiln/lib/object/InstanceBuiltins.h"

#include <vector>

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace gml {

GMLValue* instance_create(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object)
{
    GMLObject* owner = value_to_object(object);
    GMLInstance* instance = owner ? owner->CreateInstance(-1) : nullptr;
    if (!instance) return value_init_real(result, kNoone);
    // The position is set before the create event is sent, so the event's code already sees the
    // instance at (x, y).
    instance->SetX(value_number(x));
    instance->SetY(value_number(y));
    // Read before the event runs, so the result does not depend on what the create event does to
    // the instance.
    int32_t id = instance->id;
    if (GMLInstanceCore* core = instance->core) core->SendCreate();
    return value_init_real(result, id);
}

void instance_destroy(GMLInstance* instance)
{
    if (!instance) return;
    InstanceManager* manager = InstanceManager::Instance();
    // Once per instance: not while its destroy event runs (a destroy event
    // that destroys its own instance, or two that destroy each other), and
    // not once it is queued.
    if (instance->destroyInProgress || (manager && manager->IsQueuedForDestroy(instance))) return;
    // The destroy event runs while the instance is still live: it is still
    // in its object's lists (instance_number counts it) and instance_exists
    // answers true for it. Only then is it flagged, taken out of the lists
    // and queued.
    if (GMLInstanceCore* core = instance->core) {
        instance->destroyInProgress = 1;
        core->SendDestroy();  // the event, then the destroyed flag
        instance->destroyInProgress = 0;
        core->MarkCollisionDirty();
    }
    // An instance without a core has no event sent, but still leaves the lists and is queued like
    // the others.
    if (instance->object) instance->object->RemoveFromInstanceLists(instance);
    if (manager) manager->QueueForDestroy(instance);
}

GMLValue* instance_exists(GMLValue* result, const GMLValue* value)
{
    int32_t n = value_to_int(value);
    bool exists = false;
    // Numbers below object_count are object indices and those from kFirstTableId up are instance
    // ids; negative numbers and those in between name nothing and give false.
    if (n >= 0 && n < object_count()) {
        GMLObject* object = value_to_object(value);
        exists = object && !object->instances.Empty();
    } else if (n >= InstanceManager::kFirstTableId) {
        const InstanceManager* manager = InstanceManager::Instance();
        const GMLInstanceCore* core = manager ? manager->FindById(n) : nullptr;
        exists = core && core->IsLive();
    }
    return value_init_real(result, exists ? 1.0 : 0.0);
}

GMLValue* instance_exists_copy(GMLValue* result, GMLValue value)
{
    instance_exists(result, &value);
    // The value is passed by value and this function releases it, so the caller must not release
    // the same value again.
    value_release(&value);
    return result;
}

GMLValue* instance_number(GMLValue* result, const GMLValue* object)
{
    GMLObject* owner = value_to_object(object);
    return value_init_real(result, owner ? owner->instances.Count() : 0);
}

GMLValue* instance_find(GMLValue* result, const GMLValue* object, const GMLValue* n)
{
    GMLObject* owner = value_to_object(object);
    if (!owner) return value_init_real(result, 0.0);
    int32_t position = value_to_int(n);
    InstanceList& list = owner->instances;
    // At does not check its range, so positions past the end are turned away here. With 3
    // instances, position 2 gives the third, 3 gives 0, and -1 gives the first.
    if (position >= list.Count()) return value_init_real(result, 0.0);
    GMLInstance* found = position < 0 ? list.First() : list.At(position);
    return value_init_real(result, found ? found->id : 0);
}

GMLValue* instance_nearest(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object)
{
    GMLObject* owner = value_to_object(object);
    if (!owner) return value_init_real(result, kNoone);
    double px = value_number(x);
    double py = value_number(y);
    GMLInstance* best = nullptr;
    double bestDistance = 0.0;
    // Items closes up the empty places left by removals before returning, so the loop meets no
    // null entries.
    for (GMLInstance* instance : owner->instances.Items()) {
        double distance = point_distance(px, py, read_x(instance), read_y(instance));
        // The first instance is taken whatever its distance; after that only a strictly smaller
        // one wins, so a tie keeps the earlier in the list. Distances 5, 3, 3 pick the second.
        if (!best || distance < bestDistance) {
            best = instance;
            bestDistance = distance;
        }
    }
    return value_init_real(result, best ? best->id : kNoone);
}

GMLValue* object_get_parent(GMLValue* result, const GMLValue* object)
{
    GMLObject* owner = value_to_object(object);
    return value_init_real(result, owner && owner->parent ? owner->parent->index : -1);
}

void event_perform(GMLInstance* self, GMLInstance* other, const GMLValue* type, const GMLValue* subtype)
{
    if (!self) return;
    int32_t object = self->ObjectIndex();
    if (object < 0) return;
    if (EventHandler handler = event_lookup(object, static_cast<uint32_t>(value_to_int(type)), value_to_int(subtype)))
        run_event_handler(handler, self, other);
}

void event_inherited(GMLInstance* self, GMLInstance* other, const GMLValue* object, const GMLValue* type,
                     const GMLValue* subtype)
{
    // The search starts from the parent of the object passed in, not of self's object. With C
    // under B under A, B's handler running for an instance of C passes B and reaches A; going by
    // self would find B's handler again.
    GMLObject* owner = value_to_object(object);
    if (!owner || !owner->parent) return;
    if (EventHandler handler =
            event_lookup(owner->parent->index, static_cast<uint32_t>(value_to_int(type)), value_to_int(subtype)))
        run_event_handler(handler, self, other);
}

void instance_activate_object(const GMLValue* value)
{
    if (value_tag(value_scalar(value)) == ValueTag::String) return;
    InstanceManager& manager = InstanceManager::Get();
    const std::vector<GMLInstanceCore*>& deactivated = manager.Deactivated();
    // The constant `all` is the real 0 in this runtime.
    bool everything = value_equal_real(value, 0.0);
    int32_t n = value_to_int(value);
    bool byObject = n >= 0 && n < object_count();
    bool byId = n >= InstanceManager::kFirstTableId;

    // The loop reads the manager's own list by reference, so the choice is finished before
    // Activate is called and may alter that list.
    std::vector<GMLInstanceCore*> selected;
    for (GMLInstanceCore* core : deactivated) {
        // The list can still hold cores whose flag is already clear; CompactDeactivated is called
        // at the end, once the selected cores have been activated.
        if (!core->deactivated) continue;
        if (everything) {
            selected.push_back(core);
        } else if (byObject) {
            GMLObject* object = core->instance ? core->instance->object : nullptr;
            // Naming a parent object also selects the instances of its descendants.
            if (object && object->IsOrDescendsFrom(n)) selected.push_back(core);
        } else if (byId && core->id == n) {
            selected.push_back(core);
            // An id names one instance, so the search ends at the first match.
            break;
        }
    }
    for (GMLInstanceCore* core : selected) manager.Activate(core);
    manager.CompactDeactivated();
}

void instance_activate_all()
{
    GMLValue all;
    // A real 0 takes the branch that selects every deactivated core.
    value_init_real(&all, 0.0);
    instance_activate_object(&all);
}

void instance_deactivate_all(GMLInstance* self, const GMLValue* notme)
{
    InstanceManager& manager = InstanceManager::Get();
    bool leaveSelf = value_to_bool(notme);
    // Collected before any is deactivated, so the walk is over by the time Deactivate can change
    // the lists.
    std::vector<GMLInstance*> collected;
    for (ScopedInstanceWalk walk(all_instances_list()); walk.HasMore(); walk.Advance()) {
        GMLInstance* instance = walk.Current();
        if (leaveSelf && instance == self) continue;
        collected.push_back(instance);
    }
    for (GMLInstance* instance : collected)
        if (instance->core) manager.Deactivate(instance->core);
}

}  // namespace gml
