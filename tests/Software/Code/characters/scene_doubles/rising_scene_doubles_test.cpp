// The doubles that rise into objPlayerTurner (1934, 1960, 1962) and the
// dialogue intro actor that rises into objPlayerRiser (2289), by step
// counts: the click-to-rise double's two loops and the shed prop, the
// slide-down double's dialogue in step 81 and its half-pixel slide, the
// timed double's 60 still steps and 181-step rise, and the intro actor's
// loops by frame count.
#include <gtest/gtest.h>

#include "SceneDoubleWorld.h"

namespace qwv2 {
// The tests place one scene double, drive it with single events or whole steps, and check the
// playable character that replaces it. For the doubles with a dialogue, the usual order is to step
// until it runs, close it with EndDialogue, and step once more so that the double notices it has
// gone. The expected step counts follow from the sprites' frame counts, which come from the base
// fixture's table or are set by the test itself. The function declared here supplies the tables of
// further objects, and the fixture's constructor passes it to the base. Cases that share a world
// remove the character they produced, so that First finds the new one.
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// A mouse event's number is the base for presses anywhere plus the button's own number.
constexpr int32_t kRisingLeftPress = gml::kMousePressedAnywhere + gml::script::kMbLeft;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kRisingSceneDoublesHomes[] = {&qwv2::cutscenes_registrations};

class RisingSceneDoubles : public SceneDoubleWorld {
protected:
    RisingSceneDoubles() : SceneDoubleWorld(kRisingSceneDoublesHomes) {}
};

TEST_F(RisingSceneDoubles, TheClickToRiseDoubleRisesAtTheFirstPressAfterTwoLoops)
{
    gml::GMLInstance* double_ = Put(ObjectId::objClickToRiseSceneDouble, 200, 100);
    // The angle is set after creation and decides where the character faces and which way the prop
    // flies off.
    gml::script::set(double_, Builtin::image_angle, 90);
    EXPECT_EQ(ImageSpeed(double_), 0.2);
    Fire(double_, gml::kEventMouse, kRisingLeftPress);
    Fire(double_, gml::kEventOther, gml::kOtherAnimationEnd);
    Fire(double_, gml::kEventMouse, kRisingLeftPress);
    EXPECT_TRUE(Alive(double_)) << "presses before the second loop's end are ignored";
    EXPECT_EQ(Count(ObjectId::objPlayerTurner), 0);

    // This is the second animation end, after which a press counts. The two earlier presses came
    // before any loop had ended and after only one.
    Fire(double_, gml::kEventOther, gml::kOtherAnimationEnd);
    Fire(double_, gml::kEventMouse, kRisingLeftPress);
    EXPECT_FALSE(Alive(double_));
    gml::GMLInstance* turner = First(ObjectId::objPlayerTurner);
    ASSERT_NE(turner, nullptr);
    EXPECT_EQ(X(turner), 200);
    EXPECT_EQ(Y(turner), 100);
    EXPECT_EQ(Var(turner, VariableId::has_control), 0) << "set after its create, which gave control";
    EXPECT_EQ(Var(turner, VariableId::can_aim), 0);
    EXPECT_EQ(Var(turner, VariableId::facing), 90);
    EXPECT_EQ(Sprite(turner), 3349);
    EXPECT_EQ(Index(turner), 1);

    gml::GMLInstance* prop = First(ObjectId::objShatterProp);
    ASSERT_NE(prop, nullptr);
    // Angle 90 points up the screen, where y falls: 10 pixels ahead of (200, 100) is (200, 90).
    // The comparison allows a tiny error because the cosine of 90 degrees does not come out as
    // exactly 0 in floating point.
    EXPECT_NEAR(X(prop), 200, 1e-9);
    EXPECT_NEAR(Y(prop), 90, 1e-9) << "10 pixels ahead along the angle";
    EXPECT_EQ(gml::script::get(prop, Builtin::direction), 90);
    EXPECT_EQ(gml::script::get(prop, Builtin::speed), 2);
    EXPECT_EQ(Slot(prop, gml::kVarFriction), 0.15);
    // 90 - 180 is expected as -90, not wrapped round to 270.
    EXPECT_EQ(Angle(prop), -90) << "turned by 180 degrees";
}

TEST_F(RisingSceneDoubles, TheSlideDownDoubleStartsItsDialogueInStep81AndOnce)
{
    gml::GMLInstance* double_ = Put(ObjectId::objSlideDownSceneDouble, 320, 200);
    SetSprite(double_, 3387);
    EXPECT_EQ(StepsUntilTalking(), 81) << "the dialogue starts in the 81st step";
    Frame();
    EXPECT_TRUE(Talking());
    // This mark keeps the double from starting another dialogue once the first is closed.
    EXPECT_EQ(Var(double_, VariableId::scene_dialogue_index), 1);
    EndDialogue();
    Frame();
    EXPECT_FALSE(Talking()) << "no second dialogue";
    EXPECT_EQ(Sprite(double_), 3388) << "rising";
}

TEST_F(RisingSceneDoubles, ADialogueAlreadyRunningKeepsTheSlideDownDoubleWaitingForIt)
{
    gml::GMLInstance* double_ = Put(ObjectId::objSlideDownSceneDouble, 320, 200);
    SetSprite(double_, 3387);
    // Stops one step short of the 81st, in which the double would start its own dialogue, so the
    // other one is already running when that step comes.
    Frame(80);
    gml::GMLInstance* running = Create(ObjectId::objDialogueController);
    Frame();
    EXPECT_EQ(Var(double_, VariableId::scene_dialogue_index), 1) << "marked started";
    EXPECT_EQ(Count(ObjectId::objDialogueController), 1) << "none of its own";
    Frame(5);
    EXPECT_EQ(Sprite(double_), 3387) << "waits while the other dialogue runs";
    gml::instance_destroy(running);
    Frame();
    EXPECT_EQ(Sprite(double_), 3388);
}

TEST_F(RisingSceneDoubles, TheSlideDownDoubleSlidesHalfAPixelPerRisingStepAndHandsOverFacingUp)
{
    gml::GMLInstance* double_ = Put(ObjectId::objSlideDownSceneDouble, 320, 200);
    SetSprite(double_, 3387);
    // The double advances its own frame by 0.125 a step. A nonzero image_speed would add to that
    // and spoil the count below.
    gml::script::set(double_, Builtin::image_speed, 0.0);  // the runtime's own advance left out
    Frame(81);
    EndDialogue();
    int rising = 0;
    // The limit of 100 ends the loop if the double never hands over, and the count check then
    // fails instead of the test hanging.
    while (Alive(double_) && rising < 100) {
        Frame();
        ++rising;
    }
    // Going from frame 0 to 4 at 0.125 takes 32 steps, and the 33rd makes the character. At half a
    // pixel each, the 32 steps move it from y 200 to 216.
    EXPECT_EQ(rising, 33) << "frames 0 to 4 at 0.125, then the hand-over step";
    gml::GMLInstance* turner = First(ObjectId::objPlayerTurner);
    ASSERT_NE(turner, nullptr);
    EXPECT_EQ(Y(turner), 216) << "32 steps of half a pixel";
    EXPECT_EQ(Var(turner, VariableId::facing), 90);
    EXPECT_EQ(Var(turner, VariableId::has_control), 1);
}

TEST_F(RisingSceneDoubles, TheSlideDownDoublesCharacterStepsDownOutOfASolidByAtMost16Pixels)
{
    // A character that still overlaps the solid at y 216 is moved down until it is free, here by 8
    // pixels to 224. The second wall lies too far below to touch it, so y stays 216.
    struct Case {
        const char* what;
        double wallY, expectedY;
    } cases[] = {
        {"a wall overlapping the lower half: moved below it", 208, 224},
        {"no wall: left where it is", 400, 216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* wall = SolidWall(312, c.wallY - 8);
        gml::GMLInstance* double_ = Put(ObjectId::objSlideDownSceneDouble, 320, 200);
        // Puts the double straight into the last moment of its rise: final frame, waiting time
        // used up, dialogue marked as started and the full slide done. One step is then enough for
        // the hand-over.
        SetSprite(double_, 3388, 4);
        SetVar(double_, VariableId::countdown, 0);
        SetVar(double_, VariableId::scene_dialogue_index, 1);
        gml::script::set(double_, Builtin::y, 216);
        Frame();
        gml::GMLInstance* turner = First(ObjectId::objPlayerTurner);
        ASSERT_NE(turner, nullptr);
        EXPECT_EQ(Y(turner), c.expectedY);
        // Both must go before the next case: First could return the old character, and the old
        // wall would still push the new one down.
        gml::instance_destroy(turner);
        gml::instance_destroy(wall);
        Frame();
    }
}

TEST_F(RisingSceneDoubles, TheTimedDoubleWaits60StepsRises181AndHandsItsAngleOn)
{
    for (double angle : {0.0, 180.0}) {
        SCOPED_TRACE(angle);
        gml::GMLInstance* double_ = Put(ObjectId::objTimedRiseSceneDouble, 300, 150);
        SetSprite(double_, 3349);
        gml::script::set(double_, Builtin::image_angle, angle);
        Frame(60);
        EXPECT_EQ(Index(double_), 0) << "still for 60 steps";
        int rising = 0;
        // Sprite 3349 has 28 frames, so 27 is the last one.
        while (Index(double_) < 27 && rising < 400) {
            Frame();
            ++rising;
        }
        // 27 / 0.15 is 180, and the rise is expected to take one step more than that. The double
        // still exists in the step that reaches the last frame and hands over in the next.
        EXPECT_EQ(rising, 181) << "27 frames at 0.15 a step";
        EXPECT_TRUE(Alive(double_));
        Frame();
        EXPECT_FALSE(Alive(double_));
        gml::GMLInstance* turner = First(ObjectId::objPlayerTurner);
        ASSERT_NE(turner, nullptr);
        EXPECT_EQ(Var(turner, VariableId::facing), angle);
        // Unlike the click-to-rise double, this one leaves the control given by the character's
        // create event in place.
        EXPECT_EQ(Var(turner, VariableId::has_control), 1) << "its own create's control";
        gml::instance_destroy(turner);
        Frame();
    }
}

TEST_F(RisingSceneDoubles, TheIntroActorLoopsOnlyWithMoreThanTwelveFrames)
{
    // A frame lasts 8 steps, and a loop runs through 12 frames, so it takes 96 steps. With 12
    // frames the dialogue comes in step 8 * 11 + 1 = 89, with 13 in step 288 + 96 + 1 = 385, and
    // with 20 in step 288 + 152 + 1 = 441. A sprite of exactly 12 frames does not loop.
    struct Case {
        const char* what;
        int32_t frames;
        int dialogueStep;
    } cases[] = {
        {"12 frames: to frame 11, no loop", 12, 8 * 11 + 1},
        {"13 frames: three loops of 96 steps, then to frame 12", 13, 3 * 96 + 8 * 12 + 1},
        {"20 frames", 20, 3 * 96 + 8 * 19 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t sprite = 3387;
        // The count belongs to the sprite's record and not to the actor, so it is set before the
        // actor starts and each case overwrites the last one's value.
        gml::ResourceDatabase::Instance()->GetSpriteRecord(sprite)->frameCount = c.frames;
        gml::GMLInstance* actor = Put(ObjectId::objDialogueIntroActor, 250, 120);
        SetSprite(actor, sprite);
        EXPECT_EQ(StepsUntilTalking(), c.dialogueStep) << "the step after the last frame is reached";
        // State 2 is the wait for the dialogue to end, and the actor leaves it only once no
        // dialogue is running.
        EXPECT_EQ(Var(actor, VariableId::state), 2);
        Frame(10);
        EXPECT_TRUE(Alive(actor)) << "waits for the dialogue";
        EndDialogue();
        Frame();
        EXPECT_FALSE(Alive(actor));
        gml::GMLInstance* riser = First(ObjectId::objPlayerRiser);
        ASSERT_NE(riser, nullptr);
        EXPECT_EQ(X(riser), 250);
        EXPECT_EQ(Y(riser), 120);
        gml::instance_destroy(riser);
        Frame();
    }
}

TEST_F(RisingSceneDoubles, TheIntroActorWaitsForADialogueThatAlreadyRuns)
{
    // With 2 frames the last is frame 1, reached after 8 steps, so the actor is ready for its
    // dialogue in step 9, which is where the steps below stop.
    gml::ResourceDatabase::Instance()->GetSpriteRecord(3387)->frameCount = 2;
    gml::GMLInstance* actor = Put(ObjectId::objDialogueIntroActor, 250, 120);
    SetSprite(actor, 3387);
    gml::GMLInstance* running = Create(ObjectId::objDialogueController);
    Frame(9);
    EXPECT_EQ(Var(actor, VariableId::state), 2);
    // The count stays at 1 because the actor adopts the dialogue that is already running and
    // starts none of its own.
    EXPECT_EQ(Count(ObjectId::objDialogueController), 1);
    gml::instance_destroy(running);
    Frame();
    EXPECT_FALSE(Alive(actor));
    EXPECT_EQ(Count(ObjectId::objPlayerRiser), 1);
}

}  // namespace
}  // namespace playerobjectstest
