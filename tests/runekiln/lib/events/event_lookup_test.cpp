// Event tables assembled from registrations, and the lookup over them.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/events/EventWorld.h"

namespace {

using gml::EventHandler;
using gml::EventRegistration;
using rk_events_test::handler;

void empty_handler(gml::GMLInstance*, gml::GMLInstance*) {}

// A family shaped like the game's: the player parent (36) with a child
// that has its own end step (35), the weapon parent (145) with a child that
// has its own collision with the enemy parent (144), the enemy parent (50)
// with a plain child (60), a three-level chain 500 <- 501 <- 502, an object
// with step entries in both the step table and its dispatcher (80), one
// drawing nothing (90) and one without any event (70).
std::vector<int32_t> family_parents()
{
    std::vector<int32_t> parents(600, -1);
    parents[35] = 36;
    parents[144] = 145;
    parents[60] = 50;
    parents[501] = 500;
    parents[502] = 501;
    return parents;
}

constexpr EventRegistration kFamily[] = {
    {36, gml::kEventCreate, 0, handler<3600>},
    {36, gml::kEventStep, gml::kStepNormal, handler<3601>},
    {36, gml::kEventDraw, 0, handler<3602>},
    {36, gml::kEventAlarm, 0, handler<3603>},
    {36, gml::kEventStep, gml::kStepEnd, handler<3604>},
    {36, gml::kEventMouse, gml::kMousePressedAnywhere + 2, handler<3605>},
    {36, gml::kEventOther, gml::kOtherGameStart, handler<3606>},
    {36, gml::kEventOther, gml::kOtherRoomStart, handler<3607>},
    {36, gml::kEventOther, gml::kOtherRoomEnd, handler<3608>},
    {35, gml::kEventStep, gml::kStepEnd, handler<3500>},
    {145, gml::kEventCollision, 50, handler<14500>},
    {145, gml::kEventCollision, 9, handler<14501>},
    {145, gml::kEventDraw, 0, handler<14502>},
    {144, gml::kEventCollision, 50, handler<14400>},
    {50, gml::kEventStep, gml::kStepEnd, handler<5000>},
    {50, gml::kEventCollision, 147, handler<5001>},
    {500, gml::kEventAlarm, 0, handler<50000>},
    {500, gml::kEventCreate, 0, handler<50001>},
    {501, gml::kEventAlarm, 0, handler<50100>},
    {501, gml::kEventAlarm, 1, handler<50101>},
    {502, gml::kEventDraw, 0, handler<50200>},
    {80, gml::kEventStep, gml::kStepNormal, handler<8000>},
    {80, gml::kEventStep, gml::kStepBegin, handler<8001>},
    {80, gml::kEventStep, gml::kStepEnd, handler<8002>},
    {90, gml::kEventDraw, 0, empty_handler},
};

class EventLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<int32_t> parents = family_parents();
        const std::span<const EventRegistration> lists[] = {kFamily};
        problems_ = gml::event_tables_build(parents, lists, {});
    }
    void TearDown() override { gml::event_tables_clear(); }

    gml::EventTableProblems problems_;
};

struct LookupCase {
    const char* what;
    int32_t object;
    uint32_t type;
    int32_t subtype;
    EventHandler expected;
};

