/*
 * Lets scripts build and edit paths and send an instance along one. The editing functions look the
 * path up by id through find_path and leave the change to Path. Motion is not run here: path_start
 * and path_end only set the instance's path variables, through assign, the way a script would.
 * Paths belong to the registry's pool, and scripts and instances refer to them by number.
 */
#include "runekiln/lib/builtins/PathBuiltins.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace gml {

namespace {

// Goes through GetPath, as mp_grid_path does, while creating and freeing use the Paths() pool
// directly.
Path* find_path(const GMLValue* id)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? registry->GetPath(arg_int(id)) : nullptr;
}

using Accessor = VariableRef* (*)(VariableRef*, GMLInstance*);

// Script assignments to one of self's path variables.
void assign(Accessor accessor, GMLInstance* self, const GMLValue* value)
{
    // The accessor fills ref with a reference to the variable on self, and set_via_ref writes
    // through it. Storing into the instance directly would bypass that route.
    VariableRef ref;
    set_via_ref(accessor(&ref, self), value);
}

// Wraps the number in a temporary Real so that constants take the same route as script values.
void assign(Accessor accessor, GMLInstance* self, double number)
{
    GMLValue value;
    value_init_real(&value, number);
    assign(accessor, self, &value);
}

bool point_in_range(const Path& path, int32_t n) { return n < path.Count(); }

}  // namespace

GMLValue* path_add(GMLValue* result)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return value_from_path(result, registry ? registry->Paths().Create() : static_cast<Path*>(nullptr));
}

GMLValue* path_add_point(GMLValue* result, const GMLValue* path, const GMLValue* x, const GMLValue* y,
                         const GMLValue* speed)
{
    if (Path* p = find_path(path)) p->AddPoint(arg_real(x), arg_real(y), arg_real(speed));
    return neutral_result(result);
}

GMLValue* path_change_point(GMLValue* result, const GMLValue* path, const GMLValue* n, const GMLValue* x,
                            const GMLValue* y, const GMLValue* speed)
{
    Path* p = find_path(path);
    const int32_t index = arg_int(n);
    if (p && point_in_range(*p, index)) p->ChangePoint(index, arg_real(x), arg_real(y), arg_real(speed));
    return neutral_result(result);
}

GMLValue* path_get_point_x(GMLValue* result, const GMLValue* path, const GMLValue* n)
{
    const Path* p = find_path(path);
    const int32_t index = arg_int(n);
    // A missing path or point gives 0, which looks the same as a real coordinate of 0; path_exists
    // can tell whether the path is there.
    return value_init_real(result, p && point_in_range(*p, index) ? p->GetPoint(index).x : 0.0);
}

GMLValue* path_get_point_y(GMLValue* result, const GMLValue* path, const GMLValue* n)
{
    const Path* p = find_path(path);
    const int32_t index = arg_int(n);
    return value_init_real(result, p && point_in_range(*p, index) ? p->GetPoint(index).y : 0.0);
}

GMLValue* path_set_closed(GMLValue* result, const GMLValue* path, const GMLValue* closed)
{
    // Only numbers above zero close the path; 0 and negatives open it.
    if (Path* p = find_path(path)) p->SetClosed(arg_real(closed) > 0.0);
    return neutral_result(result);
}

GMLValue* path_set_kind(GMLValue* result, const GMLValue* path, const GMLValue* kind)
{
    if (Path* p = find_path(path)) p->SetKind(arg_int(kind));
    return neutral_result(result);
}

GMLValue* path_set_precision(GMLValue* result, const GMLValue* path, const GMLValue* precision)
{
    if (Path* p = find_path(path)) p->SetPrecision(arg_int(precision));
    return neutral_result(result);
}

GMLValue* path_duplicate(GMLValue* result, const GMLValue* path)
{
    const Path* source = find_path(path);
    // Answers -1 here rather than the neutral 0, because 0 is the id of an existing path.
    if (!source) return value_init_real(result, -1.0);
    // Creating may move the pool's storage but not the records it points to.
    Path* copy = HandleRegistry::Get().Paths().Create();
    copy->CopyFrom(*source);
    return value_from_path(result, copy);
}

GMLValue* path_exists(GMLValue* result, const GMLValue* path)
{
    return value_init_real(result, find_path(path) ? 1.0 : 0.0);
}

GMLValue* path_delete(GMLValue* result, const GMLValue* path)
{
    const int32_t id = arg_int(path);
    HandleRegistry* registry = HandleRegistry::Instance();
    // The test is on the converted number, so an argument of 0.5, which truncates to 0, also
    // leaves path 0 alone.
    if (registry && id != 0) registry->Paths().Free(id);
    return neutral_result(result);
}

GMLValue* path_start(GMLValue* result, GMLInstance* self, const GMLValue* path, const GMLValue* speed, const GMLValue*,
                     const GMLValue*)
{
    Path* p = find_path(path);
    if (!p || !self) return neutral_result(result);
    // Prepared before path_index is assigned, so self never refers to a path that has not been
    // through Prepare. Since the position is set to 0 below, starting the same path again begins
    // it anew.
    p->Prepare();
    assign(ref_path_index, self, path);
    assign(ref_path_speed, self, speed);
    assign(ref_path_position, self, 0.0);
    return neutral_result(result);
}

GMLValue* path_end(GMLValue* result, GMLInstance* self)
{
    // Checked before path_index is overwritten, while self still refers to its path. An instance
    // that follows none returns here and keeps its speed, as set_speed is reached only after this
    // test.
    if (!self || !instance_path(self)) return neutral_result(result);
    assign(ref_path_index, self, -1.0);
    assign(ref_path_speed, self, 0.0);
    assign(ref_path_position, self, 0.0);
    GMLValue zero;
    value_init_real(&zero, 0.0);
    set_speed(self, &zero);
    return neutral_result(result);
}

}  // namespace gml
