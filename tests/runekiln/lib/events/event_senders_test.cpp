// The per-event senders of an instance core.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventWorld.h"
#include "runekiln/lib/input/InputFilter.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using gml::GMLInstance;
using gml::GMLInstanceCore;
using rk_events_test::Call;
using rk_events_test::EventWorld;
using rk_events_test::handler;

void no_op_handler(GMLInstance*, GMLInstance*) {}

class EventSenders : public EventWorld {};

TEST_F(EventSenders, EachSenderRunsItsEventWithSelfAsOther)
{
    Tables({
        {3, gml::kEventCreate, 0, handler<1>},
        {3, gml::kEventDestroy, 0, handler<2>},
        {3, gml::kEventAlarm, 3, handler<3>},
        {3, gml::kEventStep, gml::kStepBegin, handler<4>},
        {3, gml::kEventStep, gml::kStepEnd, handler<5>},
        {3, gml::kEventOther, gml::kOtherOutsideRoom, handler<6>},
        {3, gml::kEventOther, gml::kOtherGameStart, handler<7>},
        {3, gml::kEventOther, gml::kOtherRoomStart, handler<8>},
        {3, gml::kEventOther, gml::kOtherRoomEnd, handler<9>},
        {3, gml::kEventMouse, gml::kMouseHeldOnInstance + 2, handler<10>},
        {3, gml::kEventMouse, gml::kMousePressedOnInstance + 2, handler<11>},
        {3, gml::kEventMouse, gml::kMouseReleasedOnInstance + 2, handler<12>},
        {3, gml::kEventMouse, gml::kMouseHeldAnywhere + 2, handler<13>},
        {3, gml::kEventMouse, gml::kMousePressedAnywhere + 2, handler<14>},
        {3, gml::kEventMouse, gml::kMouseReleasedAnywhere + 2, handler<15>},
        {3, gml::kEventMouse, gml::kMouseWheelUp, handler<16>},
        {3, gml::kEventMouse, gml::kMouseWheelDown, handler<17>},
    });
    GMLInstance* self = Create(3);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(Calls(), (std::vector<Call>{{self->id, 1, self->id}})) << "instance_create runs the create event";
    GMLInstanceCore* core = self->core;

    struct Case {
        std::function<void(GMLInstanceCore*)> send;
        int32_t tag;
    } cases[] = {
        {[](GMLInstanceCore* c) { c->SendAlarm(3); }, 3},
        {[](GMLInstanceCore* c) { c->BeginStep(); }, 4},
        {[](GMLInstanceCore* c) { c->EndStep(); }, 5},
        {[](GMLInstanceCore* c) { c->SendOutsideRoom(); }, 6},
        {[](GMLInstanceCore* c) { c->SendGameStart(); }, 7},
        {[](GMLInstanceCore* c) { c->SendRoomStart(); }, 8},
        {[](GMLInstanceCore* c) { c->SendRoomEnd(); }, 9},
        {[](GMLInstanceCore* c) { c->SendMouseHeld(2); }, 10},
        {[](GMLInstanceCore* c) { c->SendMousePressed(2); }, 11},
        {[](GMLInstanceCore* c) { c->SendMouseReleased(2); }, 12},
        {[](GMLInstanceCore* c) { c->SendGlobalMouseHeld(2); }, 13},
        {[](GMLInstanceCore* c) { c->SendGlobalMousePressed(2); }, 14},
        {[](GMLInstanceCore* c) { c->SendGlobalMouseReleased(2); }, 15},
        {[](GMLInstanceCore* c) { c->SendMouseWheelUp(); }, 16},
        {[](GMLInstanceCore* c) { c->SendMouseWheelDown(); }, 17},
        {[](GMLInstanceCore* c) { c->SendDestroy(); }, 2},
    };
    for (const Case& c : cases) {
        Calls().clear();
        c.send(core);
        EXPECT_EQ(Calls(), (std::vector<Call>{{self->id, c.tag, self->id}})) << "tag " << c.tag;
    }
    EXPECT_EQ(core->destroyed, 1);
    EXPECT_FALSE(core->PerformEvent(gml::kEventAlarm, 0)) << "no handler for alarm 0";
    EXPECT_TRUE(gml::event_send(core, gml::kEventAlarm, 3));
    EXPECT_FALSE(gml::event_send(nullptr, gml::kEventAlarm, 3));
    Manager().FlushDestroyQueue();
}

TEST_F(EventSenders, CoreWithoutScriptRecordGetsNothingButIsStillFlaggedDestroyed)
{
    Tables({{3, gml::kEventDestroy, 0, handler<2>}, {3, gml::kEventDraw, 0, handler<3>}});
    GMLInstanceCore bare;
    bare.objectIndex = 3;
    bare.visible = 1;
    bare.SendDestroy();
    bare.SendDraw();
    bare.Step();
    EXPECT_FALSE(bare.PerformEvent(gml::kEventDestroy, 0));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(bare.destroyed, 1);
}

TEST_F(EventSenders, DestroyFlagIsSetWithoutAHandler)
{
    Tables({});
    GMLInstance* self = Create(3);
    self->core->SendDestroy();
    EXPECT_EQ(self->core->destroyed, 1);
}

