// The decor props: their creates over seeded random draws (frames in range,
// one-frame and missing sprites, turns), their layered draws read as the
// layers they make, the glow patch, the arrow marker, the respawn
// placeholder (also into a full instance pool), the gore bursts, the
// pausing, resting, idle cycling and timed props' alarms, and the
// scrolling backdrop's wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/world/animated_props/PausingAnimProps.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/doors_props_walls/EditorMarkers.h"
#include "Software/Code/world/doors_props_walls/FlickerGlowProp.h"
#include "Software/Code/world/doors_props_walls/IntermittentAnimProps.h"
#include "Software/Code/world/doors_props_walls/LayeredPropDraws.h"
#include "Software/Code/world/doors_props_walls/LoopingPropSetups.h"
#include "Software/Code/world/doors_props_walls/MarkerRespawnGore.h"
#include "Software/Code/world/doors_props_walls/MultiFrameProps.h"
#include "Software/Code/world/doors_props_walls/ParallaxPanes.h"
#include "Software/Code/world/doors_props_walls/PropRests.h"
#include "Software/Code/world/doors_props_walls/PropSpeedSetups.h"
#include "Software/Code/world/doors_props_walls/ScrollingBackdrops.h"
#include "Software/Code/world/doors_props_walls/TimedAnimProps.h"
#include "Software/Code/world/doors_props_walls/VariedProps.h"
#include "Software/Code/world/level_props/LayeredSpriteProp.h"
#include "Software/Code/kit/handlers/StillPoseCreates.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// Declared by hand, so it has to keep the signature of the linked definition. SetUp adds these
// tables to the doors, props and walls ones.
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;
using qwv2::props::PropLayers;

using Handler = void (*)(GMLInstance*, GMLInstance*);

// The tests reach the handlers in two ways. Many call one directly, passing the same instance as
// self and other, usually on a Bare prop so that no event of its own interferes. Others use Put
// and Step, where the registered event tables decide what runs.
class DecorProps : public PropsRoomTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start(with_doors_props_walls({qwv2::static_props_shared_users_registrations()})));
    }
    // An instance without events of its own, showing `sprite`.
    static GMLInstance* Bare(double sprite, double x = 100, double y = 100)
    {
        GMLInstance* prop = Put(ObjectId::objStainParent, x, y);
        script::set(prop, Builtin::sprite_index, sprite);
        return prop;
    }
    // Steps left on alarm 0, the one the props of these tests wait on; -1 when it is not running.
    static int32_t Alarm(GMLInstance* self) { return gml::instance_alarm_steps(self->alarms, 0); }
};

// Enough repeats for a pick outside its range to show itself. The ranges are checked on each draw,
// while the spread within them is not.
constexpr int32_t kDraws = 300;

