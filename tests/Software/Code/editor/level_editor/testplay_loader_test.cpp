// The test-play loader over files the test writes into a save folder of its
// own: it rebuilds the level, instances before tiles, placed by the export's
// edges; records the tables cannot hold are skipped; and the checkpoint is
// written once in the fifth step, for every character but 0, 4 and 6.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/worlds/PropsWorld.h"
#include "Software/Code/base/Registration.h"
#include "catalogue/Globals.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace qwv2 {
SubsystemTables level_editor_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;
using script::Value;

// A file system whose only mount, "savedata", is a fresh folder.
class TestPlayFiles : public TxFileSystem {
public:
    TxPointer<TxMount> CreateMount(int32_t) override { return TxPointer<TxMount>(); }
    TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>&) override { return TxPointer<TxMount>(); }
};

// The tiles present while each seat of the level was created.
std::vector<int32_t> g_tilesAtCreate;

int32_t testplay_tiles_present()
{
    int32_t count = 0;
    for (int32_t id = 0; id < 16; ++id) {
        Value exists;
        gml::tile_exists(exists.out(), Value(id));
        if (exists.Number() != 0) ++count;
    }
    return count;
}

void testplay_seat_create(GMLInstance* self, GMLInstance*)
{
    g_tilesAtCreate.push_back(testplay_tiles_present());
    script::set(self, Builtin::image_angle, 7);
}

constexpr qwv2::EventEntry kTestPlayEvents[] = {
    {ObjectId::objConversationSeat, gml::kEventCreate, 0, testplay_seat_create},
};

class TestPlayLoader : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        TxFileSystem::Create<TestPlayFiles>();
        TxFileSystem::Instance()->RegisterMount(TxPointer<TxMount>(
            new TxPCStorageMount(TxString("savedata"), TxString(folder_.Path()), TxPointer<TxUser>())));
        // The loader's home, the editor's folder, and the seat's create.
        ASSERT_TRUE(Start(
            {qwv2::level_editor_registrations(), qwv2::SubsystemTables{"test-play seats", kTestPlayEvents}}, true));
        g_tilesAtCreate.clear();
        script::set_global(GlobalSlot::testplay_left, 32);
        script::set_global(GlobalSlot::testplay_top, 64);
        gml::value_set_string(script::global(GlobalSlot::testplay_instances_file), TxString("UNTITLEDtest0.play"));
        gml::value_set_string(script::global(GlobalSlot::testplay_tiles_file), TxString("UNTITLEDtest0.tiles"));
        // The program's checkpoint area.
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), gml::kGameStateBytes));
    }
    void TearDown() override
    {
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
        TxFileSystem::Destroy();
    }

    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << text;
    }
    // Whether the checkpoint was written (since it was last cleared).
    static double Saved()
    {
        const gml::SaveBuffer* buffer = gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"));
        return buffer != nullptr ? buffer->present : 0;
    }
    static void Saved(int32_t present)
    {
        gml::SaveBuffer* buffer = gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"));
        if (buffer != nullptr) buffer->present = static_cast<uint8_t>(present);
    }

    filetest::TempFolder folder_;
};

std::string testplay_record(std::initializer_list<double> values)
{
    std::string text;
    for (double v : values) text += std::to_string(v) + "\n";
    return text;
}

