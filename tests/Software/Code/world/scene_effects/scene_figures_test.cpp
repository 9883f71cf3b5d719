// The scene figures and small scene actors: the walking figure starts above
// the room whatever its placed y, halts by the player and arrives after 304
// steps; the pop-in figure's flash over ten draws and its restart; the
// skidding arrival's brake, sound once, rest and hand-over only in the
// choice rooms; the shared create of three scene actors; the objective
// cutscene (nothing before the objective, hidden when it came during the
// room, another dialogue waited for, the frames to 11.2); the dropped gear
// and the toggle wall.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/scene_effects/ObjectiveCutscene.h"
#include "Software/Code/world/scene_effects/PlayOncePieces.h"
#include "Software/Code/world/scene_effects/SkiddingArrival.h"
#include "Software/Code/world/scene_effects/WalkingFigures.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables scene_effects_registrations();
SubsystemTables scene_effects_shared_users_registrations();
}  // namespace qwv2

namespace scene_figures_test {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::props::DrawKind;
using qwv2::props::DrawRecording;
using qwv2::props::RecordedDraw;

// Fixture for the whole group: a fresh runtime per test, with helpers that mostly wrap the script
// calls. Most tests call an object's step or draw function directly, so no other event or motion
// runs in between; the ones that need real movement or a complete frame call Step instead.
class SceneFigures : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::scene_effects_shared_users_registrations(), qwv2::scene_effects_registrations()}));
        // The cutscene reads this global both at room start and in its steps, so it begins at 0
        // and a test that wants the objective done sets it to 1 itself.
        script::set_global(GlobalSlot::objective_done, 0);
    }
    // Stop's result is checked too, so a test whose own expectations all hold still fails when the
    // runtime does not shut down cleanly.
    void TearDown() override { EXPECT_TRUE(Stop()); }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static void Set(GMLInstance* i, Builtin v, double value) { script::set(i, v, value); }
    static void Set(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }
    // Destroys the listed objects' instances and flushes at once, so that the next case or count
    // starts from none. Pointers to the cleared instances must not be used afterwards.
    static void Clear(std::initializer_list<ObjectId> objects)
    {
        for (ObjectId o : objects)
            for (GMLInstance* i : All(o)) gml::instance_destroy(i);
        Flush();
    }
    // Keeps the sprite draws in the order they were made and drops other kinds such as blend mode
    // changes, so the tests can address layers by index.
    static std::vector<RecordedDraw> Sprites(const DrawRecording& recording)
    {
        std::vector<RecordedDraw> sprites;
        for (const RecordedDraw& d : recording.Draws())
            if (d.kind == DrawKind::Sprite) sprites.push_back(d);
        return sprites;
    }
};

// ---- Two-layer figures ------------------------------------------------------

