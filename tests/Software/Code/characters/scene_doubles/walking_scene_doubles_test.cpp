// The doubles that walk before they hand over (1330, 2006, 1320): the
// walk-down double's eleven dialogues, single get-up, 10-degree turn and walk
// to y 300 (with and without the follower, and the fractional start that
// never arrives); the walk-in double's timed cue, shove and walk to
// (84, 128); the get-up double's dialogues 5 to 9, single knock and walk to
// x 336.
#include <gtest/gtest.h>

#include "SceneDoubleWorld.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
// Drives three doubles that walk to a fixed spot and are then replaced by a playable or turning
// character. The tests put a double with its props and companions, often set its state directly to
// start in the middle of a scene, and count steps until the double is gone. The last test fires
// draw events alone. SceneDoubleWorld supplies the room and the helpers, and three registration
// tables supply the objects' behaviour. Where a test loops over cases, it destroys what the case
// left and runs one more Frame, so that lookups by object find only the current case's instances.
SubsystemTables cutscenes_registrations();
SubsystemTables scene_doubles_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kWalkingSceneDoublesHomes[] = {&qwv2::cutscenes_registrations,
                                                                       &qwv2::scene_doubles_shared_users_registrations,
                                                                       &qwv2::static_props_shared_users_registrations};

class WalkingSceneDoubles : public SceneDoubleWorld {
protected:
    WalkingSceneDoubles() : SceneDoubleWorld(kWalkingSceneDoublesHomes) {}
};

// The state doubles as the count of dialogues opened, from 1 to 11. A step opens the next one only
// when none is running, which the three extra steps in the loop check.
TEST_F(WalkingSceneDoubles, TheWalkDownDoublePlaysElevenDialoguesOnePerClosedDialogue)
{
    gml::GMLInstance* double_ = Put(ObjectId::objWalkDownSceneDouble, 320, 200);
    SetSprite(double_, 1385);
    for (int dialogue = 0; dialogue < 11; ++dialogue) {
        SCOPED_TRACE(dialogue);
        Frame();
        EXPECT_TRUE(Talking());
        EXPECT_EQ(Var(double_, VariableId::state), dialogue + 1) << "one dialogue per step at most";
        Frame(3);
        EXPECT_EQ(Var(double_, VariableId::state), dialogue + 1) << "none while one runs";
        EndDialogue();
    }
    // Closing the dialogue changes nothing on the double by itself; the sprite changes in the step
    // below.
    EXPECT_EQ(Sprite(double_), 1385) << "still idle with the last dialogue open";
    Frame();
    EXPECT_EQ(Sprite(double_), 1243) << "gets up once the last dialogue has closed";
}

// One step in state 11 starts the get-up, removes the marker, shoves overlapping props and makes
// the first turn of both characters. Later steps only go on turning, and the double leaves the
// state when it reaches 270.
TEST_F(WalkingSceneDoubles, TheWalkDownDoubleGetsUpOnceShovesItsPropsAndTurnsTenDegreesAStep)
{
    gml::GMLInstance* double_ = Put(ObjectId::objWalkDownSceneDouble, 320, 200);
    SetSprite(double_, 1385);
    gml::script::set(double_, Builtin::image_angle, 200);
    // Only 4 pixels away from the double on each axis, so the two overlap; the other prop is far
    // outside its reach.
    gml::GMLInstance* under = Put(ObjectId::objPushedProp, 324, 204);
    gml::GMLInstance* apart = Put(ObjectId::objPushedProp, 500, 300);
    gml::GMLInstance* marker = Put(ObjectId::objStandUpMarker, 10, 10);
    gml::GMLInstance* follower = Put(ObjectId::objFollowerCharacter, 360, 200);
    SetSprite(follower, 2245);
    gml::script::set(follower, Builtin::image_angle, 265);
    // State 11 means that all eleven dialogues have been opened, and none is running here, so the
    // next step starts the get-up.
    SetVar(double_, VariableId::state, 11);

    Frame();
    EXPECT_EQ(Sprite(double_), 1243);
    EXPECT_EQ(Sprite(follower), 2022);
    EXPECT_FALSE(Alive(marker));
    EXPECT_EQ(Slot(under, gml::kVarHSpeed), 1.5);
    EXPECT_EQ(Slot(under, gml::kVarFriction), 0.1);
    EXPECT_EQ(Slot(apart, gml::kVarHSpeed), 0) << "not overlapping";
    EXPECT_EQ(Angle(double_), 210);
    // A full turn from 265 would give 275; the turn is cut short at 270. Without that, a test for
    // equality with 270 would fail for start angles that are not a multiple of 10 away.
    EXPECT_EQ(Angle(follower), 270) << "lands exactly on 270";

    SetSprite(double_, 1243, 3);
    // Starts at 1 because the step above already turned from 200 to 210. Six more turns reach 270,
    // and the state changes in the same step as the last one. The limit of 50 ends the loop if it
    // never does.
    int turning = 1;
    while (Var(double_, VariableId::state) == 11 && turning < 50) {
        Frame();
        ++turning;
    }
    EXPECT_EQ(turning, 7) << "200 to 270 at 10 degrees a step";
    EXPECT_EQ(Angle(double_), 270);
    EXPECT_EQ(Sprite(double_), 1243) << "the get-up is not repeated";
}

