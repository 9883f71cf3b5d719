// The scene props with partners through their handlers: the shutter opening
// to frame 3 while it holds its partner still and starting it once shut;
// the cowering figure's duck and rise; and, one row each, every partner or
// player missing, where nothing is written to or read from an instance that
// is not there. A walk-in exit, a pose spot and a pickup without their
// characters wait.
#include <gtest/gtest.h>

#include <functional>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/animated_props/GlowsAndStartles.h"
#include "Software/Code/world/animated_props/PlayerHandOvers.h"
#include "Software/Code/world/animated_props/SceneFigures.h"
#include "Software/Code/world/animated_props/WalkInExit.h"
#include "Software/Code/world/animated_props/ScenePoints.h"
#include "catalogue/Globals.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

// Runs scene props mostly by calling their step, alarm and draw handlers directly, so a test can
// count exact calls; Step comes in where motion, friction or a destroyed instance has to be worked
// through. Partners are given telltale values first, such as an odd frame, so that a later 0
// proves the prop wrote it. Drawing is checked through a DrawRecording, which holds what a draw
// handler issued. The last test is a table that runs props with their partner or player absent.
class SceneProps : public AnimatedPropsRoomTest {};

TEST_F(SceneProps, TheShutterHoldsItsPartnerWhileOpenAndStartsItOnceShut)
{
    GMLInstance* shutter = Put(ObjectId::objShutterProp, 100, 100);
    GMLInstance* partner = Put(ObjectId::object_2192, 140, 100);
    EXPECT_GE(Alarm(shutter), 120);
    EXPECT_LE(Alarm(shutter), 219);
    // The alarm handler switches the shutter between opening and shutting. It is called by hand
    // here instead of waiting out the random 120 to 219 steps.
    shutter_alarm(shutter, shutter);
    EXPECT_EQ(Get(shutter, VariableId::shutter_open), 1);
    // A frame other than 0 makes the hold visible: the partner must be pulled back from 2.5 to 0.
    script::set(partner, Builtin::image_index, 2.5);
    // Frame 3 is reached after 24 calls, so the last six check that the shutter does not run on
    // past it.
    for (int32_t i = 0; i < 30; ++i) shutter_step(shutter, shutter);
    EXPECT_EQ(Get(shutter, Builtin::image_index), 3) << "24 steps of 0.125, then at rest";
    EXPECT_EQ(Get(partner, Builtin::image_index), 0);
    EXPECT_EQ(Get(partner, Builtin::image_speed), 0);
    shutter_alarm(shutter, shutter);
    // After 23 calls the frame is 3 - 23 * 0.125 = 0.125, one call short of shut. This pins the
    // partner's start to the step that reaches 0.
    for (int32_t i = 0; i < 23; ++i) shutter_step(shutter, shutter);
    EXPECT_EQ(Get(partner, Builtin::image_speed), 0) << "not shut yet";
    shutter_step(shutter, shutter);
    EXPECT_EQ(Get(shutter, Builtin::image_index), 0);
    EXPECT_DOUBLE_EQ(Get(partner, Builtin::image_speed), 0.125);
}

TEST_F(SceneProps, TheCoweringFigureHoldsItsDuckWhileShotsFlyAnd100StepsAfter)
{
    GMLInstance* figure = Put(ObjectId::objCoweringFigure, 100, 100);
    GMLInstance* shot = Put(ObjectId::objPlayerBullet, 5000, 5000);
    // Eight calls of a quarter frame reach frame 2, and the other four show that it holds there
    // while the shot exists.
    for (int32_t i = 0; i < 12; ++i) cowering_figure_step(figure, figure);
    EXPECT_EQ(Get(figure, Builtin::image_index), 2) << "ducked over 8 steps, then held";
    gml::instance_destroy(shot);
    Step();  // the phases run the figure's step once too
    // Together with the step the phases ran just above, these calls make 100 without a shot, the
    // last at which the figure must still be down.
    for (int32_t i = 0; i < 99; ++i) cowering_figure_step(figure, figure);
    EXPECT_EQ(Get(figure, Builtin::image_index), 2) << "still down for 100 steps";
    // Nine more calls take it from the held frame 2 through the rise and back to its idle sprite.
    for (int32_t i = 0; i < 9; ++i) cowering_figure_step(figure, figure);
    EXPECT_EQ(Get(figure, Builtin::sprite_index), ToIndex(SpriteId::sprite_488)) << "risen and idling";
    EXPECT_DOUBLE_EQ(Get(figure, Builtin::image_speed), 0.125);
}

