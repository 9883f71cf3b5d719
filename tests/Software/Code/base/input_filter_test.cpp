// The game's input filters, registered as a constant table and answered
// through the runtime's filter table.
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/base/InputFilterFamily.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/input/InputFilter.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

// An action map whose action states the test sets directly.
class FakeActionMap {
public:
    // A filter receives only a kind and a code, so this static access is its way to the action
    // map. It returns null while no map is set.
    static FakeActionMap* Instance() { return instance_; }

    // The three answers are derived from two remembered states. Up before and down now is pressed,
    // down before and up now is released, and held looks at the present state alone, so a fresh
    // press is also held.
    bool IsPressed(int32_t action) const { return current_[action] && !previous_[action]; }
    bool IsReleased(int32_t action) const { return !current_[action] && previous_[action]; }
    bool IsHeld(int32_t action) const { return current_[action]; }

    // Sets both states at once, so a test can produce any transition in one call. The action is
    // not checked and must be from 0 to 31.
    void Set(int32_t action, bool previous, bool current)
    {
        previous_[action] = previous;
        current_[action] = current;
    }

    // Points at the running fixture's map without owning it. It is public so that the fixture can
    // set and clear it.
    static inline FakeActionMap* instance_ = nullptr;

private:
    std::array<bool, 32> previous_{};
    std::array<bool, 32> current_{};
};

// A subsystem registering the family with the test's action map, the way
// the game's input subsystem does with its own.
qwv2::SubsystemTables input_registrations() { return {"input", {}, qwv2::input_filter_entries<FakeActionMap>}; }

class InputFilters : public ::testing::Test {
protected:
    // Builds the runtime's filter table from the same kind of registration lists the game uses. A
    // registration problem ends the test here, before any filter is asked.
    void SetUp() override
    {
        FakeActionMap::instance_ = &actions_;
        gml::EventTableSource source;
        source.objectCount = qwv2::kGameObjectCount;
        source.lists = lists_.Lists();
        ASSERT_FALSE(gml::event_tables_build(source).Any());
    }
    // The event tables and the map pointer outlive the fixture object, but actions_ does not.
    // Clearing both keeps a later test from meeting an old table or a pointer to a destroyed map.
    void TearDown() override
    {
        gml::event_tables_clear();
        FakeActionMap::instance_ = nullptr;
    }

    // Asks the way the runtime would, by object. A missing filter is recorded as a failure and
    // then answered false, so a test that expects false cannot pass merely because the filter is
    // absent.
    static bool Ask(int32_t object, int32_t kind, int32_t code)
    {
        gml::InputFilter filter = gml::input_event_table_get(object);
        EXPECT_NE(filter, nullptr) << "object " << object << " has a filter";
        return filter && filter(kind, code);
    }

    static constexpr qwv2::SubsystemTablesFunction kSubsystems[] = {&input_registrations};
    FakeActionMap actions_;
    // Initialised from kSubsystems when the fixture object is made, which is before SetUp asks it
    // for its lists.
    const qwv2::GameRegistrationLists lists_{kSubsystems};
};

using gml::script::kVkW;

// Counts the objects that have a filter and, through the set, the different functions among them:
// 174 objects share 30 filters.
TEST_F(InputFilters, FamilyCoversItsObjectsWithThirtyFilters)
{
    std::set<gml::InputFilter> distinct;
    int32_t objects = 0;
    for (int32_t object = 0; object < gml::event_table_size; ++object) {
        if (gml::InputFilter filter = gml::input_event_table_get(object)) {
            distinct.insert(filter);
            ++objects;
        }
    }
    EXPECT_EQ(objects, 174);
    EXPECT_EQ(distinct.size(), 30u);
    EXPECT_EQ(gml::input_event_table_get(36), gml::input_event_table_get(1071)) << "both parents use the player filter";
    EXPECT_EQ(gml::input_event_table_get(36), qwv2::player_input_event_test<FakeActionMap>);
    // Object 39 has no filter, which the chain test relies on for the end of row 2's chain.
    EXPECT_EQ(gml::input_event_table_get(39), nullptr);
}

// The cases are the four possible transitions of one action. For example, up then down must answer
// pressed and held but not released.
TEST_F(InputFilters, PlayerFilterAnswersFromTheMappedAction)
{
    struct Case {
        bool previous, current;
        bool pressed, released, held;
    } cases[] = {
        {false, true, true, false, true},
        {true, true, false, false, true},
        {true, false, false, true, false},
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        actions_.Set(0, c.previous, c.current);  // W stands for action 0
        EXPECT_EQ(Ask(36, gml::kInputKeyPressed, kVkW), c.pressed);
        EXPECT_EQ(Ask(36, gml::kInputKeyReleased, kVkW), c.released);
        EXPECT_EQ(Ask(36, gml::kInputKeyHeld, kVkW), c.held);
        EXPECT_FALSE(Ask(36, gml::kInputKeyHeld, kVkW + 1)) << "X maps to nothing";
        EXPECT_FALSE(Ask(36, gml::kInputButtonHeld, kVkW)) << "a key code asked as a button";
    }
    // The action numbers are the filter's own and differ from the button codes: button 0 asks
    // action 6. Button 1 asks action 8, which is still up, so its answer is false.
    actions_.Set(6, false, true);  // left button stands for action 6
    EXPECT_TRUE(Ask(36, gml::kInputButtonPressed, 0));
    EXPECT_TRUE(Ask(36, gml::kInputButtonHeld, 0));
    EXPECT_FALSE(Ask(36, gml::kInputButtonPressed, 1));
}

