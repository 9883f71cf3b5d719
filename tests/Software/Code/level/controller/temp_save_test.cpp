// The checkpoint in "tempsave": written with the level controller's fade
// and caption cleared, loaded back by the restart key, kept whole when a
// state does not fit, and the floor-decal surfaces made anew before a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/PlacedRooms.h"
#include "tests/support/ProgressRoom.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace progresstest;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// Room 0 is a level with its controller (100001) and floor decals
// (100002); room 1 holds a second controller (100010).
constexpr int32_t kLevel = 0;
constexpr int32_t kOtherRoom = 1;
constexpr int32_t kController = 100001;
constexpr int32_t kDecals = 100002;
// The checkpoint area of this world.
constexpr int32_t kTempSaveBytes = 1 << 20;

// The objects up to objFloorDecals, one sprite, the two rooms.
void fill_level_tables(gml::ResourceDatabase& database)
{
    // One more than the highest object index used, so that records[objFloorDecals] exists. Each
    // record sits at the position of its own objectIndex.
    const int32_t objects = ToIndex(ObjectId::objFloorDecals) + 1;
    std::vector<gml::ObjectRecord> records(static_cast<size_t>(objects));
    for (int32_t i = 0; i < objects; ++i) {
        records[static_cast<size_t>(i)].objectIndex = i;
        records[static_cast<size_t>(i)].spriteIndex = 0;
        records[static_cast<size_t>(i)].maskIndex = -1;
    }
    database.SetObjects(records);
    // One sprite of one 16 x 16 frame at index 0, the spriteIndex given to every object above.
    database.SetSprites({{1, 16, 16}});
    const auto controller = static_cast<int16_t>(ToIndex(ObjectId::objGameController));
    const auto decals = static_cast<int16_t>(ToIndex(ObjectId::objFloorDecals));
    std::vector<gml::RoomRecord> rooms;
    // Each placed entry is instance id, 0, object index, x, y. The decals stand in the level
    // alone, so a surface test must stay in kLevel.
    rooms.push_back(placed_room(kLevel, 800, 600, {{kController, 0, controller, 10, 10}, {kDecals, 0, decals, 0, 0}}));
    rooms.push_back(placed_room(kOtherRoom, 800, 600, {{100010, 0, controller, 20, 20}}));
    database.SetRoomTable(std::move(rooms), {kLevel, kOtherRoom});
}

// Write and Load run the game's two scripts and return their result, 1 for done and 0 for refused.
// Load only files a request; a test has to call gml::LoadGameState() itself before it can look at
// the restored state.
class TempSave : public ProgressRoom {
protected:
    // The progress runtime and the rooms' managers over the level's tables.
    gml::HeadlessOptions Options() override
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"temp save test", {}, {}}};
        // The object count passed here must match the number of records fill_level_tables makes.
        gml::HeadlessOptions options =
            with_placed_rooms(ProgressRoom::Options(), ToIndex(ObjectId::objFloorDecals) + 1, fill_level_tables);
        // With an empty event list no object code runs, so instance variables change only through
        // the test, the checkpoint scripts and the load.
        options.events = kNoEvents;
        return options;
    }

    void SetUp() override
    {
        ProgressRoom::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the set-up would go on over a half-made runtime.
        if (HasFatalFailure()) return;
        // The area has to exist before the first Write. It holds 1 << 20 = 1048576 bytes, the
        // limit the oversized state must pass.
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), kTempSaveBytes));
        ASSERT_TRUE(enter_placed_room(kLevel));
    }

    static int32_t Current()
    {
        gml::ResidentRoom* room = gml::RoomManager::Instance()->CurrentRoom();
        return room ? room->roomIndex : -1;
    }
    // Null when the id is not placed in the current room. The slot belongs to the instance, so
    // look it up again after a room change or a load instead of keeping the pointer.
    static gml::GMLValue* Var(int32_t id, VariableId variable)
    {
        gml::GMLInstance* instance = find_placed(id);
        return instance ? instance->UserSlot(ToIndex(variable)) : nullptr;
    }
    static double Num(int32_t id, VariableId variable) { return gml::value_number(Var(id, variable)); }

    double Write()
    {
        gml::GMLValue result;
        tempsave_write(&result, self_.get(), self_.get());
        return gml::value_number(&result);
    }
    double Load()
    {
        gml::GMLValue result;
        tempsave_load(&result, self_.get(), self_.get());
        return gml::value_number(&result);
    }
    // Returns a copy of the bytes, so a later Write cannot change what a test has kept for
    // comparison.
    static std::vector<uint8_t> Area()
    {
        gml::SaveBuffer* area = gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"));
        return std::vector<uint8_t>(area->data, area->data + area->size);
    }
    static std::string LoadRequest()
    {
        // The request global holds a number while no load is asked for; that reads as an empty
        // string here.
        const TxString* text = gml::value_text(&gml::load_request_global());
        return text ? std::string(text->CStr()) : std::string();
    }

    // A level in play: the controller shows its caption at full light, the
    // level's list holds three entries and a marker global is set.
    void Play(double marker)
    {
        // Both values differ from the 0 that the checkpoint stores for them, so a test can tell
        // the running game's copy from the loaded one.
        gml::value_set_real(Var(kController, VariableId::fade_level), 150.0);
        gml::value_set_real(Var(kController, VariableId::has_location_name), 1.0);
        gml::GMLValue list, entry, ignored;
        gml::ds_list_create(&list);
        for (int i = 0; i < 3; ++i) {
            gml::value_init_real(&entry, i);
            gml::ds_list_add(&ignored, &list, &entry);
        }
        gml::value_set(Global(GlobalSlot::level_list), &list);
        // The marker tells checkpoints apart: whichever value is back after a load names the Write
        // it came from.
        Set(GlobalSlot::current_level, marker);
    }
};

