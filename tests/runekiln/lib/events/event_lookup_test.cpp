// Event tables assembled from registrations, and the lookup over them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/events/EventWorld.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace {

using gml::EventHandler;
using gml::EventRegistration;
using gml::EventTableProblemKind;
using rk_events_test::handler;

// Does nothing, yet its address is not null, so a lookup that finds it must return it instead of
// reporting that no handler exists.
void empty_handler(gml::GMLInstance*, gml::GMLInstance*) {}

// Leaves room above the highest object used, 502, while collision number 700 stays outside the
// table on purpose.
constexpr int32_t kFamilyObjects = 600;
constexpr int32_t kPlayerParent = 36;
constexpr int32_t kWeaponParent = 145;
// Descendants of these two objects reach the parent's entries through a fallback link, while other
// families get inherited entries copied into their own dispatcher.
constexpr int32_t kFallbackParents[] = {kPlayerParent, kWeaponParent};

// A family shaped like the game's: the player parent (36) with a child
// that has its own end step (35) and a grandchild below that (34), the
// weapon parent (145) with a child that has its own collision with the
// enemy parent (144), the enemy parent (50) with a plain child (60) and a
// grandchild (61), a three-level chain 500 <- 501 <- 502, an object with
// step entries in both the step table and its dispatcher (80), one drawing
// nothing (90) and one without any event (70).
std::vector<int32_t> family_parents()
{
    // -1 means no parent. The chains must stay free of loops, because collision_by_walking follows
    // them without a counter.
    std::vector<int32_t> parents(kFamilyObjects, -1);
    parents[35] = 36;
    parents[34] = 35;
    parents[144] = 145;
    parents[60] = 50;
    parents[61] = 60;
    parents[501] = 500;
    parents[502] = 501;
    return parents;
}

// Each tag is the object number times 100 plus a running number, so 3604 is the fifth entry of
// object 36. Every tag makes a separate function, and comparing addresses therefore shows which
// registration answered. Create, normal step and draw entries go to tables of their own, and the
// other events go to dispatchers.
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
    {34, gml::kEventAlarm, 1, handler<3401>},
    {145, gml::kEventCollision, 50, handler<14500>},
    {145, gml::kEventCollision, 9, handler<14501>},
    {145, gml::kEventDraw, 0, handler<14502>},
    {144, gml::kEventCollision, 50, handler<14400>},
    {50, gml::kEventStep, gml::kStepEnd, handler<5000>},
    {50, gml::kEventCollision, 147, handler<5001>},
    {60, gml::kEventCollision, 60, handler<6000>},
    {500, gml::kEventAlarm, 0, handler<50000>},
    {500, gml::kEventCreate, 0, handler<50001>},
    {501, gml::kEventAlarm, 0, handler<50100>},
    {501, gml::kEventAlarm, 1, handler<50101>},
    {502, gml::kEventDraw, 0, handler<50200>},
    {80, gml::kEventStep, gml::kStepNormal, handler<8000>},
    {80, gml::kEventStep, gml::kStepBegin, handler<8001>},
    {80, gml::kEventStep, gml::kStepEnd, handler<8002>},
    {80, gml::kEventCollision, 50, handler<8003>},
    {80, gml::kEventCollision, 60, handler<8004>},
    {80, gml::kEventCollision, 700, handler<8005>},
    {90, gml::kEventDraw, 0, empty_handler},
};

// The source only refers to the caller's arrays, so they have to live through the call. Tests with
// 20 objects pass the same fallback parents, which means that 36 and 145 may lie outside the table
// being built.
gml::EventTableReport build(std::span<const gml::RegistrationList> lists, std::span<const int32_t> parents,
                            int32_t objects = kFamilyObjects)
{
    gml::EventTableSource source;
    source.objectCount = objects;
    source.parents = parents;
    source.fallbackParents = kFallbackParents;
    source.lists = lists;
    return gml::event_tables_build(source);
}

class EventLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text is the name under which problems would be reported, and the empty braces stand
        // for no input filters.
        const gml::RegistrationList lists[] = {{"family", kFamily, {}}};
        report_ = build(lists, parents_);
    }
    // The tables are global, so without this the handlers of this family would still answer in the
    // next test.
    void TearDown() override { gml::event_tables_clear(); }

    std::vector<int32_t> parents_ = family_parents();
    gml::EventTableReport report_;
};

