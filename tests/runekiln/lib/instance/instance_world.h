// A small runtime world for instance tests: a resource database with a
// test object table, the handle registry, the instance, room and collision
// managers, and a current room. The test objects have recording handlers
// for their events, which a test may answer with a handler of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace rk_test {

// A Real script value.
inline gml::GMLValue real(double x)
{
    gml::GMLValue v;
    gml::value_init_real(&v, x);
    return v;
}

struct SentEvent {
    int32_t id;
    int32_t type;
    int32_t subtype;
    bool operator==(const SentEvent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SentEvent& e)
    {
        return out << "{" << e.id << ", " << e.type << "/" << e.subtype << "}";
    }
};

struct EventRecorder {
    std::vector<SentEvent> sent;
    std::function<void(gml::GMLInstance*, int32_t, int32_t)> handler;

    static EventRecorder& Get()
    {
        static EventRecorder recorder;
        return recorder;
    }
};

// The handler every test object has for (Type, Subtype): it records the
// event and hands it to the test's handler.
template <int32_t Type, int32_t Subtype>
void record_event(gml::GMLInstance* self, gml::GMLInstance*)
{
    EventRecorder& recorder = EventRecorder::Get();
    recorder.sent.push_back({self->id, Type, Subtype});
    if (recorder.handler) recorder.handler(self, Type, Subtype);
}

// Create, destroy, begin step, step, end step, outside room and draw for
// objects 0 to 4.
inline std::vector<gml::EventRegistration> recorded_events()
{
    std::vector<gml::EventRegistration> events;
    for (int32_t object = 0; object < 5; ++object) {
        events.push_back({object, 0, 0, record_event<0, 0>});
        events.push_back({object, 1, 0, record_event<1, 0>});
        events.push_back({object, 3, 1, record_event<3, 1>});
        events.push_back({object, 3, 0, record_event<3, 0>});
        events.push_back({object, 3, 2, record_event<3, 2>});
        events.push_back({object, 7, 0, record_event<7, 0>});
        events.push_back({object, 8, 0, record_event<8, 0>});
    }
    return events;
}

// Objects of the default table: 0 parent, 1 child of 0, 2 child of 1,
// 3 unrelated, 4 unrelated without sprite; all with depth 0 unless changed.
inline std::vector<gml::ObjectRecord> default_objects()
{
    std::vector<gml::ObjectRecord> objects(5);
    for (int32_t i = 0; i < 5; ++i) {
        objects[i].objectIndex = i;
        objects[i].spriteIndex = 0;
        objects[i].maskIndex = -1;
        objects[i].visible = 1;
    }
    objects[1].parentIndex = 0;
    objects[2].parentIndex = 1;
    objects[4].spriteIndex = -1;
    return objects;
}

class InstanceWorld : public ::testing::Test {
protected:
    static constexpr int32_t kRoomIndex = 3;

    void SetUp() override { Build(Options(default_objects())); }

    // The world over these objects, with the recorded events and six
    // sprites.
    gml::HeadlessOptions Options(std::vector<gml::ObjectRecord> objects)
    {
        objects_ = std::move(objects);
        events_ = recorded_events();
        lists_[0] = {"test", events_, {}};
        return {.sineTable = true,
                .variableCount = 48 + 300,
                .rooms = true,
                .resources = true,
                .sprites = true,
                .instances = true,
                .collision = true,
                .tables =
                    [this](gml::ResourceDatabase& data) {
                        data.SetObjects(objects_);
                        data.SetSprites({{4, 32, 16}, {1, 8, 8}, {2, 10, 20}, {6, 3, 3}, {3, 5, 5}, {2, 64, 48}});
                    },
                .events = lists_,
                .handles = true,
                .room = &room_};
    }

    void Build(std::vector<gml::ObjectRecord> objects) { Build(Options(std::move(objects))); }
    void Build(const gml::HeadlessOptions& options)
    {
        ASSERT_TRUE(runtime_.Start(options));
        EventRecorder::Get().sent.clear();
        EventRecorder::Get().handler = nullptr;
    }

    void TearDown() override
    {
        EventRecorder::Get().handler = nullptr;
        EXPECT_TRUE(runtime_.Stop()) << "instance records or cores leaked or freed twice";
    }

    gml::GMLInstance* Create(int32_t object, double x = 0.0, double y = 0.0)
    {
        gml::GMLValue vx, vy, vo, result;
        gml::value_init_real(&vx, x);
        gml::value_init_real(&vy, y);
        gml::value_init_real(&vo, object);
        gml::instance_create(&result, &vx, &vy, &vo);
        gml::InstanceManager* manager = gml::InstanceManager::Instance();
        gml::GMLInstanceCore* core = manager->FindById(gml::value_to_int(&result));
        return core ? core->instance : nullptr;
    }

    static gml::InstanceManager& Manager() { return *gml::InstanceManager::Instance(); }
    static std::vector<SentEvent>& Sent() { return EventRecorder::Get().sent; }
    static void OnEvent(std::function<void(gml::GMLInstance*, int32_t, int32_t)> handler)
    {
        EventRecorder::Get().handler = std::move(handler);
    }

    // Ids in the order of a list walk.
    static std::vector<int32_t> ObjectOrder()
    {
        std::vector<int32_t> ids;
        for (gml::GMLInstanceCore* c = Manager().ByObject().Head(); c; c = c->nextByObject) ids.push_back(c->id);
        return ids;
    }
    static std::vector<int32_t> DepthOrder()
    {
        std::vector<int32_t> ids;
        for (gml::GMLInstanceCore* c = Manager().ByDepth().Head(); c; c = c->nextByDepth) ids.push_back(c->id);
        return ids;
    }

    gml::ResidentRoom room_{kRoomIndex};

private:
    std::vector<gml::ObjectRecord> objects_;
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::HeadlessRuntime runtime_;
};

}  // namespace rk_test
