// The decor's surfaces through the update phases: the stain strips' layer
// sizes and segment counts by length and angle (none at other angles), the
// swaying bands overlay's trail surface, band length and scroll, the touch
// strip spawners' layouts by their stored angle, the green splash's life
// over and off its area, the silhouette layer's glow, and the layered
// props' creates.
#include <gtest/gtest.h>

#include <set>

#include "Software/Code/world/doors_props_walls/GreenSplash.h"
#include "Software/Code/world/doors_props_walls/StainStrips.h"
#include "Software/Code/world/doors_props_walls/SwayingBandsOverlay.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;

// Fixture for the decor tests. It measures layers through the surface builtins by id instead of
// looking inside the objects, so a layer freed by a strip can still be asked about afterwards, as
// long as the test copied its id first.
class DecorSurfaces : public PropsRoomTest {
protected:
    std::vector<qwv2::SubsystemTables> Tables() override { return with_doors_props_walls(); }
    // Gives 0 for an id whose surface has been freed. The tests rely on this to tell a freed layer
    // from a live one.
    static double Width(double surface)
    {
        script::Value id(surface), w;
        gml::surface_get_width(w.out(), id.get());
        return w.Number();
    }
    static double Height(double surface)
    {
        script::Value id(surface), h;
        gml::surface_get_height(h.out(), id.get());
        return h.Number();
    }
    // A strip placed at (x, y) with its angle and length, its create and a
    // step run.
    static GMLInstance* Strip(ObjectId object, double angle, double segments)
    {
        // The create runs before the angle and the length are known, so both are written
        // afterwards and refresh is set to 1. That makes the next step build the layer from the
        // new values; without it the step would have no order to rebuild.
        GMLInstance* strip = script::instance_of(script::create(200, 200, object));
        script::set(strip, Builtin::image_angle, angle);
        script::set(strip, Builtin::image_yscale, segments);
        script::set(strip, VariableId::refresh, 1);
        Step();
        return strip;
    }
};

// Checks the layer's box for each quarter turn about (200, 200). With three segments the strip is
// 16 by 48. At 0 it hangs down from the point. At 90 it runs to the right and lies above it, so
// the top is 200 - 16 = 184. At 180 it reaches up and left, to 200 - 16 = 184 and 200 - 48 = 152.
// At 270 it runs to the left, from 200 - 48 = 152.
TEST_F(DecorSurfaces, StainLayerCoversTheTurnedStripAndItsSegmentsCountByLength)
{
    // The default sprite is 16 x 16: W = H = 16.
    struct Case {
        double angle, segments;
        double width, height, left, top;
        double drawn;
    } cases[] = {
        {0, 3, 16, 48, 200, 200, 3},   {0, 2.5, 16, 40, 200, 200, 3}, {90, 3, 48, 16, 200, 184, 3},
        {180, 3, 16, 48, 184, 152, 3}, {270, 3, 48, 16, 152, 200, 3}, {0, 0, 16, 0, 200, 200, 0},
    };
    // The three strip kinds share the same table, so a change to the layout of one kind alone
    // shows up here.
    for (ObjectId object :
         {ObjectId::objStillStainStrip, ObjectId::objFlowingStainStrip, ObjectId::objLinkedStainStrip}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << ToIndex(object) << " at " << c.angle << ", " << c.segments);
            GMLInstance* strip = Strip(object, c.angle, c.segments);
            const double surf = Get(strip, VariableId::surf);
            EXPECT_EQ(Width(surf), c.width);
            EXPECT_EQ(Height(surf), c.height);
            {
                // The layer's corner is left in globals, not in the strip. They describe the layer
                // built last, so they are read before another strip is made.
                EXPECT_EQ(script::global_number(GlobalSlot::surface_left), c.left);
                EXPECT_EQ(script::global_number(GlobalSlot::surface_top), c.top);
            }
            // The draw's loop counter stays in loop_index, which makes it the number of segments
            // drawn. A length of 2.5 gives a layer of 40 pixels but three segments, since 0, 1 and
            // 2 all lie below 2.5; a length of 0 draws none.
            gml::send_event(strip->core, gml::kEventDraw, 0);
            EXPECT_EQ(Get(strip, VariableId::loop_index), c.drawn);
            gml::send_event(strip->core, gml::kEventOther, gml::kOtherRoomEnd);
            // Asks by the id copied earlier, because the room end also resets the strip's own surf
            // and that variable can no longer lead to the old surface.
            EXPECT_EQ(Width(surf), 0) << "the room end frees the layer";
            gml::instance_destroy(strip);
            Step();
        }
    }
}