TEST_F(SceneFigures, TheWalkingFigureStartsAboveTheRoomAndHaltsWhileThePlayerIsNear)
{
    // The player stands playerDistance below the figure's start at y -16: 50 puts it at y 34, 56
    // at y 40, 60 at y 44. The limit itself still halts the figure, which is why 56 has a case of
    // its own.
    struct Case {
        const char* what;
        bool player;
        double playerDistance;  // below the figure's start
        double y, solid;        // after one step
    };
    const Case cases[] = {
        {"no player: it walks", false, 0, -15, 0},
        {"player 50 pixels off: it halts, solid", true, 50, -16, 1},
        {"player exactly 56 off: still halted", true, 56, -16, 1},
        {"player 60 off: it walks", true, 60, -15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* figure = Put(ObjectId::objWalkingFigure, 200, 150);
        EXPECT_EQ(Get(figure, Builtin::y), -16) << "the placed y is replaced; the x kept";
        EXPECT_EQ(Get(figure, Builtin::x), 200);
        EXPECT_EQ(Get(figure, Builtin::image_angle), 270);
        GMLInstance* player = c.player ? Put(ObjectId::objPlayerWithUseKey, 200, -16 + c.playerDistance) : nullptr;
        // One direct step moves a walking figure by one pixel, from -16 to -15, and leaves it not
        // solid; a halted one keeps its y and turns solid.
        walking_figure_step(figure, figure);
        EXPECT_EQ(Get(figure, Builtin::y), c.y);
        EXPECT_EQ(Get(figure, Builtin::solid), c.solid);
        if (player != nullptr) {
            // Once the player has moved away it walks on.
            Set(player, Builtin::y, 200);
            // With the player at y 200 the distance is over 200 pixels, so this step must clear
            // the solid flag a halted figure had set. In the cases where it was walking already,
            // the flag simply stays 0.
            walking_figure_step(figure, figure);
            EXPECT_EQ(Get(figure, Builtin::solid), 0);
        }
        Clear({ObjectId::objWalkingFigure, ObjectId::objPlayerWithUseKey});
    }
}

TEST_F(SceneFigures, TheWalkingFigureArrivesAtY288After304StepsAndStandsThere)
{
    GMLInstance* figure = Put(ObjectId::objWalkingFigure, 200, 0);
    // At one pixel a step from y -16, 303 steps end at 287 and the 304th at 288. Stopping one
    // short shows that the figure is still walking, not solid and with its legs moving, right up
    // to the end.
    for (int i = 0; i < 303; ++i) walking_figure_step(figure, figure);
    EXPECT_EQ(Get(figure, Builtin::y), 287);
    EXPECT_EQ(Get(figure, Builtin::solid), 0);
    EXPECT_GT(Get(figure, VariableId::legs_frame), 0);
    walking_figure_step(figure, figure);
    EXPECT_EQ(Get(figure, Builtin::y), 288);
    // The step after arrival is the one that changes the state: y stays at 288, the figure turns
    // solid, and both the body and the legs go back to frame 0.
    walking_figure_step(figure, figure);
    EXPECT_EQ(Get(figure, Builtin::y), 288) << "arrived: it walks no further";
    EXPECT_EQ(Get(figure, Builtin::solid), 1);
    EXPECT_EQ(Get(figure, Builtin::image_index), 0);
    EXPECT_EQ(Get(figure, VariableId::legs_frame), 0);
}

TEST_F(SceneFigures, TheWalkingFigureDrawsLegsThenBodyEachOverAShadow)
{
    GMLInstance* figure = Put(ObjectId::objWalkingFigure, 200, 0);
    // Legs and body get different frames, 2.5 and 1, so a draw that used one layer's frame for the
    // other would show.
    Set(figure, VariableId::legs_frame, 2.5);
    Set(figure, Builtin::image_index, 1);
    DrawRecording recording;
    walking_figure_draw(figure, figure);
    const std::vector<RecordedDraw> draws = Sprites(recording);
    ASSERT_EQ(draws.size(), 4u);
    const double legs = ToIndex(SpriteId::sprite_2685), body = Get(figure, Builtin::sprite_index);
    // Each layer is drawn twice: first black at half alpha, one pixel right and down, then
    // untinted at full alpha in place. dx serves both axes, so with the figure at (200, -16) a
    // shadow lands at (201, -15).
    const struct {
        double sprite, frame, dx, colour, alpha;
    } expected[] = {
        {legs, 2.5, 1, 0, 0.5}, {legs, 2.5, 0, 0xFFFFFF, 1}, {body, 1, 1, 0, 0.5}, {body, 1, 0, 0xFFFFFF, 1}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].sprite.sprite, expected[i].sprite);
        EXPECT_EQ(draws[i].sprite.frame, expected[i].frame);
        EXPECT_EQ(draws[i].sprite.x, 200 + expected[i].dx);
        EXPECT_EQ(draws[i].sprite.y, -16 + expected[i].dx);
        EXPECT_EQ(draws[i].sprite.colour, expected[i].colour);
        EXPECT_EQ(draws[i].sprite.alpha, expected[i].alpha);
        EXPECT_EQ(draws[i].sprite.angle, 270);
    }
}