// A create's picks over many seeded draws: the whole or fractional frame,
// the speed and the turn stay in their ranges, for a nine-frame sprite, a
// one-frame sprite and a sprite that does not exist.
TEST_F(DecorProps, CreatesPickFramesSpeedsAndTurnsInRange)
{
    // What the create does to image_index: Whole picks an integer, Fraction leaves a real number
    // within the sprite's frames, Kept does not touch it, and Hundred picks a real number below
    // 100 whatever the frame count. The checks treat Fraction and Hundred alike apart from the
    // bound.
    enum class Frame { Whole, Fraction, Kept, Hundred };
    struct Case {
        const char* name;
        Handler create;
        Frame frame;
        double below;  // the frame is below this (the sprite has nine frames)
        double speed;
        // Equal bounds mean the angle must be exactly that value; otherwise the low end is
        // included and the high end is not.
        double angleLow, angleHigh;  // from a placed rotation of 90
    };
    // The angle columns show how the placed 90 is used. 90 to 90 leaves it alone, 80 to 100 tilts
    // it by up to 10 degrees, while -10 to 10 and 0 to 360 replace it with a new angle.
    const Case cases[] = {
        {"quarter loop", quarter_speed_loop_create, Frame::Whole, 5, 0.25, 90, 90},
        {"half loop", half_speed_loop_create, Frame::Whole, 3, 0.5, 90, 90},
        {"slow loop", slow_loop_create, Frame::Whole, 5, 0.15, 90, 90},
        {"fifth loop", fifth_speed_loop_create, Frame::Whole, 5, 0.2, 90, 90},
        {"tenth loop", tenth_speed_loop_create, Frame::Fraction, 9, 0.1, 90, 90},
        {"fast random phase", fast_random_phase_create, Frame::Fraction, 9, 0.6, 90, 90},
        {"slow random phase a", slow_random_phase_create_a, Frame::Hundred, 100, 0.13, 90, 90},
        {"eighth speed", eighth_speed_anim_create, Frame::Whole, 9, 0.125, 90, 90},
        {"random still frame", random_still_frame_create, Frame::Fraction, 9, 0, 90, 90},
        {"spun eight frame", spun_eight_frame_create, Frame::Whole, 8, 0, 0, 360},
        {"spun still", spun_still_prop_create, Frame::Fraction, 9, 0, 0, 360},
        {"plain half speed", plain_half_speed_create, Frame::Kept, 1, 0.5, 90, 90},
        {"random phase loop", random_phase_loop_create, Frame::Hundred, 100, 0.15, 90, 90},
        {"half speed phase", half_speed_phase_create, Frame::Fraction, 9, 0.5, 90, 90},
        {"random frame", random_frame_create, Frame::Fraction, 9, 0, 90, 90},
        {"tilted random frame", tilted_random_frame_create, Frame::Whole, 9, 0, 80, 100},
        {"jittered", jittered_prop_create, Frame::Whole, 5, 0, -10, 10},
        {"spun", spun_prop_create, Frame::Whole, 9, 0, 0, 360},
        {"tilt jitter", tilt_jitter_create, Frame::Kept, 1, 0, 80, 100},
        {"slow anim", slow_anim_create, Frame::Whole, 2, 0.1, 90, 90},
        {"overlaid", prop_freeze_random_frame, Frame::Whole, 9, 0, 90, 90},
        {"overlaid b", create_still_frame5_handler, Frame::Whole, 5, 0, 90, 90},
    };
    // One prop serves the whole table, so the loop puts back its sprite, angle, frame and speed
    // before each draw. Without that a create would be judged on what the one before it left
    // behind.
    GMLInstance* prop = Bare(kPuffSprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool fraction = false;
        for (int32_t i = 0; i < kDraws; ++i) {
            script::set(prop, Builtin::sprite_index, kPuffSprite);  // nine frames
            script::set(prop, Builtin::image_angle, 90);
            // A frame of 0.5 tells the kinds apart: a create that keeps the frame leaves 0.5, and
            // one that picks whole frames cannot.
            script::set(prop, Builtin::image_index, 0.5);
            // No create sets a speed of -3, so one that failed to write image_speed would be
            // caught, even where 0 is expected.
            script::set(prop, Builtin::image_speed, -3);
            c.create(prop, prop);
            const double frame = Get(prop, Builtin::image_index);
            if (c.frame == Frame::Kept) {
                EXPECT_EQ(frame, 0.5);
            } else {
                // ASSERT ends the test at the first frame out of range instead of reporting up to
                // 300 of them.
                ASSERT_GE(frame, 0);
                ASSERT_LT(frame, c.below);
            }
            if (c.frame == Frame::Whole) {
                ASSERT_EQ(frame, std::floor(frame));
            }
            if (frame != std::floor(frame)) fraction = true;
            EXPECT_EQ(Get(prop, Builtin::image_speed), c.speed);
            const double angle = Get(prop, Builtin::image_angle);
            ASSERT_GE(angle, c.angleLow);
            // The exact case needs a branch of its own, since a half-open range from 90 to 90
            // holds no value.
            if (c.angleHigh > c.angleLow) {
                ASSERT_LT(angle, c.angleHigh);
            } else {
                ASSERT_EQ(angle, c.angleLow);
            }
        }
        // One fractional frame in 300 draws is enough to show that the pick is not rounded. A
        // single draw could land on a whole number by chance.
        if (c.frame == Frame::Fraction || c.frame == Frame::Hundred) {
            EXPECT_TRUE(fraction) << "never made whole";
        }
    }

    // A one-frame sprite: a fraction of frame 0; no sprite: frame 0.
    for (Handler create :
         {tenth_speed_loop_create, fast_random_phase_create, random_still_frame_create, random_frame_create,
          half_speed_phase_create, spun_prop_create, eighth_speed_anim_create, prop_freeze_random_frame}) {
        // The creates listed here had a bound of 9 above, the frame count of the sprite, so their
        // pick has to shrink with the sprite. With one frame it stays below 1, whether rounded
        // down or not.
        script::set(prop, Builtin::sprite_index, kOneFrame);
        create(prop, prop);
        EXPECT_LT(Get(prop, Builtin::image_index), 1);
        script::set(prop, Builtin::sprite_index, -1);
        // A starting frame of 3 shows that the create writes 0 when there is no sprite, rather
        // than leaving the frame alone.
        script::set(prop, Builtin::image_index, 3);
        create(prop, prop);
        EXPECT_EQ(Get(prop, Builtin::image_index), 0) << "random(0) is 0";
    }
}

TEST_F(DecorProps, ChoicesComeWithEqualChance)
{
    GMLInstance* prop = Bare(kPuffSprite);
    // Indexed by whether the x scale and then the y scale is positive, which gives one counter for
    // each of the four mirrorings.
    int32_t mirrored[2][2] = {};
    int32_t states[2] = {};
    std::vector<int32_t> sprites(3);
    const double choices[] = {ToIndex(SpriteId::sprite_1558), ToIndex(SpriteId::sprite_1551),
                              ToIndex(SpriteId::sprite_1553)};
    for (int32_t i = 0; i < 3000; ++i) {
        mirrored_prop_create(prop, prop);
        mirrored[Get(prop, Builtin::image_xscale) > 0][Get(prop, Builtin::image_yscale) > 0]++;
        two_state_create(prop, prop);
        const double state = Get(prop, Builtin::image_index);
        ASSERT_TRUE(state == 0 || state == 1);
        states[static_cast<int32_t>(state)]++;
        // two_state_create may just have left the frame at 1, so it is put back to 0 before the
        // check that random_sprite_create does not change it.
        script::set(prop, Builtin::image_index, 0);
        random_sprite_create(prop, prop);
        for (size_t k = 0; k < 3; ++k)
            if (Get(prop, Builtin::sprite_index) == choices[k]) sprites[k]++;
        EXPECT_EQ(Get(prop, Builtin::image_index), 0) << "the frame stays 0";
    }
    // With equal chances, 3000 draws give about 750 for each mirroring, 1500 for each state and
    // 1000 for each sprite. The floors of 600, 1300 and 850 lie more than five standard deviations
    // below, so chance alone hardly reaches them.
    for (auto& row : mirrored)
        for (int32_t n : row) EXPECT_GT(n, 600);
    for (int32_t n : states) EXPECT_GT(n, 1300);
    for (int32_t n : sprites) EXPECT_GT(n, 850);
}

TEST_F(DecorProps, OtherRoomsKeepThePlacedFrame)
{
    GMLInstance* prop = Bare(kPuffSprite);
    // The test room is not one of those the create varies by, so the placed frame 4 has to survive
    // while the animation is still stopped.
    script::set(prop, Builtin::image_index, 4);
    room_variant_create(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_index), 4);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
}

