/*
 * Checks the built-in script variables against a small instance world. An accessor fills a
 * VariableRef with a slot and its owner, and the matching write stores the value in that slot and
 * then brings the state behind it into line: the core record, the collision shape, the alarm table
 * or the depth order. The tests write through references and read back both the slot and that
 * state. References that name no instance have no owner and lead to a scratch slot. The current
 * room and the input manager are process-wide, so the tests that replace or create them undo it
 * before they end.
 */
#include <cmath>

#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/instance_world.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableHooks.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;

class BuiltinVariablesTest : public InstanceWorld {
protected:
    void SetUp() override
    {
        std::vector<ObjectRecord> objects = rk_test::default_objects();
        // Collision is switched on before the world is built, so that instances of object 3 have a
        // shape; the dirty counts below depend on it.
        objects[3].collision = 1;
        Build(objects);
    }
    // A real holds no pool node, so the returned value can be dropped without a release.
    static GMLValue Real(double x)
    {
        GMLValue v;
        value_init_real(&v, x);
        return v;
    }
    static size_t Dirty() { return CollisionManager::Instance()->DirtyList().size(); }
    // Empties the dirty list, so that the next count reflects one write alone.
    static void SettleShapes() { CollisionManager::Instance()->FlushDirty(); }
};

TEST_F(BuiltinVariablesTest, WritesMarkTheShapeDirtyOnlyWhenTheNumberChanges)
{
    GMLInstance* a = Create(3, 10, 20);
    // Creating an instance already leaves its shape on the dirty list, which would hide the effect
    // of the first write.
    SettleShapes();
    VariableRef ref;
    GMLValue same = Real(10), one = Real(1);
    set_x_via_ref(ref_x(&ref, a), &same);
    EXPECT_EQ(Dirty(), 0u) << "x = x";
    add_to_x_via_ref(ref_x(&ref, a), &one);
    EXPECT_EQ(Dirty(), 1u) << "x = x + 1";
    EXPECT_EQ(a->core->x, 11.0);
    SettleShapes();

    // Pairs each accessor with its write. The values that should dirty the shape must differ from
    // the current ones, since writing the same number marks nothing.
    struct Case {
        const char* name;
        VariableRef* (*accessor)(VariableRef*, GMLInstance*);
        VariableRef* (*write)(VariableRef*, const GMLValue*);
        double value;
        bool dirties;
    } cases[] = {
        {"y", ref_y, set_y_via_ref, 5, true},
        {"image_xscale", ref_image_xscale, set_image_xscale_via_ref, 2, true},
        {"image_yscale", ref_image_yscale, set_image_yscale_via_ref, 3, true},
        {"image_angle", ref_image_angle, set_image_angle_via_ref, 45, true},
        {"mask_index", ref_mask_index, set_mask_index_via_ref, 2.7, true},
        {"sprite_index", ref_sprite_index, set_sprite_index_via_ref, 1, true},
        {"image_index", ref_image_index, set_image_index_via_ref, 2, false},
        {"friction", ref_friction, set_friction_via_ref, 0.5, false},
        {"solid", ref_solid, set_solid_via_ref, 1.9, false},
        {"visible", ref_visible, set_visible_via_ref, 0, false},
        {"persistent", ref_persistent, set_persistent_via_ref, 1, false},
    };
    for (const Case& c : cases) {
        GMLValue value = Real(c.value);
        c.write(c.accessor(&ref, a), &value);
        EXPECT_EQ(Dirty(), c.dirties ? 1u : 0u) << c.name;
        // Settling after each case keeps the count at 0 or 1; otherwise one dirty shape would
        // carry over into the next check.
        SettleShapes();
    }
    GMLInstanceCore* core = a->core;
    EXPECT_EQ(core->y, 5);
    EXPECT_EQ(core->imageXScale, 2);
    EXPECT_EQ(core->imageYScale, 3);
    EXPECT_EQ(core->imageAngle, 45);
    // Whole-number fields cut the fraction: 2.7 becomes mask 2, and 1.9 becomes solid 1.
    EXPECT_EQ(core->maskIndex, 2);
    EXPECT_EQ(core->spriteIndex, 1);
    EXPECT_EQ(core->imageIndex, 2);
    EXPECT_EQ(core->friction, 0.5);
    EXPECT_EQ(core->solid, 1);
    EXPECT_EQ(core->visible, 0);
    EXPECT_EQ(core->persistent, 1);
    EXPECT_EQ(value_number(a->Slot(kVarImageNumber)), 1) << "sprite 1's frames";
}

