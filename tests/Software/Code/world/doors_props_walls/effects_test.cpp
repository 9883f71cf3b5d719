// The small effects of a fight through the update phases: impact puffs
// darken with their frame, sparks go below speed 1, hit particles settle
// after one burst of drops and marks (marks only into a floor surface that
// exists), thrown pieces come to rest, smoke puffs grow and go, and the
// alarm trigger arms the players' alarm 1 once.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/world/doors_props_walls/AnimationStart.h"
#include "Software/Code/world/doors_props_walls/HitParticles.h"
#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/DoorsPropsWallsLists.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// The signature has to match the definition it links to; the fixture's SetUp hands these tables to
// the room together with the props' own.
SubsystemTables devices_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

// 0x808080, equal in its three channels, so the byte order of a colour makes no difference to it.
constexpr double kGrey = 8421504;
// 0x404040, half of kGrey in each channel. A half-way merge of the two therefore gives 96 for
// each.
constexpr double kDarkGrey = 4210752;

// Fixture for the effects. Many of the objects choose random speeds and angles in their creates,
// so the tests either overwrite those after Put or check a range.
class Effects : public PropsRoomTest {
protected:
    // The hit particles of the devices' breakables stop by the alarm the
    // devices register for them.
    void SetUp() override { ASSERT_TRUE(Start(with_doors_props_walls({qwv2::devices_registrations()}))); }
    // Called after Put, so it replaces whatever motion the create gave the instance.
    static void Move(GMLInstance* i, double direction, double speed)
    {
        script::set(i, Builtin::direction, direction);
        script::set(i, Builtin::speed, speed);
    }
    // A floor controller holding a live surface, or none.
    static GMLInstance* Floor(bool withSurface)
    {
        GMLInstance* floor = Put(ObjectId::objFloorDecals, 0, 0);
        // -1 stands for a controller whose surface is gone. Writing it after Put also replaces any
        // surface id the create may have stored.
        double id = -1;
        if (withSurface) {
            script::Value w(1280), h(960), made;
            gml::surface_create(made.out(), w.get(), h.get());
            id = made.Number();
        }
        script::set(floor, VariableId::surf, id);
        return floor;
    }
};

// The share of the dark colour is frame / 8.5: frame 0 keeps the lighter grey, 4.25 gives 0.5 and
// 8.5 the full dark grey.
TEST_F(Effects, ImpactPuffTintFollowsItsFrame)
{
    struct Case {
        double frame, amount;
    } cases[] = {{0, 0}, {4.25, 0.5}, {8.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        GMLInstance* puff = Put(ObjectId::objShotImpactEffect, 100, 100);
        EXPECT_GE(Get(puff, Builtin::image_speed), 0.35);
        EXPECT_LT(Get(puff, Builtin::image_speed), 0.6);
        // The animation is stopped so that the step tints by exactly the frame set on the next
        // line; at the random speed the frame would have moved on.
        script::set(puff, Builtin::image_speed, 0);
        script::set(puff, Builtin::image_index, c.frame);
        Step();
        EXPECT_EQ(Slot(puff, gml::kVarImageBlend), script::merge_colour(kGrey, kDarkGrey, c.amount));
        gml::instance_destroy(puff);
        Step();
    }
}

TEST_F(Effects, ImpactPuffSlowsAndIsGoneAtItsAnimationEnd)
{
    GMLInstance* puff = Put(ObjectId::objShotImpactEffect, 100, 100);
    Move(puff, 0, 1);
    Step();
    // Friction of 0.1 a step, seen after the first step.
    EXPECT_NEAR(Get(puff, Builtin::speed), 0.9, 1e-9);
    // 31 steps have then run. The slowest puff needs 9 / 0.35, about 25.7 steps, so the random
    // speed cannot keep one alive this long.
    Step(30);
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 0u) << "nine frames at 0.35 to 0.6 a step last under 27 steps";
}

