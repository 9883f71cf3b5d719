// A level for the player character objects: the level controller's world
// (the save store and the checkpoint area, the game's objects with the
// catalogue's parents, rooms, instances, collisions and alarms, the
// progress and base tables with the game's input filters) with the player
// objects' tables added, every sprite 16 x 16 with its origin at its centre
// (objWall's sprite 0 with its origin at the corner), view 0 of 640 x 360,
// the sprite constants bound to their own indexes with the sprite and
// animation-end tables built, and sounds 17, 107 and 115 loaded.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "tests/support/LiveInstances.h"
#include "tests/support/PlayedControllerRoom.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "Software/Code/characters/weapons/PlayerBullet.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables playable_characters_registrations();
SubsystemTables scene_doubles_registrations();
SubsystemTables intro_pans_registrations();
SubsystemTables weapons_registrations();
SubsystemTables execution_variant_registrations();
}  // namespace qwv2

namespace playerobjectstest {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using controllertest::PlayedControllerRoom;
using gml::script::Builtin;
using gml::script::Value;

constexpr int32_t kWallSprite = 0;

class PlayerObjectsWorld : public PlayedControllerRoom {
protected:
    PlayerObjectsWorld()
    {
        for (const gml::RegistrationList& list : playerLists_.Lists()) tables_.push_back(list);
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        options.tables = [](gml::ResourceDatabase& data) {
            std::vector<gml::ObjectRecord> objects = worldsupport::level_object_records();
            objects[static_cast<size_t>(ToIndex(ObjectId::objWall))].spriteIndex = kWallSprite;
            data.SetObjects(objects);
            worldsupport::use_square_sprites(data, 16);
        };
        return options;
    }

    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({ToIndex(SoundId::sound_17), ToIndex(SoundId::sound_107), ToIndex(SoundId::sound_115)}));
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        BindSpriteConstants();
        player_anim_end_table_build();
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        gml::script::set_global(GlobalSlot::aim_target, -1234);
    }
    void TearDown() override
    {
        UnbindSpriteConstants();
        player_anim_end_table_build();
        ControllerRoom::TearDown();
    }

    // An instance whose create event has run, with unit scale.
    static gml::GMLInstance* Put(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Create(object, x, y);
        gml::script::set(instance, Builtin::image_xscale, 1.0);
        gml::script::set(instance, Builtin::image_yscale, 1.0);
        return instance;
    }
    static gml::GMLInstance* SolidWall(double x, double y)
    {
        gml::GMLInstance* wall = Put(ObjectId::objWall, x, y);
        gml::script::set(wall, Builtin::solid, 1.0);
        return wall;
    }
    // Fires an event of the instance through the event tables (with its
    // parent's handler where it has none).
    static void Fire(gml::GMLInstance* self, int32_t type, int32_t subtype, gml::GMLInstance* other = nullptr)
    {
        Value t(type), s(subtype);
        gml::event_perform(self, other ? other : self, t.get(), s.get());
    }
    static int32_t Alarm0(gml::GMLInstance* self) { return gml::instance_alarm_steps(self->alarms, 0); }
    static double Var(gml::GMLInstance* i, VariableId v) { return gml::script::get(i, v); }
    static void SetVar(gml::GMLInstance* i, VariableId v, double value) { gml::script::set(i, v, value); }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, Builtin::x); }
    static double Y(gml::GMLInstance* i) { return gml::script::get(i, Builtin::y); }
    static bool Alive(gml::GMLInstance* i) { return worldsupport::is_live_instance(i); }
    static double ViewX() { return gml::room_array_number(gml::kViewXView, 0); }
    static double ViewY() { return gml::room_array_number(gml::kViewYView, 0); }

    static constexpr qwv2::SubsystemTablesFunction kPlayerSubsystems[] = {
        &qwv2::playable_characters_registrations, &qwv2::scene_doubles_registrations, &qwv2::intro_pans_registrations,
        &qwv2::weapons_registrations, &qwv2::execution_variant_registrations};
    const qwv2::GameRegistrationLists playerLists_{kPlayerSubsystems};
};

}  // namespace playerobjectstest
