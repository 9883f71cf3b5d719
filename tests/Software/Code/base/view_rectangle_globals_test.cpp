// The camera globals are the room's view arrays once bound: a write through
// either side is seen through the other, for every view, and unbinding
// gives the slots back to the global table.
#include "Software/Code/base/GameRoles.h"
#include "Software/Code/base/ViewRectangleGlobals.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

#include <gtest/gtest.h>

namespace {

using qwv2::catalogue::GlobalSlot;

// Pairs a camera global with the view array it must share storage with; the name only labels
// failures.
struct Measure {
    const char* name;
    GlobalSlot slot;
    gml::RoomArrayGlobal array;
};

constexpr Measure kMeasures[] = {
    {"left", GlobalSlot::camera_left, gml::kViewXView},
    {"top", GlobalSlot::camera_top, gml::kViewYView},
    {"width", GlobalSlot::camera_width, gml::kViewWView},
    {"height", GlobalSlot::camera_height, gml::kViewHView},
};

// Reads by way of the global's slot and not the room array, so it sees a write to the array only
// if the two are bound.
double element(GlobalSlot slot, uint32_t index)
{
    return gml::value_number(gml::value_element(gml::script::global(slot), index));
}

class ViewRectangleGlobals : public ::testing::Test {
protected:
    // Binding comes after the start because the runtime has to provide the globals first.
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.Start({.globalCount = 64, .globals = true}));
        qwv2::bind_view_rectangle_globals(qwv2_game_roles());
    }
    // The slots are unbound before the arrays are cleared, so no global still refers to a view
    // array while its value goes. Both happen before the runtime stops, which must succeed.
    void TearDown() override
    {
        gml::script::unbind_global_slots();
        for (const Measure& m : kMeasures) gml::value_clear(&gml::room_array_global(m.array));
        EXPECT_TRUE(runtime_.Stop());
    }

    gml::HeadlessRuntime runtime_;
};

TEST_F(ViewRectangleGlobals, EachCameraGlobalIsItsViewArray)
{
    // Writes to the array and reads through the global for views 0 and 3, then goes the other way
    // with -64.
    for (const Measure& m : kMeasures) {
        SCOPED_TRACE(m.name);
        gml::room_array_set(m.array, 0, 120);
        gml::room_array_set(m.array, 3, 45);
        EXPECT_EQ(element(m.slot, 0), 120);
        EXPECT_EQ(element(m.slot, 3), 45);
        gml::value_set_real(gml::value_element(gml::script::global(m.slot), 0), -64);
        EXPECT_EQ(gml::room_array_number(m.array, 0), -64);
    }
}

TEST_F(ViewRectangleGlobals, UnboundSlotsAreTheGlobalTablesAgain)
{
    gml::script::unbind_global_slots();
    for (const Measure& m : kMeasures) {
        SCOPED_TRACE(m.name);
        gml::room_array_set(m.array, 0, 300);
        // Compares addresses, since equal values would not show whether the storage is still
        // shared.
        EXPECT_NE(gml::script::global(m.slot), &gml::room_array_global(m.array));
    }
    // Slots beyond the bindable ones are refused, not bound.
    gml::GMLValue stray;
    // Bindable slots run from 0 to one below kBindableGlobalSlots, so these are the nearest
    // refused ones on either side. Binding one would leave a pointer to a local value.
    gml::script::bind_global_slot(gml::script::kBindableGlobalSlots, &stray);
    gml::script::bind_global_slot(-1, &stray);
    EXPECT_NE(gml::script::global_slot(gml::script::kBindableGlobalSlots), &stray);
    EXPECT_NE(gml::script::global_slot(-1), &stray);
}

}  // namespace
