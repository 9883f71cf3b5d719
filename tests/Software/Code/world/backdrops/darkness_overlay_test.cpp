// The two story-scene darkness overlays: their surfaces made again after a
// loss and freed at room end and destruction (ten visits leave none
// behind); the lit circles' start flash over exactly 20 draws and specks
// that wrap by the view size plus 16 while the 71 never shown stay still;
// the beams' flicker growing only while a source is on, with or without a
// beam target; and the tinted dark rectangle's light grey shade, drawn with
// the blend put back to normal.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/MenuRoom.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2 {
// Checks the darkness overlays, the colour wash and the tinted rectangle by performing their draw
// and step events directly and reading back surfaces, particle arrays and colours. The fixture
// sets a 640 by 360 view in room_2, which the wrap distances are worked out from. Tick runs one
// draw and then one step, so a loop of ticks counts both, while tests that need a single event
// perform it themselves. TearDown clears four of the objects; the tests of the other two clear
// their own.
SubsystemTables backdrops_registrations();
}  // namespace qwv2

namespace darknesstest {
namespace {

using namespace choicetest;

constexpr double kW = 640;
constexpr double kH = 360;

class DarknessOverlay : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::backdrops_registrations(); }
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
        Clear(ObjectId::objBeamSource);
        Clear(ObjectId::objBeamTarget);
        Clear(ObjectId::objBeamDarkness);
        Clear(ObjectId::objDarknessOverlay);
        MenuRoom::TearDown();
    }
    static bool Live(double surface)
    {
        Value exists;
        gml::surface_exists(exists.out(), Value(surface).get());
        return exists.Number() > 0;
    }
    static void Tick(gml::GMLInstance* overlay)
    {
        // The draw comes first, so after a surface is lost it runs once with a dead surface before
        // the step can make a new one.
        Perform(overlay, gml::kEventDraw, 0);
        Perform(overlay, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static double& Particle(gml::GMLInstance* overlay, VariableId array, uint32_t i)
    {
        // Returns a reference into the instance's own array, so assigning to it changes the
        // particle. It reads the real payload without conversion, so the element must already hold
        // a real.
        return gml::value_element(Variable(overlay, array), i)->payload.real;
    }
};

TEST_F(DarknessOverlay, ALostSurfaceIsMadeAgainAndEveryVisitFreesItsOwn)
{
    for (ObjectId object : {ObjectId::objDarknessOverlay, ObjectId::objBeamDarkness}) {
        SCOPED_TRACE(ToIndex(object));
        std::vector<double> made;
        for (int visit = 0; visit < 10; ++visit) {
            gml::GMLInstance* overlay = Create(object, 0, 0);
            ASSERT_NE(overlay, nullptr);
            const double surface = Own(overlay, VariableId::surf);
            ASSERT_TRUE(Live(surface));
            made.push_back(surface);
            // Only the first visit loses its surface, so each object gathers 11 ids over its ten
            // visits: one per create and one made again.
            if (visit == 0) {
                gml::surface_free(Value(surface).get());
                Tick(overlay);
                EXPECT_TRUE(Live(Own(overlay, VariableId::surf))) << "made again in the step";
                made.push_back(Own(overlay, VariableId::surf));
            }
            Tick(overlay);
            // Even visits get a room end and then the destruction, odd ones the destruction alone.
            // Either way must free the surface, and a destruction after a room end must cope with
            // one already freed.
            if (visit % 2 == 0) Perform(overlay, gml::kEventOther, gml::kOtherRoomEnd);
            Clear(object);
        }
        for (double surface : made) EXPECT_FALSE(Live(surface)) << surface;
    }
}

TEST_F(DarknessOverlay, ABeamFlickersMoreOnlyWhileItsSourceIsOn)
{
    gml::GMLInstance* overlay = Create(ObjectId::objBeamDarkness, 0, 0);
    gml::GMLInstance* on = Create(ObjectId::objBeamSource, 100, 100);
    gml::GMLInstance* off = Create(ObjectId::objBeamSource, 100, 200);
    gml::script::set(on, VariableId::colour_mix, 0);
    gml::script::set(off, VariableId::colour_mix, 0);
    // The image speed is what marks a source as on (1) or off (0); both mixes start at 0, so any
    // difference at the end comes from it.
    gml::script::set(on, gml::script::Builtin::image_speed, 1);
    gml::script::set(off, gml::script::Builtin::image_speed, 0);
    // Without a target the sources still take the darkness colour and the
    // flicker still grows; with one the beams are drawn too.
    for (int step = 0; step < 120; ++step) {
        // The first 60 ticks run without a target and the last 60 with one, so both paths are
        // taken with the same sources.
        if (step == 60) Create(ObjectId::objBeamTarget, 500, 100);
        Tick(overlay);
    }
    EXPECT_NEAR(Own(on, VariableId::colour_mix), 1, 1e-9);
    EXPECT_EQ(Own(off, VariableId::colour_mix), 0);
    // The darkness colour reaches both sources, so being off stops the flicker but not the
    // colouring.
    EXPECT_EQ(Own(off, VariableId::base_colour), Own(overlay, VariableId::base_colour));
    EXPECT_EQ(Own(on, VariableId::base_colour), Own(overlay, VariableId::base_colour));
}

TEST_F(DarknessOverlay, TheStartFlashFadesOverExactlyTwentyDraws)
{
    gml::GMLInstance* overlay = Create(ObjectId::objDarknessOverlay, 0, 0);
    int flashed = 0;
    for (int draw = 0; draw < 30; ++draw) {
        // Counted before the tick, so this is the number of draws that begin with the flash still
        // on.
        if (Own(overlay, VariableId::flash) > 0) ++flashed;
        Tick(overlay);
    }
    EXPECT_EQ(flashed, 20);
    EXPECT_LE(Own(overlay, VariableId::flash), 0);
    // Ten more draws follow the flash's end, so this lower bound shows that it stops falling once
    // it is at or below 0.
    EXPECT_GT(Own(overlay, VariableId::flash), -0.05);
}

TEST_F(DarknessOverlay, SpecksWrapByTheViewPlusSixteenAndTheUnshownStayStill)
{
    gml::GMLInstance* overlay = Create(ObjectId::objDarknessOverlay, 0, 0);
    struct Case {
        uint32_t particle;
        double x, y;
        double wantX, wantY;
    } const cases[] = {
        {0, -16.5, 100, -16.5 + kW + 16, 100},
        {1, 100, -17, 100, -17 + kH + 16},
        {2, kW + 17, 100, kW + 17 - (kW + 16), 100},
        {3, 100, kH + 16.25, 100, kH + 16.25 - (kH + 16)},
        {4, -16, -16, -16, -16},
    };
    for (const Case& c : cases) {
        // With no speed the step adds no movement, and the result is the wrap alone: -16.5 becomes
        // 639.5 and 657 becomes 1. Particle 4 sits exactly at -16 and stays, as only positions
        // beyond the margin wrap.
        Particle(overlay, VariableId::spd, c.particle) = 0;
        Particle(overlay, VariableId::xx, c.particle) = c.x;
        Particle(overlay, VariableId::yy, c.particle) = c.y;
    }
    // 29 is the first particle not shown and 99 the last, the two ends of the 71 that must not
    // move.
    const double unshownX = Particle(overlay, VariableId::xx, 29);
    const double lastX = Particle(overlay, VariableId::xx, 99);
    Perform(overlay, gml::kEventStep, gml::kStepNormal);
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Particle(overlay, VariableId::xx, c.particle), c.wantX) << c.particle;
        EXPECT_DOUBLE_EQ(Particle(overlay, VariableId::yy, c.particle), c.wantY) << c.particle;
    }
    EXPECT_EQ(Particle(overlay, VariableId::xx, 29), unshownX);
    EXPECT_EQ(Particle(overlay, VariableId::xx, 99), lastX);
    // The step leaves its loop counter in the instance, and 29 means that it handled particles 0
    // to 28 and stopped there.
    EXPECT_EQ(Own(overlay, VariableId::i), 29);
}

