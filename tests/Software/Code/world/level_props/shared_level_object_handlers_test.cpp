// The handlers many level objects share: the shadowed draws of props and
// doors, the still-pose creates, the opening-pose step of room 65, and the
// shared destroy handler; run in the decor's world with every shared table.
#include <gtest/gtest.h>

#include <string>

#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/world/level_props/PlayerPoseStep.h"
#include "Software/Code/kit/handlers/StillPoseCreates.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// Runs the shared handlers directly on instances placed in a headless decor room and reads the
// outcome back from their builtin and script variables. Most handlers get the same instance as
// self and other; one test sends the step event instead, so that the object's own event table
// picks the handler. The shadow test works on draw records returned as data, so no picture has to
// be compared. The pose tests share their state through the player: the prop that owns the step
// stores nothing they look at, and the frame, sprite and active flag change on the player.
SubsystemTables gore_shared_users_registrations();
SubsystemTables level_props_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace shared_level_object_handlers_test {

using namespace props_test;
using qwv2::catalogue::RoomId;

// Starts the runtime with its own list of tables instead of handing one to the base through
// Tables(), because the three shared-user tables have to be merged with those for doors, props and
// walls.
class SharedLevelObjectHandlers : public PropsRoomTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no handler runs in a
        // world that did not start.
        ASSERT_TRUE(Start(with_doors_props_walls({qwv2::gore_shared_users_registrations(),
                                                  qwv2::level_props_shared_users_registrations(),
                                                  qwv2::static_props_shared_users_registrations()})));
    }
    static void DestroyAll(ObjectId object)
    {
        for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// Asks for the shadow and the prop's own draw as records and compares them field by field. In the
// door case the offset (2, 3) puts the shadow of a prop at (100, 50) at (102, 53), while the own
// draw stays at (100, 50).
TEST_F(SharedLevelObjectHandlers, ShadowIsBlackAtHalfAlphaWithTheSpritesScalesAndAngle)
{
    struct Case {
        const char* name;
        double dx, dy;
        double xscale, angle, alpha, blend;
    };
    const Case cases[] = {
        {"prop, faint", 1, 1, 1, 0, 0.2, 0xFFFFFF},
        {"prop, mirrored and turned", 1, 1, -1, 90, 1, 0x00FF00},
        {"door", 2, 3, 1, 45, 0.7, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* prop = Put(ObjectId::objPathBlockerA, 100, 50);
        script::set(prop, Builtin::sprite_index, kPuffSprite);
        script::set(prop, Builtin::image_index, 3);
        script::set(prop, Builtin::image_xscale, c.xscale);
        script::set(prop, Builtin::image_angle, c.angle);
        qwv2::props::set_image_alpha(prop, c.alpha);
        qwv2::props::set_image_blend(prop, c.blend);
        const qwv2::props::ShadowedDraws draws = qwv2::props::shadowed_draws(prop, c.dx, c.dy);
        EXPECT_EQ(draws.shadow.x, 100 + c.dx);
        EXPECT_EQ(draws.shadow.y, 50 + c.dy);
        EXPECT_EQ(draws.shadow.colour, 0);
        // The cases use alphas of 0.2, 1 and 0.7, so a shadow that scaled with the prop's alpha
        // would fail here.
        EXPECT_EQ(draws.shadow.alpha, 0.5) << "whatever image_alpha is";
        EXPECT_EQ(draws.own.x, 100);
        EXPECT_EQ(draws.own.y, 50);
        EXPECT_EQ(draws.own.alpha, c.alpha);
        EXPECT_EQ(draws.own.colour, c.blend);
        // What the two records must have in common. No case sets the vertical scale, so it is
        // expected at 1 even when the horizontal one is -1.
        for (const qwv2::props::SpriteDraw& d : {draws.shadow, draws.own}) {
            EXPECT_EQ(d.sprite, kPuffSprite);
            EXPECT_EQ(d.frame, 3);
            EXPECT_EQ(d.xscale, c.xscale);
            EXPECT_EQ(d.yscale, 1);
            EXPECT_EQ(d.angle, c.angle);
        }
        gml::instance_destroy(prop);
    }
}

// The two instances are of different object kinds, since the message names the object kind and the
// test must tell which one was reported.
TEST_F(SharedLevelObjectHandlers, AMissingSpriteDrawsNothingAndIsNamedOnce)
{
    GMLInstance* lost = Put(ObjectId::objPathBlockerB, 10, 10);
    GMLInstance* fine = Put(ObjectId::objPathBlockerC, 10, 10);
    script::set(fine, Builtin::sprite_index, kPuffSprite);
    testing::internal::CaptureStderr();
    // An index past the sprite count is refused on both calls, but only the first may print.
    // Repeating the call is what tests the once-only rule.
    EXPECT_FALSE(qwv2::props::sprite_drawable(lost, kPropsSpriteCount + 5));
    EXPECT_FALSE(qwv2::props::sprite_drawable(lost, kPropsSpriteCount + 5));
    EXPECT_TRUE(qwv2::props::sprite_drawable(fine, kPuffSprite));
    EXPECT_FALSE(qwv2::props::sprite_drawable(fine, -1)) << "no sprite draws nothing, quietly";
    const std::string said = testing::internal::GetCapturedStderr();
    // The closing colon keeps a number from matching a longer one that begins with the same
    // digits: "object 12:" is not found in "object 123:".
    const std::string object = "object " + std::to_string(ToIndex(ObjectId::objPathBlockerB)) + ":";
    EXPECT_EQ(said.find(object), 0u) << said;
    // Searching from position 1 passes over the match just found at 0, so a hit here could only be
    // a second message.
    EXPECT_EQ(said.find(object, 1), std::string::npos) << "named once: " << said;
    // The draw itself goes on for the others and returns for the lost one.
    script::set(lost, Builtin::sprite_index, kPropsSpriteCount + 5);
    // Run after the capture has ended, so nothing the draws may print can disturb the count of
    // messages above.
    draw_self_shadowed_handler(lost, lost);
    draw_self_shadowed_handler(fine, fine);
}

// The frame creates pick a whole frame below their bound and leave the angle alone; the angle
// create does the opposite. With five equally likely frames, the chance that 400 draws miss a
// given one is 0.8 to the power 400, about 2e-39.
TEST_F(SharedLevelObjectHandlers, StillPoseCreatesStopOnTheirFramesOrAngle)
{
    struct Case {
        const char* name;
        gml::EventHandler create;
        double frameBound;  // 0: the frame is left as it is
        bool turns;
    };
    const Case cases[] = {
        {"frame 5", create_still_frame5_handler, 5, false},
        {"frame 3", create_still_frame3_handler, 3, false},
        {"frame 2", create_still_frame2_handler, 2, false},
        {"random angle", create_still_random_angle_handler, 0, true},
    };
    GMLInstance* prop = Put(ObjectId::objPathBlockerA, 10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen(5, 0);
        for (int i = 0; i < 400; ++i) {
            // Set again before every create to values the handler would not leave by accident: a
            // moving speed, a fraction as frame and an angle of 12. A field the create skips is
            // then told from one it wrote.
            script::set(prop, Builtin::image_speed, 0.3);
            script::set(prop, Builtin::image_index, 1.5);
            script::set(prop, Builtin::image_angle, 12);
            c.create(prop, prop);
            EXPECT_EQ(Get(prop, Builtin::image_speed), 0);
            const double frame = Get(prop, Builtin::image_index);
            const double angle = Get(prop, Builtin::image_angle);
            if (c.frameBound > 0) {
                ASSERT_EQ(frame, gml::floor_real(frame));
                ASSERT_GE(frame, 0);
                // Must stay a fatal check ahead of the count below: the frame indexes a vector of
                // five, and a value out of range would write outside it.
                ASSERT_LT(frame, c.frameBound);
                ++seen[static_cast<size_t>(frame)];
                EXPECT_EQ(angle, 12);
            } else {
                EXPECT_EQ(frame, 1.5) << "the frame is not changed";
                ASSERT_GE(angle, 0);
                ASSERT_LT(angle, 360) << "never a full turn";
            }
        }
        // With a bound of 0, as for the random angle, this loop does not run.
        for (int f = 0; f < static_cast<int>(c.frameBound); ++f) EXPECT_GT(seen[static_cast<size_t>(f)], 0) << f;
    }
}

// Follows one pose through its end. The handler itself adds 0.15 to the player's frame;
// image_speed is 0, so nothing else moves it.
TEST_F(SharedLevelObjectHandlers, PoseStepCarriesThePoseAndPlacesOneMarkAtTheAnchor)
{
    const double pose = ToIndex(SpriteId::sprite_1424);
    GMLInstance* prop = Put(ObjectId::object_835, 0, 0);
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 50, 50);
    Put(ObjectId::object_838, 123, 77);
    script::set(player, Builtin::sprite_index, pose);
    script::set(player, Builtin::image_speed, 0);
    script::set(player, VariableId::active, 0);

    // Outside room 65 nothing changes.
    script::set(player, Builtin::image_index, 26.8);
    player_pose_step_handler(prop, prop);
    EXPECT_EQ(Get(player, Builtin::image_index), 26.8);

    // Entered only after the call above, so the same instances and the same frame show that the
    // room alone decides whether the pose runs.
    EnterRoom(ToIndex(RoomId::room_65));
    player_pose_step_handler(prop, prop);
    // 26.8 + 0.15 = 26.95, and in this same step the mark appears at the position of object_838,
    // not at that of the prop or the player.
    EXPECT_NEAR(Get(player, Builtin::image_index), 26.95, 1e-9);
    const std::vector<GMLInstance*> marks = All(ObjectId::object_867);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(Get(marks[0], Builtin::x), 123);
    EXPECT_EQ(Get(marks[0], Builtin::y), 77);
    player_pose_step_handler(prop, prop);
    EXPECT_EQ(Count(ObjectId::object_867), 1u) << "one mark only";

    // 29.95 + 0.15 = 30.1 passes 30, yet the sprite and the active flag change only in the next
    // call, which starts from a frame already past 30.
    script::set(player, Builtin::image_index, 29.95);
    player_pose_step_handler(prop, prop);
    EXPECT_NEAR(Get(player, Builtin::image_index), 30.1, 1e-9);
    EXPECT_EQ(Get(player, Builtin::sprite_index), pose) << "the pose holds for the step that reached 30";
    EXPECT_EQ(Get(player, VariableId::active), 0);
    player_pose_step_handler(prop, prop);
    EXPECT_EQ(Get(player, Builtin::sprite_index), ToIndex(SpriteId::sprPreviewViper));
    EXPECT_EQ(Get(player, VariableId::active), 1);
}

// No object_838 is placed here. With one, a start at 26.8 was enough for a mark; here the start at
// 27 gives none, while the pose still moves on to 27.15.
TEST_F(SharedLevelObjectHandlers, PoseStepWithoutAnAnchorPlacesNoMark)
{
    EnterRoom(ToIndex(RoomId::room_65));
    GMLInstance* prop = Put(ObjectId::object_835, 0, 0);
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 50, 50);
    script::set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1424));
    script::set(player, Builtin::image_index, 27);
    player_pose_step_handler(prop, prop);
    EXPECT_EQ(Count(ObjectId::object_867), 0u) << "no mark at a stale or zero position";
    EXPECT_NEAR(Get(player, Builtin::image_index), 27.15, 1e-9);
}