TEST_F(DecorProps, MarkersAndStillPropsSetTheirValues)
{
    GMLInstance* marker = Put(ObjectId::objEditorPlayerMarker, 10, 10);
    EXPECT_EQ(Get(marker, Builtin::image_speed), 0);
    EXPECT_EQ(Get(marker, VariableId::spawn_object), 0);
    // The create has run once through Put. Both fields are now given other values and it is called
    // again, which tells the one it resets (spawn_object, 9 to 0) from the one it keeps (the
    // frame).
    script::set(marker, Builtin::image_index, 2);
    script::set(marker, VariableId::spawn_object, 9);
    editor_marker_create(marker, marker);
    EXPECT_EQ(Get(marker, Builtin::image_index), 2) << "the create keeps the frame given";
    EXPECT_EQ(Get(marker, VariableId::spawn_object), 0);

    GMLInstance* a = Put(ObjectId::objRandomAngleProp, 10, 10);
    GMLInstance* b = Put(ObjectId::objRandomAngleProp, 20, 10);
    // Two independent real angles practically never coincide, so equal ones would mean a fixed
    // angle.
    EXPECT_NE(Get(a, Builtin::image_angle), Get(b, Builtin::image_angle));
    EXPECT_NE(Get(a, Builtin::image_angle), std::floor(Get(a, Builtin::image_angle))) << "a real angle";

    GMLInstance* faded = Put(ObjectId::objTranslucentProp, 10, 10);
    EXPECT_DOUBLE_EQ(Get(faded, Builtin::image_alpha), 0.65);
    GMLInstance* still = Put(ObjectId::objTranslucentStillProp, 10, 10);
    EXPECT_DOUBLE_EQ(Get(still, Builtin::image_alpha), 0.8);

    GMLInstance* pair = Put(ObjectId::objPairedPropA, 50, 60);
    EXPECT_EQ(Get(pair, Builtin::image_index), 1);
    // ASSERT, because the next line reads the first element of the list.
    ASSERT_EQ(Count(ObjectId::objPairedPartA), 1u);
    EXPECT_EQ(Get(All(ObjectId::objPairedPartA)[0], Builtin::x), 50);
    Put(ObjectId::objPairedPropB, 0, 0);
    EXPECT_EQ(Count(ObjectId::objPairedPartB), 1u);
}

// The layered draws' layers: frames, offsets, colours and alphas.
TEST_F(DecorProps, LayeredDrawsMakeTheirLayers)
{
    // One expected layer. dx is added to both x and y, so a shadow lies diagonally down and to the
    // right of the prop.
    struct Layer {
        double sprite;  // -1: the own sprite
        double frame, dx, colour, alpha;
    };
    // kOwn is a marker of this table only and is swapped for the prop's sprite in the comparison.
    // kTint and kAlpha are the prop's own blend and alpha, so a layer that expects another value,
    // such as the shadows' 0.5, has it fixed by the draw.
    constexpr double kOwn = -1, kBlack = 0, kTint = 255, kAlpha = 0.7;
    struct Case {
        const char* name;
        // A std::function, so that overlaid_layers, which takes two more arguments, can stand in
        // the table through a lambda.
        std::function<PropLayers(const GMLInstance*)> layers;
        std::vector<Layer> expected;
    };
    // A fractional frame above 1 separates the draws that follow the prop's animation, which
    // expect 1.5, from those that name a fixed frame 0, 1 or 2.
    const double frame = 1.5;
    // Rows list the layers in drawing order, the bottom one first. Reordering a draw changes what
    // covers what, and fails here even if the set of layers stays the same.
    const Case cases[] = {
        {"second frame",
         qwv2::props::shadowed_second_frame_layers,
         {{kOwn, 1, 1, kBlack, 0.5}, {kOwn, 1, 0, kTint, kAlpha}}},
        {"layered frame",
         qwv2::props::layered_frame_layers,
         {{kOwn, 0, 1, kBlack, 0.5}, {kOwn, 1, 0, kTint, 0.5}, {kOwn, 0, 0, kTint, kAlpha}}},
        {"stacked frames",
         qwv2::props::stacked_frame_layers,
         {{kOwn, 1, 0, kTint, kAlpha}, {kOwn, 2, 0, kTint, 0.5}, {kOwn, 0, 0, kTint, kAlpha}}},
        {"double shadowed",
         qwv2::props::double_shadowed_layers,
         {{kOwn, 0, 1, kBlack, 0.5},
          {kOwn, 1, 1, kBlack, 0.5},
          {kOwn, 0, 0, kTint, kAlpha},
          {kOwn, 1, 0, kTint, kAlpha}}},
        {"walker without legs",
         qwv2::props::vanishing_walker_layers,
         {{kOwn, frame, 1, kBlack, 0.5}, {kOwn, frame, 0, kTint, kAlpha}}},
        {"deep shadow",
         qwv2::props::deep_shadow_layers,
         {{kOwn, frame, 3, kBlack, 0.5}, {kOwn, frame, 0, kTint, kAlpha}}},
        {"overlaid c",
         [](const GMLInstance* s) { return qwv2::props::overlaid_layers(s, ToIndex(SpriteId::sprite_1499), 1.5); },
         {{kOwn, frame, 1, kBlack, 0.5},
          {kOwn, frame, 0, kTint, kAlpha},
          {ToIndex(SpriteId::sprite_1499), frame, 0, kTint, 0.5}}},
        {"top frame", qwv2::props::top_frame_layers, {{kOwn, frame, 0, kTint, kAlpha}, {kOwn, 1, 0, kTint, kAlpha}}},
        {"translucent top",
         qwv2::props::translucent_top_layers,
         {{kOwn, 0, 1, kBlack, 0.5}, {kOwn, 0, 0, kTint, kAlpha}, {kOwn, 1, 0, kTint, 0.45}}},
        {"faint base", qwv2::props::faint_base_layers, {{kOwn, 0, 0, kTint, 0.35}, {kOwn, 1, 0, kTint, kAlpha}}},
        {"layered prop",
         qwv2::level_objects::layered_prop_layers,
         {{kOwn, 0, 1, kBlack, 0.5}, {kOwn, 1, 0, kTint, kAlpha}, {kOwn, 0, 0, kTint, kAlpha}}},
        {"darken overlay",
         qwv2::props::darken_overlay_layers,
         {{kOwn, 1, 0, kTint, kAlpha}, {kOwn, 0, 0, kTint, kAlpha}}},
    };
    GMLInstance* prop = Bare(kPuffSprite, 40, 50);
    // The mirrored scale and the turn are there to show that each layer takes them over. A shadow
    // drawn unturned would not match the prop above it.
    script::set(prop, Builtin::image_xscale, -1);
    script::set(prop, Builtin::image_angle, 30);
    qwv2::props::set_image_blend(prop, kTint);
    qwv2::props::set_image_alpha(prop, kAlpha);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script::set(prop, Builtin::image_index, frame);
        const PropLayers layers = c.layers(prop);
        // ASSERT on the count, since the loop below uses the same index into the expected list.
        ASSERT_EQ(layers.count, c.expected.size());
        for (size_t i = 0; i < layers.count; ++i) {
            const qwv2::props::SpriteDraw& d = layers.layer[i];
            const Layer& e = c.expected[i];
            EXPECT_EQ(d.sprite, e.sprite == kOwn ? static_cast<double>(kPuffSprite) : e.sprite) << i;
            EXPECT_EQ(d.frame, e.frame) << i;
            EXPECT_EQ(d.x, 40 + e.dx) << i;
            // The y offset equals the x offset: the deep shadow with dx 3 lies at 43, 53 for the
            // prop at 40, 50.
            EXPECT_EQ(d.y, 50 + e.dx) << i;
            EXPECT_EQ(d.colour, e.colour) << i;
            EXPECT_DOUBLE_EQ(d.alpha, e.alpha) << i;
            EXPECT_EQ(d.xscale, -1) << "mirrored alike";
            EXPECT_EQ(d.angle, 30) << "turned alike";
        }
    }

    // The stacked draw shows frame 0 whatever frame it was given.
    script::set(prop, Builtin::image_index, 3);
    // The draw handler writes frame 0 back to the instance itself, so this is a lasting change and
    // not only a choice made for the layers.
    stacked_frame_draw(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_index), 0);

    // The walker with the legged sprite draws its legs first, at twice its frame.
    script::set(prop, Builtin::sprite_index, ToIndex(SpriteId::sprite_293));
    // The legs use twice the walker's frame, here 1.5 * 2 = 3. They come before the two layers of
    // the legless case, so the body is layer 2.
    script::set(prop, Builtin::image_index, 1.5);
    const PropLayers walker = qwv2::props::vanishing_walker_layers(prop);
    ASSERT_EQ(walker.count, 3u);
    EXPECT_EQ(walker.layer[0].sprite, ToIndex(SpriteId::sprite_300));
    EXPECT_EQ(walker.layer[0].frame, 3);
    EXPECT_EQ(walker.layer[2].sprite, ToIndex(SpriteId::sprite_293));
}

