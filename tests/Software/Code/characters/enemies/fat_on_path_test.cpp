// The bursting fat kind through the real update phases: the burst that ends
// in its 36th step (with and without a player character), the stillness
// while it bursts with a path running, and the walking animation and calm
// stop of a living one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/Software/Code/characters/enemies/OwnStepFiguresWorld.h"

namespace {

using namespace enemies_test;

// Runs the fat kind through whole world steps instead of calling its step function, because the
// outcome depends on the order in which path motion, step code and animation take their turn. The
// burst is started by writing its sprite into a living enemy, and is then followed frame by frame
// to the corpse, the flying pieces, the sound and the screen shake. Sounds and the shake are
// shared by the cases, so they are emptied or set back around each burst.
constexpr double kBurstSprite = 3228;

class FatOnPath : public OwnStepFiguresWorld {
protected:
    GMLInstance* Fat(double x, double y) { return Put(ObjectId::objFatOnPath, x, y); }
};

TEST_F(FatOnPath, ItsCreateIsTheFatKindsWithoutAmmunition)
{
    OpenRoom();
    // The values are read before any step has run, so they are what creation alone leaves behind.
    GMLInstance* fat = Fat(200, 200);
    EXPECT_EQ(Get(fat, Builtin::speed), 1);
    EXPECT_EQ(Get(fat, VariableId::alert_state), 0);
    EXPECT_EQ(Get(fat, VariableId::health), 5);
    EXPECT_EQ(Get(fat, VariableId::bleed_timer), 100);
    EXPECT_EQ(Get(fat, VariableId::halted), 0);
    EXPECT_EQ(Get(fat, Builtin::image_speed), 0);
    EXPECT_GE(Get(fat, VariableId::own_path), 0) << "a path of its own";
}

// At 0.2 a step the frame stands at 35 * 0.2 = 7.0 after step 35 with the enemy still alive; the
// next step removes it. The player row and the row without one expect the same, so the burst must
// not depend on the branch that calms an enemy when no player exists.
TEST_F(FatOnPath, ABurstFromFrameZeroEndsInItsThirtySixthStep)
{
    struct Case {
        const char* name;
        bool player;
    } cases[] = {{"with a player character", true}, {"with no player character", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRoom();
        if (c.player) Player(500, 400);
        // The grid is built after the room is opened and before the path is asked for, as the path
        // is planned on it.
        path_grid_build();
        GMLInstance* fat = Fat(200, 200);
        // A path running toward the room's far side when the burst begins.
        grid_path_start_default(fat, Get(fat, VariableId::own_path), 400, 200);
        ASSERT_GT(Get(fat, Builtin::path_index), 0);
        Set(fat, Builtin::sprite_index, kBurstSprite);
        Set(fat, Builtin::image_index, 0);
        // Reading the sounds also empties the list, so whatever the set-up played is dropped here
        // and the later checks see the burst alone.
        Heard();
        double standing = 0;
        for (int32_t step = 1; step <= 35; ++step) {
            Step();
            ASSERT_TRUE(Alive(fat)) << "step " << step;
            EXPECT_EQ(Get(fat, Builtin::speed), 0);
            EXPECT_EQ(Get(fat, Builtin::path_speed), 0);
            // The path carried it before its first step stopped it.
            if (step == 1) standing = Get(fat, Builtin::x);
            EXPECT_EQ(Get(fat, Builtin::x), standing) << "it stands although its path was not ended";
            EXPECT_NEAR(Get(fat, Builtin::image_index), 0.2 * step, 1e-9);
        }
        EXPECT_GT(Get(fat, Builtin::path_index), 0) << "the path itself is not ended";
        EXPECT_TRUE(Heard().empty());
        Step();
        EXPECT_FALSE(Alive(fat)) << "the 36th step bursts it";
        const std::vector<GMLInstance*> corpses = All(ObjectId::objEnemyCorpse);
        ASSERT_EQ(corpses.size(), 1u);
        EXPECT_EQ(Get(corpses[0], Builtin::sprite_index), 3175);
        EXPECT_EQ(Get(corpses[0], VariableId::bleed_delay), 1);
        EXPECT_EQ(Count(ObjectId::objHitParticle), 4u) << "two bursts of two hit particles";
        // Pieces come in two kinds. Only their total of 20 and the presence of both are fixed, not
        // how many there are of each.
        std::vector<GMLInstance*> pieces = All(ObjectId::objGorePiece);
        for (GMLInstance* alt : All(ObjectId::objGorePieceAlt)) pieces.push_back(alt);
        ASSERT_EQ(pieces.size(), 20u);
        EXPECT_FALSE(All(ObjectId::objGorePiece).empty());
        EXPECT_FALSE(All(ObjectId::objGorePieceAlt).empty());
        for (GMLInstance* piece : pieces) {
            const double x = Get(piece, Builtin::x), y = Get(piece, Builtin::y);
            EXPECT_NEAR(Get(piece, Builtin::direction), gml::point_direction(standing, 200, x, y), 0.1)
                << "flies outward from the centre (the motion steps by the sine table)";
            EXPECT_GE(Get(piece, Builtin::speed), 2 - 0.15);
            EXPECT_LT(Get(piece, Builtin::speed), 5);
            // A piece starts up to 16 pixels from the centre on either axis and may already have
            // flown one step at a speed below 5, so 16 + 5 bounds its distance when it is read
            // here.
            EXPECT_LE(std::abs(x - standing), 16 + 5);
            EXPECT_LE(std::abs(y - 200), 16 + 5);
        }
        EXPECT_EQ(Heard(), std::vector<int32_t>{121});
        EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 8);
        // The next case opens the room again, so the walls and the player go as well as what the
        // burst left behind.
        for (ObjectId kind : {ObjectId::objEnemyCorpse, ObjectId::objHitParticle, ObjectId::objGorePiece,
                              ObjectId::objGorePieceAlt, ObjectId::objPlayerParent, ObjectId::objWall})
            Clear(kind);
        Flush();
        // Without this the second case would find the 8 of the first one and pass even if its own
        // burst shook nothing.
        script::set_global(GlobalSlot::screen_shake, 0);
    }
}

// The first row fixes an order: the rate becomes 0.1, a tenth of the created speed 1, although the
// speed is 0 at the end. The rate is therefore taken before the calm stop; the other way round it
// would be 0. A halted enemy skips the rate and keeps its 0.5, but is still stopped.
TEST_F(FatOnPath, ALivingOneWalksItsAnimationAndStandsCalmWithoutAPlayer)
{
    struct Case {
        const char* name;
        bool player;
        double halted;
        double imageSpeed;  // before the step; -1 when the step sets it
        double expectedImageSpeed;
        double expectedSpeed;
    } cases[] = {
        // No path (path_index -1, and path index 0 counts as none): the
        // frame rate follows the speed while not halted.
        {"no player: the rate follows the speed, then it stops", false, 0, 0.5, 0.1, 0},
        {"no player and halted: the rate is left", false, 1, 0.5, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRoom();
        if (c.player) Player(500, 400);
        GMLInstance* fat = Fat(200, 200);
        // It starts alerted, so that the 0 checked at the end comes from the step and not from
        // creation.
        Set(fat, VariableId::alert_state, 1);
        Set(fat, VariableId::halted, c.halted);
        Set(fat, Builtin::image_speed, c.imageSpeed);
        Step();
        EXPECT_NEAR(Get(fat, Builtin::image_speed), c.expectedImageSpeed, 1e-9);
        EXPECT_EQ(Get(fat, Builtin::speed), c.expectedSpeed);
        EXPECT_EQ(Get(fat, VariableId::alert_state), 0) << "calm while no player character exists";
        Clear(ObjectId::objFatOnPath);
        Clear(ObjectId::objWall);
        Flush();
    }
}

}  // namespace
