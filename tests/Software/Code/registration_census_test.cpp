// The census of the game's event tables: every subsystem's registrations,
// reached through the same generated list the program uses, built over the
// catalogue's objects and parents. It must find no problem; the counts of
// objects per table are printed against the game's totals.
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/DirectionShadowDraw.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/program/GameSubsystems.h"
#include "Software/Code/world/level_props/PlayerPoseStep.h"
#include "Software/Code/kit/handlers/StillPoseCreates.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/events/EventTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// Objects with an entry in each table once every subsystem is in.
struct Total {
    const char* table;
    // A pointer to member picks the census field a row is about, so one loop can compare all the
    // tables.
    int32_t gml::EventTableCensus::*count;
    int32_t total;
};
// These are ceilings, not exact counts: the test below accepts a census count that is lower. The
// dispatcher row leaves out the objects of kFreeingDispatchers, which the loop adds.
constexpr Total kTotals[] = {
    {"input filter", &gml::EventTableCensus::inputFilters, 174},
    {"create", &gml::EventTableCensus::create, 1739},
    {"step", &gml::EventTableCensus::step, 656},
    {"draw", &gml::EventTableCensus::draw, 1546},
    {"dispatcher", &gml::EventTableCensus::dispatchers, 577},
};

// Objects the game gave no dispatcher, which free what they own at room end
// and destruction here (their surfaces, their paths): each adds one
// dispatcher to the game's count.
constexpr qwv2::catalogue::ObjectId kFreeingDispatchers[] = {
    qwv2::catalogue::ObjectId::objDarknessOverlay,     qwv2::catalogue::ObjectId::objBeamDarkness,
    qwv2::catalogue::ObjectId::objFlockSpawner,        qwv2::catalogue::ObjectId::objFlockSpawnerArc,
    qwv2::catalogue::ObjectId::objSceneWalkerAnimated, qwv2::catalogue::ObjectId::objSceneWalker,
    qwv2::catalogue::ObjectId::objSceneWalkerAlt,      qwv2::catalogue::ObjectId::objSceneWalkerStaying,
};

// The registrations are checked as raw lists first, then built into tables together with the
// parents. The dispatchers and counts are read from that build, and the tables are cleared last.
TEST(RegistrationCensus, TheWholeGameRegistersWithoutProblems)
{
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    // Indexed by object, with -1 for an object that has no entry in kObjectParents. The vector has
    // to span kGameObjectCount before the loop, because the indexing below does not check its
    // range.
    std::vector<int32_t> parents(qwv2::kGameObjectCount, -1);
    for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
        parents[static_cast<size_t>(qwv2::catalogue::ToIndex(entry.object))] = qwv2::catalogue::ToIndex(entry.parent);

    const std::vector<gml::EventTableProblem> checked =
        gml::event_registrations_check(lists.Lists(), qwv2::kGameObjectCount);
    // ADD_FAILURE does not end the test, so one run lists every problem and still goes on to the
    // build and the counts.
    for (const gml::EventTableProblem& problem : checked)
        ADD_FAILURE() << gml::event_table_problem_text(problem, &qwv2::game_object_name);

    gml::EventTableSource source;
    source.objectCount = qwv2::kGameObjectCount;
    source.parents = parents;
    source.fallbackParents = qwv2::kDispatchFallbackParents;
    source.lists = lists.Lists();
    const gml::EventTableReport report = gml::event_tables_build(source);
    EXPECT_FALSE(report.Any());
    EXPECT_EQ(report.parentLoops, 0);

    // The lookup goes through the global dispatcher table, so it has to come after the build and
    // before the clear at the end. A null entry ends the test, since the next line reads through
    // the pointer.
    for (qwv2::catalogue::ObjectId object : kFreeingDispatchers) {
        const gml::EventDispatcher* events = gml::object_event_dispatchers[qwv2::catalogue::ToIndex(object)];
        ASSERT_NE(events, nullptr) << qwv2::catalogue::ToIndex(object);
        EXPECT_TRUE(events->Holds(gml::kEventDestroy, 0) && events->Holds(gml::kEventOther, gml::kOtherRoomEnd))
            << qwv2::catalogue::ToIndex(object) << " frees what it owns at destruction and room end";
    }
    std::printf("event table census over %zu subsystems:\n", lists.Lists().size());
    for (const Total& t : kTotals) {
        // The member access binds tighter than the pointer-to-member operator, so this reads the
        // field of report.census that t.count names.
        const int32_t count = report.census.*t.count;
        // Only the dispatcher row is raised, by the eight objects of kFreeingDispatchers: 577 + 8
        // = 585. An object added to that array moves this limit with it.
        const int32_t total =
            t.count == &gml::EventTableCensus::dispatchers ? t.total + std::ssize(kFreeingDispatchers) : t.total;
        std::printf("  %-12s %4d of %d\n", t.table, count, total);
        // Only an excess fails. A table with fewer objects than its total passes, and the
        // shortfall shows only in the printed line.
        EXPECT_LE(count, total) << t.table << ": more objects than the game has";
    }
    // The build leaves its result in global state, which the dispatcher lookup above reads, so it
    // is dropped only after the last read and does not carry over into another test.
    gml::event_tables_clear();
}

