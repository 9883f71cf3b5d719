// A trooper's remains on fire: the running trooper's wall bounce (one
// component, both in a corner), its fall as a charred body, turning on the
// spot at speed 0, and its flames within 8 pixels; the burning body's
// flames within 16 pixels drifting up, its burning steps, and the fire
// sprite it draws by its sprite and variant.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/characters/enemies/BurningRemains.h"
#include "tests/support/worlds/EnemyHitWorld.h"

namespace {

using namespace enemy_hit_test;

// Tests the two stages of burning remains, a trooper that still runs and a body that lies burning,
// by calling their step and alarm functions directly. No update phase runs in between, so position
// and speed change just through the called function. The trooper's step handles the bounce, the
// turning and the flames, and its alarm swaps it for a charred body. The burning body counts its
// timer down while it sheds flames. Where flames appear, the tests check ranges and bounds instead
// of exact counts.
class BurningRemains : public EnemyHitWorld {
protected:
    // A burning trooper at (x, y) moving by (h, v).
    GMLInstance* Runner(double x, double y, double direction, double speed)
    {
        GMLInstance* trooper = Put(ObjectId::objBurningTrooper, x, y);
        script::set(trooper, Builtin::direction, direction);
        script::set(trooper, Builtin::speed, speed);
        script::set(trooper, VariableId::turn_step, 0);
        return trooper;
    }
};

// The trooper stands at (100, 100), and a wall centred 16 pixels away begins 8 pixels from it. For
// the corner, speed 3 at 315 degrees has components of 3 x cos 45 = 2.12, the square root of 4.5,
// to the right and down; both must change sign. On open floor the speed has to stay as it was.
TEST_F(BurningRemains, TheRunningTrooperBouncesOffWalls)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> walls;  // centres of 16 x 16 walls
        double direction;
        double hspeed, vspeed;  // after the step's bounce, before it moves
    } cases[] = {
        {"a wall to the right", {{116, 100}}, 0, -3, 0},
        {"a wall below", {{100, 116}}, 270, 0, -3},
        {"a corner", {{117, 100}, {100, 117}, {117, 117}}, 315, -std::sqrt(4.5), -std::sqrt(4.5)},
        {"open floor", {}, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [x, y] : c.walls) Put(ObjectId::objWall, x, y);
        GMLInstance* trooper = Runner(100, 100, c.direction, 3);
        burning_trooper_step(trooper, trooper);
        EXPECT_NEAR(gml::read_hspeed(trooper), c.hspeed, 1e-6);
        EXPECT_NEAR(gml::read_vspeed(trooper), c.vspeed, 1e-6);
        EXPECT_EQ(Get(trooper, Builtin::x), 100) << "the step moves nothing itself";
        // Whatever the bounce does with the walls, they must be non-solid when the step returns,
        // since a wall left solid would affect movement outside it.
        for (GMLInstance* wall : All(ObjectId::objWall)) EXPECT_EQ(Get(wall, Builtin::solid), 0);
        // The walls of one case would make the trooper of the next one bounce.
        Clear();
    }
}

TEST_F(BurningRemains, TheRunningTrooperShedsFlamesAndFallsCharred)
{
    GMLInstance* trooper = Runner(200, 200, 0, 0);  // at speed 0 it turns on the spot
    script::set(trooper, VariableId::turn_step, 5);
    for (int32_t i = 0; i < 30; ++i) burning_trooper_step(trooper, trooper);
    EXPECT_EQ(Get(trooper, Builtin::x), 200);
    for (ObjectId flame : {ObjectId::objFlameFlicker, ObjectId::objEmberSpark})
        for (GMLInstance* piece : All(flame)) {
            EXPECT_LE(std::abs(Get(piece, Builtin::x) - 200), 8);
            EXPECT_LE(std::abs(Get(piece, Builtin::y) - 200), 8);
        }
    EXPECT_GT(Count(ObjectId::objFlameFlicker) + Count(ObjectId::objEmberSpark), 0u);
    // Thirty steps of turning leave the direction at some other value, so a known one is set just
    // before the alarm. The charred body must take it over as its image angle.
    script::set(trooper, Builtin::direction, 123);
    burning_trooper_alarm(trooper, trooper);
    EXPECT_FALSE(Alive(trooper));
    const std::vector<GMLInstance*> bodies = All(ObjectId::objCharredBody);
    ASSERT_EQ(bodies.size(), 1u);
    const double sprite = Get(bodies[0], Builtin::sprite_index);
    EXPECT_TRUE(sprite == 1126 || sprite == 1127 || sprite == 1128) << sprite;
    EXPECT_EQ(Get(bodies[0], Builtin::image_angle), 123);
}

TEST_F(BurningRemains, TheBurningBodyBurnsOut)
{
    GMLInstance* body = Put(ObjectId::objBurningBody, 300, 300);
    const double timer = Get(body, VariableId::bleed_timer);
    EXPECT_TRUE(timer >= 100 && timer < 200) << timer;
    EXPECT_EQ(Get(body, Builtin::image_speed), 0);
    // Three burning steps bring the timer to 0, and the two left over show that it doesn't go
    // below. The limit of 6 flames allows two pieces for each of those three steps.
    script::set(body, VariableId::bleed_timer, 3);
    for (int32_t i = 0; i < 5; ++i) burning_body_step(body, body);
    EXPECT_EQ(Get(body, VariableId::bleed_timer), 0) << "stops at 0";
    const size_t flames = Count(ObjectId::objFlameFlicker) + Count(ObjectId::objEmberSpark);
    EXPECT_LE(flames, 6u) << "flames only while burning";
    script::set(body, VariableId::bleed_timer, 40);
    for (int32_t i = 0; i < 40; ++i) burning_body_step(body, body);
    for (ObjectId flame : {ObjectId::objFlameFlicker, ObjectId::objEmberSpark})
        for (GMLInstance* piece : All(flame)) {
            EXPECT_LE(std::abs(Get(piece, Builtin::x) - 300), 16);
            EXPECT_LE(std::abs(Get(piece, Builtin::y) - 300), 16);
            // 90 is straight up, so 100 to 120 is upwards with a slight lean to the left.
            const double direction = Get(piece, Builtin::direction);
            EXPECT_TRUE(direction >= 100 && direction < 120) << direction;
        }
}

// Sprite 3873 has one fire, 3878, whatever the variant. For the other sprite tried, the fire is
// 3875 plus the variant, for variants 0, 1 and 2. Variant 3 gives -1, no fire, and so does 1.5: a
// fraction is not rounded to a neighbour.
TEST_F(BurningRemains, TheFireDrawnOverABurningBody)
{
    struct Case {
        double sprite, variant, fire;
    } cases[] = {
        {3873, 0, 3878}, {3873, 7, 3878}, {50, 0, 3875}, {50, 1, 3876}, {50, 2, 3877}, {50, 3, -1}, {50, 1.5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qwv2::burning::burning_body_fire_sprite(c.sprite, c.variant), c.fire) << c.sprite << " " << c.variant;
}

}  // namespace
