// The first fight: the appearance flash and the controller's glow drawn 21
// times down to 0.975; the finale's growth in 21 steps to 3.075; a chain
// within 22 px of its anchor burst once; an actor on its anchor giving the
// wave no weight; a controller without its actors waiting; actors with no
// player family left wandering without facing anyone; and the whole
// fight from the walk-in to the controller's end.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/scenes/set_pieces/SetPieceActors.h"
#include "Software/Code/scenes/set_pieces/SetPieceController.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace setpieces_test {
namespace {

// Checks the set piece's controller, its two actors and their chains through instance state:
// scales, stage, chain counters and debris. The fixture starts the runtime before each test and
// stops it after. Most tests place instances by hand, write the stage or chain state they need,
// and call one draw or step handler directly, so the number of calls is exactly the number of
// frames under test. The last test places only a player and two walking pieces and runs whole
// world steps, so the controller and the actors have to come out of the run itself.
class FirstFight : public ::testing::Test, public SetPieceRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
};

TEST_F(FirstFight, TheFlashAndTheGlowAreDrawn21TimesAndSettleAt0975)
{
    struct Case {
        const char* what;
        ObjectId object;
        void (*draw)(GMLInstance*, GMLInstance*);
    };
    // Both draws must shrink alike: (1.5 - 0.975) / 21 is 0.025 a draw, so 20 draws bring the
    // scale to about 1.0 and the 21st takes it below.
    const Case cases[] = {
        {"actor's appearance flash", ObjectId::objSetPieceRightActor, set_piece_actor_draw},
        {"controller's glow", ObjectId::objSetPieceController, objSetPieceController_Draw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* self = Put(c.object, 320, 200);
        ASSERT_EQ(Get(self, Builtin::image_xscale), 1.5);
        int flashes = 0;
        // Forty draws are more than the 21 expected, so the last 19 show that the scale has
        // settled.
        for (int frame = 0; frame < 40; ++frame) {
            const double before = Get(self, Builtin::image_xscale);
            c.draw(self, self);
            // A draw counts as a flash only if it made the scale smaller, which is how the
            // shrinking draws are told from the settled ones.
            flashes += Get(self, Builtin::image_xscale) < before ? 1 : 0;
        }
        EXPECT_EQ(flashes, 21);
        EXPECT_NEAR(Get(self, Builtin::image_xscale), 0.975, 1e-12);
        EXPECT_NEAR(Get(self, Builtin::image_yscale), 0.975, 1e-12);
        // The object goes and a world step runs before the next case puts its own at the same
        // spot.
        gml::instance_destroy(self);
        Step();
    }
}

TEST_F(FirstFight, TheFinaleGrowsIn21StepsTo3075AndEndsInThe22nd)
{
    GMLInstance* controller = Put(ObjectId::objSetPieceController, 320, 200);
    // Stage 2 is written directly to enter the finale without a fight, at the 0.975 where the glow
    // settles.
    Set(controller, VariableId::stage_index, 2);
    Set(controller, Builtin::image_xscale, 0.975);
    Set(controller, Builtin::image_yscale, 0.975);
    // Each call adds 0.1: 0.975 + 21 * 0.1 = 3.075. Only the step handler runs, so no draw can
    // touch the scale in between.
    for (int step = 0; step < 21; ++step) objSetPieceController_Step(controller, controller);
    EXPECT_NEAR(Get(controller, Builtin::image_xscale), 3.075, 1e-9);
    EXPECT_GT(Get(controller, Builtin::image_xscale), 3.075 - 1e-9);
    EXPECT_TRUE(Alive(controller));
    // The controller is still alive at 3.075; the end comes in the following call, and Alive must
    // turn false without a world step in between.
    objSetPieceController_Step(controller, controller);
    EXPECT_FALSE(Alive(controller));
}

TEST_F(FirstFight, AChainWithin22PxIsOneSegmentBurstOnceTheNextStep)
{
    // The actor stands 350 - 336 = 14 px from its anchor, less than one 22 px segment.
    GMLInstance* actor = Put(ObjectId::objSetPieceRightActor, 350, 200);
    Set(actor, VariableId::beaten, 1);
    // The first call on a beaten actor only measures: it fixes the chain and stores its segment
    // count. Bursting starts with the next call, so no debris may exist yet.
    qwv2::set_pieces::chain_step(actor, 336, 200);
    EXPECT_EQ(Get(actor, VariableId::chain_fixed), 1);
    EXPECT_EQ(Get(actor, VariableId::chain_seg_total), 1);
    EXPECT_EQ(Count(ObjectId::objSetPieceChainDebris), 0u);
    qwv2::set_pieces::chain_step(actor, 336, 200);
    EXPECT_EQ(Count(ObjectId::objSetPieceChainDebris), 12u) << "the burst at the far end of the single segment";
    EXPECT_EQ(Get(actor, VariableId::chain_seg_total), 0);
    // The burst point is counted in whole segments from the anchor, so it lies at 358, past the
    // actor at 350.
    EXPECT_NEAR(Get(actor, VariableId::chain_draw_x), 336 + 22, 1e-3) << "one 22 px segment from the anchor";
    // With the count at 0 further calls must neither burst again nor take it below zero into a new
    // burst.
    for (int step = 0; step < 30; ++step) qwv2::set_pieces::chain_step(actor, 336, 200);
    EXPECT_EQ(Count(ObjectId::objSetPieceChainDebris), 12u) << "a spent chain bursts nothing more";
}

TEST_F(FirstFight, AnActorOnItsAnchorGivesTheWaveNoWeight)
{
    // The actor's position equals the anchor passed below, so the distance is 0 and a weight
    // formed by dividing by it would be NaN.
    GMLInstance* actor = Put(ObjectId::objSetPieceLeftActor, 304, 200);
    // With a nonzero amplitude, a taper of 0 has to come from the distance and not from a wave
    // that is flat anyway.
    Set(actor, VariableId::wave_amplitude, 30);
    // A fixed chain with two segments is written by hand, so the step goes to its burst pass
    // instead of measuring first.
    Set(actor, VariableId::chain_fixed, 1);
    Set(actor, VariableId::chain_seg_total, 2);
    Set(actor, VariableId::beaten, 1);
    // Both passes use the same actor, so the step starts from whatever the draw left in it.
    for (auto pass : {0, 1}) {
        SCOPED_TRACE(pass == 0 ? "the draw's fixed form" : "the step's burst pass");
        if (pass == 0) qwv2::set_pieces::chain_draw(actor, 304, 200, 4, true);
        else qwv2::set_pieces::chain_step(actor, 304, 200);
        EXPECT_EQ(Get(actor, VariableId::measured_distance), 0);
        EXPECT_EQ(Get(actor, VariableId::wave_taper), 0);
        EXPECT_FALSE(std::isnan(Get(actor, VariableId::chain_draw_x)));
        EXPECT_FALSE(std::isnan(Get(actor, VariableId::wave_offset)));
    }
}

TEST_F(FirstFight, AControllerWithoutItsActorsSwaysAndWaits)
{
    GMLInstance* controller = Put(ObjectId::objSetPieceController, 320, 200);
    Set(controller, VariableId::stage_index, 1);
    for (int step = 0; step < 5; ++step) objSetPieceController_Step(controller, controller);
    EXPECT_EQ(Get(controller, VariableId::stage_index), 1);
    EXPECT_TRUE(Alive(controller));
    // Five calls at 0.5 each give 2.5: the sway goes on in every step while the stage stays at 1.
    EXPECT_EQ(Get(controller, VariableId::dir_angle), 2.5);
}

TEST_F(FirstFight, ActorsWithNoPlayerFamilyLeftWanderWithoutReadingIt)
{
    GMLInstance* controller = Put(ObjectId::objSetPieceController, 320, 200);
    Set(controller, VariableId::stage_index, 1);
    // The actors stand 16 px to either side of the controller at x 320.
    GMLInstance* right = Put(ObjectId::objSetPieceRightActor, 336, 200);
    GMLInstance* left = Put(ObjectId::objSetPieceLeftActor, 304, 200);
    for (GMLInstance* actor : {right, left}) {
        Set(actor, Builtin::sprite_index, ToIndex(SpriteId::sprite_3152));
        // An angle of 33 is a marker: an actor that turned to face something would overwrite it.
        Set(actor, Builtin::image_angle, 33);
    }
    // The test means nothing if a player exists, so this is asserted before the first step.
    ASSERT_EQ(Count(ObjectId::objPlayerParent), 0u);
    for (int step = 0; step < 30; ++step) {
        objSetPieceRightActor_Step(right, right);
        objSetPieceLeftActor_Step(left, left);
    }
    EXPECT_EQ(Get(right, VariableId::attack_state), 0) << "with no playable character it only wanders";
    EXPECT_EQ(Get(right, Builtin::image_angle), 33) << "no one to face";
    EXPECT_EQ(Get(left, Builtin::image_angle), 33);
    EXPECT_EQ(Get(right, VariableId::beaten), 0);
    EXPECT_EQ(Get(left, VariableId::beaten), 0);
}

TEST_F(FirstFight, TheFightRunsFromTheWalkInToTheControllersEnd)
{
    GMLInstance* player = Put(ObjectId::objPlayerParent, 320, 40);
    GMLInstance* right = Put(ObjectId::objSetPieceWalkIn, 200, 300);
    GMLInstance* left = Put(ObjectId::objSetPieceWalkIn, 440, 300);
    // The piece at x 440 is turned round to walk left; the other keeps its angle and walks right.
    // Both names follow the walking direction, not the starting side.
    Set(left, Builtin::image_angle, 180);
    ASSERT_TRUE(right != nullptr && left != nullptr);
    Step(10);
    EXPECT_GT(Get(right, Builtin::x), 200) << "the right piece walks right";
    EXPECT_LT(Get(left, Builtin::x), 440) << "the other walks left";
    // The cap of 100 steps turns pieces that never meet into a failed assertion instead of an
    // endless loop.
    for (int step = 0; step < 100 && Count(ObjectId::objSetPieceController) == 0; ++step) Step();
    ASSERT_EQ(Count(ObjectId::objSetPieceController), 1u) << "the pieces met";
    EXPECT_EQ(Count(ObjectId::objSetPieceWalkIn), 0u);
    EXPECT_EQ(Get(player, VariableId::active), 0) << "held while the pieces walk";
    // The controller is created by the run, so it is looked up only after the count above has
    // proved there is one.
    GMLInstance* controller = All(ObjectId::objSetPieceController)[0];
    Step(221);
    EXPECT_EQ(Get(controller, VariableId::stage_index), 1);
    EXPECT_EQ(Get(player, VariableId::active), 1) << "control given back after the intro";
    // The player wins both fights; the chains are measured, burst and spent.
    GMLInstance* rightActor = All(ObjectId::objSetPieceRightActor)[0];
    GMLInstance* leftActor = All(ObjectId::objSetPieceLeftActor)[0];
    // The flags are set directly, so no hits have to be played out; everything after this follows
    // from world steps alone.
    Set(rightActor, VariableId::beaten, 1);
    Set(leftActor, VariableId::beaten, 1);
    double shake = 0;
    for (int step = 0; step < 2000 && Alive(controller); ++step) {
        Step();
        // The highest shake is kept after each step, because the value left at the end need not be
        // the peak.
        shake = std::max(shake, script::global_number(GlobalSlot::screen_shake));
    }
    EXPECT_FALSE(Alive(controller)) << "the finale grew it and it went";
    EXPECT_EQ(shake, 12) << "the finale's shake";
    EXPECT_GT(Count(ObjectId::objSetPieceChainDebris), 0u);
    // The actors are read after the controller has gone, so they have to outlive it with their
    // chains used up.
    EXPECT_EQ(Get(rightActor, VariableId::chain_seg_total), 0);
    EXPECT_EQ(Get(leftActor, VariableId::chain_seg_total), 0);
}

}  // namespace
}  // namespace setpieces_test