TEST_F(SceneFigures, ThePopInFigureFlashesWhiteForTenDrawsWhileItShrinksAndRestartsWhenEnlarged)
{
    GMLInstance* figure = Put(ObjectId::objPopInFigure, 100, 100);
    Set(figure, Builtin::image_xscale, 1.5);  // Put set the unit scale
    EXPECT_EQ(Get(figure, VariableId::legs_frame), 0);
    // Starts above the largest flash alpha, which is 1 on the first draw, so the first comparison
    // holds and every later one demands a fainter flash.
    double lastAlpha = 2;
    for (int draw = 1; draw <= 12; ++draw) {
        SCOPED_TRACE(testing::Message() << "draw " << draw);
        // The width is read before the draw because the draw both uses it and shrinks it: the
        // flash alpha and the new height come from the old value. Draw 1 starts at 1.5, gives
        // alpha (1.5 - 1) * 2 = 1 and height 1.5, and leaves the width at 1.45.
        const double before = Get(figure, Builtin::image_xscale);
        DrawRecording recording;
        pop_in_figure_draw(figure, figure);
        const std::vector<RecordedDraw> draws = Sprites(recording);
        EXPECT_EQ(Get(figure, Builtin::image_yscale), before) << "the height lags the width by one draw";
        // Ten draws of 0.05 take the width from 1.5 to 1. The tenth starts at 1.05 and still
        // flashes, at alpha 0.1; the eleventh starts at 1 and leaves out the two white copies, so
        // four sprites remain.
        if (draw <= 10) {
            ASSERT_EQ(draws.size(), 6u) << "both shadows, legs, white legs, body, white body";
            EXPECT_EQ(draws[0].sprite.sprite, ToIndex(SpriteId::sprite_541));
            EXPECT_EQ(draws[0].sprite.alpha, 0.5);
            EXPECT_EQ(draws[1].sprite.alpha, 0.5);
            EXPECT_EQ(draws[3].sprite.sprite, ToIndex(SpriteId::sprite_541));
            EXPECT_NEAR(draws[3].sprite.alpha, (before - 1) * 2, 1e-12);
            EXPECT_NEAR(draws[5].sprite.alpha, (before - 1) * 2, 1e-12);
            EXPECT_LT(draws[3].sprite.alpha, lastAlpha);
            lastAlpha = draws[3].sprite.alpha;
            EXPECT_NEAR(Get(figure, Builtin::image_xscale), before - 0.05, 1e-12);
        } else {
            EXPECT_EQ(draws.size(), 4u) << "no white copies";
            // Compared exactly, unlike the tolerance above: whatever rounding ten subtractions of
            // 0.05 leave behind, the resting width has to be 1 itself.
            EXPECT_EQ(Get(figure, Builtin::image_xscale), 1);
        }
    }
    EXPECT_NEAR(lastAlpha, 0.1, 1e-9);
    // The director enlarges it again: the flash and the shrink restart.
    Set(figure, Builtin::image_xscale, 1.2);
    DrawRecording again;
    pop_in_figure_draw(figure, figure);
    EXPECT_EQ(Sprites(again).size(), 6u);
    EXPECT_NEAR(Get(figure, Builtin::image_xscale), 1.15, 1e-12);
}

TEST_F(SceneFigures, ThePopInFiguresCreateStartsItHalfAsLargeAgainOnStillFrames)
{
    // Made with script::create rather than Put, because Put sets the unit scale after the create
    // event and would hide the 1.5 this test looks for.
    GMLInstance* figure = script::instance_of(script::create(100, 100, ObjectId::objPopInFigure));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(Get(figure, Builtin::image_xscale), 1.5);
    EXPECT_EQ(Get(figure, Builtin::image_yscale), 1.5);
    EXPECT_EQ(Get(figure, Builtin::image_speed), 0);
}

// ---- Skidding arrival -------------------------------------------------------------

class SkiddingArrival : public SceneFigures {
protected:
    // As the arrival controller makes it: beyond the right edge, 12 to the
    // left, facing left.
    static GMLInstance* Arrival(double x = 690)
    {
        GMLInstance* car = Put(ObjectId::objSkiddingArrival, x, 200);
        Set(car, Builtin::hspeed, -12);
        Set(car, Builtin::image_angle, 180);
        return car;
    }
};

TEST_F(SkiddingArrival, OutsideTheChoiceRoomsItKeepsItsMotionAndNeverHandsOver)
{
    worldsupport::enter_room(2);
    // At x 300 the car is already left of 650, so the room is the one thing that keeps it from
    // braking. Over a hundred steps its speed, friction, angle and pending sound must all stay as
    // they were.
    GMLInstance* car = Arrival(300);
    for (int i = 0; i < 100; ++i) skidding_arrival_step(car, car);
    EXPECT_EQ(Get(car, Builtin::speed), 12);
    EXPECT_EQ(car->core->friction, 0);
    EXPECT_EQ(Get(car, Builtin::image_angle), 180);
    EXPECT_EQ(Get(car, VariableId::sound_pending), 1);
    EXPECT_EQ(Count(ObjectId::objCharacterSelect), 0u);
}