// The speed is tested before the step's friction is taken off. The spark at exactly 1 therefore
// survives its first step and shows frame 1; friction then leaves it 0.5, and the second step
// removes it. If friction came first, both sparks would be gone at once.
TEST_F(Effects, SparkLivesWhileAtLeastSpeedOne)
{
    GMLInstance* fast = Put(ObjectId::objImpactSpark, 100, 100);
    GMLInstance* slow = Put(ObjectId::objImpactSpark, 200, 100);
    Move(fast, 0, 1);
    Move(slow, 0, 0.99);
    Step();
    EXPECT_TRUE(Alive(fast, ObjectId::objImpactSpark));
    EXPECT_EQ(Get(fast, Builtin::image_index), 1) << "the frame its speed names";
    EXPECT_FALSE(Alive(slow, ObjectId::objImpactSpark));
    Step();
    EXPECT_FALSE(Alive(fast, ObjectId::objImpactSpark)) << "friction 0.5 took it to 0.5";
}

// Nine frames at 0.25 a step last 36 steps. After 34 the glint is still there with the random
// angle from its create; after 37 it is gone.
TEST_F(Effects, GlintTurnsOnceAndPlaysOnce)
{
    GMLInstance* glint = Put(ObjectId::objGlintEffect, 100, 100);
    const double angle = Get(glint, Builtin::image_angle);
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    EXPECT_EQ(Get(glint, Builtin::image_speed), 0.25);
    Step(34);
    EXPECT_EQ(Get(glint, Builtin::image_angle), angle);
    EXPECT_EQ(Count(ObjectId::objGlintEffect), 1u);
    Step(3);
    EXPECT_EQ(Count(ObjectId::objGlintEffect), 0u) << "its nine frames at four steps a frame have played";
}