// The stored angle is compared as it stands, without wrapping: -90 and 360 point the same way as
// 270 and 0 and still get no layer. surf then keeps -1234535, the value that means no layer was
// made.
TEST_F(DecorSurfaces, StripAtAnotherAngleMakesNoLayerAndLeavesOtherLayersAlone)
{
    GMLInstance* upright = Strip(ObjectId::objStillStainStrip, 0, 2);
    // This layer is the witness. A turned strip has no surface of its own to free, so its steps
    // and its room end must leave this one at 16 by 2 * 16 = 32.
    const double layer = Get(upright, VariableId::surf);
    for (double angle : {45.0, -90.0, 360.0}) {
        SCOPED_TRACE(angle);
        GMLInstance* turned = Strip(ObjectId::objFlowingStainStrip, angle, 2);
        EXPECT_EQ(Get(turned, VariableId::surf), -1234535) << "no layer is ever made";
        Step(3);
        gml::send_event(turned->core, gml::kEventOther, gml::kOtherRoomEnd);
        EXPECT_EQ(Width(layer), 16) << "the other strip's layer lives on";
        gml::instance_destroy(turned);
        Step();
    }
    EXPECT_EQ(Height(layer), 32);
}

// The room start only raises refresh; the surface itself is made by the step after it, which
// lowers the flag again. Two segments at 90 degrees give a width of 2 * 16 = 32. The room end then
// puts surf back to the no-layer value.
TEST_F(DecorSurfaces, RoomStartRebuildsTheLayerOnTheNextStep)
{
    GMLInstance* strip = Strip(ObjectId::objLinkedStainStrip, 90, 2);
    gml::send_event(strip->core, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Get(strip, VariableId::refresh), 1);
    Step();
    EXPECT_EQ(Get(strip, VariableId::refresh), 0);
    EXPECT_EQ(Width(Get(strip, VariableId::surf)), 32);
    gml::send_event(strip->core, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(Get(strip, VariableId::surf), -1234535);
}

TEST_F(DecorSurfaces, OverlayTrailIsHalfTheViewAndItsBandsScrollToTheirTurn)
{
    // The view size has to be in place before the overlay is made, since its create already sizes
    // the trail: 640 / 2 = 320 and 360 / 2 = 180.
    gml::value_set_real(gml::room_array_element(gml::kViewWView, 0), 640);
    gml::value_set_real(gml::room_array_element(gml::kViewHView, 0), 360);
    GMLInstance* overlay = Put(ObjectId::objSwayingBandsOverlay, 0, 0);
    const double surf = Get(overlay, VariableId::surf);
    EXPECT_EQ(Width(surf), 320);
    EXPECT_EQ(Height(surf), 180);
    EXPECT_EQ(overlay_band_length(Width(surf)), 12);
    EXPECT_EQ(Get(overlay, VariableId::angle), 0);
    // (dx, dy) is the offset from one band sprite to the next: 32 pixels along the angle, which at
    // angle 0 is all horizontal.
    EXPECT_EQ(Get(overlay, VariableId::dx), 32);
    EXPECT_EQ(Get(overlay, VariableId::dy), 0);

    // The frames of the bands lie one after another in a single array. With 12 sprites to a band,
    // entries 0 and 11 are the ends of the first band and entry 12 is just past it.
    gml::GMLValue* frames = script::slot(overlay, VariableId::frames);
    const double first = gml::value_number(gml::value_element(frames, 0));
    const double twelfth = gml::value_number(gml::value_element(frames, 11));
    const double thirteenth = gml::value_number(gml::value_element(frames, 12));
    Step();
    EXPECT_EQ(Get(overlay, VariableId::band_y), 0.5);
    EXPECT_NEAR(Get(overlay, VariableId::angle), 3, 1e-3) << "3 degrees while phase is 0";
    // Exact comparison works for the frames because 0.125 is a power of two and adds without
    // rounding in a case like this.
    EXPECT_EQ(gml::value_number(gml::value_element(frames, 0)), first + 0.125);
    EXPECT_EQ(gml::value_number(gml::value_element(frames, 11)), twelfth + 0.125);
    EXPECT_EQ(gml::value_number(gml::value_element(frames, 12)), thirteenth) << "only a band's 12 sprites advance";

    // Puts the scroll just short of its turn. The first step reaches 106, which is still kept; the
    // step after it goes to -16 instead of 106.5.
    script::set(overlay, VariableId::band_y, 105.5);
    Step();
    EXPECT_EQ(Get(overlay, VariableId::band_y), 106);
    Step();
    EXPECT_EQ(Get(overlay, VariableId::band_y), -16);

    // Frees the trail through the overlay's own variable, the way a surface can vanish at run
    // time. The next step has to notice this and make a new one of the same size, or the draw that
    // follows would have no trail to work on.
    gml::surface_free(script::slot(overlay, VariableId::surf));
    Step();
    EXPECT_EQ(Width(Get(overlay, VariableId::surf)), 320) << "a lost trail is made again";
    // The draw is sent by hand. This one draw must leave phase at exactly 2.
    gml::send_event(overlay->core, gml::kEventDraw, 0);
    EXPECT_EQ(Get(overlay, VariableId::phase), 2);
}

// The count is the number of whole numbers from 0 that lie below width / 32 + 2. For 320 that is
// below 12, so 0 to 11, twelve of them. For 33 it is below 3.03, so 0 to 3, four. For 32 the limit
// is exactly 3, and 3 itself is left out. A width of -64 brings the limit to 0 and the count with
// it.
TEST_F(DecorSurfaces, BandLengthCountsTheWholeNumbersBelowAWidthsPitchesPlusTwo)
{
    struct Case {
        double width;
        int count;
    } cases[] = {{320, 12}, {0, 2}, {1, 3}, {32, 3}, {33, 4}, {-64, 0}};
    for (const Case& c : cases) EXPECT_EQ(overlay_band_length(c.width), c.count) << c.width;
}

// Angle 0 lays a row and 270 a column, 4 pixels apart, 8 pieces for the short spawner and 14 for
// the other. The other angles tried make nothing, and -90 is not taken for 270.
TEST_F(DecorSurfaces, TouchStripsLayOutByTheirStoredAngle)
{
    struct Case {
        ObjectId spawner, piece;
        double angle;
        int count;
    } cases[] = {
        {ObjectId::objShortTouchStripSpawner, ObjectId::objTouchAnimated, 0, 8},
        {ObjectId::objShortTouchStripSpawner, ObjectId::objTouchAnimated, 270, 8},
        {ObjectId::objShortTouchStripSpawner, ObjectId::objTouchAnimated, 90, 0},
        {ObjectId::objTouchStripSpawner, ObjectId::objTouchAnimatedTwin, 0, 14},
        {ObjectId::objTouchStripSpawner, ObjectId::objTouchAnimatedTwin, 270, 14},
        {ObjectId::objTouchStripSpawner, ObjectId::objTouchAnimatedTwin, 180, 0},
        {ObjectId::objTouchStripSpawner, ObjectId::objTouchAnimatedTwin, -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.spawner) << " at " << c.angle);
        // The angle comes from the instance's creation code, before the
        // create: the spawner's create is run again once it is set.
        GMLInstance* spawner = Put(c.spawner, 100, 60);
        // Put has already run the create once at the default angle of 0, which lays out a row.
        // Those pieces must go, or they would be counted with the ones from the second create.
        for (GMLInstance* piece : All(c.piece)) gml::instance_destroy(piece);
        Step();
        gml::GMLInstanceCore* core = spawner->core;
        // -5 is a marker in both variables. Where it survives the second create, the create did
        // not write there: loop_index keeps it when no layout matches, created_id whenever no
        // column is made.
        gml::value_set_real(script::slot(spawner, VariableId::created_id), -5);
        gml::value_set_real(script::slot(spawner, VariableId::loop_index), -5);
        script::set(spawner, Builtin::image_angle, c.angle);
        gml::send_event(core, gml::kEventCreate, 0);
        const std::vector<GMLInstance*> pieces = All(c.piece);
        // Must stop the test on a mismatch, because the loop below indexes the pieces up to the
        // expected count and the column case takes the last one.
        ASSERT_EQ(pieces.size(), static_cast<size_t>(c.count));
        const bool column = c.angle == 270;
        // Expects the pieces in the order they were made. With the spawner at (100, 60), piece 3
        // of a row lies at (112, 64) and piece 3 of a column at (104, 72), turned by 90.
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(Get(pieces[static_cast<size_t>(i)], Builtin::x), column ? 104 : 100 + 4 * i);
            EXPECT_EQ(Get(pieces[static_cast<size_t>(i)], Builtin::y), column ? 60 + 4 * i : 64);
            EXPECT_EQ(Get(pieces[static_cast<size_t>(i)], Builtin::image_angle), column ? 90 : 0);
        }
        EXPECT_EQ(Get(spawner, VariableId::loop_index), c.count > 0 ? c.count : -5);
        EXPECT_EQ(Get(spawner, VariableId::created_id), column ? Get(pieces.back(), Builtin::id) : -5)
            << "only the column keeps its last piece";
        for (GMLInstance* piece : pieces) gml::instance_destroy(piece);
        gml::instance_destroy(spawner);
        Step();
    }
}