TEST_F(SkiddingArrival, InAChoiceRoomItBrakesPast650RestsTwentyStepsAndHandsOver)
{
    for (RoomId room : {RoomId::rmCharacterChoiceA, RoomId::rmCharacterChoiceB}) {
        SCOPED_TRACE(ToIndex(room));
        world_.Room().roomIndex = ToIndex(room);
        worldsupport::enter_room(ToIndex(room));
        // The hand-over changes this existing controller instead of making one, so it has to be in
        // the room beforehand; its sprite, animation speed and countdown are checked at the end.
        GMLInstance* controller = Put(ObjectId::objArrivalSceneController, 50, 50);
        GMLInstance* car = Arrival();
        EXPECT_EQ(Get(car, VariableId::countdown), 20);
        // Sliding from x 690: four steps begin at or right of 650.
        for (int i = 0; i < 4; ++i) {
            // Step also applies the motion, 12 pixels at a time: the steps begin at 690, 678, 666
            // and 654, and the car then stands at 642. The fifth is the first to begin left of
            // 650, and it brakes.
            Step();
            EXPECT_EQ(Get(car, Builtin::speed), 12);
            EXPECT_EQ(Get(car, VariableId::sound_pending), 1);
        }
        EXPECT_EQ(Get(car, Builtin::x), 642);
        Step();
        EXPECT_EQ(Get(car, VariableId::sound_pending), 0) << "its braking sound played";
        EXPECT_NEAR(car->core->friction, 0.25, 1e-12);
        EXPECT_EQ(Get(car, Builtin::speed), 11.75);
        // Pushed back to the right and left again, it does not play it twice.
        const double x = Get(car, Builtin::x);
        // A step that begins at 700 does not turn the car, but the friction already set stays on
        // and the speed still drops from 11.75 to 11.5. That is why one term is missing from the
        // angle sum below.
        Set(car, Builtin::x, 700);
        Step();
        Set(car, Builtin::x, x);
        Step();
        EXPECT_EQ(Get(car, VariableId::sound_pending), 0);
        int braking = 0;
        // The speed is 11.25 here, so 45 steps of 0.25 bring it to rest. The cap of 100 only ends
        // the loop if the car never stops, and the assertion after it then reports that.
        while (Get(car, Builtin::speed) != 0 && braking < 100) {
            Step();
            ++braking;
        }
        ASSERT_EQ(Get(car, Builtin::speed), 0);
        // 12 + 11.75 + ... + 0.25 by 0.025 a pixel of speed, less the step
        // that began right of 650 again (at 11.75).
        EXPECT_NEAR(Get(car, Builtin::image_angle), 180 + 7.35 - 11.75 * 0.025, 1e-9) << "it turned as it slowed";
        // The countdown of 20 runs only while the car is at rest. Reaching 0 does not yet hand
        // over; the step that finds it at 0 does.
        for (int i = 0; i < 20; ++i) Step();
        EXPECT_EQ(Get(car, VariableId::countdown), 0);
        ASSERT_TRUE(Alive(car, ObjectId::objSkiddingArrival)) << "it waits 20 steps at rest";
        // Read before its last step: the hand-over gives its record back.
        const double angle = Get(car, Builtin::image_angle), restX = Get(car, Builtin::x);
        Step();
        Flush();
        EXPECT_FALSE(Alive(car, ObjectId::objSkiddingArrival)) << "handed over in the 21st resting step";
        const std::vector<GMLInstance*> actors = All(ObjectId::objSceneOpeningActor);
        ASSERT_EQ(actors.size(), 1u);
        EXPECT_EQ(Get(actors[0], Builtin::image_angle), angle) << "turned the way the piece was";
        EXPECT_EQ(Get(actors[0], Builtin::x), restX);
        EXPECT_EQ(Count(ObjectId::objCharacterSelect), 1u);
        EXPECT_EQ(Get(controller, Builtin::sprite_index), ToIndex(SpriteId::sprite_441));
        EXPECT_EQ(Get(controller, Builtin::image_speed), 0.15);
        EXPECT_EQ(Get(controller, VariableId::countdown), 30);
        // The second room repeats the same counts of exactly one, so everything the hand-over made
        // or changed has to go first.
        Clear({ObjectId::objSceneOpeningActor, ObjectId::objCharacterSelect, ObjectId::objArrivalSceneController});
    }
}

// ---- The shared create of three scene actors ------------------------------------

