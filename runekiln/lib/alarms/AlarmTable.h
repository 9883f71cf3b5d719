// The alarms of one instance, indexed by alarm number. Every instance record
// owns one, made with the instance under its id; the script reads and writes
// alarm n through GetAlarm(n). Once per game step, right after the owner's
// begin step event, TickAll counts the running alarms down; an alarm that
// runs out fires the owner's alarm event n.
//
// Alarms are made on first use; the list is as long as the highest number
// used. Numbers below 0 or from kAlarmLimit up address no alarm, so a script
// value cannot make the list grow without bound.
#pragma once

#include <cstdint>
#include <vector>

namespace gml {

class GMLAlarmInstance;
class MemoryReader;
class MemoryWriter;

class AlarmTable {
public:
    static constexpr int32_t kAlarmLimit = 1024;
    // Ends the alarm list of a saved table.
    static constexpr uint32_t kTerminator = 0xDEADBEEFu;

    // ownerId: the owning instance's id, -1 for a table without an owner.
    explicit AlarmTable(int32_t owner = -1) : ownerId(owner) {}
    // Deletes every alarm.
    ~AlarmTable();
    AlarmTable(const AlarmTable&) = delete;
    AlarmTable& operator=(const AlarmTable&) = delete;

    // Alarm n, made (not running) when it was never used; null for a number
    // outside 0 to kAlarmLimit - 1.
    GMLAlarmInstance* GetAlarm(int32_t n);
    // Ticks every running alarm (count 0 or more) in ascending number. The
    // list's length is read again before each number: an alarm event may
    // start higher alarms, which then tick in the same pass.
    void TickAll();
    // Runs the owner's alarm event n: the owner is found by id among the
    // registered instances; nothing happens when it is gone or has no
    // script record any more.
    void Fire(int32_t n);

    // Saved form: int32 owner id; for each alarm made, int32 number and
    // int32 count; int32 0xDEADBEEF. False when the writer ran out of room.
    bool Save(MemoryWriter& writer) const;
    // Reads the saved form into this table (alarms made as needed). False,
    // with the alarms read so far kept, when the data ends early or names
    // an alarm number outside the table.
    bool Load(MemoryReader& reader);

    int32_t ownerId = -1;
    std::vector<GMLAlarmInstance*> alarmList;
};

}  // namespace gml