TEST_F(EventSenders, KeyEventsAreFollowedByTheAnyKeyEventOfTheSameKind)
{
    Tables({
        {3, gml::kEventKeyPress, 13, handler<913>},
        {3, gml::kEventKeyPress, gml::kAnyKey, handler<901>},
        {3, gml::kEventKeyboard, 13, handler<513>},
        {3, gml::kEventKeyboard, gml::kAnyKey, handler<501>},
        {3, gml::kEventKeyRelease, 13, handler<1013>},
        {3, gml::kEventKeyRelease, gml::kAnyKey, handler<1001>},
        {4, gml::kEventKeyPress, gml::kAnyKey, handler<4901>},
    });
    GMLInstance* keys = Create(3);
    GMLInstance* anyOnly = Create(4);
    const int32_t k = keys->id;
    const int32_t a = anyOnly->id;

    keys->core->SendKeyPress(13);
    keys->core->SendKeyboard(13);
    keys->core->SendKeyRelease(13);
    keys->core->SendKeyPress(65);
    EXPECT_EQ(Calls(),
              (std::vector<Call>{
                  {k, 913, k}, {k, 901, k}, {k, 513, k}, {k, 501, k}, {k, 1013, k}, {k, 1001, k}, {k, 901, k}}));

    Calls().clear();
    anyOnly->core->SendKeyPress(13);
    anyOnly->core->SendKeyPress(65);
    EXPECT_EQ(Calls(), (std::vector<Call>{{a, 4901, a}, {a, 4901, a}})) << "once per delivered key";
}

TEST_F(EventSenders, InstanceDestroyedInItsKeyHandlerStillGetsTheAnyKeyEvent)
{
    Tables({
        {3, gml::kEventKeyPress, 13, handler<913>},
        {3, gml::kEventKeyPress, gml::kAnyKey, handler<901>},
    });
    On(913, [](GMLInstance* self, GMLInstance*) { gml::instance_destroy(self); });
    GMLInstance* self = Create(3);
    self->core->SendKeyPress(13);
    EXPECT_EQ(Calls(), (std::vector<Call>{{self->id, 913, self->id}, {self->id, 901, self->id}}));
    EXPECT_EQ(self->core->destroyed, 1);
}

TEST_F(EventSenders, CollisionRunsTheHandlerOfTheNearestMatchingAncestorWithTheOtherInstance)
{
    // Object 3 collides with object 0 and, more closely, with object 1;
    // 2 descends from 1, which descends from 0.
    Tables({
        {3, gml::kEventCollision, 0, handler<300>},
        {3, gml::kEventCollision, 1, handler<301>},
    });
    GMLInstance* mover = Create(3);
    GMLInstance* grandchild = Create(2);
    GMLInstance* top = Create(0);
    GMLInstance* unrelated = Create(4);
    const int32_t m = mover->id;

    mover->core->SendCollision(2, grandchild->core);
    mover->core->SendCollision(0, top->core);
    mover->core->SendCollision(4, unrelated->core);
    mover->core->SendCollision(2, nullptr);
    grandchild->core->SendCollision(3, mover->core);
    EXPECT_EQ(Calls(), (std::vector<Call>{{m, 301, grandchild->id}, {m, 300, top->id}}));
}

gml::DefaultDrawArgs g_drawn{};
int32_t g_drawCount = 0;

void record_draw(const gml::DefaultDrawArgs& args)
{
    g_drawn = args;
    ++g_drawCount;
}

TEST_F(EventSenders, DrawRunsTheDrawEventOrTheDefaultDrawOfVisibleInstances)
{
    Tables({
        {1, gml::kEventDraw, 0, handler<8>},
        {2, gml::kEventDraw, 0, no_op_handler},
    });
    gml::set_default_draw_recorder(&record_draw);
    g_drawCount = 0;
    GMLInstance* own = Create(1);
    GMLInstance* suppressed = Create(2);
    GMLInstance* plain = Create(3, 12.0, 34.0);
    gml::value_set_real(plain->Slot(gml::kVarImageIndex), 2.0);
    gml::value_set_real(plain->Slot(gml::kVarImageAlpha), 0.5);

    own->core->SendDraw();
    suppressed->core->SendDraw();
    EXPECT_EQ(Calls(), (std::vector<Call>{{own->id, 8, own->id}}));
    EXPECT_EQ(g_drawCount, 0) << "a draw handler, even an empty one, replaces the default draw";

    plain->core->SendDraw();
    ASSERT_EQ(g_drawCount, 1);
    EXPECT_EQ(g_drawn.sprite, 0.0);
    EXPECT_EQ(g_drawn.subimage, 2.0);
    EXPECT_EQ(g_drawn.x, 12.0);
    EXPECT_EQ(g_drawn.y, 34.0);
    EXPECT_EQ(g_drawn.xscale, 1.0);
    EXPECT_EQ(g_drawn.colour, 16777215.0);
    EXPECT_EQ(g_drawn.alpha, 0.5);

    Calls().clear();
    own->core->visible = 0;
    plain->core->visible = 0;
    own->core->SendDraw();
    plain->core->SendDraw();
    EXPECT_TRUE(Calls().empty()) << "invisible instances get neither their draw event";
    EXPECT_EQ(g_drawCount, 1) << "nor the default draw";
    gml::set_default_draw_recorder(nullptr);
}

bool filter_of_object_3(int32_t kind, int32_t code) { return kind == 2 && code == 87; }

TEST_F(EventSenders, InputBuiltinsAskTheCallingInstancesFilter)
{
    Tables({}, {{3, filter_of_object_3}});
    GMLInstance* filtered = Create(3);
    GMLInstance* raw = Create(4);
    EXPECT_EQ(gml::instance_input_filter(filtered), &filter_of_object_3);
    EXPECT_EQ(gml::instance_input_filter(raw), nullptr);
}

}  // namespace