TEST_F(SceneFigures, AFreshSceneActorOfTheThreeStartsAtStageZeroWithAngleZero)
{
    for (ObjectId object :
         {ObjectId::objSceneMusicController, ObjectId::objStagedDecorProp, ObjectId::objTurningSceneCharacter}) {
        SCOPED_TRACE(ToIndex(object));
        // The create runs inside instance_create, before any step or draw;
        // a value left in the slot by an earlier user must not show.
        GMLInstance* actor = script::instance_of(script::create(10, 10, object));
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(Get(actor, VariableId::stage), 0);
        EXPECT_EQ(Get(actor, VariableId::base_angle), 0);
        // Values unlike the defaults are left behind on purpose: if the next instance takes over
        // this slot, a create that forgot to reset them would show 7 and 40.
        Set(actor, VariableId::stage, 7);
        Set(actor, VariableId::base_angle, 40);
        gml::instance_destroy(actor);
        // The flush must come before the second create; until then the destroyed actor still holds
        // its slot and it could not be reused.
        Flush();
        GMLInstance* again = script::instance_of(script::create(10, 10, object));
        EXPECT_EQ(Get(again, VariableId::stage), 0);
        EXPECT_EQ(Get(again, VariableId::base_angle), 0);
        gml::instance_destroy(again);
        Flush();
    }
}

// ---- Objective cutscene -------------------------------------------------------------

class ObjectiveCutscene : public SceneFigures {
protected:
    // Runs the room start by hand, since that event decides whether the scene is visible from
    // objective_done at that moment. Set the global before calling this to get a visible scene,
    // afterwards to get a hidden one that still plays.
    static GMLInstance* Scene()
    {
        GMLInstance* scene = Put(ObjectId::objObjectiveCutscene, 400, 100);
        objective_cutscene_room_start(scene, scene);
        return scene;
    }
    // The step until the first dialogue controller exists; -1 when none.
    static int StepsUntilDialogue(GMLInstance* scene, int most)
    {
        for (int i = 1; i <= most; ++i) {
            objective_cutscene_step(scene, scene);
            if (Count(ObjectId::objDialogueController) > 0) return i;
        }
        return -1;
    }
};

TEST_F(ObjectiveCutscene, BeforeTheObjectiveItShowsNothingAndDoesNothing)
{
    // The player already stands past x 608, so only the missing objective can hold the scene back,
    // and the player must keep control throughout.
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 700, 100);
    Set(player, VariableId::has_control, 1);
    GMLInstance* scene = Scene();
    EXPECT_EQ(Get(scene, Builtin::visible), 0);
    for (int i = 0; i < 100; ++i) objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::stage), 0);
    EXPECT_EQ(Get(scene, Builtin::image_index), 0);
    EXPECT_EQ(Get(player, VariableId::has_control), 1);
}

TEST_F(ObjectiveCutscene, TheObjectiveDoneDuringTheRoomRunsTheSceneInFullButHidden)
{
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 500, 100);
    Set(player, VariableId::has_control, 1);
    GMLInstance* scene = Scene();
    script::set_global(GlobalSlot::objective_done, 1);
    objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::stage), 0) << "the player has not passed x 608";
    Set(player, Builtin::x, 608);
    objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::stage), 0) << "strictly past 608";
    Set(player, Builtin::x, 609);
    // 56 steps of 0.2 carry the frame to 11.2; the 57th starts dialogue 0.
    EXPECT_EQ(StepsUntilDialogue(scene, 200), 57);
    EXPECT_EQ(Get(player, VariableId::has_control), 0);
    EXPECT_NEAR(Get(scene, Builtin::image_index), 11.2, 1e-9);
    // Repeated additions of 0.2 do not give 11.2 exactly, so this bounds the low side more tightly
    // than the line above: the dialogue must not start before the frame has reached 11.2.
    EXPECT_GE(Get(scene, Builtin::image_index), 11.2 - 1e-12);
    EXPECT_EQ(Get(scene, VariableId::dialogue_index), 1);
    // dialogue_index holds the number of the next dialogue, so it is 1 once dialogue 0 is up. In
    // each round a step with the controller present changes nothing, and the first step after it
    // is gone starts the next one. The index ends at 4, with dialogues 0 to 3 started.
    for (double next : {2, 3, 4}) {
        objective_cutscene_step(scene, scene);
        EXPECT_EQ(Get(scene, VariableId::dialogue_index), next - 1) << "it waits while a dialogue shows";
        Clear({ObjectId::objDialogueController});
        objective_cutscene_step(scene, scene);
        EXPECT_EQ(Get(scene, VariableId::dialogue_index), next);
    }
    objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::stage), 2) << "the last dialogue still shows";
    EXPECT_EQ(Get(player, VariableId::has_control), 0);
    Clear({ObjectId::objDialogueController});
    // Only the step that finds the last dialogue closed moves the scene to stage 3 and gives the
    // player control again.
    objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::stage), 3);
    EXPECT_EQ(Get(player, VariableId::has_control), 1);
    for (int i = 0; i < 100; ++i) objective_cutscene_step(scene, scene);
    EXPECT_LE(Get(scene, Builtin::image_index), 0);
    EXPECT_GT(Get(scene, Builtin::image_index), -0.2) << "played back to a hair below 0, then still";
    EXPECT_EQ(Get(scene, Builtin::visible), 0) << "shown only by a room start after the objective";
    EXPECT_EQ(Count(ObjectId::objDialogueController), 0u) << "the scene never runs again";
}