// A filter answers the codes it maps and passes others to its chained object's filter. W on 1226
// goes to 1071 and finds action 0 down. W on 693 goes to 39 and ends there, so it is false
// although action 0 is down.
TEST_F(InputFilters, UnmappedCodesFollowTheChain)
{
    actions_.Set(0, false, true);   // W through the player filter
    actions_.Set(10, false, true);  // left button of row 11
    actions_.Set(12, false, true);  // right button of row 2
    // Row 11 (1226) maps its buttons itself and chains to 1071 (the player's).
    EXPECT_TRUE(Ask(1226, gml::kInputButtonPressed, 0));
    EXPECT_TRUE(Ask(1226, gml::kInputKeyPressed, kVkW));
    // Row 2 (693) chains to 39, which has no filter.
    EXPECT_TRUE(Ask(693, gml::kInputButtonPressed, 1));
    EXPECT_FALSE(Ask(693, gml::kInputKeyPressed, kVkW));
    // Kinds outside 0 to 5 are never answered true.
    EXPECT_FALSE(Ask(1226, 6, 0));
    // Action 0 is down at this point, so the false answer is due to the kind and not to the key's
    // state.
    EXPECT_FALSE(Ask(36, -1, kVkW));
}

// The executions' and the scene striker's filters: the buttons they map
// answer from their own actions in all three kinds; every other query
// (the striker's right button among them) is the player's filter's.
TEST_F(InputFilters, ExecutionAndStrikeFiltersMapTheirButtonsAndPassTheRest)
{
    // Two objects share the execution filter. The cases below call the filters directly, so these
    // lines are what ties the functions to their objects.
    EXPECT_EQ(gml::input_event_table_get(1226), qwv2::execution_input_event_test<FakeActionMap>);
    EXPECT_EQ(gml::input_event_table_get(1343), qwv2::execution_input_event_test<FakeActionMap>);
    EXPECT_EQ(gml::input_event_table_get(1472), qwv2::strike_input_event_test<FakeActionMap>);
    // The action column tells who answers: 10, 11 and 12 belong to the filters themselves, while
    // 5, 8 and 0 are reached through the player's filter.
    struct Case {
        const char* what;
        gml::InputFilter filter;
        int32_t code;
        bool button;
        int32_t action;
    } cases[] = {
        {"execution left", qwv2::execution_input_event_test<FakeActionMap>, 0, true, 10},
        {"execution right", qwv2::execution_input_event_test<FakeActionMap>, 1, true, 11},
        {"execution middle: the player's", qwv2::execution_input_event_test<FakeActionMap>, 2, true, 5},
        {"execution W: the player's", qwv2::execution_input_event_test<FakeActionMap>, kVkW, false, 0},
        {"strike left", qwv2::strike_input_event_test<FakeActionMap>, 0, true, 12},
        {"strike right: the player's", qwv2::strike_input_event_test<FakeActionMap>, 1, true, 8},
        {"strike W: the player's", qwv2::strike_input_event_test<FakeActionMap>, kVkW, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t pressed = c.button ? gml::kInputButtonPressed : gml::kInputKeyPressed;
        const int32_t released = c.button ? gml::kInputButtonReleased : gml::kInputKeyReleased;
        const int32_t held = c.button ? gml::kInputButtonHeld : gml::kInputKeyHeld;
        // Every other action is freshly pressed and only the expected one is up. A filter that
        // asked the wrong action would answer true here and be caught. The sixteen actions cover
        // the highest one in the table, 12.
        for (int32_t other = 0; other < 16; ++other) actions_.Set(other, false, true);
        actions_.Set(c.action, false, false);
        EXPECT_FALSE(c.filter(pressed, c.code)) << "only its own action answers";
        EXPECT_FALSE(c.filter(held, c.code));
        actions_.Set(c.action, false, true);
        EXPECT_TRUE(c.filter(pressed, c.code));
        EXPECT_TRUE(c.filter(held, c.code));
        EXPECT_FALSE(c.filter(released, c.code));
        // The opposite transition: the release is answered true and held turns false, while the
        // other actions stay down.
        actions_.Set(c.action, true, false);
        EXPECT_TRUE(c.filter(released, c.code));
        EXPECT_FALSE(c.filter(held, c.code));
        for (int32_t other = 0; other < 16; ++other) actions_.Set(other, false, false);
    }
}

// The table is still built, so Ask finds the filter, and the filter itself has to cope with a null
// Instance() and answer false.
TEST_F(InputFilters, WithoutAnActionMapNothingFires)
{
    FakeActionMap::instance_ = nullptr;
    EXPECT_FALSE(Ask(36, gml::kInputKeyHeld, kVkW));
}

}  // namespace
