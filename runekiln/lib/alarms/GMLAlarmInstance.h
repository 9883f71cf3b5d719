// One alarm of an instance: the number of steps left until its alarm event
// runs. -1 (or any negative count) means the alarm is not running.
#pragma once

#include <cstdint>

#include "runekiln/lib/alarms/ITickable.h"

namespace gml {

class AlarmTable;

class GMLAlarmInstance : public ITickable {
public:
    GMLAlarmInstance(AlarmTable* owner, int32_t index) : table(owner), alarmIndex(index) {}

    // Counts one step down; the step that takes the count from 1 to 0 fires
    // the alarm event. The count is lowered before the event runs, so an
    // alarm event that sets its own alarm starts a new count.
    void Tick() override;

    int32_t GetSteps() const { return steps; }
    // The script assignment of the alarm: stores and returns the value.
    int32_t alarm_set_steps(int32_t value)
    {
        steps = value;
        return steps;
    }

    AlarmTable* table = nullptr;
    int32_t alarmIndex = -1;
    int32_t steps = -1;
};

}  // namespace gml
