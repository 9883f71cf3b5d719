// The three shared animation-speed handlers: the event each owner runs is
// the shared one (the two idle poses of the enemies included), starting or
// restarting the frames leaves the current frame where it is, and a held
// frame stays as placed.
// The owners are of many homes, so the cases run in the whole game's program.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/enemies/IdlePoseKinds.h"
#include "tests/support/ControllerRoom.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "runekiln/lib/events/EventLookup.h"

namespace qwv2 {
// These are declared by hand, so each name and namespace must match its definition: a wrong name
// passes the compiler and fails only at link time.
SubsystemTables story_scenes_registrations();
SubsystemTables enemies_registrations();
SubsystemTables level_controller_registrations();
SubsystemTables base_registrations();
SubsystemTables animated_props_registrations();
SubsystemTables doors_props_walls_registrations();
SubsystemTables interaction_points_registrations();
SubsystemTables static_props_registrations();
SubsystemTables story_talkers_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables level_props_registrations();
SubsystemTables scene_actors_registrations();
SubsystemTables scene_actors_figures_registrations();
}  // namespace qwv2

namespace animationspeedtest {
namespace {

using namespace qwv2::catalogue;
using controllertest::ControllerRoom;
using gml::script::Builtin;
using gml::script::Value;

// The array holds addresses only, so nothing is called while it is initialised; the fixture's
// constructor hands it on whole. A further subsystem needs both a declaration above and an entry
// here.
constexpr qwv2::SubsystemTablesFunction kAnimationSubsystems[] = {
    &qwv2::story_scenes_registrations,        &qwv2::enemies_registrations,
    &qwv2::level_controller_registrations,    &qwv2::base_registrations,
    &qwv2::animated_props_registrations,      &qwv2::doors_props_walls_registrations,
    &qwv2::interaction_points_registrations,  &qwv2::static_props_registrations,
    &qwv2::story_talkers_registrations,       &qwv2::story_cars_registrations,
    &qwv2::level_props_registrations,         &qwv2::scene_actors_registrations,
    &qwv2::scene_actors_figures_registrations};

// GoogleTest builds a new fixture for each case, so the table is passed to the base anew every
// time and no case may count on what another one created.
class AnimationSpeedHandlers : public ControllerRoom {
protected:
    AnimationSpeedHandlers() : ControllerRoom(kAnimationSubsystems) {}
    void TearDown() override
    {
        // These are the kinds the cases below create, and each is cleared whether or not the case
        // that ran made one. A case that creates another kind should add it here. The base's
        // TearDown comes last, so the instances go while its set-up still stands.
        for (ObjectId object :
             {ObjectId::object_68, ObjectId::objTalkSequenceNpc, ObjectId::objProximityPropPart, ObjectId::object_75})
            DestroyAll(object);
        ControllerRoom::TearDown();
    }
};

TEST_F(AnimationSpeedHandlers, EveryOwnerRunsTheSharedHandler)
{
    // One row is one handler at one event. An object may stand in two rows: 300 runs animate_015
    // both at its creation and at its alarm 0.
    struct Owners {
        const char* what;
        // For an alarm the subtype is the alarm's number; the create rows use 0.
        int32_t type, subtype;
        // Compared as a pointer, so an owner with a handler of its own fails here even if that
        // handler has the same effect.
        gml::EventHandler handler;
        std::vector<int32_t> objects;
    } owners[] = {
        {"animate_015 as create", gml::kEventCreate, 0, animate_015, {68,   300,  323,  774,  1322, 1328, 1426, 1427,
                                                                      1519, 1637, 1648, 1654, 1655, 1708, 1709, 1710,
                                                                      1711, 1914, 1923, 1944, 2016, 2047, 2073, 2074,
                                                                      2075, 2154, 2174, 2312, 2313, 2314}},
        {"animate_015 as alarm 0", gml::kEventAlarm, 0, animate_015, {300,  706,  708,  772,  1601, 1637, 1651,
                                                                      1652, 1653, 1948, 2042, 2061, 2063, 2072,
                                                                      2073, 2076, 2115, 2118, 2125, 2188, 2285}},
        {"animate_015 as alarm 1", gml::kEventAlarm, 1, animate_015, {142}},
        {"animate_02 as create",
         gml::kEventCreate,
         0,
         animate_02,
         {75, 279, 679, 908, 959, 978, 1205, 1244, 1245, 1497, 1720}},
        {"hold_frame_reset_wave as create",
         gml::kEventCreate,
         0,
         hold_frame_reset_wave,
         {1588, 1847, 1951, 2021, 2044}},
    };
    // This only looks handlers up and creates no instance. EXPECT_EQ carries on after a mismatch,
    // so one run reports every wrong owner, by row and object number.
    for (const Owners& o : owners) {
        SCOPED_TRACE(o.what);
        for (int32_t object : o.objects)
            EXPECT_EQ(gml::event_lookup(object, static_cast<uint32_t>(o.type), o.subtype), o.handler) << object;
    }
}

TEST_F(AnimationSpeedHandlers, StartingTheFramesKeepsTheCurrentFrame)
{
    gml::GMLInstance* prop = Create(ObjectId::object_68, 100, 100);
    EXPECT_EQ(gml::script::get(prop, Builtin::image_speed), 0.15);
    gml::GMLInstance* fast = Create(ObjectId::object_75, 100, 100);
    EXPECT_EQ(gml::script::get(fast, Builtin::image_speed), 0.2);

    // An animation already running, restarted by its alarm: only the speed.
    gml::GMLInstance* npc = Create(ObjectId::objTalkSequenceNpc, 100, 100);
    // Both values are picked to show a change: 0.5 is not the speed the handler sets, and 3.25
    // would expose a reset to 0 as well as a rounding to a whole frame.
    gml::script::set(npc, Builtin::image_speed, 0.5);
    gml::script::set(npc, Builtin::image_index, 3.25);
    // The pair means alarm 0. The event is performed directly and no step runs before the checks,
    // so the frame has no chance to advance by itself.
    Value type(gml::kEventAlarm), zero(0);
    gml::event_perform(npc, npc, type.get(), zero.get());
    EXPECT_EQ(gml::script::get(npc, Builtin::image_speed), 0.15);
    EXPECT_EQ(gml::script::get(npc, Builtin::image_index), 3.25);
}

TEST_F(AnimationSpeedHandlers, AHeldFrameStaysAsPlacedWithTheWaveAtZero)
{
    gml::GMLInstance* part = Create(ObjectId::objProximityPropPart, 100, 100);
    EXPECT_EQ(gml::script::get(part, Builtin::image_speed), 0);
    EXPECT_EQ(gml::script::get(part, VariableId::wave), 0);
    // The frame is placed after creation and is not 0, so a later reset would show. At a speed of
    // 0.15 the 30 steps below would move it 4.5 frames on.
    gml::script::set(part, Builtin::image_index, 2);
    for (int step = 0; step < 30; ++step) UpdateStep();
    EXPECT_EQ(gml::script::get(part, Builtin::image_index), 2);
}

}  // namespace
}  // namespace animationspeedtest