// Both walk down one pixel a step and the hand-over needs y to equal 300. From 295 and 280 the
// double arrives after 5 steps and waits until the follower arrives after 20. From 290.5 the steps
// land on halves, so 300 is never met.
TEST_F(WalkingSceneDoubles, TheWalkDownEndsOnlyWhenBothReachY300Exactly)
{
    // followerY is read only in rows with a follower, and steps only in rows that hand over.
    struct Case {
        const char* what;
        bool follower;
        double selfY, followerY;
        bool handsOver;
        int steps;
    } cases[] = {
        {"both from y 290", true, 290, 290, true, 10},
        {"the follower from 280: waits for it", true, 295, 280, true, 20},
        {"no follower: its part counts as met", false, 290, 0, true, 10},
        {"a fractional start never arrives", true, 290.5, 290, false, 0},
        {"a follower below 300 never arrives", true, 290, 310, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* double_ = Put(ObjectId::objWalkDownSceneDouble, 320, c.selfY);
        SetSprite(double_, 1243, 0);
        // With automatic animation off and the frame at 0, the frames handed to the turner come
        // from the walk alone.
        gml::script::set(double_, Builtin::image_speed, 0.0);
        gml::script::set(double_, Builtin::image_angle, 270);
        // State 12 is the walk itself, so the dialogues, the get-up and the turn are skipped.
        SetVar(double_, VariableId::state, 12);
        gml::GMLInstance* follower = nullptr;
        if (c.follower) {
            follower = Put(ObjectId::objFollowerCharacter, 360, c.followerY);
            gml::script::set(follower, Builtin::image_angle, 270);
        }
        // The limit of 60 is well above the longest expected walk of 20 steps, so reaching it
        // means that the double never arrives.
        const int steps = StepUntil([&] { return !Alive(double_); }, 60);
        if (c.handsOver) {
            EXPECT_EQ(steps, c.steps);
            gml::GMLInstance* turner = First(ObjectId::objPlayerTurner);
            ASSERT_NE(turner, nullptr);
            EXPECT_EQ(Y(turner), 300);
            EXPECT_EQ(X(turner), 320) << "the double keeps its x";
            EXPECT_EQ(Var(turner, VariableId::facing), 270);
            // The frames grow with the distance walked, not with the time passed. The double that
            // starts at 295 walks 5 pixels and hands over legs frame 0.75 and body frame 0.5,
            // although it waits 15 steps more.
            EXPECT_NEAR(Var(turner, VariableId::legs_frame), 0.15 * (300 - c.selfY), 1e-9);
            EXPECT_NEAR(Index(turner), 0.1 * (300 - c.selfY), 1e-9);
            if (follower != nullptr) {
                EXPECT_EQ(Var(follower, VariableId::state), 1);
                // Half a pixel to the left for each pixel down: from y 280 the follower walks 20
                // pixels and ends at x 350.
                EXPECT_EQ(X(follower), 360 - 0.5 * (300 - c.followerY)) << "drifts left while walking";
            }
            gml::instance_destroy(turner);
        } else {
            EXPECT_TRUE(Alive(double_));
            gml::instance_destroy(double_);
        }
        if (follower != nullptr) gml::instance_destroy(follower);
        Frame();
    }
}

// The end of the idle animation stops playback and sets alarm 0 to at least 120 and less than 220
// steps; the alarm starts it again. Firing both events directly avoids waiting through the pause.
TEST_F(WalkingSceneDoubles, TheWalkDownIdlePausesBetweenPlays)
{
    gml::GMLInstance* double_ = Put(ObjectId::objWalkDownSceneDouble, 320, 200);
    SetSprite(double_, 1385);
    EXPECT_EQ(ImageSpeed(double_), 0.15);
    Fire(double_, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(ImageSpeed(double_), 0);
    EXPECT_GE(Alarm0(double_), 120);
    EXPECT_LT(Alarm0(double_), 220);
    Fire(double_, gml::kEventAlarm, 0);
    EXPECT_EQ(ImageSpeed(double_), 0.15);
    // Stands for a double that has got up while the alarm was still pending; that alarm must not
    // restart the animation of the new sprite.
    SetSprite(double_, 1243);
    gml::script::set(double_, Builtin::image_speed, 0.0);
    Fire(double_, gml::kEventAlarm, 0);
    EXPECT_EQ(ImageSpeed(double_), 0) << "only in the idle sprite";
}

// Two alarms time the opening: alarm 0 cues the use spot in step 120 and alarm 1 brings the
// walking sprite in step 219. From then on the double shoves what it overlaps, and walks once
// nothing is in the way.
TEST_F(WalkingSceneDoubles, TheWalkInDoubleCuesTheSceneShovesAndWalksToItsPoint)
{
    gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 400, 300);
    gml::GMLInstance* double_ = Put(ObjectId::objWalkInSceneDouble, 60, 100);
    gml::GMLInstance* prop = Put(ObjectId::objShovedProp, 62, 102);
    EXPECT_EQ(Alarm0(double_), 120);
    Frame(119);
    EXPECT_LE(Alarm0(spot), 0) << "not yet cued";
    EXPECT_EQ(X(double_), 60) << "nothing moves before its sprite is 2022";
    Frame();
    EXPECT_EQ(Alarm0(spot), 1) << "cued in step 120, its alarm fires in the next";
    // Brings the total to 218 steps, one short of the sprite change.
    Frame(98);
    EXPECT_NE(Sprite(double_), 2022);
    Frame();
    EXPECT_EQ(Sprite(double_), 2022) << "in step 219: alarm 1, armed by alarm 0, counts in that step already";
    EXPECT_EQ(ImageSpeed(double_), 0);
    Frame();
    EXPECT_EQ(Slot(prop, gml::kVarHSpeed), 2) << "shoved while it overlaps";
    EXPECT_EQ(Var(double_, VariableId::state), 0);
    // Removing the prop ends the overlap that holds the double in state 0.
    gml::instance_destroy(prop);
    Frame();
    EXPECT_EQ(Var(double_, VariableId::state), 1) << "walking once free, in the same step";
    EXPECT_EQ(X(double_), 61);
    EXPECT_EQ(Y(double_), 101);
    // From (61, 101), x reaches 84 after 23 steps and then stays while y goes on to 128 after 27.
    // The 28th step hands over.
    const int steps = StepUntil([&] { return !Alive(double_); }, 100);
    EXPECT_EQ(steps, 28) << "y 101 to 128, then the hand-over step";
    gml::GMLInstance* character = First(ObjectId::objPlayerGunDiscarder);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(X(character), 84) << "x stopped at 84";
    EXPECT_EQ(Y(character), 128);
}

// Both coordinates are already past the target (84, 128), so the double is replaced where it
// stands and is not pulled back to the point.
TEST_F(WalkingSceneDoubles, AWalkInDoubleAlreadyAtItsRowHandsOverOnItsFirstWalkingStep)
{
    gml::GMLInstance* double_ = Put(ObjectId::objWalkInSceneDouble, 100, 140);
    SetSprite(double_, 2022);
    gml::script::set(double_, Builtin::image_angle, 100);
    // Its step event alone: a frame's phases give the destroyed double's
    // record back to the pool, here it stays queued and readable until the
    // flush.
    Fire(double_, gml::kEventStep, gml::kStepNormal);
    EXPECT_FALSE(Alive(double_));
    // This has to be read before the flush below, while the destroyed double's record still holds
    // its values.
    EXPECT_EQ(Angle(double_), 105) << "one turn of 5 degrees: the turn is left unfinished";
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    gml::GMLInstance* character = First(ObjectId::objPlayerGunDiscarder);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(X(character), 100) << "x 84 or more: no walk right";
    EXPECT_EQ(Y(character), 140);
    EXPECT_EQ(Angle(character), 0) << "the angle is not handed over";
}

// The state counts the dialogues opened, from 1 for dialogue 5 to 5 for dialogue 9. After the last
// one closes, the get-up animation runs and knocks the touching props once.
TEST_F(WalkingSceneDoubles, TheGetUpDoublePlaysDialoguesFiveToNineThenKnocksItsPropsOnce)
{
    gml::GMLInstance* double_ = Put(ObjectId::objGetUpSceneDouble, 400, 200);
    EXPECT_EQ(Var(double_, VariableId::has_control), 0);
    for (int dialogue = 5; dialogue <= 9; ++dialogue) {
        SCOPED_TRACE(dialogue);
        Frame();
        EXPECT_TRUE(Talking());
        EXPECT_EQ(Var(double_, VariableId::state), dialogue - 4);
        EndDialogue();
    }
    gml::GMLInstance* touching = Put(ObjectId::objKnockedProp, 404, 204);
    int steps = 0;
    // Ten steps of 0.2 bring the frame to about 2, which still counts as not past it, so the
    // eleventh step ends the loop at about 2.2.
    while (Index(double_) <= 2 && steps < 50) {
        Frame();
        ++steps;
    }
    EXPECT_EQ(steps, 11) << "frame 2 passed at 0.2 a step";
    EXPECT_EQ(Slot(touching, gml::kVarVSpeed), 1.2);
    EXPECT_EQ(Slot(touching, gml::kVarFriction), 0.1);
    // The cleared flag is what limits the knock to one time: the prop put below overlaps the
    // double as well but stays still.
    EXPECT_EQ(Var(double_, VariableId::push_pending), 0);
    EXPECT_EQ(Slot(double_, gml::kVarDepth), 0);
    gml::GMLInstance* late = Put(ObjectId::objKnockedProp, 402, 202);
    Frame();
    EXPECT_EQ(Slot(late, gml::kVarVSpeed), 0) << "a prop that touches it later is not moved";
}

// The double first turns to 180, then walks left one pixel a step, and becomes the gunner in a
// step of its own. From 346 that makes 10 + 1 = 11 steps, from 336 just 1.
TEST_F(WalkingSceneDoubles, TheGetUpDoubleTurnsLeftWalksToX336AndBecomesTheGunner)
{
    struct Case {
        const char* what;
        double x;
        int walkSteps;
    } cases[] = {
        {"from x 346: ten steps left", 346, 10},
        {"from x 336: no walk", 336, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* double_ = Put(ObjectId::objGetUpSceneDouble, c.x, 200);
        SetVar(double_, VariableId::state, 6);
        gml::script::set(double_, Builtin::image_angle, 150);
        // Three steps take the angle from 150 to 180, and the step that lands on it does not walk
        // yet.
        Frame(3);
        EXPECT_EQ(Angle(double_), 180);
        EXPECT_EQ(Var(double_, VariableId::state), 6) << "equal only now: the next step walks";
        const int steps = StepUntil([&] { return !Alive(double_); }, 100);
        EXPECT_EQ(steps, c.walkSteps + 1);
        gml::GMLInstance* gunner = First(ObjectId::objPlayerGunner);
        ASSERT_NE(gunner, nullptr);
        // A start at 346 ends at 336, and a start at 336 keeps its place.
        EXPECT_EQ(X(gunner), std::min(c.x, 336.0));
        EXPECT_EQ(Sprite(gunner), 533);
        gml::instance_destroy(gunner);
        Frame();
    }
}

TEST_F(WalkingSceneDoubles, TheDoublesDrawsRecordInEveryPose)
{
    // The walk-in double's three layers (with and without its legs), the
    // shadowed draw of the timed double and the plain draws of the walk-down
    // double and the striker: each records its sprites and leaves the
    // instance as it was.
    struct Case {
        const char* what;
        ObjectId object;
        double sprite;
    } cases[] = {
        {"walk-in double, walking sprite with its legs", ObjectId::objWalkInSceneDouble, 2022},
        {"walk-in double, its own sprite", ObjectId::objWalkInSceneDouble, 1243},
        {"timed double, shadowed", ObjectId::objTimedRiseSceneDouble, 3349},
        {"walk-down double, plain", ObjectId::objWalkDownSceneDouble, 1385},
        {"striker, plain", ObjectId::objSceneStriker, 2609},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* double_ = Put(c.object, 200, 120);
        SetSprite(double_, c.sprite, 3);
        // Only the draw event runs, with no step or animation in between, so a change of sprite,
        // frame or x afterwards could come only from the drawing.
        Fire(double_, gml::kEventDraw, 0);
        EXPECT_EQ(Sprite(double_), c.sprite);
        EXPECT_EQ(Index(double_), 3);
        EXPECT_EQ(X(double_), 200);
        gml::instance_destroy(double_);
        Frame();
    }
}

}  // namespace
}  // namespace playerobjectstest