// Shared by two tests. For collision lookups the subtype holds the other object's number and the
// type is not passed on.
struct LookupCase {
    const char* what;
    int32_t object;
    uint32_t type;
    int32_t subtype;
    EventHandler expected;
};

TEST_F(EventLookup, AnswersEveryPairFromTheRightTableOrDispatcher)
{
    // The family must build without problems, otherwise a skipped registration could look like a
    // lookup error below.
    EXPECT_FALSE(report_.Any());
    EXPECT_EQ(gml::event_table_size, kFamilyObjects);
    // The nearest entry wins. For object 34 and end step, its dispatcher lists 3500 from object
    // 35, so the search ends there and 3604 of object 36 is not reached. Room start is in neither
    // 34 nor 35, so it comes over the fallback from 36 as 3607.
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
        {"grandchild of 36: its own alarm 1", 34, 2, 1, handler<3401>},
        {"grandchild of 36: its parent's end step", 34, 3, 2, handler<3500>},
        {"grandchild of 36: the player parent's room start", 34, 7, 4, handler<3607>},
        {"pair nobody holds answers nothing", 35, 2, 1, nullptr},
        {"child of 145: own collision hides the parent's", 144, 4, 50, handler<14400>},
        {"child of 145: other collisions from the parent", 144, 4, 9, handler<14501>},
        {"child of 145 carries the parent's draw", 144, 8, 0, handler<14502>},
        {"plain child lists the parent's end step", 60, 3, 2, handler<5000>},
        {"plain child lists the parent's collision", 60, 4, 147, handler<5001>},
        {"grandchild lists both ancestors' collisions", 61, 4, 60, handler<6000>},
        {"grandchild lists the grandparent's", 61, 4, 147, handler<5001>},
        {"nearer ancestor's alarm 0 hides the farther one's", 502, 2, 0, handler<50100>},
        {"alarm 1 from the middle of the chain", 502, 2, 1, handler<50101>},
        {"create inherited over two levels", 502, 0, 0, handler<50001>},
        {"own draw", 502, 8, 0, handler<50200>},
        {"the empty draw handler is an answer", 90, 8, 0, empty_handler},
        {"object index past the tables", kFamilyObjects, 0, 0, nullptr},
        {"object index past the tables, dispatcher pair", kFamilyObjects, 2, 0, nullptr},
        {"negative object index", -1, 0, 0, nullptr},
    };
    for (const LookupCase& c : cases) EXPECT_EQ(gml::event_lookup(c.object, c.type, c.subtype), c.expected) << c.what;
}

TEST_F(EventLookup, ChildrenOfTheFallbackParentsFallBackOthersListEverythingOnce)
{
    // The array is indexed by object number, and an object for which no dispatcher entry exists in
    // its chain can have a null pointer there, hence the checks before use.
    const gml::EventDispatcher* const* dispatchers = gml::object_event_dispatchers;
    const gml::EventDispatcher* player = dispatchers[kPlayerParent];
    const gml::EventDispatcher* weapon = dispatchers[kWeaponParent];
    ASSERT_NE(player, nullptr);
    ASSERT_NE(weapon, nullptr);
    // A child with entries of its own holds only those and falls back.
    ASSERT_NE(dispatchers[35], nullptr);
    // Only the end step counts here. The six dispatcher entries of object 36 are reached through
    // the fallback and are not copied.
    EXPECT_EQ(dispatchers[35]->OwnCount(), 1);
    EXPECT_EQ(dispatchers[35]->Fallback(), player);
    EXPECT_EQ(dispatchers[144]->Fallback(), weapon);
    // Further down it lists what lies below the parent, and still falls
    // back to the parent's.
    EXPECT_EQ(dispatchers[34]->OwnCount(), 2);
    EXPECT_EQ(dispatchers[34]->Fallback(), player);
    // Everywhere else the inherited entries are listed: one search answers.
    EXPECT_EQ(dispatchers[60]->Fallback(), nullptr);
    // Object 60 registers just a collision with 60, so its end step can only have been copied from
    // object 50.
    EXPECT_TRUE(dispatchers[60]->Holds(gml::kEventStep, gml::kStepEnd));
    EXPECT_TRUE(dispatchers[61]->Holds(gml::kEventCollision, 147));
    EXPECT_EQ(dispatchers[501]->Fallback(), nullptr);
    EXPECT_TRUE(dispatchers[501]->Holds(gml::kEventAlarm, 1));
    // An object with no dispatcher entries of its own shares its parent's.
    EXPECT_EQ(dispatchers[502], dispatchers[501]);
    // Listed entries are sorted, so a search is a binary search.
    const std::span<const gml::EventDispatcher::Entry> entries = dispatchers[80]->Entries();
    // Strictly less also rules out the same key twice, which would make the result of a binary
    // search depend on where it lands.
    for (size_t i = 1; i < entries.size(); ++i) EXPECT_LT(entries[i - 1].key, entries[i].key);
    // Step table entries are never dispatcher entries.
    EXPECT_FALSE(dispatchers[80]->Holds(gml::kEventStep, gml::kStepNormal));
}

