// The blood bursts: how many instances each loop makes, the spray cone and
// the setters' reduced directions, the decals of a death burst, the impact
// flash of a shot, and the spurts a resting gore piece places by its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"

namespace choicetest {
namespace {

using Burst = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*,
                                 const gml::GMLValue*, const gml::GMLValue*, const gml::GMLValue*);

// Runs the blood-burst scripts with one calling instance, self_, and inspects what they leave
// behind. A test clears the kinds of instance it counts where it runs a script repeatedly, seeds
// the random generator where draws must repeat, runs a script, then reads the created instances
// and the caller's variables. Spurt scripts take no position arguments: their tests set the
// piece's position, frame, angle and scale on self_ first.
class SpawnScriptsTest : public LevelRoom {
protected:
    // self_ is passed as both instance arguments, so whatever the script stores on its caller can
    // be read back from self_ afterwards.
    void Run(Burst burst, double x, double y, double amount, double direction)
    {
        Value vx(x), vy(y), va(amount), vd(direction), result;
        burst(result.out(), self_.get(), self_.get(), vx.get(), vy.get(), va.get(), vd.get());
    }
    double NewInstance() { return VariableNumber(self_.get(), VariableId::new_instance); }
};

// With a counter starting at 0, the count is amount + 3 rounded up, and nothing at or below zero.
// An amount of 1.5 gives a limit of 4.5, so counters 0 to 4 run and make 5; -2.5 gives 0.5, so
// only counter 0 runs.
struct CountCase {
    double amount;
    size_t each;
};

// Each loop runs while its counter is below amount + 3.
const CountCase kCountCases[] = {{0, 3}, {1, 4}, {1.5, 5}, {-3, 0}, {-2.5, 1}, {7, 10}};

TEST_F(SpawnScriptsTest, EachLoopMakesAmountPlusThreeRoundedUp)
{
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.amount);
        // Instances from the previous case would otherwise be counted again.
        Clear(ObjectId::objHitParticle);
        Clear(ObjectId::objHitSpray);
        Run(&spawn_particle_burst, 50, 60, c.amount, 0);
        std::vector<gml::GMLInstance*> particles = Instances(ObjectId::objHitParticle);
        std::vector<gml::GMLInstance*> sprays = Instances(ObjectId::objHitSpray);
        EXPECT_EQ(particles.size(), c.each);
        EXPECT_EQ(sprays.size(), c.each);
        // The -3 case makes no sprays, and back() on an empty vector is undefined.
        if (!sprays.empty()) {
            EXPECT_EQ(NewInstance(), sprays.back()->id) << "new_instance names the last made";
        }
        for (gml::GMLInstance* particle : particles) {
            EXPECT_EQ(Builtin(particle, gml::kVarX), 50.0);
            EXPECT_EQ(Builtin(particle, gml::kVarY), 60.0);
            EXPECT_GE(Builtin(particle, gml::kVarSpeed), 2.0);
            EXPECT_LT(Builtin(particle, gml::kVarSpeed), 4.0);
        }
    }
}

TEST_F(SpawnScriptsTest, SpraysFanOutInAFortyDegreeConeStoredReduced)
{
    // 350 and 0 put the cone across the wrap at 360, while 90 keeps it clear of the wrap.
    for (double direction : {350.0, 0.0, 90.0}) {
        SCOPED_TRACE(direction);
        Clear(ObjectId::objHitSpray);
        // An amount of 40 gives 43 sprays, a wide enough sample to show a cone or wrap error.
        Run(&spawn_particle_burst, 0, 0, 40, direction);
        std::vector<gml::GMLInstance*> sprays = Instances(ObjectId::objHitSpray);
        ASSERT_EQ(sprays.size(), 43u);
        for (gml::GMLInstance* spray : sprays) {
            const double stored = Builtin(spray, gml::kVarDirection);
            EXPECT_GE(stored, 0.0);
            EXPECT_LT(stored, 360.0);
            // Distance from the cone's centre, the short way round.
            const double off = std::fabs(std::remainder(stored - direction, 360.0));
            // For a centre of 350 and a stored 5, the plain difference is -345, but remainder
            // brings it to 15, which is inside the half-width of 20.
            EXPECT_LE(off, 20.0) << stored;
            EXPECT_EQ(Builtin(spray, gml::kVarImageAngle), stored) << "image_angle is the reduced direction";
            EXPECT_GE(Builtin(spray, gml::kVarSpeed), 3.0);
            EXPECT_LT(Builtin(spray, gml::kVarSpeed), 6.0);
        }
    }
}