TEST_F(DecorProps, TheDarkeningOverlayRestsWhileARestartControllerExists)
{
    GMLInstance* overlay = Bare(kPaneAlongY);
    // The wave counts the draws that took place, which makes it the sign that a draw was skipped:
    // 5 goes to 6, stays at 6 while the controller exists, then goes on to 7.
    script::set(overlay, VariableId::wave, 5);
    darken_overlay_draw(overlay, overlay);
    EXPECT_EQ(Get(overlay, VariableId::wave), 6);
    // objCreditsRoll is the controller used here; its mere existence is enough to stop the
    // overlay.
    GMLInstance* restart = Put(ObjectId::objCreditsRoll, 0, 0);
    darken_overlay_draw(overlay, overlay);
    EXPECT_EQ(Get(overlay, VariableId::wave), 6) << "nothing drawn, the count stands still";
    EXPECT_EQ(qwv2::props::darken_overlay_layers(overlay).count, 0u);
    gml::instance_destroy(restart);
    // The step lets the destroyed controller go before the overlay is drawn again.
    Step();
    darken_overlay_draw(overlay, overlay);
    EXPECT_EQ(Get(overlay, VariableId::wave), 7);
}

TEST_F(DecorProps, TheGlowFollowsTheLightPoint)
{
    const double bar = 0x123456;
    struct Case {
        const char* name;
        double sweep, len;
    };
    // The prop is at x 100 and the length is full at sweep 132. It loses a pixel for each 5 the
    // light is to the side: 232 is 100 away and gives 64 - 20 = 44, while 452 and -188 are 320
    // away and give exactly 0. At 2000 the formula would go negative and the length is held at 0.
    const Case cases[] = {
        {"straight above", 132, 64}, {"100 px aside", 232, 44}, {"320 px right", 452, 0},
        {"320 px left", -188, 0},    {"far away", 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qwv2::props::GlowPatch p = qwv2::props::glow_patch(100, 50, c.sweep, bar);
        EXPECT_NEAR(p.len, c.len, 1e-9);
        // These three values are the same for each row, so they depend on the prop's position and
        // not on the light.
        EXPECT_EQ(p.l.x, 104);
        EXPECT_EQ(p.r.x, 160);
        EXPECT_EQ(p.l.y, 58);
        if (c.len == 64) {
            EXPECT_EQ(p.colour, bar) << "the full glow is the bar colour";
        }
        if (c.len == 0) {
            EXPECT_EQ(p.colour, 0) << "black adds nothing";
            EXPECT_EQ(p.a.x, 100);
            EXPECT_EQ(p.b.x, 160);
        }
    }
    // Cast away from the light: with the light to the left the far corners lean right.
    const qwv2::props::GlowPatch leaning = qwv2::props::glow_patch(100, 50, 0, bar);
    // Sweep 0 lies 132 to the left of 132, so the length is 64 - 26.4 = 37.6. That is neither full
    // nor clamped, and the lean can be seen.
    EXPECT_GT(leaning.a.x, 100);
    EXPECT_GT(leaning.a.y, 50) << "pushed down, away from a light point above";

    // In the lower half only the sprite is drawn, but the colour still changes.
    GMLInstance* low = Put(ObjectId::objFlickerGlowProp, 100, 300);
    // Sweep 132 is straight above a prop at x 100, so the light is at its strongest for both
    // props. Only their height decides whether a glow is made.
    script::set_global(GlobalSlot::sweep_light_x, 132);
    // The glow code would write a length of 0 or more, so a len still at -7 proves it did not run
    // for the low prop.
    script::set(low, VariableId::len, -7);
    const double created = Get(low, VariableId::bar_colour);
    glow_prop_draw(low, low);
    EXPECT_EQ(Get(low, VariableId::len), -7);
    EXPECT_NE(Get(low, VariableId::bar_colour), created);
    GMLInstance* high = Put(ObjectId::objFlickerGlowProp, 100, 50);
    glow_prop_draw(high, high);
    // The same light over a prop at y 50 gives the full length of 64, which shows that the low
    // prop was left out for its y position.
    EXPECT_EQ(Get(high, VariableId::len), 64);
}

TEST_F(DecorProps, TheArrowMarkerPulsesAndBobs)
{
    // The arguments are the phase in degrees and the two offsets. At phase 0 the glow is 0.5 +
    // 0.25 * cos 0 = 0.75, while the shift already stands at 4 degrees. Frame -1 means no arrow on
    // that axis.
    const qwv2::props::ArrowMarkerDraw first = qwv2::props::arrow_marker_layout(0, 0, 0);
    EXPECT_DOUBLE_EQ(first.glow, 0.75);
    EXPECT_EQ(first.horizontalFrame, -1);
    EXPECT_EQ(first.verticalFrame, -1);
    EXPECT_DOUBLE_EQ(first.shift, 4 * script::cosd(4)) << "lengthdir over the runtime's sine table";
    struct Case {
        // Only the sign of an offset counts: x gives frame 0 to the right and 2 to the left, y
        // gives 1 upward and 3 downward. The axes are chosen independently, so 1, -1 yields both
        // frame 0 and frame 1.
        double offsetX, offsetY, horizontal, vertical;
    };
    for (const Case& c :
         {Case{3, 0, 0, -1}, Case{-3, 0, 2, -1}, Case{0, 2, -1, 3}, Case{0, -2, -1, 1}, Case{1, -1, 0, 1}}) {
        const qwv2::props::ArrowMarkerDraw d = qwv2::props::arrow_marker_layout(0, c.offsetX, c.offsetY);
        EXPECT_EQ(d.horizontalFrame, c.horizontal);
        EXPECT_EQ(d.verticalFrame, c.vertical);
    }
    // Half a turn on, the cosine is -1 and the glow is at its lowest, 0.5 - 0.25.
    EXPECT_DOUBLE_EQ(qwv2::props::arrow_marker_layout(180, 0, 0).glow, 0.25);

    GMLInstance* marker = Put(ObjectId::objArrowMarker, 100, 100);
    EXPECT_EQ(Get(marker, VariableId::offset_x), 0);
    script::set(marker, VariableId::offset_y, -1);
    arrow_marker_draw(marker, marker);
    arrow_marker_draw(marker, marker);
    // Each draw advances the wave by 4 after using it for the glow. The second draw therefore
    // glows by the cosine of 4 degrees while the wave already reads 8.
    EXPECT_EQ(Get(marker, VariableId::wave), 8);
    EXPECT_EQ(Get(marker, VariableId::end_frame), 1);
    EXPECT_DOUBLE_EQ(Get(marker, VariableId::glow), 0.5 + 0.25 * script::cosd(4));
}

TEST_F(DecorProps, PlaceholdersRestoreTheEnemyAndAmmoOfArmedKindsOnly)
{
    struct Case {
        const char* name;
        ObjectId enemy;
        // Whether the placeholder's ammo is handed to the new enemy. For another kind the value of
        // 17 is dropped and the enemy's ammo reads 0.
        bool keepsAmmo;
    };
    const Case cases[] = {
        {"183", ObjectId::objGangGunRandom, true},
        {"184", ObjectId::objGangGunPatrol, true},
        {"186", ObjectId::objGangGunStatic, true},
        {"another enemy", ObjectId::objGorePiece, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* holder = Put(ObjectId::objRespawnPlaceholder, 70, 80);
        // The placeholder carries the enemy in general fields: spawn_object is the object to
        // create, wave the direction to face, end_sprite the sprite to show. The direction is
        // normalised on the way, so a wave of -90 reads back as 270.
        script::set(holder, VariableId::spawn_object, ToIndex(c.enemy));
        script::set(holder, VariableId::wave, -90);
        script::set(holder, VariableId::end_sprite, kPaneAlongX);
        script::set(holder, VariableId::ammo, 17);
        respawn_placeholder_alarm(holder, holder);
        GMLInstance* enemy = script::instance_of(Get(holder, VariableId::created_id));
        // ASSERT, since the checks below read through this pointer.
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(Get(enemy, Builtin::object_index), ToIndex(c.enemy));
        EXPECT_EQ(Get(enemy, Builtin::x), 70);
        EXPECT_EQ(Get(enemy, Builtin::direction), 270);
        EXPECT_EQ(Get(enemy, Builtin::sprite_index), kPaneAlongX);
        EXPECT_EQ(Get(enemy, VariableId::ammo), c.keepsAmmo ? 17 : 0);
        // The placeholder is gone after the step that follows its alarm. The enemy is then removed
        // too, so the next kind starts in an empty level.
        Step();
        EXPECT_FALSE(Alive(holder, ObjectId::objRespawnPlaceholder));
        gml::instance_destroy(enemy);
        Step();
    }
}

TEST_F(DecorProps, APlaceholderIntoAFullPoolWritesNothingAndWaits)
{
    // The placeholder needs a record of its own, so it is placed before the pool is filled to the
    // last one.
    GMLInstance* holder = Put(ObjectId::objRespawnPlaceholder, 70, 80);
    script::set(holder, VariableId::spawn_object, ToIndex(ObjectId::objGangGunPatrol));
    // Wave 45, the sprite and ammo 17 differ from what the fillers hold, so a write that went to
    // another instance would be found in the loop below.
    script::set(holder, VariableId::wave, 45);
    script::set(holder, VariableId::end_sprite, kPaneAlongX);
    script::set(holder, VariableId::ammo, 17);
    const std::vector<GMLInstance*> fillers = FillPool(0);
    respawn_placeholder_alarm(holder, holder);
    for (GMLInstance* filler : fillers) {
        ASSERT_EQ(Get(filler, Builtin::direction), 0);
        ASSERT_NE(Get(filler, Builtin::sprite_index), kPaneAlongX);
        ASSERT_NE(Get(filler, VariableId::ammo), 17);
    }
    // An alarm of 1 runs out in the next step. The placeholder keeps its fields and repeats the
    // attempt until a record is free.
    EXPECT_EQ(Alarm(holder), 1) << "tries again next step";
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
    Step(2);
    // Exactly one enemy: the retry succeeds once, and the placeholder goes with it instead of
    // making a second.
    EXPECT_EQ(Count(ObjectId::objGangGunPatrol), 1u) << "the enemy comes back once there is room";
    EXPECT_EQ(Count(ObjectId::objRespawnPlaceholder), 0u);
}

TEST_F(DecorProps, GoreBurstsFlingFourPiecesAndTwoBursts)
{
    for (ObjectId burst : {ObjectId::object_1871, ObjectId::object_1872, ObjectId::object_1873}) {
        // The count is taken before each burst because particles of the earlier ones may still be
        // there; only the increase belongs to this prop.
        const size_t particles = Count(ObjectId::objHitParticle);
        GMLInstance* prop = Put(burst, 200, 200);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0.125);
        EXPECT_LT(Get(prop, Builtin::image_index), 100);
        EXPECT_EQ(Count(ObjectId::objHitParticle), particles + 2 * 2) << "two bursts of two particles";
        const std::vector<GMLInstance*> pieces = All(ObjectId::objGorePiece);
        ASSERT_EQ(pieces.size(), 4u);
        for (GMLInstance* piece : pieces) {
            // Pieces start between 5 and 21 pixels from the prop. The small allowance on the lower
            // bound covers rounding in the trigonometry, which can put a piece at exactly 5 a hair
            // below it.
            const double d = gml::point_distance(200, 200, Get(piece, Builtin::x), Get(piece, Builtin::y));
            EXPECT_GE(d, 5 - 1e-9);
            EXPECT_LT(d, 21);
            gml::instance_destroy(piece);
        }
        // created_id is overwritten with each creation, so it ends up holding the last of the four
        // pieces.
        EXPECT_EQ(Get(prop, VariableId::created_id), Get(pieces.back(), Builtin::id));
        // Lets the destroyed pieces go, so that the next burst again finds exactly its own four.
        Step();
    }
}

// The alarms the timed and pausing props set, over many seeded draws.
TEST_F(DecorProps, RestsAndSwitchesComeWithinTheirWaits)
{
    struct Case {
        const char* name;
        Handler handler;
        // The speed before differs from the speed after in each row, so a handler that left the
        // speed alone would fail.
        double speedBefore, speedAfter;
        int32_t least, most;  // the alarm's steps; below 1 it never fires
    };
    // The ends and creates stop the animation and set the rest; the alarms start it and set the
    // time to play. intermittent_anim_alarm is listed twice because it toggles: a stopped prop
    // starts at 0.125 and a playing one stops, with the same wait both ways.
    const Case cases[] = {
        {"pausing end", pausing_anim_end, 0.15, 0, 60, 359},
        {"fidget end", fidgeting_prop_animation_end, 0.125, 0, 80, 199},
        {"occasional a", occasional_anim_create_a, 0.3, 0, 60, 159},
        {"occasional a alarm", occasional_anim_alarm_a, 0, 0.1, 160, 319},
        {"occasional b", occasional_anim_create_b, 0.3, 0, 120, 359},
        {"occasional b alarm", occasional_anim_alarm_b, 0, 0.1, 220, 459},
        {"long pause end", long_pause_animation_end, 0.15, 0, 120, 419},
        {"short pause end", short_pause_animation_end, 0.15, 0, -1, 199},
        {"intermittent on", intermittent_anim_alarm, 0, 0.125, 120, 219},
        {"intermittent off", intermittent_anim_alarm, 0.125, 0, 120, 219},
        {"puffing on", puffing_prop_alarm, 0, 0.125, 220, 319},
    };
    GMLInstance* prop = Bare(kPuffSprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool dropped = false;
        for (int32_t i = 0; i < 2000; ++i) {
            script::set(prop, Builtin::image_speed, c.speedBefore);
            c.handler(prop, prop);
            EXPECT_EQ(Get(prop, Builtin::image_speed), c.speedAfter);
            const int32_t steps = Alarm(prop);
            // A wait below 1 step means that the alarm does not fire, so the prop would stay as it
            // is.
            if (steps < 1) dropped = true;
            ASSERT_GE(steps, c.least);
            ASSERT_LE(steps, c.most);
        }
        // Compared for equality, so it works in both directions: the short pause must drop its
        // alarm at least once in 2000 draws, and the other handlers must not do so at all.
        EXPECT_EQ(dropped, c.least < 1) << "only the short pause may drop its alarm";
    }
}

TEST_F(DecorProps, APausingPropRestsAtLeastSixtyStepsAfterEachPlay)
{
    GMLInstance* prop = Bare(kPaneAlongY);
    // A speed of 1 would move the frame with each step, so an animation that did not stop is
    // noticed at once.
    script::set(prop, Builtin::image_speed, 1);
    pausing_anim_end(prop, prop);
    const int32_t rest = Alarm(prop);
    EXPECT_GE(rest, 60);
    script::set(prop, Builtin::image_index, 0.5);
    // One step less than the rest, so the alarm has not fired yet and the whole stretch belongs to
    // the rest.
    Step(rest - 1);
    EXPECT_EQ(Get(prop, Builtin::image_index), 0.5) << "still while resting";
}

TEST_F(DecorProps, TheFidgetingPropTurnsUnlessMoving)
{
    GMLInstance* prop = Put(ObjectId::objFidgetingProp, 100, 100);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0.125);
    const double sprites[] = {ToIndex(SpriteId::sprite_1210), ToIndex(SpriteId::sprite_1211),
                              ToIndex(SpriteId::sprite_1212)};
    for (int32_t i = 0; i < 50; ++i) {
        const double angle = Get(prop, Builtin::image_angle);
        // The speed is put back to 0 for each round, so the 0.125 below is written by this call
        // and not left over from the last one.
        script::set(prop, Builtin::image_speed, 0);
        fidgeting_prop_alarm(prop, prop);
        // The turn is relative to the last angle and adds up over the rounds. The plain difference
        // works because image_angle is not wrapped at 0 or 360.
        const double turn = Get(prop, Builtin::image_angle) - angle;
        EXPECT_GE(turn, -30);
        EXPECT_LT(turn, 30);
        const double sprite = Get(prop, Builtin::sprite_index);
        EXPECT_TRUE(sprite == sprites[0] || sprite == sprites[1] || sprite == sprites[2]);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0.125);
    }
    // With a speed of 1 the alarm must change neither the angle nor the stopped animation, so the
    // prop does not twist while it travels.
    script::set(prop, Builtin::speed, 1);
    script::set(prop, Builtin::image_speed, 0);
    const double angle = Get(prop, Builtin::image_angle);
    fidgeting_prop_alarm(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0) << "a moving prop stops its cycle";
    EXPECT_EQ(Get(prop, Builtin::image_angle), angle);
}

