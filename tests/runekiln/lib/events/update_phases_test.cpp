// The update phases and the draw walk as the event delivery drives them:
// the order of events within a step, instances destroyed, re-sorted or
// leaving the room during a phase, animation and path steps.
#include <cstdint>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/alarms/AlarmTable.h"
#include "runekiln/lib/alarms/GMLAlarmInstance.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventWorld.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using gml::GMLInstance;
using rk_events_test::Call;
using rk_events_test::EventWorld;
using rk_events_test::handler;

constexpr int32_t kBegin = 1, kAlarm = 2, kStep = 3, kEnd = 4, kOutside = 5, kDraw = 6, kAnimationEnd = 7;

// Every object gets the same recording handlers.
class UpdatePhases : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        Tables({
            {0, gml::kEventStep, gml::kStepBegin, handler<kBegin>},
            {0, gml::kEventAlarm, 0, handler<kAlarm>},
            {0, gml::kEventStep, gml::kStepNormal, handler<kStep>},
            {0, gml::kEventStep, gml::kStepEnd, handler<kEnd>},
            {0, gml::kEventOther, gml::kOtherOutsideRoom, handler<kOutside>},
            {0, gml::kEventDraw, 0, handler<kDraw>},
            {0, gml::kEventOther, gml::kOtherAnimationEnd, handler<kAnimationEnd>},
            {3, gml::kEventStep, gml::kStepBegin, handler<kBegin>},
            {3, gml::kEventAlarm, 0, handler<kAlarm>},
            {3, gml::kEventStep, gml::kStepNormal, handler<kStep>},
            {3, gml::kEventStep, gml::kStepEnd, handler<kEnd>},
            {3, gml::kEventOther, gml::kOtherOutsideRoom, handler<kOutside>},
            {3, gml::kEventDraw, 0, handler<kDraw>},
            {3, gml::kEventOther, gml::kOtherAnimationEnd, handler<kAnimationEnd>},
        });
    }

    static void SetAlarm(GMLInstance* self, int32_t n, int32_t steps)
    {
        self->alarms->GetAlarm(n)->alarm_set_steps(steps);
    }

    static std::vector<Call> Tagged(int32_t tag)
    {
        std::vector<Call> out;
        for (const Call& call : Calls())
            if (call.tag == tag) out.push_back(call);
        return out;
    }
};

TEST_F(UpdatePhases, EachPhaseRunsOverAllInstancesWithAlarmsRightAfterTheirOwnBeginStep)
{
    GMLInstance* a = Create(1);  // object order: 1 before 3
    GMLInstance* b = Create(3);
    SetAlarm(a, 0, 1);
    SetAlarm(b, 0, 1);
    gml::events_update_instances(1.0);
    const int32_t x = a->id, y = b->id;
    EXPECT_EQ(Calls(), (std::vector<Call>{{x, kBegin, x},
                                          {x, kAlarm, x},
                                          {y, kBegin, y},
                                          {y, kAlarm, y},
                                          {x, kStep, x},
                                          {y, kStep, y},
                                          {x, kEnd, x},
                                          {y, kEnd, y}}));
}

TEST_F(UpdatePhases, InstanceOutsideTheRoomGetsTheOutsideEventAfterStepAndAfterEndStep)
{
    GMLInstance* outside = Create(3, -5.0, 10.0);
    Create(3, gml::value_number(&gml::room_width_global()), 480.0);  // on the edge: inside
    gml::events_update_instances(1.0);
    const int32_t o = outside->id;
    EXPECT_EQ(Tagged(kOutside), (std::vector<Call>{{o, kOutside, o}, {o, kOutside, o}}));
    std::vector<int32_t> order;
    for (const Call& call : Calls())
        if (call.id == o) order.push_back(call.tag);
    EXPECT_EQ(order, (std::vector<int32_t>{kBegin, kStep, kOutside, kEnd, kOutside}));
}

TEST_F(UpdatePhases, InstanceDestroyedDuringAPhaseGetsNoFurtherEventsAndIsFreedAtTheFlush)
{
    GMLInstance* killer = Create(1);
    GMLInstance* victim = Create(3);
    const int32_t victimId = victim->id;
    bool findableAfterDestroy = false;
    bool findableDuringEndStep = true;
    On(kStep, [&](GMLInstance* self, GMLInstance*) {
        if (self != killer) return;
        gml::instance_destroy(victim);
        findableAfterDestroy = Manager().FindById(victimId) != nullptr;
    });
    On(kEnd, [&](GMLInstance*, GMLInstance*) { findableDuringEndStep = Manager().FindById(victimId) != nullptr; });
    gml::events_update_instances(1.0);
    for (const Call& call : Calls()) {
        if (call.id == victimId) {
            EXPECT_LT(call.tag, kStep) << "tag " << call.tag;
        }
    }
    EXPECT_TRUE(findableAfterDestroy) << "registered until the flush";
    EXPECT_FALSE(findableDuringEndStep) << "the flush after the step phase freed it";

    Calls().clear();
    gml::events_draw_instances();
    EXPECT_EQ(Calls(), (std::vector<Call>{{killer->id, kDraw, killer->id}}));
}