TEST_F(SpawnScriptsTest, ADeathBurstAddsDecalsNearTheCentre)
{
    Run(&spawn_death_burst, 200, 300, 2, 45);
    EXPECT_EQ(Instances(ObjectId::objHitParticle).size(), 5u);
    EXPECT_EQ(Instances(ObjectId::objHitSpray).size(), 5u);
    std::vector<gml::GMLInstance*> decals = Instances(ObjectId::objHitDecal);
    ASSERT_EQ(decals.size(), 5u);
    for (gml::GMLInstance* decal : decals) {
        // Each decal lies within 12 of the centre on each axis, the upper edge excluded: 188 to
        // 212 about x 200, and 288 to 312 about y 300.
        EXPECT_GE(Builtin(decal, gml::kVarX), 188.0);
        EXPECT_LT(Builtin(decal, gml::kVarX), 212.0);
        EXPECT_GE(Builtin(decal, gml::kVarY), 288.0);
        EXPECT_LT(Builtin(decal, gml::kVarY), 312.0);
    }
    // This also fixes the order: decals come after the particles and sprays.
    EXPECT_EQ(NewInstance(), decals.back()->id);
}

TEST_F(SpawnScriptsTest, AShotBurstFlashesAlongTheShotAndSometimesSpurts)
{
    std::set<size_t> spurtCounts;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed for each pass makes the optional spurt's outcome repeatable.
        platform::CSrand(seed);
        Clear(ObjectId::objShotImpactEffect);
        Clear(ObjectId::objBloodSpurt);
        Run(&spawn_shot_burst, 10, 20, 0, 120);
        std::vector<gml::GMLInstance*> flashes = Instances(ObjectId::objShotImpactEffect);
        ASSERT_EQ(flashes.size(), 1u);
        gml::GMLInstance* flash = flashes.front();
        EXPECT_EQ(Builtin(flash, gml::kVarImageAngle), 120.0);
        EXPECT_EQ(Builtin(flash, gml::kVarDirection), 120.0);
        EXPECT_LT(Builtin(flash, gml::kVarSpeed), 1.0);
        EXPECT_EQ(VariableNumber(flash, VariableId::fade_colour), 255.0);
        EXPECT_EQ(VariableNumber(flash, VariableId::fade_colour_lead), 128.0);
        std::vector<gml::GMLInstance*> spurts = Instances(ObjectId::objBloodSpurt);
        ASSERT_LE(spurts.size(), 1u);
        spurtCounts.insert(spurts.size());
        // The flash is made before the spurt, so new_instance names the flash only when no spurt
        // follows.
        EXPECT_EQ(NewInstance(), spurts.empty() ? flash->id : spurts.front()->id);
    }
    EXPECT_EQ(spurtCounts, (std::set<size_t>{0, 1})) << "the coin toss goes both ways over 24 seeds";
}

// Directions and angles here are offsets from the piece's image_angle, so the table holds for
// whatever angle the test picks.
struct GoreCase {
    const char* name;
    double frame;
    double yscale;
    double length;    // how far out the spurts sit
    double out;       // their direction from the piece, relative to image_angle
    double jitter;    // the jitter's full span on each axis
    double angleLow;  // the spurts' image_angle, relative to image_angle
    double angleHigh;
};

// Mirroring frame 4 negates its offsets: out 20 becomes -20, and the angles 25 to 65 become -65 to
// -25.
const GoreCase kGoreCases[] = {
    {"frame 0", 0, 1, 4, -180, 8, -190, -170},       {"frame 1", 1, 1, 5, 0, 8, -10, 10},
    {"frame 2", 2, 1, 6, -180, 8, -190, -170},       {"frame 3", 3, 1, 3, 0, 8, -10, 10},
    {"frame 4, upright", 4, 1, 11, 20, 2, 25, 65},   {"frame 4, mirrored", 4, -1, 11, -20, 2, -65, -25},
    {"frame 7, no jitter", 7, 1, 13, 0, 0, -12, 12},
};

