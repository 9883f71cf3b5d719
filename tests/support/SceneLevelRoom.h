// The scene room's level, for the scene room preset (SceneRoom.h, which the
// level exits and the story scenes stand on, adds the level controller's own
// events) and for the tests of objects that only write the controller's
// variables: the controller room (rooms, instances, collisions and alarms,
// the progress tables) with the controller's lists its caller gives (the
// base subsystem's alone, ControllerRoom::kBaseSubsystems: a controller that
// only holds values; kPlayedControllerSubsystems of PlayedControllerRoom.h:
// one whose end step runs) and the subsystems a test names added, every
// object drawn and collided with a 16 x 16 sprite whose origin is its centre
// (the exit zone's contact mask, sprite 3739, 48 x 48; the folding gate's
// zone, object 1223, a sprite of 96 x 64 from its top-left corner, so that it
// holds the point the gate pulls the player to), the sprite constants bound to
// their own indexes with the sprite tables built, view 0 of 640 x 360 at (0,
// 0), and the controller at full light. Players are placed inert (their own
// objects' handlers are not registered), so only the exits move them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/ControllerRoom.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace exitworld {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using gml::script::Builtin;
using gml::script::Value;

constexpr int32_t kExitZoneContactMask = 3739;
constexpr int32_t kGateZoneSprite = 2;

class SceneLevelRoom : public ControllerRoom {
protected:
    SceneLevelRoom(std::span<const qwv2::SubsystemTablesFunction> controller,
                   std::span<const qwv2::SubsystemTablesFunction> subsystems)
        : ControllerRoom(controller), exitLists_(subsystems)
    {
        for (const gml::RegistrationList& list : exitLists_.Lists()) tables_.push_back(list);
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        options.tables = [](gml::ResourceDatabase& data) {
            std::vector<gml::ObjectRecord> objects = worldsupport::level_object_records();
            objects[static_cast<size_t>(ToIndex(ObjectId::objFoldingGateZone))].spriteIndex = kGateZoneSprite;
            // A rain splash plays its four frames once and is gone, as in the
            // game's content (the visitor scene's rain makes twenty a step).
            constexpr int32_t kSplashSprite = ToIndex(SpriteId::sprite_3715);
            objects[static_cast<size_t>(ToIndex(ObjectId::objRainSplash))].spriteIndex = kSplashSprite;
            data.SetObjects(objects);
            std::vector<gml::SpriteSize> sizes(static_cast<size_t>(kSpriteIdCount), {1, 16, 16});
            sizes[kExitZoneContactMask] = {1, 48, 48};
            sizes[kGateZoneSprite] = {1, 96, 64};
            sizes[kSplashSprite] = {4, 12, 12};
            data.SetSprites(sizes);
            for (int32_t s = 1; s < kSpriteIdCount; ++s) {
                gml::SpriteRecord& record = *data.GetSpriteRecord(s);
                record.xOrigin = record.yOrigin = s == kExitZoneContactMask ? 24 : (s == kGateZoneSprite ? 0 : 8);
            }
        };
        return options;
    }

    // The options with every catalogued room present, for the worlds whose
    // objects ask for a room change of their own (room_goto).
    static gml::HeadlessOptions WithEveryRoom(gml::HeadlessOptions options)
    {
        auto tables = options.tables;
        options.tables = [tables](gml::ResourceDatabase& data) {
            tables(data);
            data.SetRooms(std::vector<bool>(static_cast<size_t>(kRoomIdCount), true));
        };
        return options;
    }

    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        BindSpriteConstants();
        gml::room_array_set(gml::kViewXView, 0, 0);
        gml::room_array_set(gml::kViewYView, 0, 0);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        Set(VariableId::fade_level, 180.0);
        Enter(kPlainRoom);
    }
    void TearDown() override
    {
        UnbindSpriteConstants();
        ControllerRoom::TearDown();
    }

    // The level is room `room` (the one the room manager keeps, so that the
    // update phases run in it).
    void Enter(int32_t room)
    {
        room_.roomIndex = room;
        EnterRoom(room);
    }

    // An instance whose create event has run, with unit scale.
    static gml::GMLInstance* Put(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Create(object, x, y);
        gml::script::set(instance, Builtin::image_xscale, 1.0);
        gml::script::set(instance, Builtin::image_yscale, 1.0);
        return instance;
    }
    // A playable character showing a walk pose, as the level places it.
    static gml::GMLInstance* PutPlayer(ObjectId character, double x, double y, double sprite)
    {
        gml::GMLInstance* player = Put(character, x, y);
        gml::script::set(player, Builtin::sprite_index, sprite);
        // The characters animate their frames themselves.
        gml::script::set(player, Builtin::image_speed, 0.0);
        gml::script::set(player, VariableId::control_enabled, 1.0);
        gml::script::set(player, VariableId::aim_enabled, 1.0);
        return player;
    }
    static void Fire(gml::GMLInstance* self, int32_t type, int32_t subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(self, self, t.get(), s.get());
    }
    // One drawn frame of the instance.
    static void Draw(gml::GMLInstance* self) { Fire(self, gml::kEventDraw, 0); }
    static double Var(gml::GMLInstance* i, VariableId v) { return gml::script::get(i, v); }
    static void SetVar(gml::GMLInstance* i, VariableId v, double value) { gml::script::set(i, v, value); }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, Builtin::x); }
    static double Y(gml::GMLInstance* i) { return gml::script::get(i, Builtin::y); }
    static void MoveTo(gml::GMLInstance* i, double x, double y)
    {
        gml::script::set(i, Builtin::x, x);
        gml::script::set(i, Builtin::y, y);
    }
    static double Room() { return gml::room_global(); }
    std::string Track() { return Text(gml::script::slot(controller_, VariableId::room_change_track)); }

    // Steps every instance (the controller's end step included) until the
    // room global names the room, at most `limit` steps; the steps taken,
    // or -1.
    static int StepsUntilRoom(double room, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            UpdateStep();
            if (Room() == room) return step;
        }
        return -1;
    }

    const qwv2::GameRegistrationLists exitLists_;
};

}  // namespace exitworld
