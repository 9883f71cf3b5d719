// Alarms counting down in the begin step phase, their saved form, and the
// tick manager.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/alarms/ITickable.h"
#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventWorld.h"

namespace {

using gml::GMLInstance;
using rk_events_test::Call;
using rk_events_test::EventWorld;
using rk_events_test::handler;

// What the handlers record when they run; an alarm's tag is 10 plus its number.
constexpr int32_t kCreate = 1, kBegin = 2, kAlarm0 = 10, kAlarm3 = 13, kAlarm5 = 15;

// Gives object 3, the only one these tests create, handlers for its create, begin step and three
// alarm events. One call of events_update_instances is one phase, and Calls() shows which handlers
// ran in it and in what order.
class Alarms : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        Tables({
            {3, gml::kEventCreate, 0, handler<kCreate>},
            {3, gml::kEventStep, gml::kStepBegin, handler<kBegin>},
            {3, gml::kEventAlarm, 0, handler<kAlarm0>},
            {3, gml::kEventAlarm, 3, handler<kAlarm3>},
            {3, gml::kEventAlarm, 5, handler<kAlarm5>},
        });
    }

    // GetAlarm makes an alarm that is not there yet, so reading one that was not set gives -1
    // instead of failing.
    static int32_t Steps(GMLInstance* self, int32_t n) { return self->alarms->GetAlarm(n)->GetSteps(); }
    static void Set(GMLInstance* self, int32_t n, int32_t steps) { self->alarms->GetAlarm(n)->alarm_set_steps(steps); }

    // The phases (1-based) in which the tagged event ran.
    std::vector<int32_t> Phases(int32_t tag, int32_t phases)
    {
        // Moves the world on by the given number of phases and drops the calls recorded before, so
        // a test that needs those must read them first. An event that runs twice in one phase is
        // listed twice.
        std::vector<int32_t> fired;
        for (int32_t phase = 1; phase <= phases; ++phase) {
            Calls().clear();
            gml::events_update_instances(1.0);
            for (const Call& call : Calls())
                if (call.tag == tag) fired.push_back(phase);
        }
        return fired;
    }
};

TEST_F(Alarms, AlarmFiresInThePhaseWhereItsCountDropsFromOneToZero)
{
    struct Case {
        int32_t steps;
        // A count of 3 goes 3, 2, 1, 0 and fires in phase 3. Zero and negative counts are already
        // past the drop from one to zero and never fire.
        std::vector<int32_t> firedIn;
    } cases[] = {{1, {1}}, {3, {3}}, {0, {}}, {-1, {}}, {-7, {}}};
    for (const Case& c : cases) {
        GMLInstance* self = Create(3);
        Set(self, 0, c.steps);
        EXPECT_EQ(Phases(kAlarm0, 5), c.firedIn) << "set to " << c.steps;
        // The count is 0 in the phase that fires and reaches -1 one phase later; five phases leave
        // room for that even when starting from 3.
        EXPECT_LE(Steps(self, 0), -1) << "stopped afterwards";
        gml::instance_destroy(self);
        Manager().FlushDestroyQueue();
    }
}

TEST_F(Alarms, AlarmSetByTheCreateEventRunsInTheSecondPhaseAndThenReadsMinusOne)
{
    // Creation is not a phase and takes nothing off the count: 2 becomes 1 in the first phase and
    // 0 in the second.
    On(kCreate, [](GMLInstance* self, GMLInstance*) { Set(self, 3, 2); });
    GMLInstance* self = Create(3);
    EXPECT_EQ(Phases(kAlarm3, 2), (std::vector<int32_t>{2}));
    EXPECT_EQ(Steps(self, 3), 0);
    gml::events_update_instances(1.0);
    EXPECT_EQ(Steps(self, 3), -1);
}

TEST_F(Alarms, AlarmSetAgainInItsOwnEventStartsANewCount)
{
    // The count set inside the event must survive the tick that fired it: set to 2 in phase 1, it
    // reads 1 after phase 2 and fires again in phase 3.
    On(kAlarm0, [](GMLInstance* self, GMLInstance*) { Set(self, 0, 2); });
    GMLInstance* self = Create(3);
    Set(self, 0, 1);
    EXPECT_EQ(Phases(kAlarm0, 6), (std::vector<int32_t>{1, 3, 5}));
}

TEST_F(Alarms, AlarmSetToOneByTheBeginStepEventFiresRightAfterIt)
{
    On(kBegin, [](GMLInstance* self, GMLInstance*) { Set(self, 0, 1); });
    GMLInstance* first = Create(3);
    GMLInstance* second = Create(3);
    Calls().clear();
    gml::events_update_instances(1.0);
    const int32_t a = first->id, b = second->id;
    // The begin step event and the alarms of one instance both run before the next instance has
    // its turn; the phase does not do all begin steps first.
    EXPECT_EQ(Calls(), (std::vector<Call>{{a, kBegin, a}, {a, kAlarm0, a}, {b, kBegin, b}, {b, kAlarm0, b}}));
}

TEST_F(Alarms, AlarmStartedByAnAlarmEventTicksInTheSamePass)
{
    // Alarms tick in rising number, so alarm 5 is still ahead when alarm 0 fires. The list holds
    // just alarm 0 when the pass starts and grows during it; a length taken beforehand would miss
    // alarm 5.
    On(kAlarm0, [](GMLInstance* self, GMLInstance*) { Set(self, 5, 1); });
    GMLInstance* self = Create(3);
    Set(self, 0, 1);
    Calls().clear();
    gml::events_update_instances(1.0);
    const int32_t i = self->id;
    EXPECT_EQ(Calls(), (std::vector<Call>{{i, kBegin, i}, {i, kAlarm0, i}, {i, kAlarm5, i}}));
}