// What the collision sender used to ask: the lookup for the other object,
// then for each of its ancestors.
EventHandler collision_by_walking(int32_t self, int32_t other, const std::vector<int32_t>& parents)
{
    // An object beyond the parent list is asked for under its own number and then the walk ends.
    // With self 80 and other 61 the steps are 61, which has no entry, then 60, which gives 8004,
    // so the entry for 50 is never asked for.
    for (int32_t at = other; at >= 0; at = at < static_cast<int32_t>(parents.size()) ? parents[at] : -1)
        if (EventHandler found = gml::event_lookup(self, gml::kEventCollision, at)) return found;
    return nullptr;
}

// Compares hand-picked pairs first and then all 600 x 600 pairs against the plain walk over the
// parents. The named cases tell what broke, and the full comparison finds pairs nobody thought of
// and stops at the first difference.
TEST_F(EventLookup, CollisionsAreResolvedOverTheOtherObjectsParentsOnce)
{
    // An entry for an ancestor of the other object counts as well. Self 144 with other 61 has
    // nothing for 61 or 60 and finds its own entry for 50. Number 700 has no parents to follow, so
    // only a registration for 700 itself can answer.
    const LookupCase cases[] = {
        {"the other object itself", 80, 4, 50, handler<8003>},
        {"a nearer ancestor's entry wins over the farther one's", 80, 4, 61, handler<8004>},
        {"the object with its own entry", 80, 4, 60, handler<8004>},
        {"an unrelated object", 80, 4, 70, nullptr},
        {"an object past the tables answers for its own number", 80, 4, 700, handler<8005>},
        {"a negative object", 80, 4, -1, nullptr},
        {"through the weapon parent's fallback", 144, 4, 61, handler<14400>},
        {"the weapon parent's own pair, through the fallback", 144, 4, 9, handler<14501>},
        {"the inherited enemy collision", 61, 4, 147, handler<5001>},
        {"self without any dispatcher", 70, 4, 50, nullptr},
        {"self past the tables", kFamilyObjects, 4, 50, nullptr},
    };
    for (const LookupCase& c : cases) EXPECT_EQ(gml::collision_lookup(c.object, c.subtype), c.expected) << c.what;
    // The same answers as walking the other object's parents, for every pair
    // of the family.
    for (int32_t self = 0; self < kFamilyObjects; ++self)
        for (int32_t other = 0; other < kFamilyObjects; ++other)
            ASSERT_EQ(gml::collision_lookup(self, other), collision_by_walking(self, other, parents_))
                << "self " << self << ", other " << other;
}

// Inherited entries count like registered ones: create is registered for 36 and 500 only, yet six
// objects have it. An object that merely shares its parent's dispatcher, as 502 does, is counted
// too.
TEST_F(EventLookup, CensusCountsObjectsWithAnEntryInEachTable)
{
    // create: 36, 35, 34 and 500 to 502; step: 36, 35, 34, 80; draw: 36,
    // 35, 34, 145, 144, 502, 90; dispatchers: 36, 35, 34, 145, 144, 50, 60,
    // 61, 500 to 502, 80.
    EXPECT_EQ(report_.census.create, 6);
    // Only 36 and 80 register a normal step, and 35 and 34 add the other two by inheriting it.
    EXPECT_EQ(report_.census.step, 4);
    EXPECT_EQ(report_.census.draw, 7);
    EXPECT_EQ(report_.census.dispatchers, 12);
    EXPECT_EQ(report_.census.inputFilters, 0);
}

