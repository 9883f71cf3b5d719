// The finisher victim sprites (special family by body and character,
// general family rule by rule, the variant body) and the fragments flung
// off a body: the kind by body sprite, the random fling and the forward one
// along the finisher's facing.
#include <gtest/gtest.h>

#include <map>

#include "Software/Code/characters/player_behaviour/CombatWorld.h"
#include "Software/Code/characters/player_behaviour/FinisherVictims.h"
#include "Software/Code/characters/player_behaviour/FlungFragments.h"

namespace playertest {
namespace {

using namespace qwv2::player;

// Checks which victim sprite a finisher shows and how fragments come off a body. The victim
// lookups read the character, pose and counters from the player in the world, so each case sets
// those first; the general one also takes the downed object and body sprite. The fragment
// functions work on a body instance and leave the new fragment's id in its "fragment" variable,
// from which the tests find it. Two lookups do more than answer: one can raise special_count,
// another can fling a fragment.
class FinisherVictims : public CombatWorld {};

// The body decides first and the character only refines it. Body 297 gives 344 for character 35,
// 1764 for 1051, and 2459 for 1048 while special_count is 1; with count 3, 1048 falls back to 344.
// Body 296 is not one of the special bodies, so it has no answer.
TEST_F(FinisherVictims, SpecialFamilyByBodyAndCharacter)
{
    struct Case {
        double body;
        int32_t player;
        double count;
        double victim;
    } cases[] = {
        {297, 35, 0, 344},   {297, 1051, 0, 1764},  {297, 1048, 1, 2459},  {297, 1048, 3, 344},   {2299, 1051, 0, 2312},
        {1454, 35, 0, 1476}, {3264, 1051, 0, 2890}, {3264, 1048, 1, 2284}, {1454, 1048, 2, 1476}, {2684, 35, 0, 2700},
        {1556, 35, 0, 3366}, {3581, 1048, 0, 3593}, {296, 35, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.body << ", player " << c.player);
        UsePlayer(c.player);
        SetVar(player_, VariableId::special_count, c.count);
        EXPECT_EQ(OrMinusOne(finisher_victim_sprite_special(c.body)), c.victim);
    }
}

TEST_F(FinisherVictims, GeneralFamilyByRule)
{
    const double downed = object_index(ObjectId::objEnemyDowned);
    // The variant body has rules of its own: pose 2335 with body 296 gives 2315 on the ordinary
    // downed object and nothing on this one.
    const double variant = object_index(ObjectId::objEnemyDownedVariant);
    struct Case {
        int32_t player;
        double pose;
        // The object is checked as well as the sprite: index 50, which is neither downed object,
        // finds nothing.
        double object, body;
        // Style 1 matters for pose 2358, where body 2298 gives 2432. Count separates the two
        // stages of body 3270: 1 gives 3280 and 2 gives 3282.
        double style, count;
        double victim;
    } cases[] = {
        {35, 9, downed, 3270, 0, 1, 3280},      {35, 9, downed, 3270, 0, 2, 3282},
        {35, 11, downed, 28, 0, 0, 45},         {35, 9, downed, 35, 0, 0, 50},
        {35, 1578, downed, 231, 0, 0, 261},     {35, 9, downed, 1555, 0, 0, 1564},
        {35, 12, downed, 28, 0, 0, 46},         {35, 10, downed, 35, 0, 0, 51},
        {35, 1579, downed, 231, 0, 0, 59},      {35, 1584, downed, 1555, 0, 0, 1565},
        {1347, 2394, downed, 2889, 0, 0, 2602}, {35, 2354, downed, 2298, 0, 0, 2429},
        {35, 2349, downed, 2683, 0, 0, 2694},   {35, 2347, downed, 3220, 0, 0, 3225},
        {35, 2358, downed, 2298, 1, 0, 2432},   {35, 2433, downed, 2683, 1, 0, -1},
        {35, 2358, downed, 2683, 0, 0, 2719},   {35, 2436, downed, 3220, 0, 0, 1468},
        {35, 2353, downed, 2683, 0, 0, 2693},   {35, 2357, downed, 2683, 0, 0, 2696},
        {35, 2350, downed, 2298, 0, 0, 2431},   {35, 2394, downed, 1455, 0, 0, 2427},
        {35, 2397, downed, 1455, 0, 0, 1464},   {35, 2400, downed, 1455, 0, 0, 1467},
        {35, 3908, downed, 1455, 0, 0, 3911},   {35, 3699, downed, 3580, 0, 0, 3592},
        {35, 3606, downed, 2683, 0, 0, 3722},   {35, 3695, downed, 3580, 0, 0, 3629},
        {35, 3694, downed, 2683, 0, 0, 2693},   {35, 3604, downed, 3580, 0, 0, 3591},
        {35, 2329, downed, 296, 0, 0, 2460},    {35, 2540, downed, 1455, 0, 0, 2105},
        {35, 2099, downed, 296, 0, 0, 2458},    {35, 2544, downed, 1455, 0, 0, 1464},
        {35, 2548, downed, 296, 0, 0, 217},     {35, 2543, downed, 296, 0, 0, 341},
        {35, 2553, downed, 1455, 0, 0, 1468},   {35, 1787, downed, 296, 0, 0, 346},
        {35, 1780, downed, 296, 0, 0, 338},     {35, 3894, downed, 296, 0, 0, 4075},
        {35, 1781, downed, 296, 0, 0, 341},     {35, 1783, downed, 296, 0, 0, 338},
        {35, 1782, downed, 296, 0, 0, 217},     {35, 293, downed, 2191, 0, 0, 2192},
        {35, 293, downed, 2889, 0, 0, 2602},    {35, 2848, downed, 1455, 0, 0, 2427},
        {35, 2851, downed, 1455, 0, 0, 1464},   {35, 1833, downed, 296, 0, 0, 341},
        {35, 465, downed, 2298, 0, 0, 2313},    {35, 1812, downed, 2298, 0, 0, 2315},
        {35, 2337, downed, 1555, 0, 0, 3364},   {35, 2334, downed, 2298, 0, 0, 2317},
        {35, 1243, downed, 1555, 0, 0, 1565},   {35, 2336, downed, 2298, 0, 0, 3759},
        {35, 2335, downed, 296, 0, 0, 2315},    {35, 2335, variant, 296, 0, 0, -1},
        {35, 3361, downed, 5, 0, 0, 1564},      {35, 2883, downed, 1455, 0, 0, 1468},
        {324, 9, downed, 296, 0, 0, 1182},      {866, 9, downed, 2889, 0, 0, 2602},
        {35, 3869, downed, 5, 0, 0, 1468},      {35, 1406, downed, 1455, 0, 0, 1468},
        {35, 1405, downed, 1455, 0, 0, 1464},   {35, 1404, downed, 1455, 0, 0, 1465},
        {35, 1403, downed, 1455, 0, 0, 1466},   {35, 1407, downed, 1455, 0, 0, 1467},
        {35, 3923, downed, 1455, 0, 0, 3931},   {35, 9, variant, 5, 0, 0, 54},
        {35, 12, variant, 5, 0, 0, 55},         {35, 1578, variant, 28, 0, 0, -1},
        {35, 9, downed, 296, 0, 0, -1},         {35, 9, 50, 28, 0, 0, -1},
    };
    // The same pose can need a matching character or body: pose 9 with body 296 finds nothing for
    // 35 but 1182 for 324. Other poses accept a body that has no entry elsewhere, such as 3869
    // with body 5, which gives 1468.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", pose " << c.pose << ", body " << c.body);
        UsePlayer(c.player);
        SetPose(player_, c.pose);
        SetVar(player_, VariableId::play_style, c.style);
        SetVar(player_, VariableId::special_count, c.count);
        EXPECT_EQ(OrMinusOne(finisher_victim_sprite(c.object, c.body)), c.victim);
    }
}

// The lookup has a side effect. When pose 2548 meets a body it has no sprite for, special_count
// rises by one, here from 4 to 5, and the result is undefined; a match with body 296 leaves the
// count alone. Calling it again for the same miss would therefore not be neutral, since other
// rules read that count.
TEST_F(FinisherVictims, PoseMissingItsBodyCountsAndGoesOn)
{
    const double downed = object_index(ObjectId::objEnemyDowned);
    SetPose(player_, 2548);
    SetVar(player_, VariableId::special_count, 4);
    EXPECT_EQ(OrMinusOne(finisher_victim_sprite(downed, 2298)), -1);
    EXPECT_EQ(Var(player_, VariableId::special_count), 5);
    EXPECT_EQ(finisher_victim_sprite(downed, 296), 217);
    EXPECT_EQ(Var(player_, VariableId::special_count), 5);
}

TEST_F(FinisherVictims, RandomPairPicksEitherWithEqualChance)
{
    const double downed = object_index(ObjectId::objEnemyDowned);
    SetPose(player_, 1735);
    std::map<double, int> seen;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) ++seen[finisher_victim_sprite(downed, 296)];
    // Checked before the lookups below, because operator[] on a map would insert any missing key.
    ASSERT_EQ(seen.size(), 2u);
    // Each sprite should come up about 1000 times, give or take 200. The standard deviation for
    // 2000 fair draws is about 22, so chance alone will practically never break this.
    EXPECT_NEAR(seen[1750], kDraws / 2, kDraws / 10);
    EXPECT_NEAR(seen[1751], kDraws / 2, kDraws / 10);
    seen.clear();
    // This second pair is only checked for both values turning up, so far fewer draws are enough.
    for (int i = 0; i < 200; ++i) ++seen[finisher_victim_sprite(downed, 1455)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen.count(2894) && seen.count(2891));
}