TEST_F(EventLookup, AnswersEveryPairFromTheRightTableOrDispatcher)
{
    EXPECT_FALSE(problems_.Any());
    const LookupCase cases[] = {
        {"create ignores the subtype", 36, 0, 5, handler<3600>},
        {"draw ignores the subtype", 36, 8, 3, handler<3602>},
        {"normal step comes from the step table", 80, 3, 0, handler<8000>},
        {"begin step goes to the dispatcher", 80, 3, 1, handler<8001>},
        {"end step goes to the dispatcher", 80, 3, 2, handler<8002>},
        {"type 11 answers nothing", 36, 11, 0, nullptr},
        {"a negative type answers nothing", 36, static_cast<uint32_t>(-1), 0, nullptr},
        {"object without dispatcher: alarm", 70, 2, 0, nullptr},
        {"object without dispatcher: collision", 70, 4, 50, nullptr},
        {"object without any table: create", 70, 0, 0, nullptr},
        {"child of 36 falls back to its alarm 0", 35, 2, 0, handler<3603>},
        {"child of 36 keeps its own end step", 35, 3, 2, handler<3500>},
        {"child of 36 falls back to global middle press", 35, 6, 55, handler<3605>},
        {"child of 36 inherits create", 35, 0, 0, handler<3600>},
        {"child of 36 inherits step", 35, 3, 0, handler<3601>},
        {"child of 36 inherits draw", 35, 8, 0, handler<3602>},
        {"pair nobody holds answers nothing", 35, 2, 1, nullptr},
        {"child of 145: own collision hides the parent's", 144, 4, 50, handler<14400>},
        {"child of 145: other collisions from the parent", 144, 4, 9, handler<14501>},
        {"child of 145 carries the parent's draw", 144, 8, 0, handler<14502>},
        {"plain child lists the parent's end step", 60, 3, 2, handler<5000>},
        {"plain child lists the parent's collision", 60, 4, 147, handler<5001>},
        {"nearer ancestor's alarm 0 hides the farther one's", 502, 2, 0, handler<50100>},
        {"alarm 1 from the middle of the chain", 502, 2, 1, handler<50101>},
        {"create inherited over two levels", 502, 0, 0, handler<50001>},
        {"own draw", 502, 8, 0, handler<50200>},
        {"the empty draw handler is an answer", 90, 8, 0, empty_handler},
        {"object index past the tables", gml::kEventTableSize, 0, 0, nullptr},
        {"negative object index", -1, 0, 0, nullptr},
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(gml::event_lookup(c.object, c.type, c.subtype), c.expected) << c.what;
}

TEST_F(EventLookup, ChildrenOfTheTwoParentsFallBackToTheParentsDispatcher)
{
    const gml::EventDispatcher* player = gml::object_event_dispatchers[gml::kPlayerParentObject];
    const gml::EventDispatcher* weapon = gml::object_event_dispatchers[gml::kWeaponParentObject];
    ASSERT_NE(player, nullptr);
    ASSERT_NE(weapon, nullptr);
    // A child with entries of its own holds only those and falls back.
    ASSERT_NE(gml::object_event_dispatchers[35], nullptr);
    EXPECT_EQ(gml::object_event_dispatchers[35]->OwnCount(), 1);
    EXPECT_EQ(gml::object_event_dispatchers[35]->Fallback(), player);
    EXPECT_EQ(gml::object_event_dispatchers[144]->Fallback(), weapon);
    // Step table entries are never dispatcher entries.
    EXPECT_FALSE(gml::object_event_dispatchers[80]->Holds(gml::kEventStep, gml::kStepNormal));
}

TEST(EventTableAssembly, ReportsAndSkipsBadOrRepeatedRegistrations)
{
    constexpr EventRegistration kBad[] = {
        {-1, gml::kEventCreate, 0, handler<1>},
        {gml::kEventTableSize, gml::kEventCreate, 0, handler<2>},
        {5, 11, 0, handler<3>},
        {5, -3, 0, handler<4>},
        {5, gml::kEventAlarm, 0, nullptr},
        {5, gml::kEventAlarm, 0, handler<5>},
        {5, gml::kEventAlarm, 0, handler<6>},
        {5, gml::kEventCreate, 0, handler<7>},
        {5, gml::kEventCreate, 9, handler<8>},
    };
    const std::span<const EventRegistration> lists[] = {kBad};
    const gml::EventTableProblems problems = gml::event_tables_build({}, lists, {});
    EXPECT_EQ(problems.badEntries, 5);
    EXPECT_EQ(problems.duplicates, 2);
    EXPECT_EQ(gml::event_lookup(5, gml::kEventAlarm, 0), handler<5>) << "the first registration stays";
    EXPECT_EQ(gml::event_lookup(5, gml::kEventCreate, 0), handler<7>);
    gml::event_tables_clear();
}

TEST(EventTableAssembly, ParentLoopsInObjectDataAreCut)
{
    // 10 -> 11 -> 12 -> 10 loops; 13 hangs below the loop.
    std::vector<int32_t> parents(20, -1);
    parents[10] = 11;
    parents[11] = 12;
    parents[12] = 10;
    parents[13] = 10;
    constexpr EventRegistration kEvents[] = {
        {11, gml::kEventAlarm, 0, handler<11>},
        {12, gml::kEventCreate, 0, handler<12>},
    };
    const std::span<const EventRegistration> lists[] = {kEvents};
    const gml::EventTableProblems problems = gml::event_tables_build(parents, lists, {});
    EXPECT_EQ(problems.parentLoops, 1);
    EXPECT_EQ(gml::event_lookup(11, gml::kEventAlarm, 0), handler<11>);
    EXPECT_EQ(gml::event_lookup(13, gml::kEventAlarm, 0), handler<11>);
    EXPECT_EQ(gml::event_lookup(13, gml::kEventCreate, 0), handler<12>);
    gml::event_tables_clear();
}

// A subsystem's own file registers its list with a static registrar.
constexpr EventRegistration kSubsystemEvents[] = {{700, gml::kEventCollision, 3, handler<70003>}};
const gml::EventRegistrar kSubsystemRegistrar(kSubsystemEvents);

TEST(EventTableAssembly, BuildsFromEveryRegisteredListAndForgetsWithdrawnOnes)
{
    constexpr EventRegistration kLater[] = {{701, gml::kEventKeyPress, 13, handler<70113>}};
    {
        const gml::EventRegistrar scoped(kLater);
        EXPECT_FALSE(gml::event_tables_build({}).Any());
        EXPECT_EQ(gml::event_lookup(700, gml::kEventCollision, 3), handler<70003>);
        EXPECT_EQ(gml::event_lookup(701, gml::kEventKeyPress, 13), handler<70113>);
    }
    gml::event_tables_build({});
    EXPECT_EQ(gml::event_lookup(700, gml::kEventCollision, 3), handler<70003>);
    EXPECT_EQ(gml::event_lookup(701, gml::kEventKeyPress, 13), nullptr);
    gml::event_tables_clear();
    EXPECT_EQ(gml::event_lookup(700, gml::kEventCollision, 3), nullptr);
}

}  // namespace
