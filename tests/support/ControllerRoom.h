// The level room with its game controller (the preset of the level's tests
// that run the controller, on ProgressRoom): the save-data store and the
// checkpoint area of the progress tests, the game's objects with the
// catalogue's parents, the managers rooms and instances need (alarms and the
// update phases included), the event tables of the progress subsystem with the
// game's input filters, sounds 107 and 115 loaded, and one controller placed
// in a plain level room (Options). The controller's creation is left out: each
// test gives the controller the values it needs. The caller gives the event
// lists: the tests that play the controller itself (its steps, keys, alarms,
// room starts and draws) take PlayedControllerRoom, which adds its events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/ProgressRoom.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "tests/support/HeardSounds.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables base_registrations();
}  // namespace qwv2

namespace controllertest {

using namespace qwv2::catalogue;
using gml::script::Value;

class ControllerRoom : public progresstest::ProgressRoom {
protected:
    // An ordinary level room. It is one of the level-clear chain's rooms, but
    // that check belongs to room_setup, which this world does not register.
    static constexpr int32_t kPlainRoom = 50;
    static constexpr double kControllerX = 64.0;
    static constexpr double kControllerY = 48.0;

    // The registrations given without the controller's create event.
    explicit ControllerRoom(std::span<const qwv2::SubsystemTablesFunction> subsystems) : lists_(subsystems)
    {
        events_.reserve(lists_.Lists().size());
        for (const gml::RegistrationList& list : lists_.Lists()) {
            std::vector<gml::EventRegistration>& kept = events_.emplace_back();
            for (const gml::EventRegistration& event : list.events)
                if (event.object != ToIndex(ObjectId::objGameController) || event.type != gml::kEventCreate)
                    kept.push_back(event);
            tables_.push_back({list.source, kept, list.inputFilters});
        }
    }

    // The progress runtime and a level: the game's objects, a sprite of
    // 8 x 8 at every sprite index, the room, sprite, instance, collision and
    // tick managers, and the plain room of 640 x 360.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ProgressRoom::Options();
        options.rooms = options.resources = options.sprites = options.instances = true;
        options.collision = options.ticks = true;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::catalogue_object_records());
            data.SetSprites(
                std::vector<gml::SpriteSize>(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, 8, 8}));
        };
        options.events = tables_;
        options.room = &room_;
        options.roomWidth = 640;
        options.roomHeight = 360;
        return options;
    }

    void SetUp() override
    {
        ProgressRoom::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), 1 << 16));
        qwv2::shared::named_resources_pin({});
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_107), ToIndex(SoundId::sound_115)}));
        gml::value_set_string(&gml::working_directory_global(), TxString(""));
        platform::CSrand(2024);
        controller_ = Create(ObjectId::objGameController, kControllerX, kControllerY);
        ASSERT_NE(controller_, nullptr);
        Set(VariableId::transition_room, -123);
    }

    void TearDown() override
    {
        sounds_.Unload();
        qwv2::shared::named_resources_clear();
        gml::value_set_real(&gml::room_persistent_global(), 0.0);
        ProgressRoom::TearDown();
    }

    // The sprite constants bound to their own indexes with the sprite tables
    // built over them, for worlds whose scripts look sprites up; and undone.
    static void BindSpriteConstants()
    {
        for (int32_t i = 0; i < kSpriteIdCount; ++i)
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i)) gml::value_set_real(constant, i);
        sprite_tables_build();
    }
    static void UnbindSpriteConstants()
    {
        for (int32_t i = 0; i < kSpriteIdCount; ++i) {
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i)) {
                gml::value_destroy(constant);
                gml::value_clear(constant);
            }
        }
        sprite_tables_build();
    }

    static void EnterRoom(int32_t room) { worldsupport::enter_room(room); }
    static void EnterRoom(RoomId room) { EnterRoom(ToIndex(room)); }

    static gml::GMLInstance* Create(ObjectId object, double x = 100.0, double y = 100.0)
    {
        Value vx(x), vy(y), vo(ToIndex(object)), id;
        gml::instance_create(id.get(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }
    // The live instances of the object and its descendants.
    static std::vector<gml::GMLInstance*> Instances(ObjectId object)
    {
        std::vector<gml::GMLInstance*> found;
        gml::script::with_object(object, [&found](gml::GMLInstance* i) { found.push_back(i); });
        return found;
    }
    static void DestroyAll(ObjectId object)
    {
        for (gml::GMLInstance* instance : Instances(object)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    // The controller's variables.
    double Get(VariableId variable) { return gml::script::get(controller_, variable); }
    void Set(VariableId variable, double value) { gml::script::set(controller_, variable, value); }
    static double Get(GlobalSlot slot) { return gml::script::global_number(slot); }
    static void Set(GlobalSlot slot, double value) { gml::script::set_global(slot, value); }

    // Fires one of the controller's events through the event tables.
    void Fire(int32_t type, int32_t subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(controller_, controller_, t.get(), s.get());
    }
    void EndStep() { Fire(gml::kEventStep, gml::kStepEnd); }
    void PressR() { Fire(gml::kEventKeyPress, gml::script::kVkR); }
    void RoomStart() { Fire(gml::kEventOther, gml::kOtherRoomStart); }
    // One step of every instance: begin step and alarms, step, end step.
    static void UpdateStep() { gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0); }

    // The player has died and the restart prompt is up.
    gml::GMLInstance* Die(double sprite = 0.0)
    {
        gml::GMLInstance* body = Create(ObjectId::objDeadBody);
        gml::script::set(body, gml::script::Builtin::sprite_index, sprite);
        Set(VariableId::restart_ready, 1.0);
        return body;
    }
    static void MakeCheckpoint() { gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = 1; }

    static bool RestartRequested() { return gml::value_number(&gml::restart_request_global()) == 1.0; }
    static std::string LoadRequested()
    {
        const TxString* text = gml::value_text(&gml::load_request_global());
        return text ? std::string(text->CStr()) : std::string();
    }
    static double Playing(SoundId sound) { return shared_test::HeardSounds::Playing(ToIndex(sound)); }
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }

    // The base subsystem's lists alone: a controller that only holds values.
    static constexpr qwv2::SubsystemTablesFunction kBaseSubsystems[] = {&qwv2::base_registrations};
    const qwv2::GameRegistrationLists lists_;
    std::vector<std::vector<gml::EventRegistration>> events_;
    std::vector<gml::RegistrationList> tables_;
    gml::ResidentRoom room_{kPlainRoom};
    shared_test::HeardSounds sounds_;
    gml::GMLInstance* controller_ = nullptr;
};

}  // namespace controllertest
