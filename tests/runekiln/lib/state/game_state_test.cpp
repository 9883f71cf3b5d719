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
        gml::value_set_real(Mark(100010), 31.0);
        ASSERT_TRUE(Enter(2));
        gml::value_set_real(Mark(100020), 20.0);
        Find(100020)->SetX(123.0);
        gml::value_set_real(&gml::global_variables().values[5], 77.0);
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
        ASSERT_TRUE(Enter(0));
        gml::value_set_real(&gml::global_variables().values[5], 1.0);
        gml::HandleRegistry::Instance()->Lists().Free(0);
    }
};

TEST_F(GameState, SaveThenLoadRestoresTheWorld)
{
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
    std::vector<uint8_t> before(Slot("slot")->data, Slot("slot")->data + Slot("slot")->size);
    gml::RKSaveManager::Instance()->CreateBuffer(TxString("small"), 256);
    Save("small");
    EXPECT_EQ(Slot("small")->present, 0) << "nothing was written";
    EXPECT_TRUE(std::all_of(Slot("small")->data, Slot("small")->data + 256, [](uint8_t b) { return b == 0; }));
    for (int i = 0; i < 150; ++i) gml::value_set_string(&gml::global_variables().values[10 + i], TxString(std::string(8192, 'x')));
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
    gml::MemoryBuffer buffer(area.data(), static_cast<int32_t>(area.size()));
    gml::MemoryWriter writer(&buffer);
    ASSERT_TRUE(gml::write_game_state(writer));
    gml::RKSaveManager::Instance()->CreateBuffer(TxString("half"), writer.Position() / 2);
    std::memcpy(Slot("half")->data, area.data(), static_cast<size_t>(writer.Position() / 2));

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
        gml::MemoryBuffer whole(area.data(), size);
        gml::MemoryReader reader(&whole);
        EXPECT_TRUE(gml::check_game_state(reader));
        EXPECT_EQ(whole.position, size);
    }
    for (int32_t length = 0; length < size; ++length) {
        gml::MemoryBuffer cut(area.data(), length);
        gml::MemoryReader reader(&cut);
        ASSERT_FALSE(gml::check_game_state(reader)) << "cut at " << length;
    }
}

}  // namespace
