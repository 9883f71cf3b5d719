// The knocked-down enemies' tables.
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/downed_enemies/DownedBodies.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kDownedEvents[] = {
    {objEnemyDowned, gml::kEventCreate, 0, objEnemyDowned_Create},
    {objEnemyDowned, gml::kEventAlarm, 0, downed_body_alarm0},
    {objEnemyDowned, gml::kEventOther, gml::kOtherAnimationEnd, downed_body_animation_end},
    {objEnemyDownedVariant, gml::kEventCreate, 0, objEnemyDownedVariant_Create},
    {objEnemyDownedVariant, gml::kEventAlarm, 0, downed_body_alarm0},
    {objEnemyDownedVariant, gml::kEventOther, gml::kOtherAnimationEnd, downed_body_animation_end},
};

}  // namespace

SubsystemTables downed_enemies_registrations() { return {.name = "downed_enemies", .events = kDownedEvents}; }

}  // namespace qwv2
