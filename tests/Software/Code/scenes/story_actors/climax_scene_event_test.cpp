// The objects that stand for the climax scene before its event: the
// spawner (object 282), whose room start puts the scene in its place once
// the scene's event has happened, opening object 281 and lowering object
// 274; and the drop-off car (object 1109) that marks the event once its
// frame reaches 12. The scene they place is a plain instance here (its own
// handlers are the title cards').
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/SceneLevelRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace climax_scene_event_test {
namespace {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kStoryActorsSubsystems[] = {&qwv2::story_actors_registrations};
constexpr double kAnchorX = 440;
constexpr double kAnchorY = 210;

class ClimaxSceneEvent : public SceneLevelRoom {
protected:
    ClimaxSceneEvent() : SceneLevelRoom(kBaseSubsystems, kStoryActorsSubsystems) {}

    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objClimaxScene, ObjectId::objClimaxSceneSpawner,
                                ObjectId::objSceneEventTrigger, ObjectId::object_281, ObjectId::object_274})
            for (gml::GMLInstance* i : Instances(object)) gml::instance_destroy(i);
        SceneLevelRoom::TearDown();
    }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    static double HostFrame(gml::GMLInstance* instance) { return gml::script::get(instance, Builtin::image_index); }
};

struct SpawnerCase {
    const char* name;
    double flag;
    bool spawned;
};

// The spawner's room start puts the scene in its place only once the
// scene's event has happened.
TEST_F(ClimaxSceneEvent, TheSpawnerPutsTheSceneInItsPlaceOnceTheEventHasHappened)
{
    const SpawnerCase cases[] = {
        {"before the event", 0, false},
        {"after the event", 1, true},
    };
    for (const SpawnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* gate = Put(ObjectId::object_281, 100, 100);
        gml::GMLInstance* layer = Put(ObjectId::object_274, 100, 140);
        gml::script::set(gate, Builtin::solid, 1);
        gml::GMLInstance* spawner = Put(ObjectId::objClimaxSceneSpawner, kAnchorX, kAnchorY);
        gml::script::set_global(GlobalSlot::scene_event_flag, c.flag);
        Fire(spawner, gml::kEventOther, gml::kOtherRoomStart);
        const std::vector<gml::GMLInstance*> scenes = Instances(ObjectId::objClimaxScene);
        ASSERT_EQ(scenes.size(), c.spawned ? 1u : 0u);
        EXPECT_EQ(Count(ObjectId::objClimaxSceneSpawner), c.spawned ? 0u : 1u);
        EXPECT_EQ(gml::script::get(gate, Builtin::solid), c.spawned ? 0 : 1);
        EXPECT_EQ(HostFrame(gate), c.spawned ? 1 : 0);
        EXPECT_EQ(gml::value_number(layer->Slot(gml::kVarDepth)) == 3, c.spawned);
        if (c.spawned) {
            EXPECT_EQ(X(scenes[0]), kAnchorX);
            EXPECT_EQ(Y(scenes[0]), kAnchorY);
        }
        for (ObjectId object :
             {ObjectId::objClimaxScene, ObjectId::objClimaxSceneSpawner, ObjectId::object_281, ObjectId::object_274})
            for (gml::GMLInstance* i : Instances(object)) gml::instance_destroy(i);
    }
}

TEST_F(ClimaxSceneEvent, TheEventTriggerMarksTheEventWhenItsFrameReachesTwelve)
{
    gml::script::set_global(GlobalSlot::scene_event_flag, 0);
    // The drop-off car that marks the event, its talk over: its door opens.
    gml::GMLInstance* trigger = Put(ObjectId::objSceneEventTrigger, 0, 0);
    gml::script::set(trigger, Builtin::image_speed, 0);
    gml::script::set(trigger, VariableId::wait_steps, 0);
    gml::script::set(trigger, VariableId::scene_state, 6);
    int markedAt = 0;
    for (int step = 1; step <= 100 && markedAt == 0; ++step) {
        Fire(trigger, gml::kEventStep, gml::kStepNormal);
        if (gml::script::global_number(GlobalSlot::scene_event_flag) == 1) markedAt = step;
    }
    // 80 steps of 0.15; the sums may leave the 80th just below 12.
    EXPECT_GE(markedAt, 80);
    EXPECT_LE(markedAt, 81);
}

}  // namespace
}  // namespace climax_scene_event_test