// Follows a piece from flight to rest. While it moves it leaves nothing. The first step that
// begins at rest throws 3 to 7 drops and, if there is a floor surface, stamps marks; after that it
// plays to its last frame and stays.
TEST_F(Effects, HitParticlesSettleAfterOneBurst)
{
    struct Case {
        const char* name;
        ObjectId piece;
        int floor;  // 0 none, 1 without a surface, 2 with one
        bool marks;
    } cases[] = {
        {"particle, floor surface", ObjectId::objHitParticle, 2, true},
        {"spray, floor surface", ObjectId::objHitSpray, 2, true},
        {"particle, no floor controller", ObjectId::objHitParticle, 0, false},
        {"spray, no floor controller", ObjectId::objHitSpray, 0, false},
        {"particle, surface gone", ObjectId::objHitParticle, 1, false},
        // The spray skips its marks too, rather than drawing them into
        // whatever target is current.
        {"spray, surface gone", ObjectId::objHitSpray, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* floor = c.floor > 0 ? Floor(c.floor == 2) : nullptr;
        GMLInstance* piece = Put(c.piece, 200, 200);
        EXPECT_EQ(Get(piece, VariableId::frame_count), 4);
        EXPECT_EQ(Get(piece, VariableId::settled), 0);
        // A known throw in place of the random one, so that the piece comes to rest within the 30
        // steps the loop allows.
        Move(piece, 45, 2.5);
        int32_t steps = 0;
        // The limit of 30 steps turns a piece that never stops into a failed assertion instead of
        // an endless loop. Drops are checked before each step, so they are looked for only while
        // the piece still moves.
        while (Get(piece, Builtin::speed) != 0 && steps < 30) {
            EXPECT_EQ(Count(ObjectId::objTrailMark), 0u) << "nothing while it flies";
            Step();
            ++steps;
        }
        ASSERT_EQ(Get(piece, Builtin::speed), 0) << "friction or the alarm stops it";
        // The step that brings the speed to 0 does not burst yet; this one starts at rest and
        // does.
        Step();
        const size_t drops = Count(ObjectId::objTrailMark);
        EXPECT_GE(drops, 3u);
        EXPECT_LE(drops, 7u);
        for (GMLInstance* drop : All(ObjectId::objTrailMark)) {
            EXPECT_EQ(Get(drop, Builtin::image_angle), Get(drop, Builtin::direction));
            EXPECT_GE(Get(drop, Builtin::speed), 3 - 1e-9);
        }
        // mark_len stays 0 unless a mark was stamped, which lets the test tell a skipped mark from
        // a drawn one without reading the surface.
        const double length = Get(piece, VariableId::mark_len);
        if (c.marks) {
            EXPECT_GE(length, 7);
            EXPECT_LT(length, 17);
            const double dx = Get(piece, VariableId::mark_x) - Get(piece, Builtin::x);
            const double dy = Get(piece, VariableId::mark_y) - Get(piece, Builtin::y);
            // Distance from the piece to the end of the mark: an offset of (6, 8) would need a
            // length of 10.
            EXPECT_NEAR(std::hypot(dx, dy), length, 0.05) << "the last mark lies its length from the piece";
        } else {
            EXPECT_EQ(length, 0) << "no mark stamped";
        }
        // Time enough to play from the burst to frame 3, the last of the four in frame_count.
        // settled is what keeps later steps from bursting again, so the number of drops must be
        // the same as before.
        Step(12);
        EXPECT_EQ(Get(piece, Builtin::image_index), 3);
        EXPECT_EQ(Get(piece, VariableId::settled), 1);
        EXPECT_EQ(Count(ObjectId::objTrailMark), drops) << "it bursts once";
        EXPECT_TRUE(Alive(piece, c.piece)) << "it waits for the floor controller";
        // The next case starts by expecting no drops at all, so these must not be left in the
        // room.
        for (GMLInstance* drop : All(ObjectId::objTrailMark)) gml::instance_destroy(drop);
        gml::instance_destroy(piece);
        if (floor) gml::instance_destroy(floor);
        Step();
    }
}

TEST_F(Effects, HitParticleEdgeCases)
{
    // Alarm 0 below 1 never fires: friction alone stops it, after 20 or 21
    // steps (0.15 a step, with rounding).
    GMLInstance* slow = Put(ObjectId::objHitParticle, 100, 100);
    // Switches off the alarm so that friction is the only thing that can stop the piece: after 19
    // steps 3 - 19 * 0.15 = 0.15 is left, and two more steps take it to 0.
    gml::instance_alarm_set_steps(slow->alarms, 0, 0);
    Move(slow, 0, 3);
    Step(19);
    EXPECT_GT(Get(slow, Builtin::speed), 0.1);
    Step(2);
    EXPECT_EQ(Get(slow, Builtin::speed), 0);

    // A one-frame sprite settles at once and bursts on every step at rest.
    GMLInstance* flat = Put(ObjectId::objHitSpray, 300, 100);
    script::set(flat, Builtin::sprite_index, kOneFrame);
    // frame_count is taken when the piece is made, so it has to be changed along with the sprite.
    // With one frame the last frame is 0, which the piece has reached before it starts.
    script::set(flat, VariableId::frame_count, 1);
    // The first piece is still in the room and may leave drops too, so the bursts are judged by
    // the growth in the count and not by the total.
    const size_t before = Count(ObjectId::objTrailMark);
    Step();
    EXPECT_EQ(Get(flat, VariableId::settled), 1);
    EXPECT_EQ(Get(flat, Builtin::image_index), 0);
    const size_t once = Count(ObjectId::objTrailMark);
    EXPECT_GE(once - before, 3u);
    Step();
    EXPECT_GE(Count(ObjectId::objTrailMark) - once, 3u) << "it bursts again";

    // The alarm stops a piece outright.
    GMLInstance* stopped = Put(ObjectId::objContainerShard, 100, 300);
    Move(stopped, 0, 5);
    // An alarm of 2 fires on the second step, with the piece still at speed when it does.
    gml::instance_alarm_set_steps(stopped->alarms, 0, 2);
    Step(2);
    EXPECT_EQ(Get(stopped, Builtin::speed), 0);
}

// When the pool is full, creating a drop yields noone, and the direction and speed meant for it
// must reach nobody. The fillers are the witnesses: they have to keep speed and direction 0.
TEST_F(Effects, DropsIntoAFullPoolWriteOnlyToWhatWasMade)
{
    GMLInstance* piece = Put(ObjectId::objHitParticle, 100, 100);
    // Leaves room for one more instance. The piece is made first, because it needs a place itself,
    // and as it lies still it bursts on the next step.
    const std::vector<GMLInstance*> fillers = FillPool(1);
    Step();
    EXPECT_EQ(Count(ObjectId::objTrailMark), 1u);
    for (GMLInstance* filler : fillers) {
        EXPECT_EQ(Get(filler, Builtin::speed), 0);
        EXPECT_EQ(Get(filler, Builtin::direction), 0);
    }
    EXPECT_EQ(Get(piece, VariableId::created_id), -4) << "noone: the last drop had no room";
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
}

// Each thrown object is followed until its speed is 0, which is also the point where its turning
// or its animation has to end.
TEST_F(Effects, ThrownPiecesComeToRest)
{
    // A casing thrown straight sideways does not turn; one thrown downward
    // turns by its speed each step, and both stop.
    GMLInstance* sideways = Put(ObjectId::objEjectedCasing, 100, 100);
    GMLInstance* down = Put(ObjectId::objEjectedCasing, 100, 200);
    // Setting both components gives a throw exactly to the left with no vertical part, and it is
    // the vertical part that decides whether a casing turns.
    qwv2::props::set_hspeed(sideways, -2);
    qwv2::props::set_vspeed(sideways, 0);
    Move(down, 300, 2);
    const double sidewaysAngle = Get(sideways, Builtin::image_angle);
    const double downAngle = Get(down, Builtin::image_angle);
    Step();
    EXPECT_EQ(Get(sideways, Builtin::image_angle), sidewaysAngle);
    // Turns by the full 2 degrees, so the speed is read before friction lowers it.
    EXPECT_NEAR(Get(down, Builtin::image_angle), downAngle + 2, 1e-9);
    Step(10);
    EXPECT_EQ(Get(sideways, Builtin::speed), 0);
    EXPECT_EQ(Get(down, Builtin::speed), 0);
    const double rest = Get(down, Builtin::image_angle);
    Step();
    EXPECT_EQ(Get(down, Builtin::image_angle), rest) << "at rest it stays";

    // The spinner at speed 0 turns into the pickup at once, keeping its angle.
    GMLInstance* spinner = Put(ObjectId::objSpinningDroppedWeapon, 300, 100);
    const double angle = Get(spinner, Builtin::image_angle);
    Step();
    EXPECT_FALSE(Alive(spinner, ObjectId::objSpinningDroppedWeapon));
    // Must hold before the first element is taken on the next line.
    ASSERT_EQ(Count(ObjectId::objWeaponBigPipe), 1u);
    EXPECT_EQ(Get(All(ObjectId::objWeaponBigPipe)[0], Builtin::image_angle), angle);

    // The tossed item plays to frame 2 once still.
    GMLInstance* item = Put(ObjectId::objTossedItem, 400, 100);
    Step(5);
    EXPECT_NEAR(Get(item, Builtin::image_index), 1, 1e-9);
    // The item plays 0.2 a step, so ten more steps bring it from frame 1 to about 2. Ten additions
    // of 0.2 fall just short of 2 in floating point, so the item may play one step further; the
    // test therefore accepts anything from 2 up and then checks that it no longer changes.
    Step(10);
    const double last = Get(item, Builtin::image_index);
    EXPECT_GE(last, 2 - 1e-9);
    Step();
    EXPECT_EQ(Get(item, Builtin::image_index), last) << "and rests there";
}

// The height reaches 0 on the twelfth step, but the landing is handled on the thirteenth, so there
// is one step with height 0 and no weapons yet. loop_index ends at 3, one for each weapon
// released.
TEST_F(Effects, BundleFallsTwelveStepsAndReleasesOnce)
{
    GMLInstance* bundle = Put(ObjectId::objFallingWeaponBundle, 300, 300);
    Move(bundle, 225, 3);
    qwv2::props::set_friction(bundle, 0.2);
    Step(12);
    EXPECT_EQ(Get(bundle, VariableId::height), 0);
    EXPECT_EQ(Count(ObjectId::objWeaponShotgun), 0u);
    Step();
    EXPECT_EQ(Get(bundle, VariableId::landed), 1);
    EXPECT_EQ(Get(bundle, VariableId::loop_index), 3);
    EXPECT_EQ(Count(ObjectId::objWeaponSubmachineGun), 1u);
    EXPECT_EQ(Count(ObjectId::objWeaponShotgun), 1u);
    EXPECT_EQ(Count(ObjectId::objWeaponMachinePistol), 1u);
    // Gives the landed bundle a fresh speed. At speed 2 it turns 6 degrees in a step, while landed
    // keeps it from releasing a second set.
    Move(bundle, 0, 2);
    const double angle = Get(bundle, Builtin::image_angle);
    Step();
    EXPECT_NEAR(Get(bundle, Builtin::image_angle), angle + 6, 1e-9) << "it still turns";
    EXPECT_EQ(Count(ObjectId::objWeaponShotgun), 1u) << "and releases nothing more";
}

// Growth moves each scale away from zero by 0.005, so a mirrored -1 becomes -1.005 and not -0.995.
// At 0.2 a frame step the eight frames last 40 steps: the puff is there after 39 and gone after
// 42.
TEST_F(Effects, DriftingPuffGrowsKeepingItsMirroringAndGoesAtItsLastFrame)
{
    GMLInstance* puff = Put(ObjectId::objDriftingPuff, 100, 100);
    script::set(puff, Builtin::sprite_index, kPuffSprite);
    script::set(puff, Builtin::image_yscale, -1);
    EXPECT_EQ(Get(puff, VariableId::frame_step), 0.2);
    Step();
    EXPECT_NEAR(Get(puff, Builtin::image_index), 0.2, 1e-9);
    EXPECT_NEAR(Get(puff, Builtin::image_xscale), 1.005, 1e-9);
    EXPECT_NEAR(Get(puff, Builtin::image_yscale), -1.005, 1e-9);
    Step(38);
    EXPECT_TRUE(Alive(puff, ObjectId::objDriftingPuff));
    Step(3);
    EXPECT_FALSE(Alive(puff, ObjectId::objDriftingPuff)) << "eight frames at five steps a frame";

    // With a single frame the puff is at its last frame from the start, so the first step removes
    // it.
    GMLInstance* single = Put(ObjectId::objDriftingPuff, 100, 100);
    script::set(single, Builtin::sprite_index, kOneFrame);
    Step();
    EXPECT_FALSE(Alive(single, ObjectId::objDriftingPuff));
}

// The trigger waits 120 steps. The player is added after 119, which shows that it is looked up
// when the alarm fires and not when the trigger is made.
TEST_F(Effects, AlarmTriggerArmsThePlayersAlarmOneOnce)
{
    GMLInstance* trigger = Put(ObjectId::objPlayerAlarmTrigger, 0, 0);
    Step(119);
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    EXPECT_LE(gml::instance_alarm_steps(player->alarms, 1), 0);
    Step();
    const int32_t armed = gml::instance_alarm_steps(player->alarms, 1);
    EXPECT_GT(armed, 0) << "at step 120";
    // Both 1 and 2 pass, so the test does not depend on whether the step that sets the alarm also
    // counts it down.
    EXPECT_LE(armed, 2);
    EXPECT_LE(gml::instance_alarm_steps(trigger->alarms, 0), 0) << "and not again";

    // Without a player it polls every step until one exists.
    gml::instance_destroy(player);
    GMLInstance* waiting = Put(ObjectId::objPlayerAlarmTrigger, 0, 0);
    Step(125);
    EXPECT_EQ(gml::instance_alarm_steps(waiting->alarms, 0), 1);
    GMLInstance* late = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    Step();
    EXPECT_GT(gml::instance_alarm_steps(late->alarms, 1), 0);
}

// Two ways to the same speed: object 157 sets 0.125 in its create and does not restore it later,
// while object 306 sets it again when its alarm 0 fires, here on the second step.
TEST_F(Effects, EighthSpeedStartsTheAnimation)
{
    GMLInstance* prop = Put(static_cast<ObjectId>(157), 100, 100);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0.125);
    script::set(prop, Builtin::image_speed, 0);
    GMLInstance* paused = Put(static_cast<ObjectId>(306), 200, 100);
    script::set(paused, Builtin::image_speed, 0);
    gml::instance_alarm_set_steps(paused->alarms, 0, 2);
    Step(2);
    EXPECT_EQ(Get(paused, Builtin::image_speed), 0.125);
    EXPECT_EQ(Get(prop, Builtin::image_speed), 0) << "its create only";
}

}  // namespace