TEST_F(BuiltinVariablesTest, UnmirroredVariablesLeaveTheCoreAlone)
{
    GMLInstance* a = Create(3);
    VariableRef ref;
    GMLValue blend = Real(255), speed = Real(0.25);
    // These two go through the plain set_via_ref. Their values are checked in the slots, and the
    // write adds nothing to the dirty list.
    set_via_ref(ref_image_blend(&ref, a), &blend);
    set_via_ref(ref_image_speed(&ref, a), &speed);
    EXPECT_EQ(value_number(a->Slot(kVarImageBlend)), 255);
    EXPECT_EQ(value_number(a->Slot(kVarImageSpeed)), 0.25);
    EXPECT_EQ(Dirty(), 1u) << "only the shape made at creation";
}

TEST_F(BuiltinVariablesTest, SpriteIndexWithoutACoreStillRefreshesTheSpriteVariables)
{
    // A record built outside the world has no core, so the sprite write must work on the slots
    // alone.
    GMLInstance record;
    GMLValue sprite = Real(2);
    VariableRef ref;
    set_sprite_index_via_ref(ref_sprite_index(&ref, &record), &sprite);
    EXPECT_EQ(value_number(record.Slot(kVarImageNumber)), 2);
    EXPECT_EQ(value_number(record.Slot(kVarSpriteWidth)), 10);
    EXPECT_EQ(value_number(record.Slot(kVarSpriteHeight)), 20);
    GMLValue missing = Real(40);
    // Sprite 40 does not exist. The size falls to 0 instead of keeping the 10 of sprite 2. The
    // reference filled above is reused, because it still names the same slot.
    set_sprite_index_via_ref(&ref, &missing);
    EXPECT_EQ(value_number(record.Slot(kVarSpriteWidth)), 0);
}

TEST_F(BuiltinVariablesTest, SpeedReadsZeroWhileFollowingAPath)
{
    GMLInstance* a = Create(3);
    GMLValue speed = Real(3);
    VariableRef ref;
    set_speed_via_ref(ref_speed(&ref, a), &speed);
    EXPECT_EQ(value_number(ref_speed(&ref, a)->slot), 3);
    value_set_real(a->Slot(kVarPathIndex), 0);  // path 0 always exists
    // Writes the slot directly, past the hook, so that the accessor itself has to notice the path
    // and put 0 there.
    value_set_real(a->Slot(kVarSpeed), 3);
    EXPECT_EQ(value_number(ref_speed(&ref, a)->slot), 0);
    EXPECT_EQ(value_number(a->Slot(kVarSpeed)), 0) << "the 0 stays in the slot";
    value_set_real(a->Slot(kVarPathIndex), 5);  // no path 5
    value_set_real(a->Slot(kVarSpeed), 2);
    EXPECT_EQ(value_number(ref_speed(&ref, a)->slot), 2);

    // An array in speed collapses into its element 0.
    value_set_real(value_element(a->Slot(kVarSpeed), 2), 8);
    // Taking the reference is enough to collapse the array: [2, Undefined, 8] becomes the real 2.
    ref_speed(&ref, a);
    EXPECT_EQ(value_tag(a->Slot(kVarSpeed)), ValueTag::Real);
    EXPECT_EQ(value_number(a->Slot(kVarSpeed)), 2);
}

TEST_F(BuiltinVariablesTest, AlarmReferencesReachTheAlarmTable)
{
    GMLInstance* a = Create(3);
    VariableRef alarm, element;
    GMLValue ten = Real(10), five = Real(5.9);
    // The nested calls run from the inside out: ref_alarm fills alarm, ref_alarm_at narrows it to
    // number 3, and the write passes 10 on to the alarm table.
    set_alarm_via_ref(ref_alarm_at(&element, ref_alarm(&alarm, a), 3), &ten);
    EXPECT_EQ(instance_alarm_steps(a->alarms, 3), 10);
    instance_alarm_set_steps(a->alarms, 3, 7);
    // The table was changed behind the slot's back, so the reference has to be taken again to
    // refresh the slot to 7.
    EXPECT_EQ(value_number(ref_alarm_at(&element, ref_alarm(&alarm, a), 3)->slot), 7);

    // A reference without a number means alarm 0, and 5.9 is cut to 5 steps. Number -1 reads the
    // same alarm below.
    set_alarm_via_ref(ref_alarm(&alarm, a), &five);
    EXPECT_EQ(instance_alarm_steps(a->alarms, 0), 5);
    EXPECT_EQ(value_number(ref_alarm_at(&element, &alarm, -1)->slot), 5);
    EXPECT_EQ(ref_alarm_at(&element, &alarm, -2)->owner, nullptr) << "negative numbers name no alarm";
}