// The handlers many objects share, with the number of (object, event)
// pairs that name each: one lost user, or a user a second table registers
// again, changes a count or makes a problem above.
struct SharedHandlerCount {
    const char* handler;
    gml::EventHandler function;
    // Compared for equality, so adding a user on purpose needs this number changed as well. A sum
    // such as 435 + 14 stands for 449 pairs in all.
    int32_t pairs;
};
const SharedHandlerCount kSharedHandlerCounts[] = {
    {"prop_stop_animation", prop_stop_animation, 435 + 14},
    {"prop_slow_animation", prop_slow_animation, 17 + 6},
    {"prop_slow_animation_random_start", prop_slow_animation_random_start, 3},
    {"prop_freeze_random_frame", prop_freeze_random_frame, 64},
    {"prop_freeze_random_frame_and_angle", prop_freeze_random_frame_and_angle, 7},
    {"prop_freeze_random_phase_and_angle", prop_freeze_random_phase_and_angle, 10},
    {"prop_freeze_phase_below_5", prop_freeze_phase_below_5, 3},
    {"prop_freeze_phase_below_4", prop_freeze_phase_below_4, 5},
    {"prop_freeze_frame_below_4", prop_freeze_frame_below_4, 12},
    {"prop_freeze_frame_below_3_and_angle", prop_freeze_frame_below_3_and_angle, 3},
    {"prop_freeze_frame_below_5_and_angle", prop_freeze_frame_below_5_and_angle, 19},
    {"prop_freeze_frame_below_7_and_angle", prop_freeze_frame_below_7_and_angle, 5},
    {"draw_self_shadowed_handler", draw_self_shadowed_handler, 907},
    {"draw_door_shadowed_handler", draw_door_shadowed_handler, 13},
    {"create_still_frame5_handler", create_still_frame5_handler, 76},
    {"create_still_frame3_handler", create_still_frame3_handler, 4},
    {"create_still_frame2_handler", create_still_frame2_handler, 3},
    {"create_still_random_angle_handler", create_still_random_angle_handler, 21},
    {"player_pose_step_handler", player_pose_step_handler, 7},
};

// This works on the registration lists alone and builds no tables, so there is nothing to clear
// afterwards. Users are found by comparing function addresses; the handler text serves only the
// output.
TEST(RegistrationCensus, SharedHandlersReachEveryUserOnce)
{
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    for (const gml::EventTableProblem& problem : gml::event_registrations_check(lists.Lists(), qwv2::kGameObjectCount))
        ADD_FAILURE() << gml::event_table_problem_text(problem, &qwv2::game_object_name);
    std::printf("shared handlers:\n");
    for (const SharedHandlerCount& shared : kSharedHandlerCounts) {
        int32_t pairs = 0;
        // The scan covers the lists of all subsystems, because the users of one handler may be
        // spread over several. It sees only entries written for an object itself: an object that
        // would get the handler through its parent adds nothing.
        for (const gml::RegistrationList& list : lists.Lists())
            for (const gml::EventRegistration& entry : list.events)
                if (entry.handler == shared.function) ++pairs;
        std::printf("  %-36s %4d pairs\n", shared.handler, pairs);
        EXPECT_EQ(pairs, shared.pairs) << shared.handler;
    }
}