// The frame grows by 0.25 a step, so after 1 + 19 = 20 steps it is exactly 5 and the splash is
// still there. The next step finds that frame before moving on and removes it.
TEST_F(DecorSurfaces, GreenSplashLivesTwentyOneStepsOverItsAreaAndOneElsewhere)
{
    // The area has to exist before the splashes, since visible is already decided when the create
    // returns. A splash off the area starts hidden and is gone after one step.
    Put(ObjectId::objFootstepArea, 300, 300);
    GMLInstance* over = Put(ObjectId::objGreenSplash, 302, 302);
    GMLInstance* off = Put(ObjectId::objGreenSplash, 100, 100);
    EXPECT_EQ(Get(over, Builtin::visible), 1);
    EXPECT_EQ(Get(off, Builtin::visible), 0);
    Step();
    EXPECT_FALSE(Alive(off, ObjectId::objGreenSplash));
    EXPECT_EQ(Get(over, Builtin::image_index), 0.25);
    Step(19);
    EXPECT_EQ(Get(over, Builtin::image_index), 5);
    EXPECT_TRUE(Alive(over, ObjectId::objGreenSplash));
    Step();
    EXPECT_FALSE(Alive(over, ObjectId::objGreenSplash)) << "the 21st step finds frame 5";
}

// The expected glow is 0.5 + speed / top speed, held to at most 1: a speed of 1 against 4 gives
// 0.75, 2 against 4 gives 1, and 4 against 4 is cut from 1.5 to 1. A slice whose top speed is
// still 0 gets 0, which also keeps the division from being reached.
TEST_F(DecorSurfaces, SilhouetteGlowFollowsSpeedAgainstTopSpeed)
{
    GMLInstance* layer = Put(ObjectId::objSilhouetteLayer, 0, 0);
    GMLInstance* slice = Put(ObjectId::objBarrierSlice, 50, 50);
    // Starts the slice as one that has never moved, whatever its create left there.
    script::set(slice, VariableId::top_speed, 0);
    struct Case {
        double speed, top, glow;
        const char* what;
    } cases[] = {
        {0, 0, 0, "never moved: untinted"}, {4, 4, 1, "first draw while moving"}, {2, 4, 1, "half its top speed"},
        {1, 4, 0.75, "a quarter"},          {0, 4, 0.5, "at rest after moving"},  {6, 6, 1, "a new top speed"},
    };
    // The order of the cases matters. The slice keeps its top speed from one draw to the next, so
    // speed 0 gives glow 0 in the first case and 0.5 after the draw at speed 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script::set(slice, Builtin::speed, c.speed);
        // The event goes to the layer, yet the values checked are the slice's: the layer's draw
        // visits the slice and writes top_speed and glow into it.
        gml::send_event(layer->core, gml::kEventDraw, 0);
        EXPECT_EQ(Get(slice, VariableId::top_speed), c.top);
        EXPECT_EQ(Get(slice, VariableId::glow), c.glow);
    }
}