TEST_F(DecorProps, ThePuffingPropReleasesAPuffAhead)
{
    struct Case {
        double angle, dx, dy, hspeed, vspeed;
    };
    // The puff appears 4 pixels ahead and drifts the same way at 0.25 a step. Angle 90 points up
    // and y grows downward, so both its y offset and its vertical speed are negative.
    for (const Case& c : {Case{0, 4, 0, 0.25, 0}, Case{90, 0, -4, 0, -0.25}}) {
        GMLInstance* prop = Put(ObjectId::objPuffingProp, 100, 100);
        script::set(prop, Builtin::image_angle, c.angle);
        script::set(prop, Builtin::image_speed, 0.125);
        puffing_prop_animation_end(prop, prop);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
        GMLInstance* puff = script::instance_of(Get(prop, VariableId::created_id));
        ASSERT_NE(puff, nullptr);
        // The position comes from a sine and cosine of the angle, so it is compared with a small
        // tolerance and not for equality.
        EXPECT_NEAR(Get(puff, Builtin::x), 100 + c.dx, 1e-9);
        EXPECT_NEAR(Get(puff, Builtin::y), 100 + c.dy, 1e-9);
        EXPECT_NEAR(gml::read_hspeed(puff), c.hspeed, 1e-9);
        EXPECT_NEAR(gml::read_vspeed(puff), c.vspeed, 1e-9);
        EXPECT_EQ(Get(puff, Builtin::image_angle), c.angle);
    }
}

