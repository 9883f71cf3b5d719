// The cutscenes' scenes whose checks reach past the cutscenes' own code,
// played as the game plays them: with the level controller's own events
// (the closings that its end step carries into the next room) and the other
// homes whose objects the scenes meet (the doors, props and walls, the
// interaction points, the still and animated props, the emitters, the story
// scenes' cleared exit). Their other cases, in scenes/cutscenes/, play the
// cutscenes' tables alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/PlayedControllerRoom.h"
#include "tests/support/worlds/CutsceneRooms.h"

namespace qwv2 {
// These are declared by hand here. The fixtures below don't call them but put their addresses into
// constexpr arrays, which the room's base class receives next to the controller's own subsystems.
SubsystemTables animated_props_registrations();
SubsystemTables cutscenes_registrations();
SubsystemTables doors_props_walls_registrations();
SubsystemTables emitters_registrations();
SubsystemTables interaction_points_registrations();
SubsystemTables static_props_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace cutscenerooms {
namespace {

// The drops it leaves (objTrailMark) are plain instances: the checks count
// them and read where they lie.
constexpr qwv2::SubsystemTablesFunction kBodyDraggerWithTheControllerHomes[] = {&qwv2::cutscenes_registrations};

// Joins the controller's subsystems to the cutscenes' tables, so the scene's writes to the
// transition variables can be followed by the controller's real closing into another room.
class BodyDraggerWithTheController : public BodyDraggerRoom {
protected:
    BodyDraggerWithTheController()
        : BodyDraggerRoom(controllertest::kPlayedControllerSubsystems, kBodyDraggerWithTheControllerHomes)
    {
    }
};

// The first part steps the dragger by itself, so what changes the closing angle there is the
// dragger alone. The whole room is stepped from UpdateStep() on, where the controller's share
// joins in.
TEST_F(BodyDraggerWithTheController, TheDragEndsTheScene150StepsInAndClosesSlowlyTowardTheInterlude)
{
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 300);
    // This body is 40 px from the dragger and the next one more than 400 px away. The checks find
    // this one moved, so the dragger has to pick it and not the other.
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 140, 100);
    Put(ObjectId::objDeadBody, 400, 400);
    gml::GMLInstance* dragger = Put(ObjectId::objBodyDragger, 100, 100);
    // Writing the state directly starts the scene in the drag itself, so that the step count below
    // begins at the first Step().
    SetVar(dragger, VariableId::drag_state, 2);
    Step(dragger);
    EXPECT_NEAR(X(body), 100, 1e-3) << "held 30 px toward the player";
    // The player stands straight below the dragger at (100, 100), so 30 px toward the player gives
    // (100, 130). Y grows downward, which is also why the angle to the body is 270 in the next
    // step.
    EXPECT_NEAR(Y(body), 130, 1e-3);
    Step(dragger);
    EXPECT_NEAR(Var(dragger, VariableId::body_angle), 270, 1e-9) << "turned toward the body it holds";
    // The value is compared as a plain number. -90 and 270 point the same way, but 270 would fail
    // here, so the angle has to stay as written and not be brought into 0 to 360.
    EXPECT_NEAR(script::get(body, Builtin::image_angle), 90 - 180, 1e-9);
    // Two steps have already run and the loop adds 147, which makes 149. One step is then left on
    // the countdown, and the 150th, run after these checks, fires the end.
    for (int step = 3; step < 150; ++step) Step(dragger);
    EXPECT_EQ(Var(dragger, VariableId::end_countdown), 1);
    EXPECT_EQ(Get(VariableId::transition_closing), 0);
    Step(dragger);
    EXPECT_EQ(Var(dragger, VariableId::end_countdown), -1) << "the end fires once";
    EXPECT_EQ(Get(VariableId::transition_closing), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(Get(GlobalSlot::next_room), ToIndex(RoomId::room_286));
    EXPECT_EQ(MusicTrack(), "\\Ashfall.mp3");
    EXPECT_EQ(Get(VariableId::transition_angle), 180) << "the step of the end does not slow the closing yet";
    EXPECT_GT(Drops(), 0u);
    // From the next step on: the view drifts up and the closing is slowed.
    std::vector<double> drift;
    for (int step = 0; step < 200; ++step) {
        Step(dragger);
        drift.push_back(Var(dragger, VariableId::camera_drift));
    }
    // The controller's end step does not run here, so nothing takes its 15 away and the angle
    // grows: 180 + 200 * 14.5 = 3080. Had the step of the end added its 14.5 as well, the check
    // before the loop would have read 194.5.
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 180 + 200 * 14.5);
    EXPECT_DOUBLE_EQ(drift[0], 0.025);
    // At 0.025 a step the drift needs about 160 steps to reach 4, so sample 170 already lies on
    // the plateau. The tolerance of 0.03 leaves room for one step past the limit.
    EXPECT_NEAR(drift[199], 4, 0.03);
    EXPECT_EQ(drift[199], drift[170]) << "stops growing at 4";
    EXPECT_EQ(Var(dragger, VariableId::music_fraction), 0) << "the screen is open wider than 180";
    Set(VariableId::transition_angle, 45);
    Step(dragger);
    // 45 of 180 gives 0.75. If the fraction were read after the 14.5 had been added, it would come
    // from 59.5 and be about 0.67.
    EXPECT_DOUBLE_EQ(Var(dragger, VariableId::music_fraction), 1 - 45.0 / 180) << "read before the step's slowing";
    (void)player;
    // Stepped with the rest of the room, the closing loses 0.5 a step and
    // enters the interlude room.
    Set(VariableId::transition_angle, 10);
    UpdateStep();
    // In a full step the dragger adds 14.5 and the controller takes 15, so 10 becomes 9.5.
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 9.5);
    // From 9.5, at 0.5 a step, zero is reached after 19 more steps. With the step already made
    // that is 20.
    EXPECT_GT(StepsUntilRoom(ToIndex(RoomId::room_67), 200), 19) << "closed after 20 steps";
}