TEST_F(UpdatePhases, RoomChangeRequestedDuringTheStepEndsTheUpdate)
{
    GMLInstance* first = Create(1);
    Create(3);
    On(kStep, [](GMLInstance*, GMLInstance*) { gml::RoomManager::Instance()->SetRoomRequest(7); });
    gml::events_update_instances(1.0);
    const int32_t f = first->id;
    EXPECT_EQ(Tagged(kStep), (std::vector<Call>{{f, kStep, f}}));
    EXPECT_TRUE(Tagged(kEnd).empty());
    gml::RoomManager::Instance()->SetRoomRequest(-1);
}

TEST_F(UpdatePhases, RoomChangeRequestedInAnyPhaseEndsTheUpdateBeforeTheNextInstance)
{
    for (int32_t tag : {kBegin, kStep, kEnd}) {
        SCOPED_TRACE(tag);
        Calls().clear();
        GMLInstance* first = Create(1);
        GMLInstance* second = Create(3);
        On(tag, [first](GMLInstance* self, GMLInstance*) {
            if (self == first) gml::RoomManager::Instance()->SetRoomRequest(7);
        });
        gml::events_update_instances(1.0);
        EXPECT_EQ(Tagged(tag), (std::vector<Call>{{first->id, tag, first->id}}));
        for (const Call& call : Calls()) EXPECT_LE(call.tag, tag) << "no later phase ran";
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        rk_events_test::actions().erase(tag);
        for (GMLInstance* i : {first, second}) gml::instance_destroy(i);
        Manager().FlushDestroyQueue();
    }
}

TEST_F(UpdatePhases, ObjectsWithNothingToDoAtTheEndStepAreSkippedWholeAndLaterObjectsStillGetTheirs)
{
    // Object 2 has no events here, object 3 only an end step, object 4 only
    // the outside-room event.
    Tables({
        {3, gml::kEventStep, gml::kStepEnd, handler<kEnd>},
        {4, gml::kEventOther, gml::kOtherOutsideRoom, handler<kOutside>},
    });
    for (int32_t i = 0; i < 5; ++i) Create(2, -5.0, 10.0);
    GMLInstance* ender = Create(3);
    GMLInstance* outsideA = Create(4, -5.0, 10.0);
    GMLInstance* outsideB = Create(4, 10.0, -5.0);
    Create(4);  // inside: nothing
    gml::events_update_instances(1.0);
    const int32_t e = ender->id, a = outsideA->id, b = outsideB->id;
    EXPECT_EQ(Calls(),
              (std::vector<Call>{{a, kOutside, a}, {b, kOutside, b}, {e, kEnd, e}, {a, kOutside, a}, {b, kOutside, b}}))
        << "the outside-room event after the step, then the end step phase";
}

TEST_F(UpdatePhases, DepthChangesDuringAPhaseNeitherSkipNorRepeatAnInstance)
{
    // One object, so the update order is depth descending: x (10), y (0), z (0).
    GMLInstance* x = Create(3);
    x->core->SetDepthValue(10);
    GMLInstance* y = Create(3);
    GMLInstance* z = Create(3);
    On(kStep, [&](GMLInstance* self, GMLInstance*) {
        if (self == x) y->core->SetDepthValue(20);   // y moves behind the walk
        if (self == y) y->core->SetDepthValue(-10);  // y moves ahead again, past z
        if (self == z) x->core->SetDepthValue(-20);  // x moves ahead of the walk
    });
    On(kBegin, [&](GMLInstance* self, GMLInstance*) {
        if (self == x) z->core->SetDepthValue(30);  // z moves behind the walk
    });
    gml::events_update_instances(1.0);
    for (int32_t tag : {kBegin, kStep, kEnd}) {
        std::map<int32_t, int32_t> seen;
        for (const Call& call : Tagged(tag)) ++seen[call.id];
        EXPECT_EQ(seen, (std::map<int32_t, int32_t>{{x->id, 1}, {y->id, 1}, {z->id, 1}})) << "tag " << tag;
    }
}