TEST_F(DecorProps, RestingPropsStartPlayingOrWaiting)
{
    int32_t playing = 0;
    GMLInstance* prop = Bare(kPuffSprite);
    for (int32_t i = 0; i < 2000; ++i) {
        // The alarm is cleared before each draw. A create that starts playing does not touch it,
        // so the rest of an earlier draw would otherwise still be running and fail the check for
        // -1.
        gml::instance_alarm_set_steps(prop->alarms, 0, -1);
        resting_anim_create(prop, prop);
        const double speed = Get(prop, Builtin::image_speed);
        ASSERT_TRUE(speed == 0 || speed == 0.135);
        if (speed > 0) {
            ++playing;
            EXPECT_EQ(Alarm(prop), -1) << "no alarm while playing the first time";
        } else {
            // Only the upper end of the wait is checked here.
            EXPECT_LE(Alarm(prop), 239);
        }
    }
    // The bounds fit a chance of one in four to start playing: about 500 of 2000 draws, with 100
    // either way, more than five standard deviations.
    EXPECT_GT(playing, 400);
    EXPECT_LT(playing, 600);
}

// A resting prop stills itself at the end of a play and rests 100 to 459
// steps.
TEST_F(DecorProps, ARestingPropRestsAfterEachPlay)
{
    GMLInstance* prop = Put(ObjectId::objDirectorSceneFigureD, 70, 70);
    resting_anim_prop_animation_end(prop, prop);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
    // The rest is a random draw, so its two ends are checked instead of a value.
    const int32_t rest = Alarm(prop);
    EXPECT_GE(rest, 100);
    EXPECT_LE(rest, 459);
}