TEST_F(SceneProps, TheFiguresStartleEveryBumpPropOncePerPassOfFrame7)
{
    GMLInstance* figure = Put(ObjectId::objStartlingSceneActor, 100, 100);
    script::set(figure, Builtin::sprite_index, kPuffSprite);  // nine frames: frame 12 is never reached
    std::vector<GMLInstance*> props;
    // One prop stands to the right of the figure, one at its position and one to the left, so both
    // turning directions are covered.
    for (double x : {200.0, 100.0, 0.0}) props.push_back(Put(ObjectId::objBumpReactProp, x, 100));
    script::set(props[0], Builtin::image_index, 3.5);
    script::set(figure, Builtin::image_speed, 0.2);
    int32_t startles = 0;
    // The frames run from 0.2 to 8.8, so the animation never wraps, and frame 7 comes up once, at
    // i = 34.
    for (int32_t i = 0; i < 44; ++i) {  // one pass of nine frames at 0.2
        // The handler is called without the phases that would advance the animation, so the frame
        // is written by hand.
        script::set(figure, Builtin::image_index, 0.2 * (i + 1));
        // Cleared before each call, so the sum counts the calls that set the flag. Left at 1 after
        // the first startle, it would be counted again on every later call.
        script::set(props[1], VariableId::bumped, 0);
        startle_actor_step(figure, figure);
        startles += Get(props[1], VariableId::bumped) == 1 ? 1 : 0;
    }
    EXPECT_EQ(startles, 1) << "frame 7 passed once";
    EXPECT_EQ(Get(props[0], Builtin::image_angle), 0) << "turned away from the figure";
    EXPECT_EQ(Get(props[2], Builtin::image_angle), 180);
    // This prop was put at frame 3.5 beforehand, so a value of 2 shows that the startle moved it
    // back.
    EXPECT_EQ(Get(props[0], Builtin::image_index), 2) << "a prop past frame 2 goes back to 2";
    EXPECT_DOUBLE_EQ(Get(props[0], Builtin::image_speed), 0.2);
}

TEST_F(SceneProps, ATumblingPieceTurnsOnlyWhileMovingUpOrDownAndStopsAfter30Steps)
{
    GMLInstance* piece = Put(ObjectId::objTumblingPiece, 300, 200);
    script::set(piece, Builtin::direction, 0);  // straight sideways: vspeed 0
    script::set(piece, Builtin::speed, 3);
    // A direct call turns the piece without applying friction, so the speed is still 3 when the
    // steps are counted below.
    thrown_piece_turn_step(piece, piece);
    EXPECT_EQ(Get(piece, Builtin::image_angle), 0);
    script::set(piece, Builtin::direction, 270);  // down the screen
    int32_t steps = 0;
    // The limit of 100 ends the loop if the piece never stops; the count below then fails instead
    // of the test hanging.
    while (Get(piece, Builtin::speed) > 0 && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 30) << "friction 0.1 from speed 3";
    EXPECT_GT(Get(piece, Builtin::image_angle), 0) << "counter-clockwise while moving down";
}

TEST_F(SceneProps, TheGlowOverlayWithoutLightsOnlySetsAndResetsTheBlendMode)
{
    GMLInstance* overlay = Put(ObjectId::objLightGlowOverlay, 0, 0);
    qwv2::props::DrawRecording recording;
    light_glow_overlay_draw(overlay, overlay);
    // With no light in the room only the two blend mode changes are recorded, and the last must
    // leave the mode at 0 for whatever is drawn next.
    ASSERT_EQ(recording.Draws().size(), 2u);
    EXPECT_EQ(recording.Draws().back().blendMode, 0);
    // Emptied so that the indexes and the count below belong to the second draw alone.
    recording.Clear();
    GMLInstance* light = Put(ObjectId::object_1488, 100, 100);
    // Phase 0 puts the offset wholly along x, so the two glows around the light at 100 are centred
    // at 120 and 80.
    script::set(light, VariableId::glow_phase, 0);
    light_glow_overlay_draw(overlay, overlay);
    ASSERT_EQ(recording.Draws().size(), 5u);
    EXPECT_NEAR(recording.Draws()[2].x1, 120, 1e-9) << "the leading glow 20 px right at phase 0";
    EXPECT_NEAR(recording.Draws()[3].x1, 80, 1e-9) << "the trailing glow 20 px left";
    // Colours hold blue in the high byte, so 0xFFFF00 is aqua, not yellow. The expected centre is
    // that colour mixed with grey by 0.65.
    EXPECT_EQ(recording.Draws()[2].centre, script::merge_colour(0xFFFF00, 0x808080, 0.65))
        << "pure aqua before the grey";
}