TEST_F(UpdatePhases, DrawWalkGoesByDepthThenCreationOrderAndSkipsInvisibleInstances)
{
    GMLInstance* p = Create(3);
    p->core->SetDepthValue(5);
    GMLInstance* q = Create(1);
    q->core->SetDepthValue(10);
    GMLInstance* r = Create(3);
    r->core->SetDepthValue(5);
    GMLInstance* hidden = Create(3);
    hidden->core->SetDepthValue(50);
    hidden->core->visible = 0;
    gml::events_draw_instances();
    EXPECT_EQ(Calls(), (std::vector<Call>{{q->id, kDraw, q->id}, {p->id, kDraw, p->id}, {r->id, kDraw, r->id}}));
}

// --- the step procedure ----------------------------------------------------------

TEST_F(UpdatePhases, AnimationWrapsOnTheWholeFrameAndRaisesAnimationEnd)
{
    GMLInstance* self = Create(3);  // sprite 0: 4 frames
    gml::value_set_real(self->Slot(gml::kVarImageIndex), 3.5);
    On(kAnimationEnd, [](GMLInstance* me, GMLInstance*) { me->StoreImageIndex(3.0); });
    self->core->Step();
    EXPECT_EQ(Number(self, gml::kVarImageIndex), 0.0) << "the fraction is dropped, the handler's write overwritten";
    EXPECT_EQ(self->core->imageIndex, 0.0);
    EXPECT_EQ(Tagged(kAnimationEnd).size(), 1u);

    Calls().clear();
    self->core->Step();
    EXPECT_EQ(Number(self, gml::kVarImageIndex), 1.0);
    EXPECT_TRUE(Tagged(kAnimationEnd).empty());
}

TEST_F(UpdatePhases, SingleFrameSpriteAndNoSpriteNeverRaiseAnimationEnd)
{
    GMLInstance* single = Create(3);
    single->SetSpriteIndex(1);      // one frame
    GMLInstance* none = Create(4);  // no sprite
    gml::value_set_real(none->Slot(gml::kVarImageSpeed), -1.0);
    for (int i = 0; i < 6; ++i) {
        single->core->Step();
        none->core->Step();
    }
    EXPECT_EQ(Number(single, gml::kVarImageIndex), 6.0) << "nothing to wrap: the index keeps growing";
    EXPECT_EQ(Number(none, gml::kVarImageIndex), 0.0) << "no sprite: a negative index stays at 0";
    EXPECT_TRUE(Tagged(kAnimationEnd).empty());
}

TEST_F(UpdatePhases, RunningBackwardsBelowFrameZeroWrapsToAValidFrameOverTwoSteps)
{
    GMLInstance* self = Create(3);  // 4 frames
    gml::value_set_real(self->Slot(gml::kVarImageSpeed), -1.25);
    self->core->Step();  // -1.25: whole -1, raised to 4 + 3
    EXPECT_EQ(Number(self, gml::kVarImageIndex), 7.0);
    self->core->Step();  // 5.75: wrapped to 1
    EXPECT_EQ(Number(self, gml::kVarImageIndex), 1.0);
    EXPECT_EQ(Tagged(kAnimationEnd).size(), 2u);
}

TEST_F(UpdatePhases, StepRecordsThePreviousPosition)
{
    GMLInstance* self = Create(3, 30.0, 40.0);
    On(kStep, [](GMLInstance* me, GMLInstance*) {
        me->SetX(31.0);
        me->SetY(42.0);
    });
    self->core->Step();
    EXPECT_EQ(Number(self, gml::kVarXPrevious), 30.0);
    EXPECT_EQ(Number(self, gml::kVarYPrevious), 40.0);
    EXPECT_EQ(self->core->xprevious, 30.0);
    EXPECT_EQ(self->core->yprevious, 40.0);
}

TEST_F(UpdatePhases, PathStepThatOvershootsEndsThePathWithoutMoving)
{
    struct Case {
        double position;
        bool moves;
    } cases[] = {{0.6, false}, {0.5, true}};
    for (const Case& c : cases) {
        gml::Path* path = gml::HandleRegistry::Instance()->Paths().Create();
        path->total = 100.0;
        GMLInstance* self = Create(3, 50.0, 60.0);
        self->SetSpeed(3.0);
        gml::value_set_real(self->Slot(gml::kVarPathIndex), path->id);
        gml::value_set_real(self->Slot(gml::kVarPathSpeed), 50.0);
        gml::value_set_real(self->Slot(gml::kVarPathPosition), c.position);
        self->core->Step();
        EXPECT_EQ(Number(self, gml::kVarPathIndex), -1.0) << c.position;
        EXPECT_EQ(Number(self, gml::kVarPathPosition), 1.0) << c.position;
        EXPECT_EQ(Number(self, gml::kVarSpeed), 0.0) << c.position;
        // A path without points leads to (0, 0).
        EXPECT_EQ(self->core->x, c.moves ? 0.0 : 50.0) << c.position;
        EXPECT_EQ(self->core->y, c.moves ? 0.0 : 60.0) << c.position;
    }
}

}  // namespace