TEST_F(Alarms, DestroyedInstanceNeverRunsItsAlarm)
{
    GMLInstance* self = Create(3);
    // One phase leaves the count at 1, so the next would have fired had the instance lived.
    Set(self, 0, 2);
    gml::events_update_instances(1.0);
    gml::instance_destroy(self);
    EXPECT_TRUE(Phases(kAlarm0, 3).empty());
}

TEST_F(Alarms, FiringForAnOwnerThatIsGoneDoesNothing)
{
    // No instance has this id, and the second table is made without an owner. The countdown still
    // runs to 0; only the event is left out.
    gml::AlarmTable orphan(200999);
    orphan.GetAlarm(0)->alarm_set_steps(1);
    orphan.TickAll();
    gml::AlarmTable ownerless;
    ownerless.GetAlarm(0)->alarm_set_steps(1);
    ownerless.TickAll();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(orphan.GetAlarm(0)->GetSteps(), 0);
}

TEST(AlarmTable, NumbersOutsideTheTableAddressNoAlarm)
{
    gml::AlarmTable table(100001);
    EXPECT_EQ(table.GetAlarm(-1), nullptr);
    EXPECT_EQ(table.GetAlarm(gml::AlarmTable::kAlarmLimit), nullptr);
    // A refused number must not make the list grow either.
    EXPECT_TRUE(table.alarmList.empty());
    gml::GMLAlarmInstance* alarm = table.GetAlarm(4);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(table.alarmList.size(), 5u);
    EXPECT_EQ(alarm->GetSteps(), -1);
    EXPECT_EQ(alarm->alarmIndex, 4);
    EXPECT_EQ(table.GetAlarm(4), alarm);
}

std::vector<uint8_t> saved(const gml::AlarmTable& table)
{
    // Room for 31 alarms: 4 bytes of owner, 8 per alarm and 4 of terminator. The area is then cut
    // to what was written.
    std::vector<uint8_t> area(256);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    EXPECT_TRUE(table.Save(writer));
    area.resize(static_cast<size_t>(writer.Position()));
    return area;
}

TEST(AlarmTable, SavesOwnerThenEveryAlarmMadeThenTheTerminator)
{
    gml::AlarmTable table(100007);
    table.GetAlarm(0)->alarm_set_steps(3);
    // Asking for alarm 5 also makes places for 1 to 4, but those were never asked for and are not
    // written. Alarm 5 is, although it is stopped.
    table.GetAlarm(5)->alarm_set_steps(-1);
    const std::vector<uint8_t> expected = {
        0xA7, 0x86, 0x01, 0x00,                          // owner 100007
        0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,  // alarm 0: 3
        0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,  // alarm 5: -1
        0xEF, 0xBE, 0xAD, 0xDE,
    };
    EXPECT_EQ(saved(table), expected);

    std::vector<uint8_t> bytes = saved(table);
    gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    gml::MemoryReader reader(&buffer);
    gml::AlarmTable loaded;
    ASSERT_TRUE(loaded.Load(reader));
    EXPECT_EQ(loaded.ownerId, 100007);
    EXPECT_EQ(saved(loaded), expected);
}

TEST(AlarmTable, LoadRefusesTruncatedOrCorruptData)
{
    gml::AlarmTable table(100007);
    table.GetAlarm(2)->alarm_set_steps(9);
    const std::vector<uint8_t> good = saved(table);
    // Tries each shorter length of the 16 bytes. A cut at 12 leaves a whole alarm and lacks only
    // the terminator, and must still be refused.
    for (size_t length = 0; length < good.size(); ++length) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        gml::MemoryReader reader(&buffer);
        gml::AlarmTable loaded;
        EXPECT_FALSE(loaded.Load(reader)) << "cut at " << length;
    }
    // An alarm number in the data becomes a place in the list, so it needs a range check before
    // use; adding one to 2^31 - 1 would already overflow. The terminator stands where a number
    // would and is negative as a signed value, so it has to be recognised ahead of that check.
    const std::vector<uint8_t> badNumbers[] = {
        {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE},  // alarm -2
        {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 5, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE},  // alarm 2^31 - 1
    };
    for (std::vector<uint8_t> bytes : badNumbers) {
        gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        gml::MemoryReader reader(&buffer);
        gml::AlarmTable loaded;
        EXPECT_FALSE(loaded.Load(reader));
        EXPECT_TRUE(loaded.alarmList.empty());
    }
}

struct CountingTickable : gml::ITickable {
    explicit CountingTickable(std::vector<int32_t>* log, int32_t tag) : log(log), tag(tag) {}
    void Tick() override { log->push_back(tag); }
    std::vector<int32_t>* log;
    int32_t tag;
};

TEST(TickManager, AppliesQueuedRemovalsThenAdditionsBeforeTicking)
{
    std::vector<int32_t> log;
    // The manager is handed bare pointers, so the tickables are declared before it and outlive it.
    CountingTickable a(&log, 1), b(&log, 2), c(&log, 3);
    gml::TickManager manager;
    manager.Update(1.0);
    EXPECT_TRUE(log.empty());
    manager.Add(&a);
    manager.Add(&b);
    manager.Update(1.0);
    manager.Remove(&a);
    manager.Add(&c);
    manager.Update(1.0);
    // The first filled update logs 1, 2. In the next one a is already gone and c joins behind b,
    // which logs 2, 3.
    EXPECT_EQ(log, (std::vector<int32_t>{1, 2, 2, 3}));
}

}  // namespace