constexpr qwv2::SubsystemTablesFunction kTalkersWithTheirHomesHomes[] = {
    &qwv2::cutscenes_registrations, &qwv2::doors_props_walls_registrations, &qwv2::interaction_points_registrations,
    &qwv2::static_props_registrations};

// The fixture serves both talkers: the one that starts by itself when approached and the one that
// waits for a press.
class TalkersWithTheirHomes : public TalkersRoom {
protected:
    TalkersWithTheirHomes() : TalkersRoom(controllertest::kPlayedControllerSubsystems, kTalkersWithTheirHomesHomes) {}
};

TEST_F(TalkersWithTheirHomes, TheApproachTalkerStartsWithinEightyPixelsOfRoom161Only)
{
    // The first two rows fix the limit as strict: 80 px does not start the talk and 79.9 does. The
    // third stands well inside the distance, so only the room can keep it silent.
    struct Case {
        const char* what;
        int32_t room;
        double distance;
        bool talks;
    } cases[] = {
        {"exactly 80 px", ToIndex(RoomId::room_161), 80, false},
        {"79.9 px", ToIndex(RoomId::room_161), 79.9, true},
        {"beside it in another room", kPlainRoom, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        gml::GMLInstance* talker = Put(ObjectId::objApproachTalker, 300, 200);
        gml::GMLInstance* player = Player(300 - c.distance, 200);
        Tick(false);
        EXPECT_EQ(Talking(), c.talks);
        // talk_next holds the number of the dialogue to start next, so it reads 1 as soon as
        // dialogue 0 is open.
        EXPECT_EQ(Var(talker, VariableId::talk_next), c.talks ? 1 : 0);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.talks ? 0 : 1);
        EXPECT_EQ(Var(player, VariableId::aim_enabled), c.talks ? 0 : 1);
        if (c.talks) {
            EXPECT_EQ(Var(player, VariableId::body_angle), 0) << "the player faces the talker";
            // The player stands to the left, so the talker has to turn to 180 and has covered the
            // first 10 degrees after one tick. The player's angle, in contrast, is right at once.
            EXPECT_EQ(Angle(talker), 10) << "a turn of at most 10 degrees toward the player";
        }
        // The rows share one fixture. The dialogue opened in the second row has to be gone before
        // the third, which expects Talking() to be false.
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(talker);
        gml::instance_destroy(player);
        Flush();
    }
}

