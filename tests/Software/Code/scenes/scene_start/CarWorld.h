// A level for the cars and the exit vehicle: the level controller's world
// (the save store and the checkpoint area, the game's objects with the
// catalogue's parents, rooms, instances, collisions and alarms, the
// progress and base tables) with the scene-start and chapter-table tables
// added. Every sprite is 16 x 16 with its origin at its centre (the
// exit vehicle's body 96 x 96); the cars show their own closed sprites,
// every other object sprite 1; view 0
// is 640 x 360 and sounds 4, 25, 93 and 94 are loaded.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LiveInstances.h"
#include "tests/support/PlayedControllerRoom.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables scene_start_registrations();
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace cartest {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using controllertest::PlayedControllerRoom;
using gml::script::Builtin;
using gml::script::Value;

class CarWorld : public PlayedControllerRoom {
protected:
    CarWorld()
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

    static constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {&qwv2::scene_start_registrations,
                                                                         &qwv2::chapters_registrations};
    const qwv2::GameRegistrationLists sceneLists_{kSceneSubsystems};
};

}  // namespace cartest
