// The ambient sprites, run in the update phases: the roamer's re-picked
// heading (about once in 80 steps, the room's middle twice as likely as a
// random direction) and its turn of 10 degrees a step; the orbiting
// sprite's pull of 0.1 a step toward its anchor up to speed 2, and its
// mirror that stays; and the gradient backdrop's colours. The anchor that
// makes the orbiting sprite (object 1025) is played with its create alone,
// the kit's follower-anchor handler that the emitters register for it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/worlds/SceneStartWorld.h"
#include "Software/Code/kit/handlers/SpawningStubs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace scenestarttest {
namespace {

const gml::EventRegistration kAnchorEvents[] = {
    {ToIndex(ObjectId::objOrbitAnchor), gml::kEventCreate, 0, objFollowerAnchor_Create}};
const gml::RegistrationList kAnchorLists[] = {{"orbit anchor", kAnchorEvents, {}}};

class AmbientSprites : public SceneStartWorld {
protected:
    AmbientSprites() : SceneStartWorld(kBaseSubsystems, kAnchorLists) {}
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objRoamer, ObjectId::objOrbitingSprite, ObjectId::objOrbitAnchor,
                                ObjectId::objGradientBackdrop})
            DestroyAll(object);
        SceneStartWorld::TearDown();
    }
};

TEST_F(AmbientSprites, TheRoamerRepicksItsHeadingAboutEveryEightySteps)
{
    gml::GMLInstance* roamer = Put(ObjectId::objRoamer, 200, 500);
    EXPECT_EQ(Var(roamer, VariableId::heading), 0);
    EXPECT_EQ(gml::script::get(roamer, Builtin::speed), 1);
    EXPECT_EQ(gml::script::get(roamer, Builtin::image_speed), 0.15);
    constexpr int kSteps = 24000;
    int picks = 0, towardMiddle = 0;
    for (int step = 0; step < kSteps; ++step) {
        // Kept in one place, so that the middle lies in one direction.
        Place(roamer, 200, 500);
        SetVar(roamer, VariableId::heading, -1000);
        UpdateStep();
        const double heading = Var(roamer, VariableId::heading);
        if (heading == -1000) continue;
        ++picks;
        if (heading == gml::point_direction(200, 500, kLevelWidth / 2, kLevelHeight / 2)) ++towardMiddle;
        else EXPECT_TRUE(heading >= 0 && heading < 360) << heading;
    }
    // One in 80 of 24000 is 300; the middle takes two of three choices.
    EXPECT_GT(picks, 240);
    EXPECT_LT(picks, 360);
    EXPECT_GT(towardMiddle, picks * 0.55);
    EXPECT_LT(towardMiddle, picks * 0.78);
}

TEST_F(AmbientSprites, TheRoamerTurnsTenDegreesAStepTheNumericWay)
{
    struct Case {
        const char* what;
        double angle, heading;
        double after;
    } cases[] = {
        {"far left of the heading", 0, 95, 10}, {"far right of the heading", 100, 85, 90},
        {"within 10 degrees", 0, 9, 0},         {"exactly 10 below", 0, 10, 0},
        {"not wrapped", 350, 10, 340},
    };
    gml::GMLInstance* roamer = Put(ObjectId::objRoamer, 200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Steps whose draw re-picks the heading are told apart by the heading
        // they leave; they are taken again.
        for (int attempt = 0; attempt < 10; ++attempt) {
            gml::script::set(roamer, Builtin::image_angle, c.angle);
            SetVar(roamer, VariableId::heading, c.heading);
            UpdateStep();
            if (Var(roamer, VariableId::heading) == c.heading) break;
        }
        ASSERT_EQ(Var(roamer, VariableId::heading), c.heading);
        EXPECT_EQ(gml::script::get(roamer, Builtin::image_angle), c.after);
        EXPECT_EQ(gml::script::get(roamer, Builtin::direction), c.after);
    }
}