TEST_F(DarknessOverlay, TheColourWashDriftsItsTwoPhasesOutOfStep)
{
    using namespace gml::script;
    gml::GMLInstance* wash = Create(ObjectId::objColourWash, 0, 0);
    set(wash, VariableId::phase_a, 0);
    set(wash, VariableId::phase_b, 0);
    Perform(wash, gml::kEventDraw, 0);
    // At phase 0 the mix toward purple and fuchsia is at its most (0.4) and
    // the darkening too (0.75).
    EXPECT_EQ(Own(wash, VariableId::colour_end),
              merge_colour(merge_colour(merge_colour(kFuchsia, kRed, 0.25), kPurple, 0.4), kBlack, 0.75));
    // Both colours belong to phase 0 although the draw has already run, so the phases must advance
    // only after the colours are mixed.
    EXPECT_EQ(Own(wash, VariableId::colour_start),
              merge_colour(merge_colour(merge_colour(kYellow, kRed, 0.25), kFuchsia, 0.4), kBlack, 0.75));
    // Nine more draws make ten in all: the first phase gains 1 a draw and reaches 10, the second
    // 0.9 and reaches 9.
    for (int draw = 1; draw < 10; ++draw) Perform(wash, gml::kEventDraw, 0);
    EXPECT_DOUBLE_EQ(Own(wash, VariableId::phase_a), 10);
    EXPECT_DOUBLE_EQ(Own(wash, VariableId::phase_b), 9);
    // TearDown does not list this object, so it is cleared here.
    Clear(ObjectId::objColourWash);
}

TEST_F(DarknessOverlay, TheTintedDarkRectangleLeavesTheBlendNormalInALightGreyShade)
{
    using namespace gml::script;
    gml::GMLInstance* tinted = Create(ObjectId::objTintedDarkRect, 0, 0);
    set(tinted, VariableId::x1, 10);
    set(tinted, VariableId::y1, 10);
    set(tinted, VariableId::x2, 300);
    set(tinted, VariableId::y2, 200);
    Perform(tinted, gml::kEventDraw, 0);
    gml::RunekilnGraphics::Instance()->EndCommandFrame();
    int32_t factors[4];
    gml::get_blend_factors(factors);
    EXPECT_EQ(factors[0], 8);
    EXPECT_EQ(factors[1], 9);
    EXPECT_EQ(factors[2], 8);
    EXPECT_EQ(factors[3], 9);
    // Blue and aqua carry no red: the red channel is light grey's share
    // alone, 0.6 to 0.7 of it.
    const int red = static_cast<int>(Own(tinted, VariableId::col)) & 0xFF;
    // Light grey's red is 0xC0, or 192, so its share lies between 115.2 and 134.4. The 1 on either
    // side allows for rounding in the mixes.
    EXPECT_GE(red, 0xC0 * 0.6 - 1);
    EXPECT_LE(red, 0xC0 * 0.7 + 1);
    Clear(ObjectId::objTintedDarkRect);
}

}  // namespace
}  // namespace darknesstest
