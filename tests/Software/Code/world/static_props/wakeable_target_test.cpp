// The target the weapon-fetch scene wakes: still from its create, never
// animating until woken; once woken it starts at a random step and plays
// its intact sprite up to the first frame at or above 4; a player bullet
// turns the intact sprite, woken or not, into the hit sprite on the same
// frame with a burst of particles, and a bullet on the hit sprite does
// nothing.
#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "tests/support/ControllerRoom.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/static_props/WakeableTarget.h"

namespace wakeable_target_test {

using namespace controllertest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

constexpr double kIntact = ToIndex(SpriteId::sprite_2716);
constexpr double kHit = ToIndex(SpriteId::sprite_2717);

class WakeableTarget : public ControllerRoom {
protected:
    // The base subsystems are enough because the tests call the step, hit and draw handlers
    // themselves and run no room phases.
    WakeableTarget() : ControllerRoom(kBaseSubsystems) {}
    // A target as the room places it: the still create run, the intact
    // sprite on frame 0.
    static gml::GMLInstance* Target()
    {
        // State 5 and speed 1 are there for the create run to overwrite. The first test reads both
        // back as 0, so a create that left either one alone would be caught. The position 300, 200
        // is what the draw test expects for both sprites.
        gml::GMLInstance* target = Create(ObjectId::objWakeableTarget, 300, 200);
        set(target, VariableId::scene_state, 5);
        set(target, Builtin::image_speed, 1);
        scene_prop_create(target, target);
        set(target, Builtin::sprite_index, kIntact);
        set(target, Builtin::image_index, 0);
        return target;
    }
    static void Steps(gml::GMLInstance* target, int steps)
    {
        // The target is passed as both self and other, since a step event has no second instance.
        for (int step = 0; step < steps; ++step) wakeable_target_step(target, target);
    }
    // Counts the particles of the whole room, not of one target, so a test that hits several
    // targets must clear the room between them.
    static size_t Particles() { return Instances(ObjectId::objHitParticle).size(); }
};

TEST_F(WakeableTarget, OnlyAWokenTargetAnimatesAndStopsAtFrame4)
{
    gml::GMLInstance* target = Target();
    EXPECT_EQ(get(target, VariableId::scene_state), 0);
    EXPECT_EQ(get(target, Builtin::image_speed), 0);
    // Still in state 0 here: if the random start ignored the state, 2000 steps would give it many
    // chances to show as a moved frame.
    Steps(target, 2000);
    EXPECT_EQ(get(target, Builtin::image_index), 0) << "never woken";
    set(target, VariableId::scene_state, 1);
    int steps = 0;
    // State 1 waits for the random moment and state 2 animates. Stepping one at a time leaves the
    // loop on the very step that changes the state, so the frame checked below is that step's own
    // advance. The cap of 20000 turns a start that doesn't come into a failed assertion instead of
    // an endless loop.
    while (get(target, VariableId::scene_state) == 1 && steps < 20000) {
        Steps(target, 1);
        ++steps;
    }
    ASSERT_EQ(get(target, VariableId::scene_state), 2) << "the random moment came";
    EXPECT_GT(get(target, Builtin::image_index), 0) << "the frame moves in the step that starts it";
    Steps(target, 200);
    EXPECT_GE(get(target, Builtin::image_index), 4);
    // The frame moves in fractions and may pass 4 by less than one advance, so the stop is checked
    // as a range from 4 up to 4.15.
    EXPECT_LT(get(target, Builtin::image_index), 4.15) << "the first frame value at or above 4";
    EXPECT_EQ(get(target, VariableId::scene_state), 2) << "it stays animating";
}

TEST_F(WakeableTarget, ABulletTurnsTheIntactSpriteIntoTheHitSpriteOnce)
{
    struct Case {
        const char* name;
        double state, frame;
    };
    // The fractional frame 2.4 would show a hit that rounded the frame or set it back to 0; the
    // sleeping case on frame 0 could not.
    const Case cases[] = {{"asleep", 0, 0}, {"animating", 2, 2.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* target = Target();
        set(target, VariableId::scene_state, c.state);
        set(target, Builtin::image_index, c.frame);
        gml::GMLInstance* bullet = Create(ObjectId::objPlayerBullet, 300, 200);
        set(bullet, Builtin::direction, 135);
        wakeable_target_hit(target, bullet);
        EXPECT_EQ(get(target, Builtin::sprite_index), kHit);
        EXPECT_EQ(get(target, Builtin::image_index), c.frame) << "the frame is kept";
        // The size of the burst is left open; it serves as the baseline for the second hit. No
        // step runs between the two counts, so no particle can expire and hide a new one.
        const size_t burst = Particles();
        EXPECT_GT(burst, 0u);
        wakeable_target_hit(target, bullet);
        EXPECT_EQ(Particles(), burst) << "a hit on the hit sprite does nothing";
        EXPECT_EQ(get(target, Builtin::sprite_index), kHit);
        // In the second case the target was animating at 2.4 when hit, so a sprite that still
        // animated would move on from there.
        Steps(target, 100);
        EXPECT_EQ(get(target, Builtin::image_index), c.frame) << "the hit sprite does not animate";
        // Particles left from the first case would add to the second one's count.
        for (ObjectId o : {ObjectId::objWakeableTarget, ObjectId::objPlayerBullet, ObjectId::objHitParticle,
                           ObjectId::objHitSpray}) {
            DestroyAll(o);
        }
    }
}

TEST_F(WakeableTarget, TheBaseIsDrawnUnderTheTargetOnTheTargetsOwnFrameAndLook)
{
    struct Case {
        const char* name;
        double sprite, frame, xscale, angle;
    };
    const Case cases[] = {
        {"intact at rest", kIntact, 0, 1, 0},
        {"intact while animating", kIntact, 2.45, -1, 30},
        {"hit, turned", kHit, 3, 2, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* target = Target();
        set(target, Builtin::sprite_index, c.sprite);
        set(target, Builtin::image_index, c.frame);
        set(target, Builtin::image_xscale, c.xscale);
        set(target, Builtin::image_angle, c.angle);
        // A recording for each case, opened just before the draw, so its list holds that case's
        // commands alone.
        qwv2::props::DrawRecording recording;
        wakeable_target_draw(target, target);
        ASSERT_EQ(recording.Draws().size(), 2u);
        const double sprites[] = {ToIndex(SpriteId::sprite_2715), c.sprite};
        // Apart from the sprite, both commands must agree in everything compared, so a base drawn
        // with a fixed frame, scale or angle fails in the second and third cases.
        for (size_t i = 0; i < 2; ++i) {
            const qwv2::props::SpriteDraw& d = recording.Draws()[i].sprite;
            EXPECT_EQ(d.sprite, sprites[i]) << "the base first, then the target";
            EXPECT_EQ(d.frame, c.frame) << "the base follows the target's frame";
            EXPECT_EQ(d.x, 300);
            EXPECT_EQ(d.y, 200);
            EXPECT_EQ(d.xscale, c.xscale);
            EXPECT_EQ(d.angle, c.angle);
        }
        DestroyAll(ObjectId::objWakeableTarget);
    }
}

}  // namespace wakeable_target_test