TEST_F(SpawnScriptsTest, GoreSpurtsSitWhereTheFrameSays)
{
    constexpr double kAngle = 30.0;
    for (const GoreCase& c : kGoreCases) {
        SCOPED_TRACE(c.name);
        // The number of spurts, their jitter and their angles are random, so each frame is tried
        // with many seeds.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            platform::CSrand(seed);
            Clear(ObjectId::objBloodSpurt);
            SetBuiltin(self_.get(), gml::kVarX, 400);
            SetBuiltin(self_.get(), gml::kVarY, 300);
            SetBuiltin(self_.get(), gml::kVarImageIndex, c.frame);
            SetBuiltin(self_.get(), gml::kVarImageAngle, kAngle);
            SetBuiltin(self_.get(), gml::kVarImageYScale, c.yscale);
            Value result;
            gore_piece_spurts(result.out(), self_.get(), self_.get());
            std::vector<gml::GMLInstance*> spurts = Instances(ObjectId::objBloodSpurt);
            ASSERT_GE(spurts.size(), 1u) << "the first spurt is certain";
            ASSERT_LE(spurts.size(), 4u);
            // Frame 0 at angle 30 points along -150 with length 4, which puts the centre near
            // (396.5, 302); a jitter span of 8 then allows 4 either way.
            const double ex = 400 + gml::lengthdir_x(c.length, kAngle + c.out);
            const double ey = 300 + gml::lengthdir_y(c.length, kAngle + c.out);
            for (gml::GMLInstance* spurt : spurts) {
                EXPECT_LE(std::fabs(Builtin(spurt, gml::kVarX) - ex), c.jitter / 2 + 1e-9);
                EXPECT_LE(std::fabs(Builtin(spurt, gml::kVarY) - ey), c.jitter / 2 + 1e-9);
                // The plain difference works only while image_angle is stored unreduced: frame 0
                // gives -160 to -140, and the same angle stored as 200 would miss the range.
                const double angle = Builtin(spurt, gml::kVarImageAngle) - kAngle;
                EXPECT_GE(angle, c.angleLow - 1e-9);
                EXPECT_LT(angle, c.angleHigh);
            }
        }
    }
}

TEST_F(SpawnScriptsTest, FramesOutsideTheTableMakeNoSpurts)
{
    // 5 and 6 fall in the gap between frames 4 and 7, and 0.5 shows that a fractional frame is not
    // rounded to a neighbour.
    for (double frame : {5.0, 6.0, 8.0, 0.5, -1.0}) {
        SetBuiltin(self_.get(), gml::kVarImageIndex, frame);
        Value result;
        gore_piece_spurts(result.out(), self_.get(), self_.get());
        EXPECT_TRUE(Instances(ObjectId::objBloodSpurt).empty()) << frame;
    }
}

// Of many resting pieces, about 2.9 spurts each: one certain, a second all
// but certain, a third with 2/3 and a fourth with 2/9.
TEST_F(SpawnScriptsTest, SpurtsAverageAboutTwoPointNine)
{
    platform::CSrand(777);
    SetBuiltin(self_.get(), gml::kVarImageIndex, 1);
    constexpr int kPieces = 400;
    // Spurts pile up across the pieces on purpose, since the total is divided by kPieces.
    for (int i = 0; i < kPieces; ++i) {
        Value result;
        gore_piece_spurts(result.out(), self_.get(), self_.get());
    }
    const double average = static_cast<double>(Instances(ObjectId::objBloodSpurt).size()) / kPieces;
    // The expected mean is 1 + 1 + 2/3 + 2/9, about 2.89. Losing the fourth spurt would give about
    // 2.67 and fail here; a certain third would give about 3.33 and fail the upper bound.
    EXPECT_GT(average, 2.7);
    EXPECT_LT(average, 3.1);
}

}  // namespace
}  // namespace choicetest
