// The chase's small pieces: a slice at rest keeps its angle while a moving
// one spins by its speed; a glint (the barrier's and its twin) made at
// frame 8 goes at its first step, flickers in that step and keeps its drift;
// a wreck piece's lift of ten times its animation speed sinks by 0.02 px a
// step while it slides, 0.05 once still, and ends at exactly 0; a target
// touching the player replaces every member of the family by a body turned
// from the first target; a target shot after the win ends the chase again.
#include <gtest/gtest.h>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/scenes/set_pieces/BarrierSlices.h"
#include "Software/Code/scenes/set_pieces/ChargingTarget.h"
#include "Software/Code/scenes/set_pieces/CurtainAndWreck.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace setpieces_test {
namespace {

// Each test gets a runtime of its own. Some tests call one object's handler directly to see its
// effect alone; others use Step, which also moves instances and clears away destroyed ones.
class ChasePieces : public ::testing::Test, public SetPieceRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
};

TEST_F(ChasePieces, ASliceSpinsByItsSpeedAndKeepsItsAngleAtRest)
{
    struct Case {
        const char* what;
        double speed, turn;
    };
    // The turn is 6 degrees for each pixel of speed, so speed 2 gives 12.
    for (const Case& c : {Case{"at rest", 0, 0}, Case{"moving at 2", 2, 12}}) {
        SCOPED_TRACE(c.what);
        GMLInstance* slice = Put(ObjectId::objBarrierSlice, 100, 100);
        // The sign may come out either way, so it is read from the slice: an angle of 40 becomes
        // 52 or 28.
        const double sign = Get(slice, VariableId::spin_sign);
        EXPECT_TRUE(sign == 1 || sign == -1);
        EXPECT_GE(Get(slice, VariableId::level), 3);
        EXPECT_LE(Get(slice, VariableId::level), 7);
        Set(slice, Builtin::image_angle, 40);
        Set(slice, Builtin::speed, c.speed);
        objBarrierSlice_Step(slice, slice);
        EXPECT_NEAR(Get(slice, Builtin::image_angle), 40 + sign * c.turn, 1e-9);
        gml::instance_destroy(slice);
    }
}

TEST_F(ChasePieces, AGlintMadeAtFrame8GoesAtItsFirstStep)
{
    // The barrier's glint and its twin, the glint panes and panels make,
    // share their create and step.
    for (ObjectId glint : {ObjectId::objBarrierGlint, ObjectId::objGlint}) {
        SCOPED_TRACE(ToIndex(glint));
        // Put at frame 8 by hand, it has to go before a frame is added, while the fresh one beside
        // it shows what an ordinary first step does.
        GMLInstance* late = Put(glint, 100, 100);
        Set(late, Builtin::image_index, 8);
        GMLInstance* fresh = Put(glint, 120, 100);
        const double step = Get(fresh, VariableId::frame_step);
        // The small margin allows for rounding at the lower end of the range.
        EXPECT_GT(step, 0.8 - 1e-9);
        EXPECT_LE(step, 1.0);
        EXPECT_EQ(Get(fresh, Builtin::image_speed), 0) << "it steps its own frames";
        EXPECT_GE(Get(fresh, Builtin::image_xscale), 0.5);
        EXPECT_LE(Get(fresh, Builtin::image_xscale), 1.0);
        EXPECT_EQ(Get(fresh, Builtin::image_yscale), Get(fresh, Builtin::image_xscale));
        EXPECT_EQ(Get(fresh, VariableId::base_blend), qwv2::props::slot_number(fresh, gml::kVarImageBlend));
        Step();
        EXPECT_FALSE(Alive(late));
        EXPECT_TRUE(Alive(fresh));
        EXPECT_NEAR(Get(fresh, Builtin::image_index), step, 1e-9);
        // The slowest glint adds 0.8 a step, so it reaches frame 8 after 10 steps and goes in the
        // 11th; 13 in all are enough for any of them.
        Step(12);
        EXPECT_FALSE(Alive(fresh)) << "about nine steps of eight frames";
    }
}

TEST_F(ChasePieces, AGlintFlickersInItsLastStepAndKeepsItsDrift)
{
    for (ObjectId object : {ObjectId::objBarrierGlint, ObjectId::objGlint}) {
        SCOPED_TRACE(ToIndex(object));
        GMLInstance* last = Put(object, 100, 100);
        Set(last, Builtin::image_index, 9);
        // Full alpha beforehand, so a value below 1 can only have been set by this step.
        qwv2::props::set_image_alpha(last, 1);
        // Called directly because the glint is then merely queued for destruction and can still be
        // read; a whole Step would take it away.
        glint_step(last, last);
        EXPECT_TRUE(last->queuedForDestroy);
        EXPECT_LT(Get(last, Builtin::image_alpha), 1) << "a new alpha also in the step it goes";
        EXPECT_EQ(Get(last, Builtin::image_index), 9) << "no frame advanced once past the eighth";

        GMLInstance* drifting = Put(object, 200, 100);
        qwv2::props::set_hspeed(drifting, -0.75);
        // Six steps add at most six frames, so even the fastest glint is still there; it has then
        // drifted from 200 to 195.5.
        for (int step = 1; step <= 6; ++step) {
            Step();
            ASSERT_TRUE(Alive(drifting));
            EXPECT_NEAR(Get(drifting, Builtin::x), 200 - 0.75 * step, 1e-9) << "no friction of its own";
        }
        Step(8);
        EXPECT_FALSE(Alive(drifting));
    }
}