// The shared destroy handler in the events of the objects that simply go
// away; other objects' own events may name it too.
TEST(RegistrationCensus, DestroyHandlerReachesItsUsers)
{
    using enum qwv2::catalogue::ObjectId;
    // An object together with the exact event, type and subtype, in which it must name the destroy
    // handler. For an alarm the subtype is the alarm's number.
    struct Use {
        qwv2::catalogue::ObjectId object;
        int32_t type;
        int32_t subtype;
    };
    const Use uses[] = {
        {objBloodSpurt, gml::kEventOther, gml::kOtherAnimationEnd},
        {objShotImpactEffect, gml::kEventOther, gml::kOtherAnimationEnd},
        {objTitleOneShotShape, gml::kEventOther, gml::kOtherAnimationEnd},
        {objBurstPuff, gml::kEventOther, gml::kOtherAnimationEnd},
        {objMouseGunShot, gml::kEventAlarm, 0},
        {objSlideAwayPickup, gml::kEventAlarm, 0},
        {objResultsDrifter, gml::kEventOther, gml::kOtherOutsideRoom},
        {objSetPieceTarget, gml::kEventOther, gml::kOtherOutsideRoom},
        {objStartledFlyer, gml::kEventOther, gml::kOtherOutsideView0},
    };
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    int32_t pairs = 0;
    for (const gml::RegistrationList& list : lists.Lists())
        for (const gml::EventRegistration& entry : list.events)
            if (entry.handler == destroy_self_handler) ++pairs;
    // A lower bound, unlike the exact counts of the shared handlers: further users may appear
    // without a failure. The table above names nine of the pairs, so losing one it does not name
    // is noticed only when the total falls below 17.
    EXPECT_GE(pairs, 17);
    for (const Use& use : uses) {
        // Object, type, subtype and handler must all match. A result of 0 means the object has no
        // such entry or gives another handler there; 2 means the same entry stands twice.
        int32_t found = 0;
        for (const gml::RegistrationList& list : lists.Lists())
            for (const gml::EventRegistration& entry : list.events)
                if (entry.object == qwv2::catalogue::ToIndex(use.object) && entry.type == use.type &&
                    entry.subtype == use.subtype && entry.handler == destroy_self_handler)
                    ++found;
        EXPECT_EQ(found, 1) << qwv2::game_object_name(qwv2::catalogue::ToIndex(use.object));
    }
}

// Handlers that stand in one event of an exact set of objects: every user
// registers it there, and no other object does.
TEST(RegistrationCensus, SceneHandlersStandInExactlyTheirUsersEvents)
{
    using enum qwv2::catalogue::ObjectId;
    struct Users {
        const char* handler;
        gml::EventHandler function;
        int32_t type;
        // May be listed in any order, since both sides are sorted before they are compared.
        std::vector<qwv2::catalogue::ObjectId> objects;
    };
    const Users table[] = {
        {"scene_prop_create",
         scene_prop_create,
         gml::kEventCreate,
         {objSceneGunmanLeader, objEnemyBreakInProp, objCrowdDispersalTalker, objClearedRoomTalker, objApproachTalker,
          objSceneStriker, objWakeableTarget, objBoardingDepartureScene}},
        {"shadow_by_direction_draw",
         shadow_by_direction_draw,
         gml::kEventDraw,
         {objBystander, objGangMeleeIdle, objGangMeleeIdlePausing, objGangGunIdleSmoker, objTrooperGunIdleSmoker,
          objTrooperGunIdle, objMafiaGunIdle, objGangGunIdleCarrier, objCartelMeleeIdle, objIdleSmokerProp,
          objFinishableCrawler, objAmbushCreature}},
    };
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    for (const Users& users : table) {
        SCOPED_TRACE(users.handler);
        // Repeats are kept on purpose. If one of the eight users of scene_prop_create were
        // registered twice, this would hold nine indices and differ from the expected eight.
        std::vector<int32_t> found;
        for (const gml::RegistrationList& list : lists.Lists())
            for (const gml::EventRegistration& entry : list.events)
                if (entry.handler == users.function) {
                    // An entry under the wrong event fails here with the object's name but is
                    // still collected, so the comparison below judges only which objects use the
                    // handler. The subtype is not compared.
                    EXPECT_EQ(entry.type, users.type) << qwv2::game_object_name(entry.object);
                    found.push_back(entry.object);
                }
        std::vector<int32_t> expected;
        for (qwv2::catalogue::ObjectId object : users.objects) expected.push_back(qwv2::catalogue::ToIndex(object));
        // The indices arrive in the order of the subsystems' lists, while the expected ones follow
        // the table above. Sorting both makes the comparison independent of either order.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

// A pair registered by two tables is a problem the census names, whatever
// handlers the two tables give.
TEST(RegistrationCensus, APairRegisteredTwiceIsAProblem)
{
    // Both entries name object 5, draw, subtype 0, and differ only in the handler, so the clash
    // has to come from the object and event alone.
    const gml::EventRegistration first[] = {{5, gml::kEventDraw, 0, draw_self_shadowed_handler}};
    const gml::EventRegistration second[] = {{5, gml::kEventDraw, 0, draw_door_shadowed_handler}};
    const gml::RegistrationList lists[] = {{"shared", first, {}}, {"again", second, {}}};
    // With an object count of 10, object 5 is in range, which leaves the duplicate as the only
    // problem to report.
    const std::vector<gml::EventTableProblem> problems = gml::event_registrations_check(lists, 10);
    // Has to be an ASSERT, since the lines below index problems[0].
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, gml::EventTableProblemKind::Duplicate);
    // The problem carries the name of the later list, the one that repeats the pair, so the order
    // of the two lists matters here. The names are compared as text, not as pointers.
    EXPECT_STREQ(problems[0].source, "again");
}

}  // namespace