TEST_F(TalkersWithTheirHomes, TheApproachTalkerRunsDialoguesZeroToFiveThenClosesTowardTheInterlude)
{
    Enter(ToIndex(RoomId::room_161));
    gml::GMLInstance* talker = Put(ObjectId::objApproachTalker, 300, 200);
    gml::GMLInstance* player = Player(250, 200);
    std::vector<double> pages;
    std::vector<double> started;
    double last = 0;
    // Reaching 6 is not enough to stop, because talk_next moves on when a dialogue starts and the
    // sixth is then still open. The cap of 2000 ticks ends the loop if the chain stalls, and the
    // list checks then fail.
    for (int tick = 0; tick < 2000 && (Var(talker, VariableId::talk_next) < 6 || Talking()); ++tick) {
        Tick(Talking());
        const double dialogue = DialogueId();
        // A dialogue spans many ticks, so it is noted only when its id differs from that of the
        // tick before. Zero stands for no dialogue and is not noted.
        if (dialogue != 0 && dialogue != last) {
            // talk_next has already moved on when the dialogue is seen, so one less is the
            // dialogue that is running.
            started.push_back(Var(talker, VariableId::talk_next) - 1);
            // last_page counts from zero, so a dialogue whose last page is 3 has 4 pages.
            pages.push_back(Var(Dialogue(), VariableId::last_page) + 1);
        }
        last = dialogue;
        // Checked on every tick, so the controls must also stay off in the gaps between two
        // dialogues.
        EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    }
    EXPECT_EQ(started, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(pages, (std::vector<double>{1, 1, 4, 1, 2, 1})) << "room 161's pages";
    // The loop's last tick may already have begun the closing. Setting both values back gives the
    // next tick a known start for the exact angles below.
    Set(VariableId::transition_angle, 180);
    Set(VariableId::transition_closing, 0);
    Tick(false);
    EXPECT_EQ(Get(VariableId::transition_closing), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(Get(VariableId::transition_track_change), 1);
    EXPECT_EQ(Track(), "\\Ashfall.mp3");
    EXPECT_EQ(Get(GlobalSlot::next_room), ToIndex(RoomId::room_162));
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 180 + 10.5 - 15) << "the closing slowed to 4.5 a step";
    Tick(false);
    // The angle goes from 180 to 175.5 and then 171. A slowing applied just once would give 160.5
    // here.
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 180 + 2 * (10.5 - 15)) << "written again every step";
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0) << "never given back";
}

