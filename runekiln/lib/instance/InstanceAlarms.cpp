/*
 * Forwards an instance record's alarm requests to its AlarmTable, treating a null table as one
 * without alarms, so callers need no check.
 */
#include "runekiln/lib/instance/InstanceAlarms.h"

#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"

namespace gml {

AlarmTable* instance_alarms_create(int32_t ownerId) { return new AlarmTable(ownerId); }

// Deleting a null table does nothing, which InitForObject relies on when a record is first
// initialised.
void instance_alarms_destroy(AlarmTable* table) { delete table; }

void instance_alarms_set_owner(AlarmTable* table, int32_t ownerId)
{
    if (table) table->ownerId = ownerId;
}

int32_t instance_alarm_steps(AlarmTable* table, int32_t n)
{
    GMLAlarmInstance* alarm = table ? table->GetAlarm(n) : nullptr;
    return alarm ? alarm->GetSteps() : -1;
}

void instance_alarm_set_steps(AlarmTable* table, int32_t n, int32_t steps)
{
    if (GMLAlarmInstance* alarm = table ? table->GetAlarm(n) : nullptr) alarm->alarm_set_steps(steps);
}

}  // namespace gml