TEST_F(TestPlayLoader, RebuildsTheLevelInstancesBeforeTiles)
{
    const double seat = ToIndex(ObjectId::objConversationSeat);
    Write("UNTITLEDtest0.play", testplay_record({seat, 100, 100, kPaneAlongY, -90, 2}) +
                                    testplay_record({99999, 10, 10, kOneFrame, 0, 0}) +  // no such object
                                    testplay_record({seat, 10, 10, 99999, 0, 0}) +       // no such sprite
                                    testplay_record({ToIndex(ObjectId::objWallKind7), 200, 96, -1, 45, 0}) +
                                    "852\n40\n");  // cut short
    Write("UNTITLEDtest0.tiles", testplay_record({0, 16, 0, 16, 64, 1000}) + testplay_record({0, 0, 16, 40, 40, -99}) +
                                     testplay_record({7777, 0, 0, 0, 0, 0}));  // no such background
    script::set_global(GlobalSlot::level_character, 1);
    GMLInstance* loader = Put(ObjectId::objTestPlayLoader, 0, 0);

    EXPECT_EQ(g_tilesAtCreate, std::vector<int32_t>{0}) << "one seat, made before any tile";
    const std::vector<GMLInstance*> seats = All(ObjectId::objConversationSeat);
    ASSERT_EQ(seats.size(), 1u);
    GMLInstance* s = seats[0];
    EXPECT_EQ(Get(s, Builtin::x), 100);
    EXPECT_EQ(Get(s, Builtin::y), 68);
    EXPECT_EQ(Get(s, Builtin::sprite_index), kPaneAlongY);
    EXPECT_EQ(Get(s, Builtin::direction), 270);
    EXPECT_EQ(Get(s, Builtin::image_angle), -90) << "a child of the sight blocker takes the angle as read";
    EXPECT_EQ(Get(s, Builtin::image_index), 2) << "the frame comes after the create";
    // A wall: an object a level holds, whose parent is no sight blocker.
    const std::vector<GMLInstance*> props = All(ObjectId::objWallKind7);
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(Get(props[0], Builtin::direction), 45);
    EXPECT_NE(Get(props[0], Builtin::image_angle), 45) << "other objects keep their own rotation";
    EXPECT_EQ(Get(loader, VariableId::created_id), Get(props[0], Builtin::id));

    EXPECT_EQ(testplay_tiles_present(), 2) << "the tile of an unknown background is skipped";
    Value x, y;
    gml::tile_get_x(x.out(), Value(0));
    gml::tile_get_y(y.out(), Value(0));
    EXPECT_EQ(x.Number(), 16);
    EXPECT_EQ(y.Number(), 32);
}

TEST_F(TestPlayLoader, ChecksPointInTheFifthStepUnlessTheCharacterStartsOnAChoice)
{
    Write("UNTITLEDtest0.play", "");
    Write("UNTITLEDtest0.tiles", testplay_record({0, 16, 0, 16, 64, 1000}));
    for (int32_t character = 0; character <= 8; ++character) {
        SCOPED_TRACE(character);
        const bool checkpoint = character != 0 && character != 4 && character != 6;
        script::set_global(GlobalSlot::level_character, character);
        GMLInstance* loader = Put(ObjectId::objTestPlayLoader, 0, 0);
        EXPECT_EQ(gml::instance_alarm_steps(loader->alarms, 0), checkpoint ? 5 : -1);
        EXPECT_EQ(testplay_tiles_present(), 1) << "an empty instance file still gets its tiles";
        Step(4);
        EXPECT_EQ(Saved(), 0) << "not before the fifth step";
        Step();
        EXPECT_EQ(Saved(), checkpoint ? 1 : 0);
        Saved(0);
        Step(10);
        EXPECT_EQ(Saved(), 0) << "written once";
        gml::instance_destroy(loader);
        Value deleted;
        gml::tile_delete(deleted.out(), Value(0));
        gml::tile_delete(deleted.out(), Value(1));
        Step();
    }
}

// Until a playable character has control a hidden stand-in body lies at the
// player's place, laid again when something clears it (the car's door
// does); once the character has control it goes, and it does not come back
// when the control is taken away later.
TEST_F(TestPlayLoader, KeepsAStandInBodyUntilThePlayerHasControl)
{
    script::set_global(GlobalSlot::level_character, 0);
    Put(ObjectId::objTestPlayLoader, 0, 0);
    Step();
    ASSERT_EQ(Count(ObjectId::objDeadBody), 1u) << "before anyone has control";
    EXPECT_EQ(Get(All(ObjectId::objDeadBody)[0], Builtin::visible), 0);
    gml::instance_destroy(All(ObjectId::objDeadBody)[0]);
    GMLInstance* player = Put(ObjectId::objPlayerRoller, 96, 80);
    script::set(player, VariableId::has_control, 0);
    Step();
    ASSERT_EQ(Count(ObjectId::objDeadBody), 1u) << "laid again while the player walks out without control";
    EXPECT_EQ(Get(All(ObjectId::objDeadBody)[0], Builtin::x), 96) << "at the player's place";
    script::set(player, VariableId::has_control, 1);
    Step();
    EXPECT_EQ(Count(ObjectId::objDeadBody), 0u) << "the player has control";
    script::set(player, VariableId::has_control, 0);
    Step(3);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 0u) << "only the start is shielded";
}

TEST_F(TestPlayLoader, MissingFilesBuildNothingAndStillCheckpoint)
{
    script::set_global(GlobalSlot::level_character, 2);
    GMLInstance* loader = Put(ObjectId::objTestPlayLoader, 0, 0);
    EXPECT_EQ(testplay_tiles_present(), 0);
    EXPECT_EQ(g_tilesAtCreate.size(), 0u);
    EXPECT_EQ(gml::instance_alarm_steps(loader->alarms, 0), 5);
}

}  // namespace