struct Missing {
    const char* what;
    ObjectId object;
    // Calls the prop's handlers and does its own checks. The functions in the table capture
    // nothing, so a row depends only on the prop it is handed and on the room.
    std::function<void(GMLInstance*)> run;
};

TEST_F(SceneProps, WithoutItsPartnerOrPlayerEachPropCarriesOnAlone)
{
    // Set once for the whole table, so a prop that reads this flag finds it at 1 and its waiting
    // cannot be put down to a flag of 0.
    script::set_global(qwv2::catalogue::GlobalSlot::scene_trigger_flag, 1);
    const Missing rows[] = {
        {"the shutter without 2192", ObjectId::objShutterProp,
         [](GMLInstance* self) {
             shutter_alarm(self, self);
             // More than the 24 steps that opening takes: the shutter must reach frame 3 and stay
             // there with no partner to hold.
             for (int32_t i = 0; i < 60; ++i) shutter_step(self, self);
             EXPECT_EQ(Get(self, Builtin::image_index), 3);
         }},
        {"the actor call point without a player", ObjectId::objActorCallPoint,
         [](GMLInstance* self) {
             script::set(self, Builtin::image_angle, 90);
             // Step and draw both run, since either could reach for the absent player. No car may
             // appear.
             actor_call_point_step(self, self);
             actor_call_point_draw(self, self);
             EXPECT_EQ(Count(ObjectId::objScenePickupCar), 0u);
         }},
        {"the scene start point without a player", ObjectId::objSceneStartPoint,
         [](GMLInstance* self) {
             scene_start_point_step(self, self);
             scene_start_point_draw(self, self);
             EXPECT_EQ(Count(ObjectId::objAutoTalkSequenceNpc), 0u);
         }},
        {"the walk-in exit without a player", ObjectId::objWalkInExit,
         [](GMLInstance* self) {
             walk_in_exit_step(self, self);
             // The room start handler is run as well as the step, and neither may mark the exit as
             // started.
             walk_in_exit_room_start(self, self);
             EXPECT_EQ(Get(self, VariableId::exit_started), 0);
         }},
        {"the pose spot without its character", ObjectId::objPlayerPoseSpot,
         [](GMLInstance* self) {
             pose_spot_step(self, self);
             EXPECT_EQ(Get(self, Builtin::visible), 1);
         }},
        {"the scene pickup without a player", ObjectId::objScenePickup,
         [](GMLInstance* self) {
             script::set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3073));
             scene_pickup_grab(self, self);
             scene_pickup_draw(self, self);
             // The attempt is recorded even though nobody was there to grab, so this also proves
             // that the handler ran to that point.
             EXPECT_EQ(Get(self, VariableId::grab_attempted), 1);
             // The grab changes the scale for its test and has to restore it on the path that
             // finds nobody too.
             EXPECT_EQ(Get(self, Builtin::image_xscale), 1) << "the mask back to scale 1";
             EXPECT_EQ(Get(self, VariableId::cue_bob_angle), 0) << "no cue drawn";
         }},
        {"the talking figure without a dialogue", ObjectId::objTalkingSceneFigure,
         [](GMLInstance* self) {
             talking_scene_figure_step(self, self);
             EXPECT_DOUBLE_EQ(Get(self, Builtin::image_speed), 0.125) << "untouched";
         }},
    };
    for (const Missing& row : rows) {
        // Names the row in a failure raised inside its function, where the line alone would not
        // tell which prop was being run.
        SCOPED_TRACE(row.what);
        GMLInstance* prop = Put(row.object, 200, 200);
        // Stops the test if the prop could not be made, before its handlers are given a null
        // pointer.
        ASSERT_NE(prop, nullptr);
        row.run(prop);
        // Removed, with a step run afterwards, so that the next row's prop does not share the room
        // with this one.
        gml::instance_destroy(prop);
        Step();
    }
}

}  // namespace
