// What an instance record needs of its alarm table: making and deleting it,
// keeping its owner id, and reading and setting an alarm's remaining steps.
#pragma once

#include <cstdint>

namespace gml {

class AlarmTable;

AlarmTable* instance_alarms_create(int32_t ownerId);
void instance_alarms_destroy(AlarmTable* table);
void instance_alarms_set_owner(AlarmTable* table, int32_t ownerId);
// Remaining steps of alarm n (made when missing); -1 for a null table or a
// negative n.
int32_t instance_alarm_steps(AlarmTable* table, int32_t n);
// Sets the remaining steps of alarm n (made when missing); negative n
// addresses no alarm.
void instance_alarm_set_steps(AlarmTable* table, int32_t n, int32_t steps);

}  // namespace gml
