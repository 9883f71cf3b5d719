/*
 * Moves the lock from one live enemy to another along a direction. Enemies not ahead of the
 * current target are dropped, and the id of the one with the least sideways distance goes into the
 * slot the current target was read from.
 */
#include "Software/Code/progress/LockOn.h"

#include <cmath>
#include <vector>

#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/app/GlobalVariables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

constexpr int32_t kLockTargetGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::aim_target);
constexpr int32_t kCandidateObject = qwv2::catalogue::ToIndex(qwv2::catalogue::ObjectId::objEnemyParent);
// Also a limit: an enemy this far or farther off the ray is never chosen.
constexpr double kNoCandidate = 1000000.0;

bool usable(const gml::GMLInstance* instance) { return instance && instance->core && instance->core->IsLive(); }

}  // namespace

void lock_on_switch(double x, double y)
{
    gml::GlobalVariables& globals = gml::global_variables();
    gml::GMLValue* target = gml::global_variable_slot(globals.values, globals.count, kLockTargetGlobal);
    const gml::GMLInstance* current = gml::value_to_instance(target);
    const double length = std::sqrt(x * x + y * y);
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    gml::GMLObject* enemies = registry ? registry->GetObject(kCandidateObject) : nullptr;
    // A zero direction must stop here, before the division by length.
    if (!usable(current) || length == 0.0 || !enemies) return;
    const double dx = x / length;
    const double dy = y / length;
    const double tx = current->core->x;
    const double ty = current->core->y;
    double nearest = kNoCandidate;
    int32_t chosen = -1;
    for (gml::GMLInstance* candidate : enemies->instances.Items()) {
        if (candidate == current || !usable(candidate)) continue;
        const double vx = candidate->core->x - tx;
        const double vy = candidate->core->y - ty;
        // Zero or less means behind or exactly sideways.
        if (vx * dx + vy * dy <= 0.0) continue;
        // For direction (1, 0), offset (100, 30) gives 30 and (300, 10) gives 10, so the farther
        // enemy wins.
        const double off = std::abs(vx * dy - vy * dx);
        // On a tie the earlier enemy stays.
        if (off >= nearest) continue;
        nearest = off;
        chosen = candidate->id;
    }
    // With no match the old target is kept.
    if (chosen >= 0) gml::value_set_real(target, chosen);
}