TEST_F(ChasePieces, AWreckPiecesLiftSinksToExactlyZero)
{
    GMLInstance* piece = Put(ObjectId::objWreckPiece, 100, 100);
    // The animation speed holds a tenth of the lift: 0.25 is 2.5 px, which falls to 2.48 while
    // sliding and to 2.43 in the first step at rest.
    Set(piece, Builtin::image_speed, 0.25);
    Set(piece, Builtin::speed, 1);
    objWreckPiece_Step(piece, piece);
    EXPECT_NEAR(Get(piece, Builtin::image_speed), 0.248, 1e-12) << "0.02 px of lift a step while it slides";
    Set(piece, Builtin::speed, 0);
    objWreckPiece_Step(piece, piece);
    EXPECT_NEAR(Get(piece, Builtin::image_speed), 0.243, 1e-12) << "0.05 px once still";
    // From 2.43 px at 0.05 a step the lift is gone after 49 steps; the others show that it stays
    // at 0 and does not turn negative.
    for (int step = 0; step < 60; ++step) objWreckPiece_Step(piece, piece);
    EXPECT_EQ(Get(piece, Builtin::image_speed), 0);
    // A piece that starts without lift must not sink below 0 either.
    GMLInstance* still = Put(ObjectId::objWreckPiece, 120, 100);
    Set(still, Builtin::image_speed, 0);
    objWreckPiece_Step(still, still);
    EXPECT_EQ(Get(still, Builtin::image_speed), 0);
}

TEST_F(ChasePieces, ATouchReplacesTheWholeFamilyByBodiesTurnedFromTheFirstTarget)
{
    // Made before the toucher, because the bodies turn from the first target and not from the one
    // that touches. At x = 100 it is left of both the player and the earlier body, so both angles
    // are 0.
    GMLInstance* first = Put(ObjectId::objSetPieceTarget, 100, 200);
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 320, 200);
    GMLInstance* earlier = Put(ObjectId::objDeadBody, 500, 200);
    GMLInstance* toucher = Put(ObjectId::objSetPieceTarget, 320, 200);
    objSetPieceTarget_Step(toucher, toucher);
    Step();
    EXPECT_FALSE(Alive(player));
    EXPECT_FALSE(Alive(earlier)) << "an earlier body is replaced too";
    const std::vector<GMLInstance*> bodies = All(ObjectId::objDeadBody);
    // One body for the player and one for the body that was already there: both belong to the
    // family.
    ASSERT_EQ(bodies.size(), 2u);
    for (GMLInstance* body : bodies) {
        EXPECT_EQ(Get(body, Builtin::image_angle), 0) << "turned away from the first target, to its right";
        EXPECT_EQ(Get(body, Builtin::sprite_index), ToIndex(SpriteId::sprite_3183));
    }
    EXPECT_TRUE(Alive(first));
    EXPECT_TRUE(Alive(toucher)) << "it goes on with its motion";
}

TEST_F(ChasePieces, ATargetShotAfterTheWinEndsTheChaseAgain)
{
    GMLInstance* chase = Put(ObjectId::objChaseController, 320, 20);
    for (int shot = 0; shot < 2; ++shot) {
        // The first shot leaves the state at 0, so it is set back to 1 to show that the second one
        // ends the chase too.
        Set(chase, VariableId::state, 1);
        GMLInstance* target = Put(ObjectId::objSetPieceTarget, 200 + shot * 100, 200);
        // A new curtain for each round, since the shot before has removed the last one.
        Put(ObjectId::objSideCurtain, 64, 0);
        GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 200 + shot * 100, 200);
        objSetPieceTarget_Shot(target, bullet);
        Step();
        EXPECT_EQ(Get(chase, VariableId::state), 0);
        EXPECT_FALSE(Alive(target));
        EXPECT_TRUE(Alive(bullet)) << "the bullet is left alone";
        EXPECT_EQ(Count(ObjectId::objSideCurtain), 0u);
    }
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 2u);
    for (GMLInstance* corpse : All(ObjectId::objEnemyCorpse)) EXPECT_EQ(Get(corpse, VariableId::corpse_placed), 1);
    // Each ending throws 17 wreck pieces, and those of the first are still there after the second:
    // 34 in all.
    EXPECT_EQ(Count(ObjectId::objWreckPiece), 2u * 17u);
}

}  // namespace
}  // namespace setpieces_test