// The base's create makes a second prop and keeps its id in created_id. The other two props draw
// random values in their creates, so each is made 20 times to check the range of the draw and not
// one lucky result.
TEST_F(DecorSurfaces, LayeredPropsSetThemselvesUp)
{
    GMLInstance* base = script::instance_of(script::create(40, 40, ObjectId::objOffsetFramePropBase));
    const double overlay = Get(base, VariableId::created_id);
    GMLInstance* made = script::instance_of(overlay);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Get(made, Builtin::object_index), ToIndex(ObjectId::objOffsetFrameProp));
    EXPECT_EQ(Get(made, Builtin::image_speed), 0);

    for (int i = 0; i < 20; ++i) {
        GMLInstance* stacked = Put(ObjectId::objStackedPropA, 10, 10);
        const double frame = Get(stacked, Builtin::image_index);
        // The frame must be whole, from 0 to 4, because the cast drops any fraction and the
        // comparison would then fail.
        EXPECT_EQ(frame, static_cast<int>(frame));
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 5);
        EXPECT_EQ(Get(stacked, Builtin::visible), 0);
        EXPECT_EQ(Get(stacked, Builtin::image_speed), 0.2);
    }
    // The shared create gives the phase (slot 53) a random angle and the
    // stage (slot 58) 1; the draw counts on from the phase, not the stage.
    std::set<double> phases;
    for (int i = 0; i < 20; ++i) {
        GMLInstance* overlayProp = Put(ObjectId::objPlainDarkenOverlay, 0, 0);
        EXPECT_EQ(Get(overlayProp, VariableId::stage), 1);
        const double phase = Get(overlayProp, VariableId::glow_phase);
        EXPECT_GE(phase, 0);
        EXPECT_LT(phase, 360);
        phases.insert(phase);
        gml::send_event(overlayProp->core, gml::kEventDraw, 0);
        // The draw adds 1 without wrapping: a phase of 359.5 would be expected at 360.5.
        EXPECT_EQ(Get(overlayProp, VariableId::glow_phase), phase + 1);
        EXPECT_EQ(Get(overlayProp, VariableId::stage), 1);
    }
    // Asks for more than one distinct phase and not for 20, since two random angles may coincide.
    EXPECT_GT(phases.size(), 1u) << "each prop starts at its own phase";
}

}  // namespace