// Two object kinds hold the same step and both act on the one player, so their advances add up. A
// handler that ran once per game step would leave the frame at 10.15.
TEST_F(SharedLevelObjectHandlers, PoseStepRunsOncePerUserInstance)
{
    EnterRoom(ToIndex(RoomId::room_65));
    GMLInstance* first = Put(ObjectId::object_835, 0, 0);
    GMLInstance* second = Put(ObjectId::object_981, 0, 0);
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 50, 50);
    script::set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1424));
    script::set(player, Builtin::image_index, 10);
    script::set(player, Builtin::image_speed, 0);
    // The step each user's event table holds (the update phases wait for
    // the room change the room global asks for, so the events are sent).
    for (GMLInstance* user : {first, second}) gml::send_event(user->core, gml::kEventStep, gml::kStepNormal);
    EXPECT_NEAR(Get(player, Builtin::image_index), 10.3, 1e-9) << "two users, two advances of 0.15";
}

// The second call comes while the first destroy is still queued. The other spark is of the same
// kind and shows that neither the repeat nor the flush takes a neighbour along.
TEST_F(SharedLevelObjectHandlers, DestroyHandlerRunTwiceInOneStepDestroysOnce)
{
    GMLInstance* spark = Put(ObjectId::objShotSpark, 10, 10);
    GMLInstance* other = Put(ObjectId::objShotSpark, 20, 10);
    destroy_self_handler(spark, spark);
    destroy_self_handler(spark, spark);
    EXPECT_EQ(Count(ObjectId::objShotSpark), 1u);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objShotSpark), 1u);
    EXPECT_TRUE(Alive(other, ObjectId::objShotSpark));
}

}  // namespace shared_level_object_handlers_test
