// A level select room (or the level-name card's, or a transition room) for
// the tests and the benchmarks, on the builder's screen managers: the game's
// objects, the level select's and the base subsystem's event tables with
// those of the homes a caller names (the title cards', the transition
// screen's, their scenery's), and the save's unlock, score and time tables
// as a test sets them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/level_select/LevelSelect.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables level_select_registrations();
SubsystemTables base_registrations();
}  // namespace qwv2

namespace levelselecttest {

using namespace qwv2::catalogue;
using gml::script::Value;

constexpr int32_t kLevelSelectRoom = 118;
constexpr int32_t kLevelCardRoom = 5;
constexpr double kWidth = 1280;
constexpr double kHeight = 720;

class LevelSelectWorld {
public:
    // The world in room `room` running the level select's and the base
    // subsystem's handlers and those of `homes`, the other folders whose
    // objects the caller plays.
    explicit LevelSelectWorld(int32_t room = kLevelSelectRoom,
                              std::span<const qwv2::SubsystemTablesFunction> homes = {})
        : room_(room), lists_(Subsystems(homes))
    {
    }

    // The start of the world, named `name`.
    worldsupport::GameWorldSpec Spec(const char* name) const
    {
        return {.name = name, .screenManagers = true, .options = Options(), .roomIndex = room_};
    }

    gml::HeadlessOptions Options() const
    {
        gml::HeadlessOptions options;
        options.tables = [](gml::ResourceDatabase& data) {
            data.SetObjects(worldsupport::catalogue_object_records());
            data.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {22, 96, 64}));
            std::vector<bool> rooms(static_cast<size_t>(kRoomIdCount), false);
            for (int room : {0, 5, 11, 14, 82, 118, 182}) rooms[static_cast<size_t>(room)] = true;
            data.SetRooms(rooms);
        };
        options.events = lists_.Lists();
        options.roomWidth = kWidth;
        options.roomHeight = kHeight;
        return options;
    }

    // The save: the levels open in each mode (1 marks open), scores and times.
    static void Unlock(GlobalSlot table, const std::vector<int>& levels)
    {
        for (uint32_t level = 0; level < 27; ++level)
            gml::value_set_real(gml::value_element(gml::script::global(table), level), 0);
        for (int level : levels)
            gml::value_set_real(gml::value_element(gml::script::global(table), static_cast<uint32_t>(level)), 1);
    }
    static void FillRecords()
    {
        for (uint32_t level = 0; level < 28; ++level) {
            for (GlobalSlot table : {GlobalSlot::high_scores, GlobalSlot::hard_high_scores})
                gml::value_set_real(gml::value_element(gml::script::global(table), level), 1000.0 * level);
            for (GlobalSlot table : {GlobalSlot::best_times, GlobalSlot::hard_best_times})
                gml::value_set_real(gml::value_element(gml::script::global(table), level), level % 2 ? -1 : 61000);
            gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::level_score_targets), level), 10000);
        }
    }
    static std::vector<int> AllLevels()
    {
        std::vector<int> all;
        for (int level = 0; level < 27; ++level) all.push_back(level);
        return all;
    }

    static gml::GMLInstance* Create(ObjectId object, double x = 0, double y = 0)
    {
        Value id;
        gml::instance_create(id.get(), Value(x), Value(y), Value(ToIndex(object)));
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }
    static std::vector<gml::GMLInstance*> Instances(ObjectId object)
    {
        std::vector<gml::GMLInstance*> found;
        gml::script::with_object(object, [&found](gml::GMLInstance* i) { found.push_back(i); });
        return found;
    }
    static void Fire(gml::GMLInstance* self, int32_t type, int32_t subtype)
    {
        gml::event_perform(self, self, Value(type), Value(subtype));
    }
    static void Key(gml::GMLInstance* self, int32_t key) { Fire(self, gml::kEventKeyPress, key); }
    static double Get(gml::GMLInstance* self, VariableId id) { return gml::script::get(self, id); }
    static void Set(gml::GMLInstance* self, VariableId id, double value) { gml::script::set(self, id, value); }
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }
    // The card at a row of the level select's table, or nullptr.
    static gml::GMLInstance* CardAt(gml::GMLInstance* screen, int row)
    {
        gml::GMLValue* id =
            gml::value_element(gml::script::slot(screen, VariableId::chapter_cards), static_cast<uint32_t>(row));
        return gml::script::instance_of(gml::value_number(id));
    }

private:
    static std::vector<qwv2::SubsystemTablesFunction> Subsystems(std::span<const qwv2::SubsystemTablesFunction> homes)
    {
        std::vector<qwv2::SubsystemTablesFunction> subsystems = {&qwv2::level_select_registrations,
                                                                 &qwv2::base_registrations};
        subsystems.insert(subsystems.end(), homes.begin(), homes.end());
        return subsystems;
    }

    int32_t room_;
    const qwv2::GameRegistrationLists lists_;
};

}  // namespace levelselecttest
