/*
 * Answers overlap questions for scripts and moves the calling instance, leaving the geometry to
 * CollisionManager and the shape tests. Placement queries run through instance_place_id and point
 * queries through instance_position_id; both give an instance id or -1, which the meeting variants
 * turn into 1 or 0. Moves share collision_move, and bounces first pick a mode in collision_bounce.
 * Arguments are converted to plain numbers before they reach the manager, while object arguments
 * stay values because their kind decides how they are resolved.
 */
#include "runekiln/lib/builtins/CollisionBuiltins.h"

#include <algorithm>
#include <vector>

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml {

namespace {

constexpr int32_t kCollisionFirstInstanceId = 100000;

// The caller's shape when it has one in use.
CollisionShape* collision_caller_shape(GMLInstance* self)
{
    GMLInstanceCore* core = self ? self->core : nullptr;
    CollisionShape* shape = core ? core->shape : nullptr;
    // A shape without a core counts as none, so place_free answers 1 for it just as for a missing
    // caller.
    return shape && shape->inUse && shape->core ? shape : nullptr;
}

// The objects an array names: the count in element 0, bounded by the
// elements the array holds, then one object per element.
void collision_array_objects(const GMLValue* value, std::vector<int32_t>& objects)
{
    const ValueArray* array = value->payload.node ? value->payload.node->payload.array : nullptr;
    if (!array || array->elements.empty()) return;
    const GMLValue* first = array->elements[0];
    const double count = first ? value_number(first) : 0.0;
    const double held = static_cast<double>(array->elements.size() - 1);
    // The count is clamped as a double before the cast, so a huge count cannot overflow the
    // integer. With a count of 5 and three elements, held is 2 and n is 2; a count of 2.9 also
    // gives 2. A negative or NaN count fails the comparison and gives 0.
    const int64_t n = count > 0.0 ? static_cast<int64_t>(std::min(count, held)) : 0;
    for (int64_t i = 1; i <= n; ++i) {
        const GMLValue* element = array->elements[static_cast<size_t>(i)];
        // Null elements and those that resolve to no object are skipped but still use up the
        // count, so the list can end up shorter than n.
        if (!element) continue;
        if (GMLObject* object = value_to_object(element)) objects.push_back(object->index);
    }
}

// Takes one of two paths: a number above 99999 tests a single instance, while an object index or
// an array becomes a list of objects searched in one call. Missing pieces at any stage give -1,
// the same answer as no overlap.
int32_t instance_place_id(GMLInstance* self, double x, double y, const GMLValue* objectValue)
{
    CollisionManager* manager = CollisionManager::Instance();
    GMLInstanceCore* core = self ? self->core : nullptr;
    if (!manager || !core || !core->shape || !objectValue) return -1;
    CollisionShape* shape = core->shape;
    const bool isArray = value_tag(objectValue) == ValueTag::Array;
    // Anything but an array names an object or an instance by a real.
    if (!isArray && value_tag(objectValue) != ValueTag::Real) return -1;
    // For an array this number is its element 0, the count, so isArray has to be checked before it
    // is treated as an instance id.
    const double number = value_number(objectValue);
    int32_t found = -1;
    if (!isArray && number > 99999.0) {
        GMLInstance* target = value_to_instance(objectValue);
        GMLInstanceCore* targetCore = target ? target->core : nullptr;
        if (!targetCore || !targetCore->shape || !shape->inUse) return -1;
        // The caller's record is placed at the trial position only for this test. The old position
        // must be saved first and put back on both outcomes, or a query would leave the caller
        // moved. Nothing may return between the two PlaceRecord calls.
        const double x0 = core->x, y0 = core->y;
        CollisionManager::PlaceRecord(*core, x, y);
        CollisionShape* single = targetCore->shape;
        if (manager->FirstColliding(shape, &single, 1, false)) found = targetCore->id;
        CollisionManager::PlaceRecord(*core, x0, y0);
        return found;
    }
    std::vector<int32_t> objects;
    if (isArray) {
        collision_array_objects(objectValue, objects);
    } else {
        const int32_t object = arg_int(objectValue);
        // The range check keeps unknown indices out of the search. Negative numbers stop here too,
        // so kAllInstances gives -1 in this function, whereas instance_position_id accepts it.
        if (object < 0 || object >= object_count()) return -1;
        objects.push_back(object);
    }
    if (!shape->inUse) return -1;
    // The trial position is passed as arguments here, so this path has no position to restore
    // itself.
    if (CollisionShape* hit = manager->FirstOfObjectsAt(shape, x, y, objects)) found = hit->core->id;
    return found;
}

bool instance_position_hit(GMLInstance* instance, ShapePoint point)
{
    GMLInstanceCore* core = instance ? instance->core : nullptr;
    CollisionShape* shape = core ? core->shape : nullptr;
    // The shape can still be null at this point; IsActive must answer false for it, since the
    // dereference after && depends on that answer.
    return CollisionManager::IsActive(shape) && ShapeContainsPoint(*shape, point, true);
}

int32_t instance_position_id(double x, double y, const GMLValue* objectValue)
{
    // Adding 0.5 and truncating picks the pixel: 10.4 gives 10 and 10.5 gives 11. Truncation goes
    // toward zero, so -1.4 becomes -0.9 and then 0.
    const ShapePoint point{static_cast<double>(truncate_to_int32(x + 0.5)),
                           static_cast<double>(truncate_to_int32(y + 0.5))};
    const double number = arg_real(objectValue);
    if (number >= kCollisionFirstInstanceId) {
        GMLInstance* instance = value_to_instance(objectValue);
        // The id is read only after a hit, which needs a non-null instance with an active shape.
        return instance_position_hit(instance, point) ? instance->id : -1;
    }
    InstanceList* list = nullptr;
    // This test comes before the object lookup because -3 selects the list of all instances rather
    // than one object's list.
    if (arg_int(objectValue) == kAllInstances) {
        list = &all_instances_list();
    } else if (GMLObject* object = value_to_object(objectValue)) {
        list = &object->instances;
    }
    if (!list) return -1;
    for (ScopedInstanceWalk walk(*list); walk.HasMore(); walk.Advance()) {
        GMLInstance* instance = walk.Current();
        // The first hit in walk order wins, so with overlapping instances the list order decides
        // which id is returned.
        if (instance_position_hit(instance, point)) return instance->id;
    }
    return -1;
}

// Shared by the contact, outside and bounce built-ins. The result is 0 whether or not the caller
// moved, so a script has to compare positions to find out.
GMLValue* collision_move(GMLValue* result, GMLInstance* self, double direction, double distance, int32_t mode,
                         bool solidOnly)
{
    GMLInstanceCore* core = self ? self->core : nullptr;
    CollisionManager* manager = CollisionManager::Instance();
    if (manager && core && core->shape) manager->Move(core->shape, direction, distance, mode, solidOnly);
    return neutral_result(result);
}

GMLValue* collision_bounce(GMLValue* result, GMLInstance* self, const GMLValue* advanced, bool solidOnly)
{
    GMLInstanceCore* core = self ? self->core : nullptr;
    // Checked here as well as in collision_move, because direction and speed are read from the
    // core before that call.
    if (!core) return neutral_result(result);
    const int32_t mode =
        arg_real(advanced) > 0.0 ? CollisionManager::kMoveBounceAdvanced : CollisionManager::kMoveBounce;
    // The caller's own direction and speed stand in for the direction and distance that the other
    // moves take from the script.
    return collision_move(result, self, core->direction, core->speed, mode, solidOnly);
}

}  // namespace

GMLValue* place_free(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y)
{
    CollisionManager* manager = CollisionManager::Instance();
    CollisionShape* shape = collision_caller_shape(self);
    // The order matters: a missing manager or shape short-circuits to free, so PlaceFreeAt is
    // never called without them.
    const bool free = !manager || !shape || manager->PlaceFreeAt(shape, arg_real(x), arg_real(y));
    return value_init_real(result, free ? 1.0 : 0.0);
}

GMLValue* instance_place(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y,
                         const GMLValue* object)
{
    return value_init_real(result, instance_place_id(self, arg_real(x), arg_real(y), object));
}

GMLValue* place_meeting(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y,
                        const GMLValue* object)
{
    const int32_t id = instance_place_id(self, arg_real(x), arg_real(y), object);
    // The comparison is with -1, the no-hit answer, rather than a test for a positive id.
    return value_init_real(result, id != -1 ? 1.0 : 0.0);
}

GMLValue* instance_position(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object)
{
    return value_init_real(result, instance_position_id(arg_real(x), arg_real(y), object));
}

GMLValue* position_meeting(GMLValue* result, const GMLValue* x, const GMLValue* y, const GMLValue* object)
{
    return value_init_real(result, instance_position_id(arg_real(x), arg_real(y), object) != -1 ? 1.0 : 0.0);
}

GMLValue* move_contact_solid(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* direction,
                             const GMLValue* maximum)
{
    // Both contact variants use the same mode and differ only in the solid flag.
    return collision_move(result, self, arg_real(direction), arg_real(maximum), CollisionManager::kMoveContact, true);
}

GMLValue* move_contact_all(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* direction,
                           const GMLValue* maximum)
{
    return collision_move(result, self, arg_real(direction), arg_real(maximum), CollisionManager::kMoveContact, false);
}

GMLValue* move_outside_solid(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* direction,
                             const GMLValue* maximum)
{
    // Unlike contact, moving outside has a separate mode for each variant, so mode and solid flag
    // must be changed together.
    return collision_move(result, self, arg_real(direction), arg_real(maximum), CollisionManager::kMoveOutsideSolid,
                          true);
}

GMLValue* move_outside_all(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* direction,
                           const GMLValue* maximum)
{
    return collision_move(result, self, arg_real(direction), arg_real(maximum), CollisionManager::kMoveOutsideAll,
                          false);
}

GMLValue* move_bounce_solid(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* advanced)
{
    return collision_bounce(result, self, advanced, true);
}

GMLValue* move_bounce_all(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* advanced)
{
    return collision_bounce(result, self, advanced, false);
}

}  // namespace gml