TEST_F(TalkersWithTheirHomes, TheInteractTalkerOpensOnAPressWithin64PixelsAndChainsToEight)
{
    Enter(ToIndex(RoomId::room_72));
    // As with the other talker the limit is strict, but here nothing happens without the press.
    // The event is fired at the talker directly, so the distance to the player decides and not
    // where the pointer is.
    struct Case {
        const char* what;
        double distance;
        bool opens;
    } cases[] = {{"64 px", 64, false}, {"63.9 px", 63.9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* talker = Put(ObjectId::objInteractTalker, 300, 200);
        gml::GMLInstance* player = Player(300 - c.distance, 200);
        Fire(talker, gml::kEventMouse, gml::kMousePressedAnywhere);
        EXPECT_EQ(Talking(), c.opens);
        EXPECT_EQ(Var(talker, VariableId::talker_talk_next), c.opens ? 1 : 0);
        if (c.opens) {
            // A second press while dialogue 0 is open must not start another. Had it done so,
            // talk_next would no longer be 1 after the tick.
            Fire(talker, gml::kEventMouse, gml::kMousePressedAnywhere);
            Tick(false);
            EXPECT_EQ(Var(talker, VariableId::talker_talk_next), 1) << "the step of that tick finds dialogue 0";
            // The condition passed here never holds, so it cannot cut the talk short. Dialogue 0
            // is still open from the press, and so the list begins with it.
            const std::vector<double> started = TalkThrough(
                talker, VariableId::talker_talk_next, [] { return false; }, 400);
            EXPECT_EQ(started, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "the press's 0, then the step's";
            EXPECT_EQ(Var(talker, VariableId::talker_talk_next), 9);
        }
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(talker);
        gml::instance_destroy(player);
        Flush();
    }
}

constexpr qwv2::SubsystemTablesFunction kVisitorSceneWithTheControllerHomes[] = {
    &qwv2::animated_props_registrations, &qwv2::cutscenes_registrations, &qwv2::doors_props_walls_registrations};

// Adds the controller to the visitor's scene, so that the closing the director starts can be
// followed until the room has changed.
class VisitorSceneWithTheController : public VisitorSceneRoom {
protected:
    VisitorSceneWithTheController()
        : VisitorSceneRoom(controllertest::kPlayedControllerSubsystems, kVisitorSceneWithTheControllerHomes)
    {
    }
};

TEST_F(VisitorSceneWithTheController, TheWholeSceneRunsItsDialoguesAndClosesTowardRoom189)
{
    PlaceCast(ObjectId::objPlayerParent);
    gml::GMLInstance* director = Put(ObjectId::objVisitorSceneDirector, 100, 100);
    // The run collects the dialogues and the director's states on the way, and both lists are
    // compared whole: a skipped, repeated or swapped entry fails.
    const Run run = RunToClosing(director);
    EXPECT_EQ(run.dialogues, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(run.states, (std::vector<double>{0, 1, 2, 3, 4}));
    ASSERT_EQ(Get(VariableId::transition_closing), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_189));
    EXPECT_EQ(Get(VariableId::transition_track_change), 1);
    EXPECT_EQ(Track(), "\\Phantom.mp3");
    EXPECT_EQ(MusicTrack(), "\\Screenglow.mp3") << "the second track plays until the room changes";
    EXPECT_EQ(script::first_instance(ObjectId::object_1755) != nullptr, true) << "left at the visitor's feet";
    gml::GMLInstance* visitor = Visitor();
    ASSERT_NE(visitor, nullptr);
    EXPECT_TRUE(Shows(visitor, SpriteId::sprite_3025));
    // Every step of the closing adds 12.5, the controller's end step takes 15.
    const double angle = Get(VariableId::transition_angle);
    Tick(false);
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), angle + 12.5 - 15);
    // The visitor, still turning when the last dialogue ended, walks off
    // during the closing.
    for (int step = 0; step < 40; ++step) Tick(false);
    EXPECT_EQ(Var(director, VariableId::walking_off), 1);
    // One tick before the loop and 40 in it make 41, at 2.5 degrees net each: 102.5 less than at
    // the start. The director therefore has to keep adding its 12.5 after the visitor has begun to
    // walk off.
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), angle + 41 * (12.5 - 15));
    EXPECT_GT(StepsUntilRoom(ToIndex(RoomId::room_189), 200), 0) << "the screen closes into room 189";
}

constexpr qwv2::SubsystemTablesFunction kScenePropsWithTheirHomesHomes[] = {
    &qwv2::animated_props_registrations, &qwv2::cutscenes_registrations, &qwv2::doors_props_walls_registrations,
    &qwv2::emitters_registrations};

class ScenePropsWithTheirHomes : public ScenePropsRoom {
protected:
    ScenePropsWithTheirHomes()
        : ScenePropsRoom(controllertest::kPlayedControllerSubsystems, kScenePropsWithTheirHomesHomes)
    {
    }
};

