// A level for the cars and the exit vehicle: the controller room (the save
// store and the checkpoint area, the game's objects with the catalogue's
// parents, rooms, instances, collisions and alarms, the progress tables)
// with the controller's lists its caller gives (the base subsystem's alone
// by default; kPlayedControllerSubsystems for the tests that carry the
// request out through the controller's end step) and the scene-start tables
// added. Every sprite is 16 x 16 with its origin at its centre (the
// exit vehicle's body 96 x 96); the cars show their own closed sprites,
// every other object sprite 1; view 0
// is 640 x 360 and sounds 4, 25, 93 and 94 are loaded.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "tests/support/LiveInstances.h"
#include "tests/support/ControllerRoom.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
}  // namespace qwv2

namespace cartest {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using gml::script::Builtin;
using gml::script::Value;

class CarWorld : public ControllerRoom {
protected:
    explicit CarWorld(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems)
        : ControllerRoom(controller)
    {
        for (const gml::RegistrationList& list : sceneLists_.Lists()) tables_.push_back(list);
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        options.tables = [](gml::ResourceDatabase& data) {
            std::vector<gml::ObjectRecord> objects = worldsupport::level_object_records();
            objects[ToIndex(ObjectId::objSceneStart)].spriteIndex = ToIndex(SpriteId::sprite_1432);
            objects[ToIndex(ObjectId::objSceneStartAlt)].spriteIndex = ToIndex(SpriteId::sprite_3935);
            objects[ToIndex(ObjectId::objSceneStartTrunk)].spriteIndex = ToIndex(SpriteId::sprite_1258);
            data.SetObjects(objects);
            // The exit vehicle's body, its player test's mask.
            worldsupport::use_square_sprites(data, 16, {{ToIndex(SpriteId::sprite_1331), {1, 96, 96}}});
        };
        return options;
    }

    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({ToIndex(SoundId::sound_4), ToIndex(SoundId::sndSceneCue), ToIndex(SoundId::sound_93),
                          ToIndex(SoundId::sound_94), ToIndex(SoundId::sound_107), ToIndex(SoundId::sound_115)}));
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        Set(GlobalSlot::level_cleared, 0);
        Set(GlobalSlot::money_unlocked, 0);
        Set(GlobalSlot::hard_mode, 0);
    }

    static gml::GMLInstance* Put(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Create(object, x, y);
        gml::script::set(instance, Builtin::image_xscale, 1.0);
        gml::script::set(instance, Builtin::image_yscale, 1.0);
        return instance;
    }
    static void Fire(gml::GMLInstance* self, int32_t type, int32_t subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(self, self, t.get(), s.get());
    }
    static void StepOf(gml::GMLInstance* self) { Fire(self, gml::kEventStep, gml::kStepNormal); }
    static double Var(gml::GMLInstance* i, VariableId v) { return gml::script::get(i, v); }
    static void SetVar(gml::GMLInstance* i, VariableId v, double value) { gml::script::set(i, v, value); }
    static double B(gml::GMLInstance* i, Builtin b) { return gml::script::get(i, b); }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, Builtin::x); }
    static double Y(gml::GMLInstance* i) { return gml::script::get(i, Builtin::y); }
    static void SetB(gml::GMLInstance* i, Builtin b, double value) { gml::script::set(i, b, value); }
    static void Place(gml::GMLInstance* i, double x, double y)
    {
        SetB(i, Builtin::x, x);
        SetB(i, Builtin::y, y);
    }
    static bool Alive(gml::GMLInstance* i) { return worldsupport::is_live_instance(i); }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }

    // The level controller's end steps until its fade-out has carried the
    // request out (at most the limit); the room it went to, -1 when none.
    int32_t RunControllerUntilRoomChange(int limit)
    {
        const double before = gml::room_global();
        for (int i = 0; i < limit; ++i) {
            EndStep();
            if (gml::room_global() != before) return static_cast<int32_t>(gml::room_global());
        }
        return -1;
    }

    static constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {&qwv2::scene_start_registrations};
    const qwv2::GameRegistrationLists sceneLists_{kSceneSubsystems};
};

// The exit vehicle at (320, 180) whose creation code names room 7 and the
// arrival (111, 222), and the player beside it.
constexpr double kVehicleX = 320;
constexpr double kVehicleY = 180;
// The door point: 36 pixels at image_angle - 45.
const double kDoorDx = 36 * std::cos(45 * M_PI / 180);
constexpr double kTargetRoom = 7;

