/*
 * Counts one alarm down; a step from 1 fires, one from 0 doesn't.
 */
#include "runekiln/lib/alarms/GMLAlarmInstance.h"

#include "runekiln/lib/alarms/AlarmTable.h"

namespace gml {

void GMLAlarmInstance::Tick()
{
    const int32_t before = steps;
    steps = before - 1;
    if (before == 1 && table) table->Fire(alarmIndex);
}

}  // namespace gml
