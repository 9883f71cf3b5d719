// Demo room 59 met as a player meets it, with the game's own handlers on
// the demo content: the pistol at the start taken, two shots at two
// devices break them and add two to the device counter in the save data;
// an enemy bullet breaks a third without counting; the debris settles.
// The count is written into the save-data store at once and reaches
// savedata.vfs at the next save point (the pause menu the level opens),
// but only once the start-up choice has been stored.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <iterator>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/Software/Code/SaveDataOnDisk.h"
#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/input/TxPCInputManager.h"
#include "tests/engine/files/FileTestSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kDevicesRoom = 59;
constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = 2;

class DemoDevicesRoom : public demolevel::DemoRoomTest<kDevicesRoom> {
protected:
    void Click(int32_t button)
    {
        Input()->SetMouseButton(button);
        Tick();
        Input()->ClearMouseButton(button);
        Tick();
    }
    long Counted() const
    {
        const std::optional<std::string> text = SaveFile("achievements\\achievement15");
        return text ? std::atol(text->c_str()) : 0;
    }
    gml::GMLInstance* One(ObjectId object)
    {
        const std::vector<gml::GMLInstance*> all = Instances(object);
        return all.size() == 1 ? all[0] : nullptr;
    }
    // The player 48 px below the device, aiming straight up, one shot; the
    // ticks until its sprite is `broken` (at most 30).
    bool ShootFromBelow(gml::GMLInstance* device, double broken)
    {
        Place(player_, X(device), Y(device) + 48);
        script::set(player_, VariableId::can_aim, 0);
        script::set(player_, VariableId::aim_direction, 90);
        Tick(30);  // the pistol ready again
        Click(kLeftButton);
        return TickUntil([&] { return script::get(device, Builtin::sprite_index) == broken; }, 30);
    }
    std::string StoreOnDisk() const { return savedisk::StoreOnDisk(home_.Path()); }
    static std::string Record(const std::string& name, const std::string& data) { return savedisk::Record(name, data); }

    // A home of the test's own, where the store file is written.
    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
};

TEST_F(DemoDevicesRoom, TwoShotsBreakTwoDevicesAndCountTwoAndAnEnemyBulletCountsNothing)
{
    gml::GMLInstance* monitor = One(ObjectId::objSmallDevice);
    gml::GMLInstance* vending = One(ObjectId::object_273);
    gml::GMLInstance* rack = One(ObjectId::object_260);
    ASSERT_NE(monitor, nullptr);
    ASSERT_NE(vending, nullptr);
    ASSERT_NE(rack, nullptr);
    ASSERT_EQ(script::get(monitor, Builtin::sprite_index), ToIndex(SpriteId::sprite_3335)) << "intact, animated";
    Click(kRightButton);
    ASSERT_GT(script::get(player_, VariableId::ammo), 1) << "the pistol at the start is taken";
    const long before = Counted();

    ASSERT_TRUE(ShootFromBelow(monitor, ToIndex(SpriteId::sprite_3336)));
    ASSERT_TRUE(ShootFromBelow(vending, ToIndex(SpriteId::sprite_1994)));
    EXPECT_EQ(Counted(), before + 2);
    EXPECT_FALSE(Instances(ObjectId::objSpinningFragment).empty()) << "debris chips";

    gml::GMLInstance* shot = gml::script::instance_of(script::create(X(rack), Y(rack) + 40, ObjectId::objEnemyBullet));
    ASSERT_NE(shot, nullptr);
    script::set(shot, Builtin::direction, 90);
    script::set(shot, Builtin::speed, 8);
    ASSERT_TRUE(
        TickUntil([&] { return script::get(rack, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1992); }, 30));
    EXPECT_EQ(Counted(), before + 2) << "enemy bullets never count";

    // The chips and sparks settle: after a few seconds nothing moves.
    Tick(240);
    for (gml::GMLInstance* chip : Instances(ObjectId::objSpinningFragment))
        EXPECT_EQ(script::get(chip, Builtin::speed), 0);
    EXPECT_TRUE(Instances(ObjectId::objBlueSparkStreak).empty());
    EXPECT_EQ(script::get(monitor, VariableId::spark_timer), 0);
}

TEST_F(DemoDevicesRoom, TwoCountedBreaksReachSavedataVfsAtTheNextSavePoint)
{
    // The store is flushed only once the start-up choice has been saved.
    {
        TxPointer<TxFile> choice = TxFile::Open(TxString("savedata:censorship"), kTxFileWrite, true);
        ASSERT_TRUE(choice && choice->IsReady());
        choice->Write("0", 1);
    }
    gml::GMLInstance* monitor = One(ObjectId::objSmallDevice);
    gml::GMLInstance* vending = One(ObjectId::object_273);
    ASSERT_NE(monitor, nullptr);
    ASSERT_NE(vending, nullptr);
    Click(kRightButton);
    const long before = Counted();
    ASSERT_TRUE(ShootFromBelow(monitor, ToIndex(SpriteId::sprite_3336)));
    ASSERT_TRUE(ShootFromBelow(vending, ToIndex(SpriteId::sprite_1994)));
    const std::string counted = std::to_string(before + 2);
    // The store keeps its files by names with forward slashes.
    const std::string name = "achievements/achievement15";
    ASSERT_EQ(SaveFile("achievements\\achievement15").value_or("<missing>"), counted) << "in the store at once";
    EXPECT_EQ(StoreOnDisk().find(Record(name, counted)), std::string::npos) << "not on the disk before a save point";

    // Escape opens the pause screen, whose menu flushes the store.
    Input()->OnSdlKeyDown(SDL_SCANCODE_ESCAPE, 0);
    Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_ESCAPE, 0);
    ASSERT_TRUE(TickUntil([] { return Current() == ToIndex(RoomId::rmPause); }, 5));
    ASSERT_TRUE(TickUntil([] { return script::exists(ObjectId::objPauseMenu); }, 200));
    EXPECT_TRUE(TickUntil([&] { return StoreOnDisk().find(Record(name, counted)) != std::string::npos; }, 5))
        << "the pause menu flushed the store with the count up by two";
}

TEST_F(DemoDevicesRoom, BeforeTheStartUpChoiceIsStoredNoSavePointWritesTheCount)
{
    // The demo road skips the start-up choice: on a fresh home the count
    // stays in the store, as every other save does until the choice exists.
    gml::GMLInstance* monitor = One(ObjectId::objSmallDevice);
    ASSERT_NE(monitor, nullptr);
    Click(kRightButton);
    ASSERT_TRUE(ShootFromBelow(monitor, ToIndex(SpriteId::sprite_3336)));
    const std::string counted = std::to_string(Counted());
    ASSERT_NE(counted, "0");
    Input()->OnSdlKeyDown(SDL_SCANCODE_ESCAPE, 0);
    Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_ESCAPE, 0);
    ASSERT_TRUE(TickUntil([] { return script::exists(ObjectId::objPauseMenu); }, 200));
    Tick(5);
    EXPECT_EQ(StoreOnDisk().find(Record("achievements/achievement15", counted)), std::string::npos);
    EXPECT_EQ(SaveFile("achievements\\achievement15").value_or("<missing>"), counted) << "kept in the store";
}

}  // namespace
