/*
 * Owns one instance's alarms in a vector indexed by alarm number, with null where none was made.
 * TickAll drives each running alarm's Tick, which calls back into Fire when the count runs out.
 * Save and Load share one format of 32-bit words.
 */
#include "runekiln/lib/alarms/AlarmTable.h"

#include <cstddef>

#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

AlarmTable::~AlarmTable()
{
    for (GMLAlarmInstance* alarm : alarmList) delete alarm;
}

GMLAlarmInstance* AlarmTable::GetAlarm(int32_t n)
{
    if (n < 0 || n >= kAlarmLimit) return nullptr;
    const size_t position = static_cast<size_t>(n);
    // First use of alarm 5 in an empty list makes six slots, the lower five null.
    if (position >= alarmList.size()) alarmList.resize(position + 1, nullptr);
    GMLAlarmInstance*& alarm = alarmList[position];
    if (!alarm) alarm = new GMLAlarmInstance(this, n);
    return alarm;
}

void AlarmTable::TickAll()
{
    // Indexed rather than iterated, because an event run by Tick may resize the vector.
    for (size_t n = 0; n < alarmList.size(); ++n) {
        GMLAlarmInstance* alarm = alarmList[n];
        if (alarm && alarm->steps >= 0) alarm->Tick();
    }
}

void AlarmTable::Fire(int32_t n)
{
    InstanceManager* manager = InstanceManager::Instance();
    GMLInstanceCore* owner = manager ? manager->FindById(ownerId) : nullptr;
    if (!owner || !owner->instance) return;
    owner->SendAlarm(n);
}

bool AlarmTable::Save(MemoryWriter& writer) const
{
    bool ok = writer.WriteU32(static_cast<uint32_t>(ownerId));
    for (size_t n = 0; n < alarmList.size(); ++n) {
        const GMLAlarmInstance* alarm = alarmList[n];
        if (!alarm) continue;
        // Numbers stay below kAlarmLimit, so none can be mistaken for kTerminator.
        ok = ok && writer.WriteU32(static_cast<uint32_t>(n));
        ok = ok && writer.WriteU32(static_cast<uint32_t>(alarm->steps));
    }
    return ok && writer.WriteU32(kTerminator);
}

bool AlarmTable::Load(MemoryReader& reader)
{
    uint32_t word = 0;
    if (!reader.ReadU32(word)) return false;
    ownerId = static_cast<int32_t>(word);
    for (;;) {
        if (!reader.ReadU32(word)) return false;
        if (word == kTerminator) return true;
        // GetAlarm's range check also bounds what saved data can allocate.
        GMLAlarmInstance* alarm = GetAlarm(static_cast<int32_t>(word));
        if (!alarm) return false;
        uint32_t steps = 0;
        if (!reader.ReadU32(steps)) return false;
        alarm->steps = static_cast<int32_t>(steps);
    }
}

}  // namespace gml