// The two filters return different results so that they stay different functions. The tests
// compare addresses to see which one was kept.
bool filter_a(int32_t, int32_t) { return true; }
bool filter_b(int32_t, int32_t) { return false; }

// Feeds two lists with every kind of problem into a table of 20 objects. A bad entry must be
// reported and left out while the good entries around it are still built.
TEST(EventTableAssembly, ReportsAndSkipsBadOrRepeatedRegistrations)
{
    // Object 20 is the first number outside a table of 20. The alarm entry without a function does
    // not take the place, so handler 5 right after it is accepted and is not called a duplicate.
    constexpr EventRegistration kBad[] = {
        {-1, gml::kEventCreate, 0, handler<1>},
        {20, gml::kEventCreate, 0, handler<2>},
        {5, 11, 0, handler<3>},
        {5, -3, 0, handler<4>},
        {5, gml::kEventAlarm, 0, nullptr},
        {5, gml::kEventAlarm, 0, handler<5>},
        {5, gml::kEventCreate, 0, handler<7>},
    };
    // Create and draw ignore the subtype, so create 9 collides with create 0 from the first list,
    // and draw 1 with draw 0. The alarm repeats an entry across lists, the step within one list.
    constexpr EventRegistration kLater[] = {
        {5, gml::kEventAlarm, 0, handler<6>},
        {5, gml::kEventCreate, 9, handler<8>},
        {6, gml::kEventStep, gml::kStepNormal, handler<9>},
        {6, gml::kEventStep, gml::kStepNormal, handler<10>},
        {6, gml::kEventDraw, 0, handler<11>},
        {6, gml::kEventDraw, 1, handler<12>},
    };
    constexpr gml::InputFilterRegistration kFilters[] = {{5, filter_a}, {5, filter_b}, {99, filter_a}, {7, nullptr}};
    const gml::RegistrationList lists[] = {{"first", kBad, {}}, {"second", kLater, kFilters}};
    // An empty parent list is allowed for 20 objects and means that none of them has a parent.
    const std::vector<int32_t> parents;
    const gml::EventTableReport report = build(lists, parents, 20);

    // The rows follow the order of registration, with the second list's filters after its events.
    // The source is the list whose entry was refused. The last field names the list that holds the
    // place already, and is empty unless the problem is a duplicate.
    struct Expected {
        EventTableProblemKind kind;
        bool filter;
        int32_t object, type, subtype;
        const char* source;
        const char* first;
    } const expected[] = {
        {EventTableProblemKind::UnknownObject, false, -1, 0, 0, "first", ""},
        {EventTableProblemKind::UnknownObject, false, 20, 0, 0, "first", ""},
        {EventTableProblemKind::TypeOutOfRange, false, 5, 11, 0, "first", ""},
        {EventTableProblemKind::TypeOutOfRange, false, 5, -3, 0, "first", ""},
        {EventTableProblemKind::NoFunction, false, 5, 2, 0, "first", ""},
        {EventTableProblemKind::Duplicate, false, 5, 2, 0, "second", "first"},
        {EventTableProblemKind::Duplicate, false, 5, 0, 9, "second", "first"},
        {EventTableProblemKind::Duplicate, false, 6, 3, 0, "second", "second"},
        {EventTableProblemKind::Duplicate, false, 6, 8, 1, "second", "second"},
        {EventTableProblemKind::Duplicate, true, 5, 0, 0, "second", "second"},
        {EventTableProblemKind::UnknownObject, true, 99, 0, 0, "second", ""},
        {EventTableProblemKind::NoFunction, true, 7, 0, 0, "second", ""},
    };
    // Has to stop the test when it fails, because the loop below indexes the reported problems by
    // the expected count.
    ASSERT_EQ(report.problems.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const gml::EventTableProblem& got = report.problems[i];
        const Expected& want = expected[i];
        EXPECT_EQ(got.kind, want.kind) << "problem " << i;
        EXPECT_EQ(got.inputFilter, want.filter) << "problem " << i;
        EXPECT_EQ(got.object, want.object) << "problem " << i;
        // An input filter belongs to an object and not to an event, so the zeros in its rows are
        // not compared.
        if (!want.filter) {
            EXPECT_EQ(got.type, want.type) << "problem " << i;
            EXPECT_EQ(got.subtype, want.subtype) << "problem " << i;
        }
        // Compares the characters, since equal texts need not have equal addresses.
        EXPECT_STREQ(got.source, want.source) << "problem " << i;
        EXPECT_STREQ(got.firstSource, want.first) << "problem " << i;
    }
    // Four repeated events and one repeated filter.
    EXPECT_EQ(report.Count(EventTableProblemKind::Duplicate), 5);
    EXPECT_EQ(gml::event_lookup(5, gml::kEventAlarm, 0), handler<5>) << "the first registration stays";
    EXPECT_EQ(gml::event_lookup(5, gml::kEventCreate, 0), handler<7>);
    EXPECT_EQ(gml::event_lookup(6, gml::kEventStep, 0), handler<9>);
    EXPECT_EQ(gml::input_event_table_get(5), &filter_a);

    // The check before loading finds the same, without building anything.
    gml::event_tables_clear();
    const std::vector<gml::EventTableProblem> checked = gml::event_registrations_check(lists, 20);
    ASSERT_EQ(checked.size(), report.problems.size());
    for (size_t i = 0; i < checked.size(); ++i) EXPECT_EQ(checked[i].kind, report.problems[i].kind);
    EXPECT_EQ(gml::event_table_size, 0);
    EXPECT_EQ(gml::event_lookup(5, gml::kEventCreate, 0), nullptr);
}