TEST_F(BuiltinVariablesTest, OtherInstancesAreReachedThroughTheirValue)
{
    GMLInstance* first = Create(3, 7, 0);
    Create(3, 9, 0);
    VariableRef ref;
    GMLValue object = Real(3), id = Real(first->id);
    // An object index leads to the first instance of that object, an id to exactly that instance.
    // Comparing slot addresses shows that the reference reaches the instance itself and not a
    // copy.
    EXPECT_EQ(ref_x_of(&ref, &object)->slot, first->Slot(kVarX));
    EXPECT_EQ(ref_x_of(&ref, &id)->owner, first);
    value_set_real(other_user_slot(&id, 70), 4);
    EXPECT_EQ(value_number(first->UserSlot(70)), 4);
}

// A value that names no live instance reads as 0 and drops writes.
TEST_F(BuiltinVariablesTest, ValuesThatNameNoInstanceReadZeroAndDropWrites)
{
    GMLInstance* gone = Create(3);
    // The id is copied before the destroy queue is flushed, because the instance must not be read
    // after that.
    int32_t goneId = gone->id;
    instance_destroy(gone);
    Manager().FlushDestroyQueue();
    const double names[] = {-4, static_cast<double>(goneId), 4, 2000, 150000};
    for (double name : names) {
        GMLValue value = Real(name), write = Real(99);
        VariableRef ref;
        set_x_via_ref(ref_x_of(&ref, &value), &write);
        EXPECT_EQ(ref.owner, nullptr) << name;
        // The 99 just written went to scratch storage, which has to read 0 again the next time it
        // is handed out, or one lost write would leak into a later read.
        EXPECT_EQ(value_number(ref_x_of(&ref, &value)->slot), 0) << name;
        set_speed_via_ref(ref_speed_of(&ref, &value), &write);
        set_alarm_via_ref(ref_alarm_of(&ref, &value), &write);
        value_set_real(other_user_slot(&value, 60), 5);
        EXPECT_EQ(value_number(other_user_slot(&value, 60)), 0) << name;
    }
}

TEST_F(BuiltinVariablesTest, MotionVariablesKeepEachOtherConsistent)
{
    GMLInstance* a = Create(3);
    VariableRef ref;
    GMLValue h = Real(3), v = Real(4), more = Real(1);
    // hspeed 3 and vspeed 4 give speed 5. Adding 1 to hspeed makes it 4 and 4, so speed becomes
    // the root of 32, about 5.657.
    set_hspeed_via_ref(ref_hspeed(&ref, a), &h);
    set_vspeed_via_ref(ref_vspeed(&ref, a), &v);
    EXPECT_EQ(read_speed(a), 5);
    EXPECT_EQ(a->core->vspeed, 4);
    add_to_hspeed_via_ref(ref_hspeed(&ref, a), &more);
    EXPECT_EQ(read_hspeed(a), 4);
    EXPECT_NEAR(read_speed(a), std::sqrt(32.0), 1e-6);
    GMLValue d = Real(-90);
    set_direction_via_ref(ref_direction(&ref, a), &d);
    // Directions are brought into one turn: -90 plus 360 is 270.
    EXPECT_EQ(value_number(a->Slot(kVarDirection)), 270);
}

TEST_F(BuiltinVariablesTest, DepthWritesResortAndRefuseWhatTheListsCannotPlace)
{
    GMLInstance* a = Create(3);
    GMLInstance* b = Create(3);
    VariableRef ref;
    GMLValue front = Real(5.8), tooDeep = Real(99999);
    set_depth_via_ref(ref_depth(&ref, b), &front);
    EXPECT_EQ(b->core->depth, 5);
    // Writing the depth also moves b ahead of a, although it was created later.
    EXPECT_EQ(DepthOrder(), (std::vector<int32_t>{b->id, a->id}));
    EXPECT_EQ(value_number(b->Slot(kVarDepth)), 5.8) << "an accepted depth keeps the written value";
    set_depth_via_ref(ref_depth(&ref, b), &tooDeep);
    EXPECT_EQ(b->core->depth, 5);
    // A refused depth puts the core's 5 back into the slot; the earlier 5.8 is not restored.
    EXPECT_EQ(value_number(b->Slot(kVarDepth)), 5);
}

