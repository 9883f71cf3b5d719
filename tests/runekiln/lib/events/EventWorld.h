// A small runtime world for event tests: a resource database with a test
// object table and sprites, the handle registry, the room, collision,
// instance and tick managers, a current room of 640 x 480, and event tables
// built from the test's own lists (Tables). Handlers are the recording functions
// below: each logs (instance id, tag, other id) and then runs the action a
// test attached to its tag.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/support/ScriptWorld.h"

namespace rk_events_test {

struct Call {
    int32_t id;
    int32_t tag;
    int32_t other;
    bool operator==(const Call&) const = default;
};

inline std::vector<Call>& calls()
{
    static std::vector<Call> log;
    return log;
}

using Action = std::function<void(gml::GMLInstance* self, gml::GMLInstance* other)>;

inline std::map<int32_t, Action>& actions()
{
    static std::map<int32_t, Action> byTag;
    return byTag;
}

template <int32_t Tag>
void handler(gml::GMLInstance* self, gml::GMLInstance* other)
{
    calls().push_back({self ? self->id : -1, Tag, other ? other->id : -1});
    auto found = actions().find(Tag);
    if (found == actions().end()) return;
    Action action = found->second;  // the action may change the map
    action(self, other);
}

// Objects of the default table: 0 parent of 1, 1 parent of 2, 3 and 4
// unrelated (4 without sprite); sprite 0 has 4 frames, sprite 1 one frame.
inline std::vector<gml::ObjectRecord> default_objects(int32_t count = 5)
{
    std::vector<gml::ObjectRecord> objects(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        objects[static_cast<size_t>(i)].objectIndex = i;
        objects[static_cast<size_t>(i)].spriteIndex = 0;
        objects[static_cast<size_t>(i)].visible = 1;
    }
    objects[1].parentIndex = 0;
    objects[2].parentIndex = 1;
    objects[4].spriteIndex = -1;
    return objects;
}

class EventWorld : public ::testing::Test {
protected:
    static constexpr int32_t kRoomIndex = 2;
    static constexpr double kRoomWidth = 640.0;
    static constexpr double kRoomHeight = 480.0;

    void SetUp() override { Build(Options(default_objects())); }

    // The world over these objects, sprite 0 of four frames and sprite 1.
    gml::HeadlessOptions Options(std::vector<gml::ObjectRecord> objects)
    {
        objects_ = std::move(objects);
        return {.variableCount = 48 + 300,
                .rooms = true,
                .resources = true,
                .sprites = true,
                .instances = true,
                .collision = true,
                .ticks = true,
                .tables =
                    [this](gml::ResourceDatabase& data) {
                        data.SetObjects(objects_);
                        data.SetSprites({{4, 32, 32}, {1, 8, 8}});
                    },
                .handles = true,
                .room = &room_,
                .roomWidth = kRoomWidth,
                .roomHeight = kRoomHeight};
    }

    void Build(const gml::HeadlessOptions& options)
    {
        ASSERT_TRUE(runtime_.Start(options));
        calls().clear();
        actions().clear();
    }

    void TearDown() override
    {
        actions().clear();
        EXPECT_TRUE(runtime_.Stop()) << "instance records or cores leaked or freed twice";
    }

    // Builds the tables from these registrations, sized to the resource
    // database's objects and with the parents of its object records.
    static gml::EventTableReport Tables(std::initializer_list<gml::EventRegistration> events,
                                        std::initializer_list<gml::InputFilterRegistration> filters = {})
    {
        static std::vector<gml::EventRegistration> heldEvents;
        static std::vector<gml::InputFilterRegistration> heldFilters;
        heldEvents.assign(events.begin(), events.end());
        heldFilters.assign(filters.begin(), filters.end());
        return worldsupport::build_event_tables("test", heldEvents, heldFilters);
    }

    gml::GMLInstance* Create(int32_t object, double x = 10.0, double y = 10.0)
    {
        gml::GMLValue vx, vy, vo, result;
        gml::value_init_real(&vx, x);
        gml::value_init_real(&vy, y);
        gml::value_init_real(&vo, object);
        gml::instance_create(&result, &vx, &vy, &vo);
        gml::GMLInstanceCore* core = Manager().FindById(gml::value_to_int(&result));
        return core ? core->instance : nullptr;
    }

    static void On(int32_t tag, Action action) { actions()[tag] = std::move(action); }
    static gml::InstanceManager& Manager() { return *gml::InstanceManager::Instance(); }
    static std::vector<Call>& Calls() { return calls(); }
    static double Number(const gml::GMLInstance* self, int32_t variable)
    {
        return gml::value_number(self->Slot(variable));
    }

    gml::ResidentRoom room_{kRoomIndex};
    std::vector<gml::ObjectRecord> objects_;
    gml::HeadlessRuntime runtime_;
};

}  // namespace rk_events_test