TEST_F(FinisherVictims, FragmentKindByBodySprite)
{
    struct Case {
        double body;
        // Three outcomes are covered. Some bodies return a faction's object index and fling
        // nothing yet; 1556 and 2684 return kNoFragment because they fling their fragment at once;
        // 296 returns kNoFragment and flings nothing. kNoFragment alone does not mean that no
        // fragment was made.
        double kind;
        int32_t flung;
        double sprite;
    } cases[] = {
        {35, static_cast<double>(object_index(ObjectId::objEnemySoloParent)), 0, 0},
        {1555, static_cast<double>(object_index(ObjectId::objEnemyPoliceParent)), 0, 0},
        {2683, static_cast<double>(object_index(ObjectId::objEnemyGuardParent)), 0, 0},
        {1176, static_cast<double>(object_index(ObjectId::objEnemyTrooperParent)), 0, 0},
        {1556, kNoFragment, 1, 3904},
        {2684, kNoFragment, 1, 3905},
        {296, kNoFragment, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        GMLInstance* body = Put(ObjectId::objEnemyDowned, 200, 200);
        EXPECT_EQ(victim_fragment_kind(body, c.body), c.kind);
        EXPECT_EQ(LiveCount(ObjectId::objFlungFragment), c.flung);
        if (c.flung) {
            // The body stores an instance id, which has to be resolved to a pointer; the null
            // check guards the reads that follow.
            GMLInstance* fragment = script::instance_of(Var(body, VariableId::fragment));
            ASSERT_NE(fragment, nullptr);
            EXPECT_EQ(Pose(fragment), c.sprite);
            EXPECT_EQ(script::get(fragment, Builtin::speed), 2.5);
            gml::instance_destroy(fragment);
            // Clears the fragment so that the next body's absolute count starts from zero.
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
}

TEST_F(FinisherVictims, ForwardFragmentStartsAheadAlongTheFinisher)
{
    struct Case {
        ObjectId faction;
        double angle;
        double sprite;
        // The fragment starts 22 pixels along the finisher's angle. As y grows downwards, 90
        // degrees gives (0, -22) and 270 gives (0, 22).
        double dx, dy;
    } cases[] = {
        {ObjectId::objEnemyPoliceParent, 90, 3904, 0, -22},
        {ObjectId::objEnemyGuardParent, 0, 3905, 22, 0},
        {ObjectId::objEnemyTrooperParent, 180, 3906, -22, 0},
        {ObjectId::objEnemySoloParent, 270, 1, 0, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        GMLInstance* body = Put(ObjectId::objEnemyDowned, 200, 200);
        GMLInstance* finisher = Put(ObjectId::objExecutionPressSwings, 200, 200);
        script::set(finisher, Builtin::image_angle, c.angle);
        // The finisher is not passed to fling_fragment; the body's "spawned" id is the link to it,
        // so this must be set before the call.
        SetVar(body, VariableId::spawned, script::get(finisher, Builtin::id));
        fling_fragment(body, FragmentFling::Forward, object_index(c.faction));
        GMLInstance* fragment = script::instance_of(Var(body, VariableId::fragment));
        ASSERT_NE(fragment, nullptr);
        EXPECT_EQ(Pose(fragment), c.sprite);
        EXPECT_NEAR(X(fragment) - 200, c.dx, 1e-3);
        EXPECT_NEAR(Y(fragment) - 200, c.dy, 1e-3);
        const double turn = script::get(fragment, Builtin::direction) - c.angle;
        // Brings the difference into -180 to 180 before comparing. With a finisher at 0 and a
        // fragment heading 355, the raw difference of 355 becomes -5, inside the 10 degrees
        // allowed either way.
        const double wrapped = turn > 180 ? turn - 360 : (turn < -180 ? turn + 360 : turn);
        EXPECT_LE(std::fabs(wrapped), 10.0);
    }
}

}  // namespace
}  // namespace playertest