TEST_F(TempSave, TheCheckpointComesBackWithAFadeInAndNoCaption)
{
    Play(5.0);
    // Creating the area in SetUp does not count as a checkpoint; one exists only after a Write.
    ASSERT_FALSE(tempsave_exists());
    EXPECT_EQ(Write(), 1.0);
    EXPECT_TRUE(tempsave_exists());
    // The running game keeps its own values.
    EXPECT_EQ(Num(kController, VariableId::fade_level), 150.0);
    EXPECT_EQ(Num(kController, VariableId::has_location_name), 1.0);
    // The flag is 1 in the stored state, as the check after the load shows, yet must be 0 again in
    // the running game once Write returns.
    EXPECT_EQ(Number(GlobalSlot::saving), 0.0);
    EXPECT_EQ(Number(GlobalSlot::level_list_saved_size), 3.0);

    // The game moves on to another room.
    Set(GlobalSlot::current_level, 9.0);
    ASSERT_TRUE(enter_placed_room(kOtherRoom));
    // The controller is gone in this room, so finding it again below proves that the load brought
    // it back.
    ASSERT_EQ(find_placed(kController), nullptr);

    EXPECT_EQ(Load(), 1.0);
    EXPECT_EQ(LoadRequest(), "tempsave");
    ASSERT_TRUE(gml::LoadGameState());
    EXPECT_EQ(Current(), kLevel);
    ASSERT_NE(find_placed(kController), nullptr);
    EXPECT_EQ(find_placed(100010), nullptr);
    EXPECT_EQ(Num(kController, VariableId::fade_level), 0.0) << "the loaded level fades in";
    EXPECT_EQ(Num(kController, VariableId::has_location_name), 0.0);
    EXPECT_EQ(Number(GlobalSlot::saving), 1.0) << "the floor decals' first step knows it is a load";
    EXPECT_EQ(Number(GlobalSlot::current_level), 5.0);
    EXPECT_EQ(Number(GlobalSlot::level_list_saved_size), 3.0);
}

TEST_F(TempSave, ARestartBeforeAnyCheckpointLoadsNothing)
{
    Play(5.0);
    EXPECT_EQ(Load(), 0.0);
    EXPECT_EQ(gml::value_tag(&gml::load_request_global()), gml::ValueTag::Real) << "no load is requested";
    EXPECT_EQ(Num(kController, VariableId::fade_level), 150.0);
}

TEST_F(TempSave, TheLaterOfTwoCheckpointsIsLoaded)
{
    Play(5.0);
    ASSERT_EQ(Write(), 1.0);
    Set(GlobalSlot::current_level, 6.0);
    ASSERT_EQ(Write(), 1.0);
    Set(GlobalSlot::current_level, 7.0);
    ASSERT_EQ(Load(), 1.0);
    ASSERT_TRUE(gml::LoadGameState());
    EXPECT_EQ(Number(GlobalSlot::current_level), 6.0);
}

