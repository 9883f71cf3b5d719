/*
 * Turns contacts into a swing speed and the swing speed into rotation. The collision handler
 * applies the player's rule and only stores a speed; the step then scans for enemies with their
 * own rule and does the turning. Both meet in swing_speed, so whichever writes last before
 * turn_and_damp decides the motion.
 */
#include "Software/Code/world/doors_props_walls/OneWaySwingDoor.h"

#include <cmath>

#include "Software/Code/world/doors_props_walls/SwingDoorStep.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace qwv2::catalogue;

namespace {

// The player leans from below the hinge first; enemies from above it.
constexpr qwv2::doors::PushRule kOneWayPlayerRule{false, true, -1.0, 1.0, 50.0, 90.0, false, -1.0, 1.0};
constexpr qwv2::doors::PushRule kOneWayEnemyRule{false, false, -1.0, 1.0, 32.0, 270.0, false, -1.0, 1.0};
constexpr int kOneWayBumpOnly[] = {ToIndex(ObjectId::objEnemyCommonKindParent)};

}  // namespace

void one_way_door_push(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using namespace gml::script;
    // A solid door ignores the contact completely and is not even marked as pushed.
    if (get(self, Builtin::solid) == 1.0) return;
    set(self, VariableId::pushed, 1.0);
    // A door already swinging too fast, in either direction, keeps its speed but has been marked
    // as pushed.
    if (std::fabs(get(self, VariableId::swing_speed)) > qwv2::doors::kRefuseAbove) return;
    const qwv2::doors::PushResult push =
        qwv2::doors::apply_push_rule(kOneWayPlayerRule, self, get(other, Builtin::x), get(other, Builtin::y));
    set(self, VariableId::swing_speed, push.speed);
}

void one_way_door_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    static constexpr qwv2::doors::SwingMotion kMotion{false, 0.0, 0.25, 1.0, false, 0.15};
    static constexpr qwv2::doors::PusherScan kEnemies{&kOneWayEnemyRule, false, false, false, kOneWayBumpOnly};
    // Scanning first lets an enemy's push take effect in the same step.
    qwv2::doors::scan_for_pushers(self, ToIndex(ObjectId::objEnemyParent), kEnemies);
    qwv2::doors::turn_and_damp(self, kMotion);
}
