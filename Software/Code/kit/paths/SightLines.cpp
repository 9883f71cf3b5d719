#include "Software/Code/kit/paths/SightLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "Software/Code/kit/choices/NamedResources.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::shared;

constexpr double kSightSightRange = 260.0;
constexpr double kSightSightStep = 8.0;
// A walk never tests more points than this, whatever step and range it is
// given (a step of 0 would otherwise test one point without end).
constexpr double kSightMostWalkPoints = 65536.0;

// The wall set, in the order both switches walk it.
constexpr ObjectId kWallSet[] = {ObjectId::objWall, ObjectId::objSolidObstacle, ObjectId::objBreakableWallB,
                                 ObjectId::objBreakableWallA};

void doors_make_solid()
{
    with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) {
        set(door, VariableId::saved_solid, get(door, Builtin::solid));
        set(door, Builtin::solid, 1.0);
    });
}

void doors_restore()
{
    with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) {
        set(door, Builtin::solid, gml::truncate_to_int32(get(door, VariableId::saved_solid)));
    });
}

// The switches that make the sight set solid, in the order they are
// made: walls and sight walls block, obstacles and breakable walls do not.
const SolidSwitch kSightSet[] = {
    {ToIndex(ObjectId::objWall), 1},           {ToIndex(ObjectId::objSolidObstacle), 1},
    {ToIndex(ObjectId::objBreakableWallB), 1}, {ToIndex(ObjectId::objBreakableWallA), 1},
    {ToIndex(ObjectId::objSolidObstacle), 0},  {ToIndex(ObjectId::objBreakableWallB), 0},
    {ToIndex(ObjectId::objBreakableWallA), 0}, {ToIndex(ObjectId::objSightWallB), 1},
    {ToIndex(ObjectId::objSightWallA), 1},
};

const SolidSwitch kWallsSolid[] = {
    {ToIndex(ObjectId::objWall), 1},
    {ToIndex(ObjectId::objSolidObstacle), 1},
    {ToIndex(ObjectId::objBreakableWallB), 1},
    {ToIndex(ObjectId::objBreakableWallA), 1},
};

// A view of switches, built once per object table.
template <size_t N>
const std::vector<int8_t>& view_of(const SolidSwitch (&switches)[N], std::vector<int8_t>& view, const void*& builtFor)
{
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    const size_t objects = data ? static_cast<size_t>(std::max(data->ObjectCount(), 0)) : 0;
    if (builtFor != data || view.empty() || view.size() != objects) {
        view = solidity_after_switches(switches, N);
        builtFor = data;
    }
    return view;
}

// The walk sees the sight set through a view instead of switching every
// wall solid and back for each line. Built once per object table.
const std::vector<int8_t>& sight_set_view()
{
    static std::vector<int8_t> view;
    static const void* builtFor = nullptr;
    return view_of(kSightSet, view, builtFor);
}

const std::vector<int8_t>& walls_solid_view()
{
    static std::vector<int8_t> view;
    static const void* builtFor = nullptr;
    return view_of(kWallsSolid, view, builtFor);
}

// What the switches of the sight set and their undoing leave: the wall set
// solid, the sight walls passable. (The sight set's own switches come
// before these and each is undone by one of them, so only these decide
// what every instance holds afterwards.)
void sight_set_leave()
{
    walls_make_solid();
    set_solid_all(ObjectId::objSightWallB, 0);
    set_solid_all(ObjectId::objSightWallA, 0);
    set_solid_all(ObjectId::objSolidObstacle, 1);
    set_solid_all(ObjectId::objBreakableWallB, 1);
    set_solid_all(ObjectId::objBreakableWallA, 1);
}

// Walks count points from the caller's position by (dx, dy); the result as
// the sight scripts give it.
double walk(GMLInstance* self, double count, double dx, double dy)
{
    double wx = get(self, Builtin::x), wy = get(self, Builtin::y);
    double found = kSightClear;
    if (count > kSightMostWalkPoints) count = kSightMostWalkPoints;
    // A room without sight blockers (their list empty) meets none anywhere.
    const bool blockers = exists(ObjectId::objSightBlocker);
    for (double i = 0; i < count; ++i) {
        if (blockers && found == kSightClear && place_meeting_at(self, wx, wy, ObjectId::objSightBlocker))
            found = kSightBlockerOnly;
        if (!place_free_at(self, wx, wy)) return kSightBlocked;
        wx += dx;
        wy += dy;
    }
    return found;
}

}  // namespace