TEST_F(ObjectiveCutscene, ARoomStartAfterTheObjectiveShowsItAndAnotherDialogueIsWaitedFor)
{
    // Set before Scene, so that the room start already sees the objective done and shows the
    // scene.
    script::set_global(GlobalSlot::objective_done, 1);
    Put(ObjectId::objPlayerWithUseKey, 700, 100);
    GMLInstance* scene = Scene();
    EXPECT_EQ(Get(scene, Builtin::visible), 1);
    Put(ObjectId::objDialogueController, 0, 0);  // another object's dialogue
    // 80 steps are more than the 57 the scene needs to reach its first dialogue, so an index still
    // at 0 means it is waiting for the other dialogue and not still animating.
    for (int i = 0; i < 80; ++i) objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::dialogue_index), 0);
    EXPECT_EQ(Get(scene, VariableId::stage), 1);
    Clear({ObjectId::objDialogueController});
    objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::dialogue_index), 1);
}

TEST_F(ObjectiveCutscene, WithoutAPlayerItWaits)
{
    // With the objective done, the absent player is the only reason left for the scene to stay at
    // stage 0, and its step has to cope with finding none.
    script::set_global(GlobalSlot::objective_done, 1);
    GMLInstance* scene = Scene();
    for (int i = 0; i < 10; ++i) objective_cutscene_step(scene, scene);
    EXPECT_EQ(Get(scene, VariableId::stage), 0);
}

// ---- Play-once piece and toggle wall ------------------------------------------------

TEST_F(SceneFigures, TheDroppedGearPlaysItsFramesOnceAndRestsJustPastThree)
{
    struct Case {
        double start, steps, end;
    };
    // Fifteen additions of 0.2 in doubles give 3.0000000000000004, and the comparison is exact, so
    // the frame is neither clamped to 3 nor moved on by 25 further steps. A gear that starts at 3
    // or beyond does not move at all.
    const Case cases[] = {{0, 15, 3.0000000000000004}, {0, 40, 3.0000000000000004}, {3, 10, 3}, {3.5, 10, 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " for " << c.steps);
        GMLInstance* gear = Put(ObjectId::objDroppedGear, 100, 100);
        Set(gear, Builtin::image_index, c.start);
        for (int i = 0; i < c.steps; ++i) dropped_gear_step(gear, gear);
        EXPECT_EQ(Get(gear, Builtin::image_index), c.end);
        Clear({ObjectId::objDroppedGear});
    }
}

TEST_F(SceneFigures, TheToggleWallBlocksFromItsNextStepExactlyWhileShown)
{
    GMLInstance* wall = Put(ObjectId::objToggleWall, 100, 100, 1);
    // Changing visible leaves solid alone; the wall copies one to the other in its own step. Code
    // that hides or shows a wall therefore sees the old blocking state until that step has run.
    Set(wall, Builtin::visible, 0);
    EXPECT_EQ(Get(wall, Builtin::solid), 1) << "hidden by another object: still blocking until its step";
    Step();
    EXPECT_EQ(Get(wall, Builtin::solid), 0);
    Set(wall, Builtin::visible, 1);
    Step();
    EXPECT_EQ(Get(wall, Builtin::solid), 1);
    // The probe is placed at the origin, away from the wall, and asked about the wall's own
    // position. The wall must be shown and have had its step by now, or the place would count as
    // free.
    EXPECT_FALSE(script::place_free_at(Put(ObjectId::objSightBlocker, 0, 0), 100, 100)) << "it blocks movement";
}

}  // namespace scene_figures_test