// Gives null for an object without a name, and the message then leaves out the part in brackets.
const char* name_of(int32_t object) { return object == 812 ? "objDoor" : nullptr; }

// The problems are filled in by hand, so the wording is checked without building tables. The
// filter message shows no name although name_of knows 812, and an empty source is written as an
// unnamed list.
TEST(EventTableAssembly, ProblemsAreSaidWithObjectAndEvent)
{
    gml::EventTableProblem duplicate;
    duplicate.kind = EventTableProblemKind::Duplicate;
    duplicate.object = 812;
    duplicate.type = gml::kEventCollision;
    duplicate.subtype = 50;
    duplicate.source = "doors";
    duplicate.firstSource = "props";
    gml::EventTableProblem filter;
    filter.kind = EventTableProblemKind::UnknownObject;
    filter.inputFilter = true;
    filter.object = 812;
    filter.source = "input";
    gml::EventTableProblem type;
    type.kind = EventTableProblemKind::TypeOutOfRange;
    type.object = 3;
    type.type = 12;
    type.subtype = 4;
    type.source = "";
    struct Case {
        // A reference, so the problems declared above must outlive the array of cases.
        const gml::EventTableProblem& problem;
        const char* text;
    } const cases[] = {
        {duplicate, "object 812 (objDoor), collision with object 50: registered twice (by doors, first by props)"},
        {filter, "object 812, input filter: no such object (by input)"},
        {type, "object 3, event type 12 (subtype 4): no such event type (by an unnamed list)"},
    };
    for (const Case& c : cases) EXPECT_EQ(gml::event_table_problem_text(c.problem, &name_of), c.text);

    // Types without a meaningful subtype drop the number, step turns it into a word, and the
    // others print it as it is: type 2 with subtype 3 gives "alarm 3", and type 3 with subtype 2
    // gives "end step".
    const struct {
        int32_t type, subtype;
        const char* name;
    } names[] = {
        {0, 0, "create"},
        {1, 0, "destroy"},
        {2, 3, "alarm 3"},
        {3, 0, "step"},
        {3, 1, "begin step"},
        {3, 2, "end step"},
        {4, 50, "collision with object 50"},
        {5, 13, "key held 13"},
        {6, 55, "mouse 55"},
        {7, 4, "other 4"},
        {8, 0, "draw"},
        {9, 1, "key press 1"},
        {10, 27, "key release 27"},
    };
    for (const auto& n : names) EXPECT_EQ(gml::event_name(n.type, n.subtype), n.name);
}

