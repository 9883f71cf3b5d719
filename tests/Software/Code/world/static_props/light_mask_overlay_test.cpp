// The light mask overlay on the static props' tables: its mask made again
// by the step after a loss and freed by the shared room end over ten visits;
// the pulse's phase wrapping after 360 and its tint between 0.35 and 0.55
// of teal; the blend put back to normal, with or without glow props.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace lightmasktest {
namespace {

using namespace choicetest;
using namespace gml::script;

class LightMaskOverlay : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::static_props_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2)}; }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(RoomId::room_2);
    }
    void TearDown() override
    {
        Clear(ObjectId::objLightMaskOverlay);
        Clear(ObjectId::object_1491);
        MenuRoom::TearDown();
    }
    // As a room places it: the creation code gives the area, then the create
    // runs (here again, the mask of the empty area freed first).
    static gml::GMLInstance* Mask(double left, double top, double right, double bottom)
    {
        gml::GMLInstance* mask = Create(ObjectId::objLightMaskOverlay, left, top);
        gml::surface_free(Variable(mask, VariableId::surf));
        set(mask, VariableId::area_left, left);
        set(mask, VariableId::area_top, top);
        set(mask, VariableId::area_right, right);
        set(mask, VariableId::area_bottom, bottom);
        Perform(mask, gml::kEventCreate, 0);
        return mask;
    }
    static void Run(gml::GMLInstance* self, int type, int subtype)
    {
        Perform(self, type, subtype);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static bool BlendNormal()
    {
        int32_t factors[4];
        gml::get_blend_factors(factors);
        return factors[0] == 8 && factors[1] == 9 && factors[2] == 8 && factors[3] == 9;
    }
};

TEST_F(LightMaskOverlay, ALostMaskIsMadeAgainAndEveryVisitFreesIt)
{
    std::vector<double> made;
    for (int visit = 0; visit < 10; ++visit) {
        gml::GMLInstance* mask = Mask(40, 40, 392, 392);
        made.push_back(Own(mask, VariableId::surf));
        ASSERT_TRUE(Live(made.back()));
        EXPECT_EQ(Size(gml::surface_get_width, made.back()), 352);
        if (visit == 0) {
            gml::surface_free(Variable(mask, VariableId::surf));
            Run(mask, gml::kEventDraw, 0);  // nothing to draw, nothing fails
            Run(mask, gml::kEventStep, gml::kStepNormal);
            EXPECT_TRUE(Live(Own(mask, VariableId::surf)));
            made.push_back(Own(mask, VariableId::surf));
        }
        Run(mask, gml::kEventOther, gml::kOtherRoomEnd);
        Clear(ObjectId::objLightMaskOverlay);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    for (double surface : made) EXPECT_FALSE(Live(surface)) << surface;
}

TEST_F(LightMaskOverlay, ThePulseWrapsAfter360AndStaysWithinItsShareOfTeal)
{
    for (bool glow : {false, true}) {
        SCOPED_TRACE(glow);
        if (glow) Create(ObjectId::object_1491, 100, 100);
        gml::GMLInstance* mask = Mask(0, 0, 200, 200);
        struct Case {
            double before, after;
        } const cases[] = {{0, 1}, {359, 360}, {360, 0}, {180, 181}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.before);
            set(mask, VariableId::pulse_phase, c.before);
            Run(mask, gml::kEventStep, gml::kStepNormal);
            Run(mask, gml::kEventDraw, 0);
            EXPECT_EQ(Own(mask, VariableId::pulse_phase), c.after);
            const int green = (static_cast<int>(Own(mask, VariableId::current_tint)) >> 8) & 0xFF;
            EXPECT_GE(green, 0x80 * 0.35 - 1);
            EXPECT_LE(green, 0x80 * 0.55 + 1);
            EXPECT_TRUE(BlendNormal());
        }
        Run(mask, gml::kEventOther, gml::kOtherRoomEnd);
        Clear(ObjectId::objLightMaskOverlay);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace
}  // namespace lightmasktest
