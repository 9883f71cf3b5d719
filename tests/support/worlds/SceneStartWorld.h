// A level for the level music and scene-start controllers: the controller
// room (the game's objects with the catalogue's parents, rooms, instances
// and alarms) with the controller's lists its caller gives (the base
// subsystem's alone by default; kPlayedControllerSubsystems for the tests
// that carry an exit out through the controller's end step), the
// scene-start tables and any others the caller names added, a room table of
// the rooms the controllers name (960 x 640 each, as the multi-room levels
// are), view 0 and the camera of 640 x 360, and the messages that
// show_message hands to the application. RoomEdgeRoom adds a player in
// room 96 for the room-edge controllers' steps.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/ControllerRoom.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "engine/render/RenderTestDoubles.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
}  // namespace qwv2

namespace scenestarttest {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using gml::script::Builtin;
using gml::script::Value;

constexpr double kLevelWidth = 960;
constexpr double kLevelHeight = 640;
constexpr double kViewWidth = 640;
constexpr double kViewHeight = 360;

// The application's message hook, kept for the test to read.
class MessageLog : public gml::RunekilnApplication {
public:
    MessageLog() : gml::RunekilnApplication(TxString("qwv2"), 0) {}
    bool ShowMessage(const TxString& text) override
    {
        messages.emplace_back(text.CStr());
        return false;
    }
    std::vector<std::string> messages;
};

class SceneStartWorld : public ControllerRoom {
protected:
    // `controller`: the controller's lists; `more`: registration lists of
    // other objects a test plays beside the scene-start ones.
    explicit SceneStartWorld(std::span<const qwv2::SubsystemTablesFunction> controller = kBaseSubsystems,
                             std::span<const gml::RegistrationList> more = {})
        : ControllerRoom(controller)
    {
        for (const gml::RegistrationList& list : sceneLists_.Lists()) tables_.push_back(list);
        for (const gml::RegistrationList& list : more) tables_.push_back(list);
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        options.graphics = true;
        options.roomWidth = kLevelWidth;
        options.roomHeight = kLevelHeight;
        options.tables = [objects = options.tables](gml::ResourceDatabase& data) {
            objects(data);
            const std::vector<int32_t> order = {19,  47,  49,  50,  51,  52,  53,  54,  60,  67,  119, 157, 158, 159,
                                                160, 189, 331, 332, 333, 334, 335, 336, 337, 355, 95,  96,  97};
            std::vector<gml::RoomRecord> rooms(order.size());
            for (size_t i = 0; i < rooms.size(); ++i) {
                rooms[i].roomIndex = static_cast<int16_t>(order[i]);
                rooms[i].width = static_cast<int32_t>(kLevelWidth);
                rooms[i].height = static_cast<int32_t>(kLevelHeight);
                rooms[i].speed = 60;
            }
            data.SetRoomTable(std::move(rooms), order);
        };
        return options;
    }

    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        gml::RunekilnApplication::SetInstance(&log_);
        gml::CollisionManager::Instance()->SetupGrid(kLevelWidth + 64, kLevelHeight + 64, 16, 16);
        gml::room_array_set(gml::kViewWView, 0, kViewWidth);
        gml::room_array_set(gml::kViewHView, 0, kViewHeight);
        worldsupport::set_room_globals(kLevelWidth, kLevelHeight);
        for (GlobalSlot edge :
             {GlobalSlot::room_left, GlobalSlot::room_right, GlobalSlot::room_up, GlobalSlot::room_down})
            Set(edge, -1);
        Set(GlobalSlot::pause_return, 0);
        Set(GlobalSlot::view_turn_mode, 0);
    }
    void TearDown() override
    {
        gml::RunekilnApplication::SetInstance(nullptr);
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        ControllerRoom::TearDown();
    }