void walls_make_solid()
{
    for (ObjectId object : kWallSet) set_solid_all(object, 1);
}

void walls_make_passable()
{
    for (ObjectId object : kWallSet) set_solid_all(object, 0);
}

WallsSolidForTests::WallsSolidForTests() : view_(walls_solid_view()) {}

WallsSolidForTests::~WallsSolidForTests() = default;

GMLValue* walls_make_solid(GMLValue* result, GMLInstance*, GMLInstance*)
{
    walls_make_solid();
    return gml::value_init_real(result, 0.0);
}

GMLValue* walls_make_passable(GMLValue* result, GMLInstance*, GMLInstance*)
{
    walls_make_passable();
    return gml::value_init_real(result, 0.0);
}

double sight_line_blocked(GMLInstance* self, double x, double y)
{
    set(self, VariableId::sight_blocked, kSightClear);
    const double sx = get(self, Builtin::x), sy = get(self, Builtin::y);
    const double distance = gml::point_distance(sx, sy, x, y);
    set(self, VariableId::sight_distance, distance);
    if (distance > kSightSightRange) return kSightBlocked;
    const double direction = gml::point_direction(sx, sy, x, y);
    const double dx = gml::lengthdir_x(kSightSightStep, direction), dy = gml::lengthdir_y(kSightSightStep, direction);
    set_solid_all(ObjectId::objSightBlocker, 0);
    const bool weapon = object_parent(gml::truncate_to_int32(get(self, Builtin::object_index))) ==
                        qwv2::catalogue::ToIndex(ObjectId::objWeaponParent);
    if (weapon) set(self, VariableId::done_flag, 1.0);
    else doors_make_solid();
    const double ownMask = get(self, Builtin::mask_index);
    const NamedResources& named = named_resources();
    set(self, Builtin::mask_index,
        global_number(GlobalSlot::hard_mode) != 0.0 ? named.sprBulletMask : named.sprSightMask);
    double found = kSightClear;
    {
        const SolidityView sightSet(sight_set_view());
        found = walk(self, gml::round_real((distance - kSightSightStep) * 0.125), dx, dy);
    }
    set(self, VariableId::sight_blocked, found);
    set(self, Builtin::mask_index, ownMask);
    sight_set_leave();
    set_solid_all(ObjectId::objSightBlocker, 1);
    if (weapon) set(self, VariableId::done_flag, 1.0);
    else doors_restore();
    return found;
}

GMLValue* sight_line_blocked(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y,
                             const GMLValue*)
{
    return gml::value_init_real(result, sight_line_blocked(self, gml::value_number(x), gml::value_number(y)));
}

GMLValue* sight_line_blocked_ext(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x,
                                 const GMLValue* y, const GMLValue* step, const GMLValue* range)
{
    const double tx = gml::value_number(x), ty = gml::value_number(y);
    const double stride = gml::value_number(step);
    const double sx = get(self, Builtin::x), sy = get(self, Builtin::y);
    const double distance = gml::point_distance(sx, sy, tx, ty);
    set(self, VariableId::sight_distance, distance);
    if (distance > gml::value_number(range)) return gml::value_init_real(result, kSightBlocked);
    const double direction = gml::point_direction(sx, sy, tx, ty);
    const double dx = gml::lengthdir_x(stride, direction), dy = gml::lengthdir_y(stride, direction);
    set_solid_all(ObjectId::objSightBlocker, 0);
    doors_make_solid();
    double count = gml::round_real((distance - 8.0) * (1.0 / stride));
    if (!(count > 0.0)) count = 0.0;
    double found = kSightClear;
    {
        const SolidityView sightSet(sight_set_view());
        found = walk(self, count, dx, dy);
    }
    sight_set_leave();
    set_solid_all(ObjectId::objSightBlocker, 1);
    doors_restore();
    return gml::value_init_real(result, found);
}

GMLValue* sight_blocker_at(GMLValue* result, GMLInstance* self, GMLInstance*, const GMLValue* x, const GMLValue* y)
{
    return gml::value_init_real(
        result,
        place_meeting_at(self, gml::value_number(x), gml::value_number(y), ObjectId::objSightBlocker) ? 1.0 : 0.0);
}