TEST_F(AmbientSprites, TheAnchorsSpriteSpeedsUpByATenthToTwoAndCircles)
{
    gml::GMLInstance* anchor = Put(ObjectId::objOrbitAnchor, 600, 300);
    ASSERT_EQ(Instances(ObjectId::objOrbitingSprite).size(), 1u);
    gml::GMLInstance* sprite = Instances(ObjectId::objOrbitingSprite)[0];
    EXPECT_EQ(Var(anchor, VariableId::created_instance), gml::script::get(sprite, Builtin::id));
    EXPECT_EQ(Var(sprite, VariableId::target), gml::script::get(anchor, Builtin::id));
    const double frameSpeed = gml::script::get(sprite, Builtin::image_speed);
    EXPECT_GE(frameSpeed, 0.2);
    EXPECT_LT(frameSpeed, 0.3);
    // Far to the anchor's left: the pull adds 0.1 a step until the cap.
    Place(sprite, 100, 300);
    for (int step = 1; step <= 30; ++step) {
        UpdateStep();
        EXPECT_NEAR(gml::script::get(sprite, Builtin::speed), std::min(0.1 * step, 2.0), 1e-5) << step;
        EXPECT_NEAR(gml::script::get(sprite, Builtin::image_angle), 0, 1e-5);
    }
    EXPECT_EQ(gml::script::get(sprite, Builtin::image_yscale), 1) << "never moved leftward";
    // Past the anchor it turns back: the first leftward step mirrors it,
    // and it stays mirrored once it heads right again.
    Place(sprite, 900, 300);
    int leftward = 0;
    for (int step = 0; step < 200 && leftward == 0; ++step) {
        StepAndMove();
        if (gml::script::get(sprite, Builtin::direction) > 90 && gml::script::get(sprite, Builtin::direction) < 270)
            leftward = step + 1;
    }
    ASSERT_GT(leftward, 0);
    EXPECT_EQ(gml::script::get(sprite, Builtin::image_yscale), -1);
    int rightward = 0;
    for (int step = 0; step < 400 && rightward == 0; ++step) {
        StepAndMove();
        if (std::cos(gml::script::get(sprite, Builtin::direction) * M_PI / 180) > 0.5) rightward = step + 1;
    }
    ASSERT_GT(rightward, 0) << "it comes back toward the anchor";
    EXPECT_EQ(gml::script::get(sprite, Builtin::image_yscale), -1) << "still mirrored";
}

TEST_F(AmbientSprites, WithoutItsAnchorTheSpriteDriftsOn)
{
    gml::GMLInstance* anchor = Put(ObjectId::objOrbitAnchor, 600, 300);
    gml::GMLInstance* sprite = Instances(ObjectId::objOrbitingSprite)[0];
    Place(sprite, 100, 300);
    for (int step = 0; step < 5; ++step) UpdateStep();
    gml::instance_destroy(anchor);
    for (int step = 0; step < 5; ++step) UpdateStep();
    EXPECT_NEAR(gml::script::get(sprite, Builtin::speed), 0.5, 1e-5) << "motion is kept in single precision";
    EXPECT_NEAR(gml::script::get(sprite, Builtin::direction), 0, 1e-5);
}

TEST_F(AmbientSprites, TheGradientRunsFromTheCyclingColourToBlack)
{
    gml::GMLInstance* backdrop = Put(ObjectId::objGradientBackdrop, 0, 0);
    EXPECT_EQ(Var(backdrop, VariableId::dir), 0);
    for (int frame = 1; frame <= 4; ++frame) DrawOf(backdrop);
    gml::RunekilnGraphics::Instance()->EndCommandFrame();
    EXPECT_EQ(Var(backdrop, VariableId::dir), 1);
    EXPECT_EQ(Var(backdrop, VariableId::fade_colour_hard), gml::script::kBlack);
    // At t = 1: magenta to aqua by 0.5 + ldx(0.5, 3.12), all but aqua; red
    // mixed in by 0.125 + ldy(0.125, 1.73), about 0.121; and that colour
    // taken from black by 0.75 + ldy(0.25, 1.73), about 0.742: about
    // (23, 166, 166).
    const auto channel = [](double colour, int shift) { return (static_cast<int>(colour) >> shift) & 255; };
    const double soft = Var(backdrop, VariableId::fade_colour_soft);
    EXPECT_NEAR(channel(soft, 0), 23, 2) << "red";
    EXPECT_NEAR(channel(soft, 8), 166, 2) << "green";
    EXPECT_NEAR(channel(soft, 16), 166, 2) << "blue";
}

}  // namespace
}  // namespace scenestarttest
