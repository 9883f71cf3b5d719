/*
 * Tests saving the whole game to a named memory buffer and loading it back. The setup builds a
 * world with distinct marks in rooms 1 and 2, a global and two lists; tests save it, change it,
 * load it and look for the marks. A load takes two steps, a request by name and then the load
 * itself, which must check the bytes before it touches the world. Several tests therefore feed it
 * damaged, cut or oversized states and expect a refusal that leaves everything as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "runekiln/lib/containers/MemoryBuffer.h"
#include "runekiln/lib/containers/MemoryReader.h"
#include "runekiln/lib/containers/MemoryWriter.h"
#include "runekiln/lib/containers/ValueList.h"
#include "runekiln/lib/resources/room_world.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace {

using gml::GMLValue;

// The caller has to release the returned value, as Save and Load do.
GMLValue Text(const char* text)
{
    GMLValue value;
    gml::value_make_string(&value, TxString(text));
    return value;
}

class GameState : public rk_test::RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        gml::RKSaveManager::Create();
        gml::RKSaveManager::Instance()->CreateBuffer(TxString("slot"), 1 << 20);
        ASSERT_TRUE(Enter(0));
        ASSERT_TRUE(Enter(1));
        // Marked while room 1 is current: moving on to room 2 parks the instance with its mark,
        // which a load must bring back.
        gml::value_set_real(Mark(100010), 31.0);
        ASSERT_TRUE(Enter(2));
        gml::value_set_real(Mark(100020), 20.0);
        // Differs from 7, the x the room itself gives this instance, so a restored position can be
        // told from a newly made one.
        Find(100020)->SetX(123.0);
        gml::value_set_real(&gml::global_variables().values[5], 77.0);
        // The two lists get handles 0 and 1. MoveOn frees the first, so a load has to bring back a
        // freed handle beside a live one.
        gml::HandleRegistry::Instance()->Lists().Create();
        gml::HandleRegistry::Instance()->Lists().Create();
    }
    void TearDown() override
    {
        gml::RKSaveManager::Destroy();
        RoomWorld::TearDown();
    }

    static void Save(const char* name)
    {
        GMLValue value = Text(name), result;
        gml::game_save(&result, &value);
        gml::value_release(&value);
    }
    // game_load only places the request; LoadGameState acts on it, and its result tells whether a
    // state was loaded.
    static bool Load(const char* name)
    {
        GMLValue value = Text(name), result;
        gml::game_load(&result, &value);
        gml::value_release(&value);
        return gml::LoadGameState();
    }
    static gml::SaveBuffer* Slot(const char* name) { return gml::RKSaveManager::Instance()->GetBuffer(TxString(name)); }
    static double Global(int32_t id) { return gml::value_number(&gml::global_variables().values[id]); }

    // The world moved on after a save.
    void MoveOn()
    {
        // Changes three things the save holds: the current room, global 5 and list 0.
        ASSERT_TRUE(Enter(0));
        gml::value_set_real(&gml::global_variables().values[5], 1.0);
        gml::HandleRegistry::Instance()->Lists().Free(0);
    }
};

TEST_F(GameState, SaveThenLoadRestoresTheWorld)
{
    // The leading backslash does not count as part of the name: the state lands in the buffer
    // called slot.
    Save("\\slot");
    ASSERT_EQ(Slot("slot")->present, 1);
    MoveOn();
    ASSERT_TRUE(Load("slot"));
    EXPECT_EQ(gml::value_tag(&gml::load_request_global()), gml::ValueTag::Real);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(gml::room_global(), 2);
    EXPECT_EQ(Live(), (std::vector<int32_t>{100003, 100020}));
    EXPECT_EQ(gml::value_number(Mark(100020)), 20.0);
    EXPECT_EQ(Find(100020)->core->x, 123.0);
    EXPECT_EQ(Global(5), 77.0);
    EXPECT_NE(gml::HandleRegistry::Instance()->Lists().Get(0), nullptr) << "both lists come back";
    EXPECT_NE(gml::HandleRegistry::Instance()->Lists().Get(1), nullptr);
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(gml::value_number(Mark(100010)), 31.0) << "the kept room's instances come back too";
    ASSERT_TRUE(Enter(2));
    EXPECT_EQ(Find(100020)->core->x, 7.0) << "a room not kept is made anew";
}

TEST_F(GameState, AStateTooBigForItsTargetLeavesThePreviousSave)
{
    Save("slot");
    // A copy, since the buffer itself is the target of the later save that must not alter a byte
    // of it.
    std::vector<uint8_t> before(Slot("slot")->data, Slot("slot")->data + Slot("slot")->size);
    gml::RKSaveManager::Instance()->CreateBuffer(TxString("small"), 256);
    Save("small");
    EXPECT_EQ(Slot("small")->present, 0) << "nothing was written";
    EXPECT_TRUE(std::all_of(Slot("small")->data, Slot("small")->data + 256, [](uint8_t b) { return b == 0; }));
    // 150 strings of 8192 characters are 1228800 in all, beyond the 1048576 bytes of the slot, so
    // the state cannot fit.
    for (int i = 0; i < 150; ++i)
        gml::value_set_string(&gml::global_variables().values[10 + i], TxString(std::string(8192, 'x')));
    Save("slot");
    EXPECT_EQ(std::vector<uint8_t>(Slot("slot")->data, Slot("slot")->data + Slot("slot")->size), before)
        << "a state beyond the target replaces nothing";
}

TEST_F(GameState, AMissingOrDamagedStateChangesNothing)
{
    Save("slot");
    gml::RKSaveManager::Instance()->CreateBuffer(TxString("blank"), 4096);
    std::vector<int32_t> live = Live();
    // A state cut in half.
    std::vector<uint8_t> area(1 << 20);
    // Written straight to memory to learn the state's length, half of which then becomes the
    // damaged buffer.
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(gml::write_game_state(writer));
    gml::RKSaveManager::Instance()->CreateBuffer(TxString("half"), writer.Position() / 2);
    std::memcpy(Slot("half")->data, area.data(), static_cast<size_t>(writer.Position() / 2));

    // No buffer at all, a buffer never saved to and a state cut short must fail alike.
    for (const char* name : {"nowhere", "blank", "half"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Load(name));
        EXPECT_EQ(gml::value_tag(&gml::load_request_global()), gml::ValueTag::Real) << "the request is used up";
        EXPECT_EQ(Current(), 2);
        EXPECT_EQ(Live(), live);
        EXPECT_EQ(Global(5), 77.0);
    }
}

TEST_F(GameState, EveryTruncationOfASavedStateIsRefused)
{
    std::vector<uint8_t> area(1 << 20);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(gml::write_game_state(writer));
    int32_t size = writer.Position();
    {
        // The uncut state must pass and be read to its last byte. A check that stopped early could
        // not notice a missing tail, and the refusals below would prove little.
        gml::MemoryBuffer whole(area.data(), size);
        gml::MemoryReader reader(&whole);
        EXPECT_TRUE(gml::check_game_state(reader));
        EXPECT_EQ(whole.position, size);
    }
    // Covers cuts inside a field as well as between fields, and the empty buffer at length 0.
    for (int32_t length = 0; length < size; ++length) {
        gml::MemoryBuffer cut(area.data(), length);
        gml::MemoryReader reader(&cut);
        ASSERT_FALSE(gml::check_game_state(reader)) << "cut at " << length;
    }
}

// The bytes of the world as saved now.
std::vector<uint8_t> SavedBytes()
{
    std::vector<uint8_t> area(4 << 20);
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    EXPECT_TRUE(gml::write_game_state(writer));
    // Trimmed to what was written, so that the vector's size is the length of the state.
    area.resize(static_cast<size_t>(writer.Position()));
    return area;
}

// A saved user variable id outside the slot tables is damage, refused
// before anything changes (an id near -2^31 once wrapped while it was
// looked up).
TEST_F(GameState, AUserVariableOutsideTheTableIsRefused)
{
    const std::vector<uint8_t> saved = SavedBytes();
    // Instance 100020's user variable 48 (the real 20).
    std::vector<uint8_t> pair = {48, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x40};
    // The first four bytes of the match are the variable's id, which the cases overwrite in place.
    // If the pattern is not found, the test stops before a wrong offset is used.
    auto at = std::search(saved.begin(), saved.end(), pair.begin(), pair.end());
    ASSERT_NE(at, saved.end());
    const size_t offset = static_cast<size_t>(at - saved.begin());
    const std::vector<int32_t> live = Live();
    // Ids 48 to 111 have a slot, so 47 and 112 miss by one and 48 + 63 = 111 passes. INT32_MIN +
    // 47 is the highest id from which subtracting 48 leaves the range of int32.
    struct Case {
        int32_t id;
        bool accepted;
    } cases[] = {{INT32_MIN, false}, {INT32_MIN + 47, false}, {-1, false},
                 {47, false},        {48 + 64, false},        {48 + 63, true}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = saved;
        // The id is stored low byte first, so 111 becomes 111, 0, 0, 0.
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.id) >> (8 * i));
        gml::MemoryBuffer buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
        gml::MemoryReader reader(&buffer);
        EXPECT_EQ(gml::check_game_state(reader), c.accepted) << c.id;
        // The valid id is only checked: loading it would replace the world that the refusals are
        // compared with.
        if (c.accepted) continue;
        gml::RKSaveManager::Instance()->CreateBuffer(TxString("damaged"), static_cast<int32_t>(bytes.size()));
        std::memcpy(Slot("damaged")->data, bytes.data(), bytes.size());
        EXPECT_FALSE(Load("damaged")) << c.id;
        EXPECT_EQ(Live(), live) << c.id;
    }
}

// A value saved as Undefined loads as Undefined: what was set after the
// save does not survive the load (an end request set since would end the
// game; a room global changed since would stay changed). The room's
// persistent flag and colours are not among them: entering the loaded room
// sets them.
TEST_F(GameState, SavedUndefinedValuesLoadAsUndefined)
{
    gml::GMLValue* targets[] = {&gml::end_request_global(), &gml::restart_request_global(),
                                &gml::room_array_global(gml::kViewAngle)};
    for (gml::GMLValue* target : targets) {
        // Released first, because clearing alone forgets what the value holds without giving it
        // back. The cleared value is then saved as Undefined.
        gml::value_release(target);
        gml::value_clear(target);
    }
    Save("slot");
    for (gml::GMLValue* target : targets) gml::value_set_real(target, 1.0);
    ASSERT_TRUE(Load("slot"));
    for (size_t i = 0; i < std::size(targets); ++i)
        EXPECT_EQ(gml::value_tag(targets[i]), gml::ValueTag::Undefined) << i;
    // The load left both requests Undefined; they go back to the number 0 for whatever runs after
    // this test.
    gml::value_set_real(&gml::end_request_global(), 0.0);
    gml::value_set_real(&gml::restart_request_global(), 0.0);
}

// Loading keeps the current room's instances while it reads the rooms after
// it (in index order), each of which then parks its own. A state whose
// instances would at some point outnumber the instance pools is refused
// before anything is torn down; the same instances in an order the pools
// hold load.
TEST_F(GameState, AStateBeyondTheInstancePoolsIsRefusedWhole)
{
    gml::RKSaveManager::Instance()->CreateBuffer(TxString("big"), 4 << 20);
    Save("slot");
    // A failed assertion in here returns from the lambda only, not from the test, so the number of
    // live instances is asserted again after the fill.
    auto fill = [](int32_t room, int32_t count) {
        ASSERT_TRUE(Enter(room));
        gml::GMLValue result, x, y, object;
        gml::value_init_real(&x, 0.0);
        gml::value_init_real(&y, 0.0);
        gml::value_init_real(&object, 5.0);
        for (int32_t i = 0; i < count; ++i) gml::instance_create(&result, &x, &y, &object);
    };
    // Both cases hold 2094 instances, 1993 + 101 or 1992 + 102. In the first, room 1 is current
    // and stays live while room 3 is read, so all 2094 are needed at once. In the second, room 1
    // is parked before room 3 is read. A room has one instance more while current than when
    // parked: 1990 created give 1993 in current room 1, but 1992 once it is parked.
    struct Case {
        const char* name;
        int32_t first, firstCount, current, currentCount;
        bool loads;
    } cases[] = {
        {"1993 in current room 1, then 101 parked in room 3", 3, 99, 1, 1990, false},
        {"1992 parked in room 1, then 102 in current room 3", 1, 1990, 3, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.first, c.firstCount);
        fill(c.current, c.currentCount);
        Save("big");
        const std::vector<int32_t> live = Live();
        // The smaller fill leaves 102 live instances, so 100 or fewer means that creating them
        // failed.
        ASSERT_GT(live.size(), 100u);
        // Set after the save, so 77 shows that the state was loaded and 1 that it was refused with
        // the globals untouched.
        gml::value_set_real(&gml::global_variables().values[5], 1.0);
        EXPECT_EQ(Load("big"), c.loads);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(Live(), live);
        EXPECT_EQ(Global(5), c.loads ? 77.0 : 1.0);
        ASSERT_TRUE(Load("slot")) << "back to the small world";
    }
}

}  // namespace