TEST(EventTableAssembly, ParentLoopsInObjectDataAreCut)
{
    // 10 -> 11 -> 12 -> 10 loops; 13 hangs below the loop.
    std::vector<int32_t> parents(20, -1);
    // Following these links without a check would never end. The lookups below still get from 13
    // through 10 and 11 to 12, so the link that is cut is the one from 12 back to 10.
    parents[10] = 11;
    parents[11] = 12;
    parents[12] = 10;
    parents[13] = 10;
    // Object 12 is the last one reached from 13, so its create handler shows that the whole chain
    // before the cut is still inherited.
    constexpr EventRegistration kEvents[] = {
        {11, gml::kEventAlarm, 0, handler<11>},
        {12, gml::kEventCreate, 0, handler<12>},
        {12, gml::kEventCollision, 10, handler<13>},
    };
    const gml::RegistrationList lists[] = {{"loop", kEvents, {}}};
    const gml::EventTableReport report = build(lists, parents, 20);
    // Counts loops and not the objects in them or below them: three objects form this one and a
    // fourth hangs from it.
    EXPECT_EQ(report.parentLoops, 1);
    EXPECT_FALSE(report.Any()) << "a loop in the object data is no registration problem";
    EXPECT_EQ(gml::event_lookup(11, gml::kEventAlarm, 0), handler<11>);
    EXPECT_EQ(gml::event_lookup(13, gml::kEventAlarm, 0), handler<11>);
    EXPECT_EQ(gml::event_lookup(13, gml::kEventCreate, 0), handler<12>);
    // The other object 13 has no entry of its own, and its parent 10 has one, so the answer is
    // found after one step.
    EXPECT_EQ(gml::collision_lookup(12, 13), handler<13>) << "the other object's chain ends at the cut";
    // This test has no fixture to empty the global tables afterwards.
    gml::event_tables_clear();
}

// The loader's build: the game's registrations, the configuration table's
// object count, the object records' parents.
class EventTablesFromResources : public rk_events_test::EventWorld {
protected:
    // Registrations and configuration are global and would outlast the test. The registrations
    // were also built over arrays local to the test body, which no longer exist at this point. The
    // base class stops the runtime last.
    void TearDown() override
    {
        gml::event_registrations_set({});
        gml::runtime_config().values[gml::kConfigObjectCount] = 0;
        EventWorld::TearDown();
    }
};

TEST_F(EventTablesFromResources, SizedFromTheConfigurationWithTheRecordsParents)
{
    constexpr EventRegistration kEvents[] = {
        {0, gml::kEventAlarm, 2, handler<2>},
        {4, gml::kEventCreate, 0, handler<4>},
    };
    const gml::RegistrationList lists[] = {{"game", kEvents, {}}};
    // The leading 5 does not size the tables: the loop below gets 8 and 4 entries from the
    // configuration value while this stays the same.
    gml::event_registrations_set({5, {}, lists, nullptr});

    struct Case {
        int32_t configObjects;
        // Five objects match the records exactly, eight leave three without a record, and four put
        // object 4 outside the table, so its create entry becomes the one problem.
        int32_t problems;
    } const cases[] = {{5, 0}, {8, 0}, {4, 1}};
    for (const Case& c : cases) {
        gml::runtime_config().values[gml::kConfigObjectCount] = static_cast<uint32_t>(c.configObjects);
        // Called three times without clearing in between, so each build has to replace the tables
        // of the one before, also when the new size is smaller.
        const gml::EventTableReport report = gml::event_tables_build_from_resources();
        EXPECT_EQ(gml::event_table_size, c.configObjects);
        // Must stop the test on a mismatch, since the first problem is read right below.
        ASSERT_EQ(static_cast<int32_t>(report.problems.size()), c.problems) << c.configObjects << " objects";
        if (c.problems) {
            EXPECT_EQ(report.problems[0].kind, EventTableProblemKind::UnknownObject);
            EXPECT_EQ(report.problems[0].object, 4);
        }
        // Object 2 descends from 0 through 1 in the default records.
        EXPECT_EQ(gml::event_lookup(2, gml::kEventAlarm, 2), handler<2>);
    }
}

}  // namespace