    // The room entered as a carried-out room change leaves it: the room
    // global and the resident room agree and no change is pending, so the
    // update phases run.
    void Enter(int32_t room)
    {
        EnterRoom(room);
        room_.roomIndex = room;
        ClearPendingRoom();
    }
    // The update phases and then the collision pass, which moves the
    // instances by their speed.
    static void StepAndMove()
    {
        UpdateStep();
        gml::CollisionManager::Instance()->StepPass();
    }
    // An instance whose create event has run.
    static gml::GMLInstance* Put(ObjectId object, double x, double y) { return Create(object, x, y); }
    static double Var(gml::GMLInstance* i, VariableId v) { return gml::script::get(i, v); }
    static void SetVar(gml::GMLInstance* i, VariableId v, double value) { gml::script::set(i, v, value); }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, Builtin::x); }
    static double Y(gml::GMLInstance* i) { return gml::script::get(i, Builtin::y); }
    static void Place(gml::GMLInstance* i, double x, double y)
    {
        gml::script::set(i, Builtin::x, x);
        gml::script::set(i, Builtin::y, y);
    }
    static int32_t Alarm(gml::GMLInstance* i, int32_t n) { return gml::instance_alarm_steps(i->alarms, n); }
    static double Persistent(gml::GMLInstance* i) { return gml::value_number(i->Slot(gml::kVarPersistent)); }
    static void Fire(gml::GMLInstance* self, int32_t type, int32_t subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(self, self, t.get(), s.get());
    }
    static void RoomStartOf(gml::GMLInstance* self) { Fire(self, gml::kEventOther, gml::kOtherRoomStart); }
    static void DrawOf(gml::GMLInstance* self) { Fire(self, gml::kEventDraw, 0); }
    // The room a room_goto asked for (-1: none), and no request.
    static int32_t PendingRoom() { return gml::RoomManager::Instance()->RoomRequest(); }
    static void ClearPendingRoom() { gml::RoomManager::Instance()->SetRoomRequest(-1); }
    std::string ControllerText(VariableId variable) { return Text(gml::script::slot(controller_, variable)); }

    static constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {&qwv2::scene_start_registrations};
    const qwv2::GameRegistrationLists sceneLists_{kSceneSubsystems};
    rendertest::FakeBackEndScope backEnd_;
    MessageLog log_;
};

// The room-edge controllers' level: room 96 entered with a player
// (objPlayerWithUseKey at (480, 320), free to move) and the scene track
// "\\Earlier.mp3"; Reset puts it back for each case of a table.
constexpr ObjectId kControllers[] = {ObjectId::objLevelMusicWarm, ObjectId::objLevelMusicDark,
                                     ObjectId::objLevelMusicPlayerCheck};
// A level room that no row of the controllers names, and two neighbours.
constexpr int32_t kRoom = 96;
constexpr int32_t kWest = 95;
constexpr int32_t kEast = 97;

class RoomEdgeRoom : public SceneStartWorld {
protected:
    using SceneStartWorld::SceneStartWorld;

    void SetUp() override
    {
        SceneStartWorld::SetUp();
        if (HasFatalFailure()) return;
        Enter(kRoom);
        player_ = Put(ObjectId::objPlayerWithUseKey, 480, 320);
        SetVar(player_, VariableId::can_move, 1);
        gml::value_set_string(gml::script::slot(controller_, VariableId::scene_track), TxString("\\Earlier.mp3"));
    }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objPlayerParent, ObjectId::objEnemyParent, ObjectId::objEnemyDowned,
                                ObjectId::objLevelEndMarker, ObjectId::objLevelMusicWarm, ObjectId::objLevelMusicDark,
                                ObjectId::objLevelMusicPlayerCheck})
            DestroyAll(object);
        SceneStartWorld::TearDown();
    }
    // A fresh start for the next case of a table.
    void Reset(double x, double y)
    {
        for (ObjectId object :
             {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objLevelEndMarker,
              ObjectId::objLevelMusicWarm, ObjectId::objLevelMusicDark, ObjectId::objLevelMusicPlayerCheck})
            DestroyAll(object);
        for (GlobalSlot edge :
             {GlobalSlot::room_left, GlobalSlot::room_right, GlobalSlot::room_up, GlobalSlot::room_down})
            Set(edge, -1);
        Place(player_, x, y);
        gml::script::set(player_, Builtin::sprite_index, 0);
        SetVar(player_, VariableId::can_move, 1);
        qwv2::player::set_persistent(player_, 0);
        gml::instance_alarm_set_steps(player_->alarms, 0, -1);
        // From full light the end step takes twelve steps to carry an exit
        // out.
        Set(VariableId::fade_level, 180);
        Set(VariableId::fading_out, 0);
        Set(VariableId::leave_room, 0);
        Set(VariableId::change_track, 0);
        Set(VariableId::target_room, -123);
        gml::value_set_string(gml::script::slot(controller_, VariableId::scene_track), TxString("\\Earlier.mp3"));
        ClearPendingRoom();
        log_.messages.clear();
    }
    bool ExitRequested() { return Get(VariableId::fading_out) == 1 && Get(VariableId::leave_room) == 1; }
    std::string Track() { return ControllerText(VariableId::scene_track); }

    gml::GMLInstance* player_ = nullptr;
};

}  // namespace scenestarttest
