// The overlays and backdrops of the level objects' tables: the shade's mask
// made and cut again after a loss and freed at room end over ten visits, its
// tint stepping where the swing passes light grey; the darkness band and
// the spot-ring light putting the blend back to normal (the tinted dark
// rectangle is the backdrops' and tested with them); the strobe's
// flash counter; the passer backdrops' figures at creation and at the first
// step, the reverse one's strips and colours without a sky, and the strips'
// scroll offsets.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2 {
SubsystemTables level_overlays_registrations();
}  // namespace qwv2

namespace darkeningtest {
namespace {

using namespace choicetest;
using namespace gml::script;

constexpr double kW = 640;
constexpr double kH = 360;

class DarkeningOverlays : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::level_overlays_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::room_2)}; }
    double Width() override { return kW; }
    double Height() override { return kH; }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(RoomId::room_2);
        SetView(0, 0, kW, kH, 0);
    }
    void TearDown() override
    {
        for (ObjectId o :
             {ObjectId::objShadeOverlay, ObjectId::objDarknessBand, ObjectId::objSpotRingLight,
              ObjectId::objPasserBackdrop, ObjectId::objPasserBackdropReverse, ObjectId::objPasserA,
              ObjectId::objPasserB, ObjectId::objPasserC, ObjectId::object_1500, ObjectId::objSceneBackdropA})
            Clear(o);
        MenuRoom::TearDown();
    }
    static void Draw(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventDraw, 0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static void Step(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // A shade as a room places it: the creation code gives the rectangle
    // before the create runs (here the create runs again once it is given,
    // the mask of the empty rectangle freed first).
    static gml::GMLInstance* Shade(double x1, double y1, double x2, double y2)
    {
        gml::GMLInstance* shade = Create(ObjectId::objShadeOverlay, x1, y1);
        gml::surface_free(Variable(shade, VariableId::surf));
        Rectangle(shade, x1, y1, x2, y2);
        Perform(shade, gml::kEventCreate, 0);
        return shade;
    }
    static bool BlendNormal()
    {
        int32_t factors[4];
        gml::get_blend_factors(factors);
        return factors[0] == 8 && factors[1] == 9 && factors[2] == 8 && factors[3] == 9;
    }
    static void Rectangle(gml::GMLInstance* self, double x1, double y1, double x2, double y2)
    {
        set(self, VariableId::x1, x1);
        set(self, VariableId::y1, y1);
        set(self, VariableId::x2, x2);
        set(self, VariableId::y2, y2);
    }
};

TEST_F(DarkeningOverlays, TheShadesMaskIsMadeAndCutAgainAfterALossAndEveryVisitFreesIt)
{
    std::vector<double> made;
    for (int visit = 0; visit < 10; ++visit) {
        // The instance creation code gives the rectangle before the create.
        gml::GMLInstance* shade = Shade(40, 30, 200, 150);
        made.push_back(Own(shade, VariableId::surf));
        ASSERT_TRUE(Live(made.back()));
        EXPECT_EQ(Size(gml::surface_get_width, made.back()), 160);
        Step(shade);
        EXPECT_EQ(Own(shade, VariableId::drawn), 1);
        if (visit == 0) {
            gml::surface_free(Variable(shade, VariableId::surf));
            Step(shade);
            EXPECT_TRUE(Live(Own(shade, VariableId::surf))) << "made again";
            EXPECT_EQ(Own(shade, VariableId::drawn), 1) << "and cut again";
            made.push_back(Own(shade, VariableId::surf));
        }
        Draw(shade);
        EXPECT_TRUE(BlendNormal());
        Perform(shade, gml::kEventOther, gml::kOtherRoomEnd);
        EXPECT_EQ(Own(shade, VariableId::surf), -1234);
        Draw(shade);  // no surface: nothing drawn, nothing fails
        Clear(ObjectId::objShadeOverlay);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    for (double surface : made) EXPECT_FALSE(Live(surface)) << surface;
}

TEST_F(DarkeningOverlays, TheShadesTintStepsWhereItsSwingReachesLightGrey)
{
    gml::GMLInstance* shade = Shade(0, 0, 64, 64);
    struct Case {
        double dirBefore, tintBefore, dirAfter, tintAfter;
    } const cases[] = {
        {179, kAqua, 180, kFuchsia}, {179, kFuchsia, 180, kRed}, {179, kRed, 180, kAqua},
        {178, kAqua, 179, kAqua},    {360, kRed, 0, kRed},       {359, kAqua, 360, kAqua},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirBefore);
        set(shade, VariableId::dir, c.dirBefore);
        set(shade, VariableId::tint, c.tintBefore);
        Draw(shade);
        EXPECT_EQ(Own(shade, VariableId::dir), c.dirAfter);
        EXPECT_EQ(Own(shade, VariableId::tint), c.tintAfter);
    }
    Perform(shade, gml::kEventOther, gml::kOtherRoomEnd);
}

TEST_F(DarkeningOverlays, TheDarknessBandAndTheSpotRingLightLeaveTheBlendNormal)
{
    gml::GMLInstance* band = Create(ObjectId::objDarknessBand, 0, 100);
    Rectangle(band, 0, 0, kW, kH);
    gml::GMLInstance* light = Create(ObjectId::objSpotRingLight, 320, 180);
    for (gml::GMLInstance* overlay : {band, light}) {
        Draw(overlay);
        EXPECT_TRUE(BlendNormal());
    }
}

TEST_F(DarkeningOverlays, AStrobingLightShowsItsPatternThreeFramesInFive)
{
    gml::GMLInstance* light = Create(ObjectId::objSpotRingLight, 320, 180);
    struct Case {
        double strobe;
        std::vector<double> flashes;  // before each draw
    } const cases[] = {{1, {2, 1.5, 1, 0.5, 0, 2, 1.5}}, {0, {2, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strobe);
        set(light, VariableId::flash, 2);
        for (double flash : c.flashes) {
            set(light, VariableId::strobe, c.strobe);  // a light out of strobe may fall into it at random
            EXPECT_EQ(Own(light, VariableId::flash), flash);
            Draw(light);
        }
    }
}

TEST_F(DarkeningOverlays, APasserBackdropSendsOneOfEachKindInItsFirstStep)
{
    for (ObjectId backdrop : {ObjectId::objPasserBackdrop, ObjectId::objPasserBackdropReverse}) {
        SCOPED_TRACE(ToIndex(backdrop));
        gml::GMLInstance* passer = Create(backdrop, 0, 0);
        EXPECT_EQ(Instances(ObjectId::objPasserA).size(), 3u);
        EXPECT_EQ(Instances(ObjectId::objPasserB).size(), 8u);
        EXPECT_EQ(Instances(ObjectId::objPasserC).size(), 6u);
        Step(passer);
        EXPECT_EQ(Instances(ObjectId::objPasserA).size(), 4u);
        EXPECT_EQ(Instances(ObjectId::objPasserB).size(), 9u);
        EXPECT_EQ(Instances(ObjectId::objPasserC).size(), 7u);
        const bool reverse = backdrop == ObjectId::objPasserBackdropReverse;
        for (ObjectId kind : {ObjectId::objPasserA, ObjectId::objPasserB, ObjectId::objPasserC}) {
            gml::GMLInstance* entered = Instances(kind).back();
            EXPECT_EQ(get(entered, Builtin::hspeed) < 0, reverse);
            EXPECT_EQ(get(entered, Builtin::x) < 0, !reverse);
        }
        for (ObjectId o : {backdrop, ObjectId::objPasserA, ObjectId::objPasserB, ObjectId::objPasserC}) Clear(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(DarkeningOverlays, TheStripsScrollWithinOneTileEachWay)
{
    struct Case {
        ObjectId backdrop;
        std::vector<double> offsets;  // scroll_a after each draw
    } const cases[] = {
        {ObjectId::objPasserBackdrop, {-124, -120, -116}},
        {ObjectId::objPasserBackdropReverse, {-4, -8, -12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.backdrop));
        gml::GMLInstance* passer = Create(c.backdrop, 0, 0);
        for (double offset : c.offsets) {
            Draw(passer);
            EXPECT_EQ(Own(passer, VariableId::scroll_a), offset);
        }
        EXPECT_EQ(Own(passer, VariableId::dir), 2.0 * c.offsets.size()) << "whatever the mode flag";
        EXPECT_TRUE(BlendNormal());
    }
    // The reverse one near its end of the tile wraps after -128.
    gml::GMLInstance* reverse = Instances(ObjectId::objPasserBackdropReverse).front();
    set(reverse, VariableId::scroll_a, -124);
    Draw(reverse);
    EXPECT_EQ(Own(reverse, VariableId::scroll_a), -128);
    Draw(reverse);
    EXPECT_EQ(Own(reverse, VariableId::scroll_a), -4);
}

TEST_F(DarkeningOverlays, AReverseBackdropWithoutASkyLeavesItsFiguresTheirOwnColours)
{
    struct Case {
        bool sky;
        bool tinted;
    } const cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sky);
        if (c.sky) Create(ObjectId::objSceneBackdropA, 0, 0);
        Create(ObjectId::objPasserBackdropReverse, 0, 0);
        for (gml::GMLInstance* figure : Instances(ObjectId::objPasserA))
            EXPECT_EQ(Builtin(figure, gml::kVarImageBlend) != kWhite, c.tinted);
        for (ObjectId o : {ObjectId::objPasserBackdropReverse, ObjectId::objPasserA, ObjectId::objPasserB,
                           ObjectId::objPasserC, ObjectId::objSceneBackdropA})
            Clear(o);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace
}  // namespace darkeningtest