class ExitVehicleRoom : public CarWorld {
protected:
    using CarWorld::CarWorld;

    void Fresh(RoomId room)
    {
        for (ObjectId object : {ObjectId::objExitVehicle, ObjectId::objPlayerParent, ObjectId::objEnemyParent,
                                ObjectId::objEnemyDowned, ObjectId::objCompanionGunner})
            DestroyAll(object);
        EnterRoom(room);
        Set(VariableId::fading_out, 0);
        Set(VariableId::leave_room, 0);
        Set(VariableId::target_room, -1);
        Set(VariableId::change_track, 0);
    }
    // A vehicle (its destination and arrival as the creation code gives
    // them) and the player at the offset from it.
    gml::GMLInstance* VehicleWithPlayer(double dx, double dy)
    {
        player_ = Put(ObjectId::objRushPlayer, kVehicleX + dx, kVehicleY + dy);
        SetVar(player_, VariableId::can_move, 1);
        gml::GMLInstance* vehicle = Put(ObjectId::objExitVehicle, kVehicleX, kVehicleY);
        SetVar(vehicle, VariableId::target_room, kTargetRoom);
        SetVar(vehicle, VariableId::arrival_x, 111);
        SetVar(vehicle, VariableId::arrival_y, 222);
        return vehicle;
    }
    static double Door(gml::GMLInstance* vehicle) { return B(vehicle, Builtin::image_index); }
    static bool Taking(gml::GMLInstance* player) { return Var(player, VariableId::can_move) == 0; }
    void StepOff(gml::GMLInstance* vehicle)
    {
        Place(player_, kVehicleX + 200, kVehicleY);
        StepOf(vehicle);
    }
    void StepOn(gml::GMLInstance* vehicle, double dx = 8)
    {
        Place(player_, kVehicleX + dx, kVehicleY);
        StepOf(vehicle);
    }
    static void Draw(gml::GMLInstance* vehicle) { Fire(vehicle, gml::kEventDraw, 0); }

    gml::GMLInstance* player_ = nullptr;
};

// A car at (320, 180) in a room made fresh.
constexpr double kCarX = 320;
constexpr double kCarY = 180;

class SceneStartCarsRoom : public CarWorld {
protected:
    using CarWorld::CarWorld;

    static constexpr ObjectId kMade[] = {
        ObjectId::objSceneStart,        ObjectId::objSceneStartAlt,          ObjectId::objSceneStartTrunk,
        ObjectId::objSceneStartBody,    ObjectId::objSceneStartTrunkBody,    ObjectId::objSceneStartTrunkLid,
        ObjectId::objPlayerParent,      ObjectId::objWeaponShotgun,          ObjectId::objEnemyParent,
        ObjectId::objFollowerCharacter, ObjectId::objAchievementNamesDisplay};
    void Fresh(RoomId room)
    {
        for (ObjectId object : kMade) DestroyAll(object);
        EnterRoom(room);
        Set(GlobalSlot::level_cleared, 0);
        Set(GlobalSlot::money_unlocked, 0);
        Set(VariableId::fading_out, 0);
        Set(VariableId::leave_room, 0);
        Set(VariableId::change_track, 0);
        gml::value_set_string(gml::script::slot(controller_, VariableId::scene_track), TxString("kept"));
        gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = 0;
    }
    static double TempSaved() { return gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present; }
    static gml::GMLInstance* First(ObjectId object)
    {
        const std::vector<gml::GMLInstance*> found = Instances(object);
        return found.empty() ? nullptr : found[0];
    }
    // Steps the car until the character is made; the steps taken.
    static int StepsUntilCharacter(gml::GMLInstance* car, ObjectId character, int limit = 100)
    {
        for (int step = 1; step <= limit; ++step) {
            StepOf(car);
            if (First(character) != nullptr) return step;
        }
        return -1;
    }
    // The steps the door takes to open by 0.2 from 0 to 6 in doubles, and
    // the one that finds it open.
    static int DoorOpenSteps()
    {
        int steps = 1;
        for (double door = 0; door < 6; door += 0.2) ++steps;
        return steps;
    }
    // A car whose arrival is over and whose level is cleared, and a visible
    // player at the point given.
    gml::GMLInstance* ClearedCarWithPlayerAt(ObjectId object, double x, double y, gml::GMLInstance** player)
    {
        *player = Put(ObjectId::objRushPlayer, x, y);
        gml::GMLInstance* car = Put(object, kCarX, kCarY);
        Set(GlobalSlot::level_cleared, 1);
        return car;
    }
};

}  // namespace cartest