// A state beyond the area leaves the last checkpoint byte for byte, and the
// running game as it was; the next state that fits replaces it whole.
TEST_F(TempSave, AStateThatDoesNotFitKeepsTheLastCheckpoint)
{
    Play(5.0);
    ASSERT_EQ(Write(), 1.0);
    const std::vector<uint8_t> checkpoint = Area();

    // Starts one past the marker, so the long texts leave current_level alone.
    const int32_t first = ToIndex(GlobalSlot::current_level) + 1;
    // 150 texts of 8192 bytes make 1228800, more than the area's 1048576; 128 of them would
    // already fill it. The slots from first to first + 149 must all exist.
    for (int32_t i = 0; i < 150; ++i)
        gml::value_set_string(&gml::global_variables().values[first + i], TxString(std::string(8192, 'x')));
    Set(GlobalSlot::current_level, 6.0);
    EXPECT_EQ(Write(), 0.0);
    EXPECT_EQ(Area(), checkpoint);
    EXPECT_EQ(Number(GlobalSlot::saving), 0.0);
    EXPECT_EQ(Num(kController, VariableId::fade_level), 150.0);
    EXPECT_EQ(Num(kController, VariableId::has_location_name), 1.0);

    ASSERT_EQ(Load(), 1.0);
    ASSERT_TRUE(gml::LoadGameState());
    EXPECT_EQ(Number(GlobalSlot::current_level), 5.0) << "the last checkpoint, whole";
    // The load replaces the globals too, which removes the long texts; that is why the next Write
    // fits.
    EXPECT_EQ(gml::value_text(&gml::global_variables().values[first]), nullptr) << "none of the long texts";

    // A state that fits again replaces it.
    Set(GlobalSlot::current_level, 8.0);
    ASSERT_EQ(Write(), 1.0);
    EXPECT_NE(Area(), checkpoint);
    // Moves the marker off 8, so that an 8 at the end can only come from the load.
    Set(GlobalSlot::current_level, 9.0);
    ASSERT_EQ(Load(), 1.0);
    ASSERT_TRUE(gml::LoadGameState());
    EXPECT_EQ(Number(GlobalSlot::current_level), 8.0);
}

TEST_F(TempSave, TheFloorDecalsGetANewEmptySurfaceBeforeTheLoad)
{
    gml::GMLValue size, made, result;
    gml::value_init_real(&size, 16.0);
    gml::surface_create(&made, &size, &size);
    ASSERT_GE(gml::value_number(&made), 0.0);
    // No event makes the decals' surface here, so the test hands them a small one of 16 x 16,
    // easily told from the room-sized one expected later.
    gml::value_set(Var(kDecals, VariableId::screen_surface), &made);
    ASSERT_EQ(Write(), 1.0);

    // LoadGameState is not called in this test: the new surface must already be there when the
    // load script returns.
    ASSERT_EQ(Load(), 1.0);
    gml::GMLValue* surface = Var(kDecals, VariableId::screen_surface);
    // The new surface may be given the freed one's number. The old handle would then exist again,
    // so this check is skipped and the count at the end covers that case.
    if (gml::value_number(surface) != gml::value_number(&made)) {
        gml::surface_exists(&result, &made);
        EXPECT_EQ(gml::value_number(&result), 0.0) << "the old surface is freed";
    }
    gml::surface_exists(&result, surface);
    EXPECT_EQ(gml::value_number(&result), 1.0);
    gml::surface_get_width(&result, surface);
    // Twice the room each way: 1600 x 1200 for this 800 x 600 level.
    EXPECT_EQ(gml::value_number(&result), 2.0 * gml::value_number(&gml::room_width_global()));
    gml::surface_get_height(&result, surface);
    EXPECT_EQ(gml::value_number(&result), 2.0 * gml::value_number(&gml::room_height_global()));
    // Guards the size checks above, which would prove nothing if the room measured 0.
    EXPECT_GT(gml::value_number(&gml::room_width_global()), 0.0);
    gml::HandlePool<gml::SurfaceRecord>& pool = gml::HandleRegistry::Instance()->Surfaces();
    int32_t live = 0;
    for (int32_t id = 0; id < pool.Base() + pool.Size(); ++id)
        if (pool.Get(id) != nullptr) ++live;
    // A leaked old surface would make this 2, whether or not its number was reused.
    EXPECT_EQ(live, 1) << "one floor surface: the old one is freed";
}

}  // namespace