TEST_F(DecorProps, TheIdleCycleRestsAtLeast100StepsAndBelow160)
{
    GMLInstance* prop = Put(ObjectId::objIdleCycleProp, 10, 10);
    // Starting values outside the expected range, so the first draw replaces both.
    int32_t least = 1000, most = 0;
    for (int i = 0; i < 300; ++i) {
        idle_cycle_rest(prop, prop);
        const int32_t steps = Alarm(prop);
        least = std::min(least, steps);
        most = std::max(most, steps);
        EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
    }
    EXPECT_GE(least, 100);
    EXPECT_LT(most, 160);
}

// Made through instance_create, a prop of the turned family below frame 7
// is still on a frame below 7.
TEST_F(DecorProps, ATurnedPropsCreateRunsFromTheEventTables)
{
    // No handler is called by hand here. A new instance animates at speed 1, so a create that was
    // not registered for this object would leave that speed and fail the next check.
    GMLInstance* turned = Put(ObjectId::object_703, 0, 0);
    EXPECT_EQ(Get(turned, Builtin::image_speed), 0);
    EXPECT_LT(Get(turned, Builtin::image_index), 7);
}

TEST_F(DecorProps, BackdropsWrapOncePerDrawAndPulseTheirBars)
{
    struct Case {
        double before, after;
    };
    // An x below -480 is moved right by 480, once only: -480.5 becomes -0.5, but -1000 becomes
    // -520 and would need another draw. Exactly -480 stays, as do 0 and positive values.
    for (const Case& c : {Case{-480, -480}, Case{-480.5, -0.5}, Case{-1000, -520}, Case{30, 30}, Case{0, 0}}) {
        EXPECT_EQ(qwv2::props::backdrop_wrapped_x(c.before), c.after) << c.before;
        gml::room_array_set(gml::kBackgroundX, 0, c.before);
        // The handler is given no instance, so it must work from the room's background position
        // alone.
        scrolling_backdrop_draw(nullptr, nullptr);
        EXPECT_EQ(gml::room_array_number(gml::kBackgroundX, 0), c.after);
    }
    // The phase is in degrees and the colour returns after 360. 8421504 is 128 in each of the
    // three channels; 255 is pure red because red is the lowest byte of a colour.
    EXPECT_EQ(qwv2::props::backdrop_bar_colour(0), 8421504) << "grey";
    EXPECT_EQ(qwv2::props::backdrop_bar_colour(180), 255) << "red";
    EXPECT_EQ(qwv2::props::backdrop_bar_colour(360), 8421504);

    GMLInstance* bars = Put(ObjectId::objScrollingBackdropBars, 0, 0);
    script::set(bars, VariableId::wave, 0);
    // The bars are drawn over background_52 only, so it has to be the room's first background
    // before the draw.
    gml::room_array_set(gml::kBackgroundIndex, 0, ToIndex(qwv2::catalogue::BackgroundId::background_52));
    scrolling_backdrop_bars_draw(bars, bars);
    EXPECT_EQ(Get(bars, VariableId::bar_colour), 8421504);
    EXPECT_EQ(Get(bars, VariableId::wave), 1);
    gml::room_array_set(gml::kBackgroundIndex, 0, 3);
    // No colour is negative, so a bar_colour still at -5 shows that the bars were skipped, while
    // the wave has gone on from 1 to 2.
    script::set(bars, VariableId::bar_colour, -5);
    scrolling_backdrop_bars_draw(bars, bars);
    EXPECT_EQ(Get(bars, VariableId::bar_colour), -5) << "no bars on another background";
    EXPECT_EQ(Get(bars, VariableId::wave), 2) << "the phase advances all the same";
}