TEST_F(BuiltinVariablesTest, SubtractAndCompoundFormsRunTheHook)
{
    GMLInstance* a = Create(3, 10, 10);
    VariableRef ref, source;
    GMLValue two = Real(2);
    subtract_from_x_via_ref(ref_x(&ref, a), &two);
    subtract_from_image_xscale_via_ref(ref_image_xscale(&ref, a), &two);
    EXPECT_EQ(a->core->x, 8);
    EXPECT_EQ(a->core->imageXScale, -1);
    // Each operand needs its own VariableRef. Both accessors run before the call in an unspecified
    // order, so with a single one the second would overwrite the first.
    set_y_from_ref(ref_y(&ref, a), ref_x(&source, a));
    EXPECT_EQ(a->core->y, 8);
    add_to_image_alpha_via_ref(ref_image_alpha(&ref, a), &two);
    // Opacity is not clamped: the initial 1 plus 2 gives 3.
    EXPECT_EQ(a->core->imageAlpha, 3);
}

TEST_F(BuiltinVariablesTest, RoomTakesEffectOnlyWhenTheRoomManagerChangesRoom)
{
    GMLValue r = Real(5.9), result;
    room_set(&r);
    EXPECT_EQ(value_number(room_get(&result)), 5);
    GMLValue five = Real(5);
    // room_get already reports the requested 5, while the comparisons still look at the room that
    // is current.
    EXPECT_FALSE(room_equals(&five));
    EXPECT_TRUE(room_differs(&five));
    ResidentRoom next(5);
    RoomManager::Instance()->SetCurrentRoom(&next);
    EXPECT_TRUE(room_equals(&five));
    // next is a local object, so the manager must stop pointing at it before the test returns.
    RoomManager::Instance()->SetCurrentRoom(&room_);
}

// mouse_x and mouse_y place the window position (y measured from the
// bottom of the base screen) in view 0, as the input step leaves them.
TEST_F(BuiltinVariablesTest, MouseGlobalsAreTheWindowPositionInViewZero)
{
    InputManager::Create();
    GMLValue result;
    EXPECT_EQ(value_number(mouse_x_get(&result)), 0.0);
    room_array_set(kViewXView, 0, 100);
    room_array_set(kViewYView, 0, 50);
    // The view is half the base size, so window distances are halved: 720 becomes 360 and 384
    // becomes 192, and the view origin of 100 and 50 is added to them.
    room_array_set(kViewWView, 0, graphics_base_width() / 2);
    room_array_set(kViewHView, 0, graphics_base_height() / 2);
    InputManager::Instance()->SetMousePosition(720.0f, 384.0f);
    // The mouse globals follow at the input step, so this has to come after the view and the
    // position are set.
    InputManager::Instance()->UpdateEvents();
    EXPECT_EQ(value_number(mouse_x_get(&result)), 100 + 360);
    EXPECT_EQ(value_number(mouse_y_get(&result)), 50 + 192);
    InputManager::Destroy();
    // The view arrays outlive the test, so they are set back to 0 for the tests that follow.
    for (RoomArrayGlobal view : {kViewXView, kViewYView, kViewWView, kViewHView}) room_array_set(view, 0, 0);
}

TEST_F(BuiltinVariablesTest, GlobalSlotsOutsideTheTableAreScratch)
{
    GMLValue table[3];
    // The table is filled with 1, so a slot that reads 0 cannot be one of its entries.
    for (GMLValue& v : table) value_init_real(&v, 1);
    EXPECT_EQ(global_variable_slot(table, 3, 2), &table[2]);
    // Covers the index below the table, the first one past its end and one far outside.
    for (int32_t id : {-1, 3, 1000}) {
        GMLValue* slot = global_variable_slot(table, 3, id);
        EXPECT_EQ(value_number(slot), 0) << id;
        EXPECT_TRUE(slot < table || slot >= table + 3) << id;
    }
}

}  // namespace
