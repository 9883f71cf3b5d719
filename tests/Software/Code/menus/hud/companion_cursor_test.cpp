// The companion-mode cursor: nothing without both a companion fighter and a
// character of the variant family; the aim clamped into the view, the
// controller moved there, and a locked-on target taking the aim outside the
// view while the controller stays inside.
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/CompanionCursor.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace companion_cursor_test {

using namespace hudtest;
namespace script = gml::script;

class CompanionCursor : public HudWorld {
protected:
    // View 0 at (500, 0), 200 x 100.
    void SetUp() override
    {
        HudWorld::SetUp();
        if (HasFatalFailure()) return;
        aim_state() = AimState{};
        const std::pair<gml::RoomArrayGlobal, double> view[] = {
            {gml::kViewXView, 500}, {gml::kViewYView, 0}, {gml::kViewWView, 200}, {gml::kViewHView, 100}};
        for (const auto& [which, value] : view) gml::room_array_set(which, 0, value);
        Set(GlobalSlot::aim_target, -1234);
        Set(GlobalSlot::aim_x, 0);
        Set(GlobalSlot::aim_y, 500);
    }
    void Frame()
    {
        Value ignored;
        companion_cursor_draw(ignored.out(), controller_, controller_);
    }
    double X() { return script::get(controller_, script::Builtin::x); }
    double Y() { return script::get(controller_, script::Builtin::y); }
};

TEST_F(CompanionCursor, OneOfTheTwoObjectsAloneLeavesTheAimAndTheController)
{
    const ObjectId alone[] = {ObjectId::objCompanionFighter, ObjectId::objPlayerVariantParent};
    for (ObjectId object : alone) {
        SCOPED_TRACE(ToIndex(object));
        Create(object, 100, 300);
        Frame();
        EXPECT_EQ(Get(GlobalSlot::aim_x), 0);
        EXPECT_EQ(Get(GlobalSlot::aim_y), 500);
        EXPECT_EQ(X(), kControllerX);
        DestroyAll(object);
    }
}

TEST_F(CompanionCursor, TheAimIsClampedIntoTheViewAndALockedTargetTakesItOutside)
{
    Create(ObjectId::objCompanionFighter, 650, 50);
    Create(ObjectId::objPlayerVariantParent, 100, 300);
    // Left of and below the view: the left and bottom edges in one frame.
    Frame();
    EXPECT_EQ(Get(GlobalSlot::aim_x), 500);
    EXPECT_EQ(Get(GlobalSlot::aim_y), 100);
    EXPECT_EQ(X(), 500);
    EXPECT_EQ(Y(), 100);
    EXPECT_EQ(Get(GlobalSlot::aim_target), -1234);

    gml::GMLInstance* target = Create(ObjectId::objEnemyParent, 900, 900);
    Set(GlobalSlot::aim_target, script::get(target, script::Builtin::id));
    Set(GlobalSlot::aim_x, 0);
    Set(GlobalSlot::aim_y, 500);
    Frame();
    EXPECT_EQ(Get(GlobalSlot::aim_x), 900) << "on the target, outside the view";
    EXPECT_EQ(Get(GlobalSlot::aim_y), 900);
    EXPECT_EQ(X(), 500) << "the controller stays at the clamped aim";
    EXPECT_EQ(Y(), 100);
}

}  // namespace companion_cursor_test