TEST_F(DecorProps, GlintsLandBesideTheProp)
{
    GMLInstance* prop = Put(ObjectId::object_1560, 100, 100);
    int32_t glints = 0;
    // At one chance in 200, 4000 calls give about 20 glints. The limits of 5 and 45 leave wide
    // room on both sides.
    for (int32_t i = 0; i < 4000; ++i) {
        glinting_prop_step(prop, prop);
        for (GMLInstance* glint : All(ObjectId::objGlintEffect)) {
            ++glints;
            EXPECT_GE(Get(glint, Builtin::x), 98);
            EXPECT_LT(Get(glint, Builtin::x), 102);
            EXPECT_GE(Get(glint, Builtin::y), 98);
            EXPECT_LT(Get(glint, Builtin::y), 102);
            // Removed at once, so that the same glint is not counted again in the next round.
            gml::instance_destroy(glint);
        }
        Step();
    }
    EXPECT_GT(glints, 5);
    EXPECT_LT(glints, 45) << "about one step in 200";
}

TEST_F(DecorProps, PanesSlideWithATenthOfTheCameraTop)
{
    struct Case {
        double viewTop, scroll;
    };
    // The scroll is a tenth of the view top, brought back by whole multiples of 31 once it passes
    // 31. 310 gives 31 and stays, 315 gives 31.5 and becomes 0.5, and 630 gives 63 and becomes 1.
    // Negative values are not wrapped, so -50 gives -5. The row with 1e12 needs billions of
    // periods taken off, which has to be done by a division and not by a loop.
    const Case cases[] = {{0, 0},    {310, 31}, {315, 0.5}, {320, 1},
                          {620, 31}, {630, 1},  {-50, -5},  {1e12, 1e11 - 31 * std::ceil((1e11 - 31) / 31)}};
    for (const Case& c : cases) EXPECT_NEAR(qwv2::props::pane_scroll_of(c.viewTop), c.scroll, 1e-9) << c.viewTop;
    // Ten pixels down moves the texture one pixel up.
    EXPECT_NEAR(qwv2::props::pane_scroll_of(110) - qwv2::props::pane_scroll_of(100), 1, 1e-9);

    GMLInstance* pane = Put(ObjectId::objParallaxPane, 100, 100);
    EXPECT_EQ(Get(pane, Builtin::image_speed), 0.1);
    const double frame = Get(pane, Builtin::image_index);
    // The create picks a whole frame from 0 to 4, so neighbouring panes need not animate in step.
    EXPECT_TRUE(frame == std::floor(frame) && frame >= 0 && frame < 5);
    // The draw reads the top of view 0: 320 gives 32, and 32 - 31 = 1 is what it stores in
    // pane_scroll.
    gml::room_array_set(gml::kViewYView, 0, 320);
    parallax_pane_draw(pane, pane);
    EXPECT_DOUBLE_EQ(Get(pane, VariableId::pane_scroll), 1);
}

}  // namespace