TEST_F(ScenePropsWithTheirHomes, ThePuffAlarmSendsAPuffForwardFromFourPixelsAhead)
{
    // dx and dy are 4 px along the angle in room coordinates. Y grows downward, so 90, which faces
    // up, gives dy -4, and 270 gives dy 4.
    struct Case {
        const char* what;
        ObjectId object;
        double angle;
        double dx, dy;
    } cases[] = {
        {"the spawner facing right", ObjectId::objIdleFrontSpawner, 0, 4, 0},
        {"the spawner facing up", ObjectId::objIdleFrontSpawner, 90, 0, -4},
        {"the spawner facing left", ObjectId::objIdleFrontSpawner, 180, -4, 0},
        {"the walker facing down", ObjectId::objPuffingCompanion, 270, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* spawner = Put(c.object, 200, 100);
        script::set(spawner, Builtin::image_angle, c.angle);
        Fire(spawner, gml::kEventAlarm, 0);
        // The alarm is fired twice to show that a new puff does not replace the one before it, and
        // that last_spawn moves on to the newer one.
        Fire(spawner, gml::kEventAlarm, 0);
        const std::vector<gml::GMLInstance*> puffs = All(ObjectId::objDriftingPuff);
        ASSERT_EQ(puffs.size(), 2u) << "the earlier puff lives on";
        gml::GMLInstance* last = gml::script::instance_of(Var(spawner, VariableId::last_spawn));
        ASSERT_NE(last, nullptr);
        // Both puffs lie at the same place, so position cannot tell them apart and the instances
        // themselves are compared. This relies on All() listing them in the order they were made.
        EXPECT_EQ(last, puffs.back()) << "last_spawn names the newest";
        EXPECT_NEAR(X(last), 200 + c.dx, 1e-3);
        EXPECT_NEAR(Y(last), 100 + c.dy, 1e-3);
        EXPECT_EQ(script::get(last, Builtin::direction), c.angle);
        EXPECT_EQ(script::get(last, Builtin::speed), 0.25);
        EXPECT_EQ(script::get(last, Builtin::image_angle), c.angle);
        // The count above takes in all puffs in the room, so those of this row have to go before
        // the next row expects exactly two again.
        DestroyAll(ObjectId::objDriftingPuff);
        gml::instance_destroy(spawner);
        Flush();
    }
}

// Over many draws: the waits stay within their ranges and reach both ends'
// neighbourhood; a first wait below 1 step never fires.
TEST_F(ScenePropsWithTheirHomes, TheSpawnersAndTheIdlePropWaitWithinTheirRanges)
{
    // least and most are both allowed values, in steps. speedAfter is the image speed the handler
    // must leave behind, and otherAlarm is a second alarm that the same event sets to a fixed
    // time.
    struct Case {
        const char* what;
        ObjectId object;
        int32_t type, subtype;
        int32_t alarm;
        int32_t least, most;
        double speedAfter;
        int32_t otherAlarm, otherSteps;  // -1: none
    } cases[] = {
        {"spawner create: the first play", ObjectId::objIdleFrontSpawner, gml::kEventCreate, 0, 1, 0, 299, 0, -1, 0},
        {"spawner play's end: the next play", ObjectId::objIdleFrontSpawner, gml::kEventOther, gml::kOtherAnimationEnd,
         1, 200, 239, 0, 0, 100},
        {"idle prop create: the first rest", ObjectId::objIdleAnimatedProp, gml::kEventCreate, 0, 0, 100, 299, 0, -1,
         0},
        {"idle prop play's end: the next rest", ObjectId::objIdleAnimatedProp, gml::kEventOther,
         gml::kOtherAnimationEnd, 0, 100, 199, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* prop = Put(c.object, 100, 100);
        // Each bound starts at the opposite end of the range, so the draws have to pull them
        // apart. A draw outside the range moves low or high past its limit and fails below.
        int32_t low = c.most, high = c.least;
        for (int draw = 0; draw < kSceneDraws; ++draw) {
            // Set again before each draw, so that a speed of 0 afterwards is the work of this very
            // event and not left over from an earlier one.
            script::set(prop, Builtin::image_speed, 0.15);
            Fire(prop, c.type, c.subtype);
            const int32_t steps = Alarm(prop, c.alarm);
            low = std::min(low, steps);
            high = std::max(high, steps);
            EXPECT_EQ(script::get(prop, Builtin::image_speed), c.speedAfter);
            if (c.otherAlarm >= 0) {
                // For the spawner's play's end this is alarm 0, the one that sends the puff. At
                // 100 steps it comes before the next play, which is at least 200 steps away.
                EXPECT_EQ(Alarm(prop, c.otherAlarm), c.otherSteps);
            }
        }
        EXPECT_GE(low, c.least);
        EXPECT_LE(high, c.most);
        // Random draws need not hit the very ends, so 10 steps of slack are given. For 200 to 239
        // the lowest draw must be at most 210 and the highest at least 229, which a fixed or
        // narrower wait would miss.
        EXPECT_LE(low, c.least + 10);
        EXPECT_GE(high, c.most - 10);
        gml::instance_destroy(prop);
        Flush();
    }
}

TEST_F(ScenePropsWithTheirHomes, EachAnchorsFollowerFollowsItsOwnAnchor)
{
    gml::GMLInstance* first = Put(ObjectId::objFollowerAnchor, 100, 100);
    gml::GMLInstance* second = Put(ObjectId::objFollowerAnchor, 400, 200);
    for (gml::GMLInstance* anchor : {first, second}) {
        // No step has run since the anchor was placed, so the follower must have been made, and
        // last_spawn filled, while the anchor was being created.
        gml::GMLInstance* follower = script::instance_of(Var(anchor, VariableId::last_spawn));
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(script::get(follower, Builtin::object_index), ToIndex(ObjectId::objOrbitingSprite));
        // The second anchor matters here: a follower that took the first anchor it found in the
        // room would pass for the first and fail for the second.
        EXPECT_EQ(Var(follower, VariableId::follow_target), script::get(anchor, Builtin::id));
        EXPECT_EQ(X(follower), X(anchor));
        EXPECT_EQ(Y(follower), Y(anchor));
    }
    EXPECT_TRUE(script::exists(ObjectId::objFollowerAnchor)) << "the anchors stay";
}

TEST_F(ScenePropsWithTheirHomes, AGlowPropsPhaseGrowsByOnePerDrawnFrameAndTheHiddenOneDrawsNothing)
{
    for (ObjectId object : {ObjectId::objGlowPropOlive, ObjectId::objGlowPropTeal, ObjectId::objGlowPropHidden}) {
        SCOPED_TRACE(ToIndex(object));
        gml::GMLInstance* prop = Put(object, 100, 100);
        // Starting at 359 puts two draws across 360. The phase must read 361 and not 1, while the
        // hidden prop, which does not count, stays at 359.
        SetVar(prop, VariableId::glow_phase, 359);
        Draw(prop);
        Draw(prop);
        EXPECT_EQ(Var(prop, VariableId::glow_phase), object == ObjectId::objGlowPropHidden ? 359 : 361)
            << "never wrapped";
        gml::instance_destroy(prop);
        Flush();
    }
}

// The dialogue subsystems and the story scenes, whose cleared exit leads on
// from room 172.
constexpr qwv2::SubsystemTablesFunction kTalkSceneWithTheirHomesHomes[] = {&qwv2::cutscenes_registrations,
                                                                           &qwv2::story_scenes_registrations};

class TalkSceneWithTheirHomes : public TalkSceneRoom {
protected:
    TalkSceneWithTheirHomes()
        : TalkSceneRoom(controllertest::kPlayedControllerSubsystems, kTalkSceneWithTheirHomesHomes)
    {
    }
};

TEST_F(TalkSceneWithTheirHomes, TheWholeSceneRunsFromTheApproachToTheClickInOrder)
{
    gml::GMLInstance* director = Director();
    gml::GMLInstance* target = Target();
    gml::GMLInstance* walker = Walker(300, 250);
    gml::GMLInstance* player = Player(300, 380);
    // Stops at state 11, in which the director waits for the click, so the checks that follow see
    // the scene at rest.
    const Run run = RunTo(director, 11);
    ASSERT_TRUE(run.reached) << "stopped in state " << State(director);
    EXPECT_EQ(run.dialogues, (std::vector<double>{0, 1, 2, 3, 4}));
    // States 7 and 10 last less than a step; 5, 6 and 9 are waits of their own.
    for (double state : {1, 2, 3, 4, 5, 6, 8, 9, 11})
        EXPECT_NE(std::find(run.states.begin(), run.states.end(), state), run.states.end()) << "state " << state;
    // Equal neighbours pass as well, so a state may be noted more than once, but a step back to a
    // lower one fails.
    EXPECT_TRUE(std::is_sorted(run.states.begin(), run.states.end())) << "states only move forward";
    EXPECT_EQ(X(player), 312) << "walked onto its mark from the left";
    EXPECT_EQ(Y(player), 356);
    EXPECT_TRUE(Shows(player, SpriteId::sprWeaponChooser));
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 1);
    EXPECT_TRUE(Shows(target, SpriteId::sprite_2229));
    EXPECT_GE(Frame(target), 75);
    EXPECT_EQ(script::get(walker, Builtin::visible), 1) << "shown again";
    EXPECT_GE(Y(walker), Y(player) - 28) << "it came down to the player";
    const double target_angle = Var(director, VariableId::target_angle);
    EXPECT_NEAR(target_angle, gml::point_direction(X(player), Y(player), kTargetX, kTargetY) - 5, 1e-9);
    // target_angle is 5 less than the direction to the target and can fall below zero, while the
    // built-in direction is kept within 0 to 360. A direction of 2 would give -3 in the one and
    // 357 in the other.
    EXPECT_NEAR(script::get(walker, Builtin::direction), target_angle < 0 ? target_angle + 360 : target_angle, 1e-9);
    EXPECT_EQ(Get(GlobalSlot::objective_stage), 0);
    // The walk back, then the click from beside it.
    Tick(false);
    // One tick without a click shows that state 11 does not run out by itself.
    EXPECT_EQ(State(director), 11) << "waits for the click";
    MoveTo(player, kTargetX - 40, kTargetY);
    // The result is dropped on purpose: it clears away the sounds of the scene so far, so that the
    // list read after the click holds the final cue alone.
    Heard();
    Click(target);
    Tick(false);
    EXPECT_EQ(Var(target, VariableId::clicked), 1);
    EXPECT_EQ(State(director), 12);
    EXPECT_EQ(Get(GlobalSlot::objective_stage), 1) << "the way on opens";
    EXPECT_EQ(Heard(), (std::vector<int32_t>{ToIndex(SoundId::sndFinalCue)}));
    for (int tick = 0; tick < 10; ++tick) Tick(false);
    // The frame must come to rest between 79 and 80. Starting over would bring it back below 79,
    // and running on would take it to 80 or more.
    EXPECT_GE(Frame(target), 79) << "the last frames play by themselves";
    EXPECT_LT(Frame(target), 80);
    EXPECT_EQ(State(director), 12) << "nothing further";
    // The way on: the room's cleared exit walks the player out over the
    // line y 480 into the scene title room.
    Put(ObjectId::objClearedLevelExit, 0, 0);
    // One pixel past the line at y 480. The exit object itself lies at (0, 0), far from the
    // player, so touching it is not what starts the walk out.
    MoveTo(player, 313, 481);
    EXPECT_GT(StepsUntilRoom(ToIndex(RoomId::rmSceneTitleCard), 200), 0);
}

}  // namespace
}  // namespace cutscenerooms
