#include "runekiln/lib/alarms/AlarmTable.h"

#include <cstddef>

#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

namespace {

bool write_int32(MemoryWriter& writer, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return writer.Write(bytes, 4);
}

bool read_int32(MemoryReader& reader, uint32_t& value)
{
    uint8_t bytes[4];
    if (!reader.Read(bytes, 4)) return false;
    value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
            static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

}  // namespace

AlarmTable::~AlarmTable()
{
    for (GMLAlarmInstance* alarm : alarmList) delete alarm;
}

GMLAlarmInstance* AlarmTable::GetAlarm(int32_t n)
{
    if (n < 0 || n >= kAlarmLimit) return nullptr;
    const size_t position = static_cast<size_t>(n);
    if (position >= alarmList.size()) alarmList.resize(position + 1, nullptr);
    GMLAlarmInstance*& alarm = alarmList[position];
    if (!alarm) alarm = new GMLAlarmInstance(this, n);
    return alarm;
}

void AlarmTable::TickAll()
{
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
    bool ok = write_int32(writer, static_cast<uint32_t>(ownerId));
    for (size_t n = 0; n < alarmList.size(); ++n) {
        const GMLAlarmInstance* alarm = alarmList[n];
        if (!alarm) continue;
        ok = ok && write_int32(writer, static_cast<uint32_t>(n));
        ok = ok && write_int32(writer, static_cast<uint32_t>(alarm->steps));
    }
    return ok && write_int32(writer, kTerminator);
}

bool AlarmTable::Load(MemoryReader& reader)
{
    uint32_t word = 0;
    if (!read_int32(reader, word)) return false;
    ownerId = static_cast<int32_t>(word);
    for (;;) {
        if (!read_int32(reader, word)) return false;
        if (word == kTerminator) return true;
        GMLAlarmInstance* alarm = GetAlarm(static_cast<int32_t>(word));
        if (!alarm) return false;
        uint32_t steps = 0;
        if (!read_int32(reader, steps)) return false;
        alarm->steps = static_cast<int32_t>(steps);
    }
}

}  // namespace gml
