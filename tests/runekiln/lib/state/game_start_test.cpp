/*
 * Tests the two ends of a game's life on a small world of rooms. Starting a game must reset
 * globals and notices, bind the constants in slot order and ask for the first room, which becomes
 * current only at the next room change; a restart resets the globals alone. Ending a game must
 * destroy the instances and then the value pools, so those tests have their own teardown that
 * brings the pools back before the common one runs. Hooks, globals and the journal outlive a
 * single test, so what a test touches has to be cleared or restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runekiln/lib/core/GameHooks.h"
#include "runekiln/lib/core/RuntimeNotices.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/resources/room_world.h"
#include "runekiln/lib/state/GameStart.h"

namespace {

using rk_test::journal;

// The list outlives each test, so it is cleared before a step whose bindings are checked.
std::vector<std::string>& binds()
{
    static std::vector<std::string> order;
    return order;
}

// Each N gives a separate function, so the recorded numbers show which slots were called and in
// what order.
template <int N>
void bind()
{
    binds().push_back(std::to_string(N));
}

class GameStart : public rk_test::RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        // Saved before the hooks are replaced, as TearDown puts this copy back.
        saved_ = gml::game_hooks();
        gml::RunekilnGameHooks hooks;
        hooks.bindResourceConstants[0] = bind<1>;
        hooks.bindResourceConstants[1] = bind<2>;
        hooks.bindResourceConstants[2] = bind<3>;
        hooks.bindResourceConstants[3] = bind<4>;
        hooks.bindResourceConstants[4] = bind<5>;
        hooks.bindResourceConstants[5] = bind<6>;
        gml::set_game_hooks(hooks);
        binds().clear();
    }
    void TearDown() override
    {
        gml::set_game_hooks(saved_);
        RoomWorld::TearDown();
    }

    // Reads the values pointer afresh on each call, so it holds even if the array is replaced
    // between two checks.
    static const gml::GMLValue& Global(int32_t id) { return gml::global_variables().values[id]; }

    gml::RunekilnGameHooks saved_;
};

TEST_F(GameStart, FreshGlobalsBoundConstantsAndTheFirstRoomAsked)
{
    // Leavings of an earlier game: a set global, a pending restart and a notice already said.
    // StartGame has to wipe all three.
    gml::value_set_real(&gml::global_variables().values[7], 3.0);
    gml::value_set_real(&gml::restart_request_global(), 1.0);
    gml::first_notice("missing sprite", 12);
    gml::StartGame();
    EXPECT_EQ(gml::notices_said("missing sprite"), 0) << "a new game says its own notices";
    EXPECT_EQ(binds(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    ASSERT_EQ(gml::value_tag(&Global(49)), gml::ValueTag::String);
    EXPECT_EQ(gml::value_text(&Global(49))->ToStdString(), "win32");
    // 48 and 50 sit on either side of the one global that is set, so a write to a neighbour would
    // show.
    for (int32_t id : {0, 7, 48, 50, 199}) EXPECT_EQ(gml::value_tag(&Global(id)), gml::ValueTag::Undefined) << id;
    EXPECT_EQ(gml::value_number(&gml::restart_request_global()), 0.0);
    EXPECT_EQ(gml::value_text(&gml::empty_string_global())->ToStdString(), "");
    EXPECT_EQ(gml::room_global(), 0);
    EXPECT_FALSE(gml::room_equals(&Global(0))) << "no room is current before the first change";
    ASSERT_TRUE(Change());
    EXPECT_EQ(Current(), 0);
}

TEST_F(GameStart, AnEmptyRoomOrderAsksForNoRoom)
{
    // Room 0 exists but the order list is empty, and it is the order that decides whether there is
    // a first room to ask for.
    gml::ResourceDatabase::Instance()->SetRoomTable({rk_test::make_room(0, false, {})}, {});
    GoTo(5);
    gml::StartGame();
    EXPECT_EQ(gml::room_global(), 5) << "the room global is left alone";
    EXPECT_FALSE(Change());
    EXPECT_EQ(Current(), -1);
}

TEST_F(GameStart, ARestartResetsOnlyTheGlobals)
{
    gml::StartGame();
    gml::value_set_real(&gml::global_variables().values[3], 8.0);
    gml::value_set_string(&gml::global_variables().values[49], TxString("changed"));
    // Drops the six numbers StartGame recorded, so that an empty list afterwards proves the
    // restart bound nothing.
    binds().clear();
    gml::RestartGameGlobals();
    EXPECT_EQ(gml::value_tag(&Global(3)), gml::ValueTag::Undefined);
    EXPECT_EQ(gml::value_text(&Global(49))->ToStdString(), "win32");
    EXPECT_TRUE(binds().empty()) << "the constants keep their values";
}

// The game's end destroys every instance with its destroy event, once,
// then the value pools.
class GameEnd : public rk_test::RoomWorld {
protected:
    void TearDown() override
    {
        // The pools went with the game's end: values made over them are
        // forgotten (never released) before the pools come back.
        gml::GlobalVariables& globals = gml::global_variables();
        // Pointer and count are reset together with the delete, so that no later code walks a
        // freed array.
        delete[] globals.values;
        globals.values = nullptr;
        globals.count = 0;
        for (int32_t i = 0; i < gml::kEmptyArrayGlobalCount; ++i) gml::value_clear(&gml::empty_array_global(i));
        gml::value_clear(&gml::working_directory_global());
        gml::value_clear(&gml::empty_string_global());
        ASSERT_TRUE(gml::create_runtime_pools());
        ASSERT_TRUE(gml::create_slot_table_pool());
        gml::InstanceManager::Instance()->DestroyAll();
        RoomWorld::TearDown();
    }
};

TEST_F(GameEnd, EveryInstanceIsDestroyedOnceThenThePools)
{
    ASSERT_TRUE(Enter(0));
    ASSERT_TRUE(Enter(1));  // room 1 is kept with parked instances
    ASSERT_TRUE(Enter(2));
    // Forgets the events of the room changes, so the journal holds only what EndGame causes.
    journal().clear();
    gml::GMLInstance* first = Find(100003);
    gml::GMLInstance* second = Find(100020);
    ASSERT_TRUE(first && second);
    gml::EndGame();
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "destroy 100003"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "destroy 100020"), 1);
    // Only the two live instances are journalled; what is parked in room 1 adds no line.
    EXPECT_EQ(journal().size(), 2u);
    EXPECT_FALSE(gml::value_pool_alive());
    EXPECT_EQ(Rooms().CurrentRoom(), nullptr);
    EXPECT_EQ(Rooms().ArenaRoomCount(), 0);
}

}  // namespace
