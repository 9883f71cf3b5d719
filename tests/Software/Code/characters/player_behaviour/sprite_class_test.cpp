// The player sprite class: each rule's poses give its class, the play-style
// rule, the weapon-grabber rule after all others, and poses no rule names.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/player_behaviour/CombatWorld.h"
#include "Software/Code/characters/player_behaviour/SpriteClass.h"

namespace playertest {
namespace {

// The class depends on the player's pose and on the enemy passed in, so each test varies one of
// the two.
class SpriteClass : public CombatWorld {
protected:
    // The pose goes on player_, not on the enemy. An undefined class comes back as -1, which no
    // rule gives, so it can be told from class 0.
    double ClassAgainst(GMLInstance* enemy, double pose)
    {
        SetPose(player_, pose);
        return OrMinusOne(qwv2::player::sprite_class(enemy));
    }
};

TEST_F(SpriteClass, EachRuleGivesItsClass)
{
    // Several rows share a class because each row stands for one rule; the poses are listed in
    // full, so a pose that slips out of its rule is named in the failure.
    struct Row {
        double attackClass;
        std::vector<int32_t> poses;
    } rows[] = {
        {0, {13, 16, 1575}},
        {0, {291, 298}},
        {0, {2853, 2881, 315, 1830, 1817, 1819, 1415, 1412, 316, 317, 1249, 1246, 1247, 1789, 1790, 1792, 3895}},
        {1, {340, 1818, 1791, 1413, 1418, 1094, 1095, 1099, 1098, 1096, 1097, 1248}},
        {4, {319, 1835, 1257, 1421, 1807, 1414}},
        {5, {1576, 3994}},
        {2, {1736}},
        {0, {2359, 2365, 2369}},
        {2, {2364, 2339, 2366}},
        {1, {2361, 2411, 3610, 3703, 2549}},
        {0, {2407, 2406, 3611, 3607, 3705, 3700, 3870, 3871, 3362, 2530, 2535, 2532, 2531}},
        {4, {2417, 3612, 3706, 2013, 2538}},
        {2, {3909}},
        {7, {3608, 3701}},
        {6, {2003, 2466, 2004, 2333}},
    };
    GMLInstance* enemy = Put(ObjectId::objPosedEnemy, 200, 100);
    for (const Row& row : rows)
        for (int32_t pose : row.poses) EXPECT_EQ(ClassAgainst(enemy, pose), row.attackClass) << "pose " << pose;
}

TEST_F(SpriteClass, PosesNoRuleNamesGiveTheUndefinedClass)
{
    GMLInstance* enemy = Put(ObjectId::objPosedEnemy, 200, 100);
    // 1576 has class 5, but 1576.5 has none: the pose is compared as it is and not truncated,
    // unlike in the walk-pose test, where 9.7 counts as 9.
    for (double pose : {9.0, 12.0, 0.0, 1576.5, -1.0, 4078.0}) EXPECT_EQ(ClassAgainst(enemy, pose), -1.0) << pose;
}

// Pose 2370 gives 4 unless the style is exactly 1. The value 1.5 would be taken for 1 if it were
// truncated, and an unset style must behave like any other style.
TEST_F(SpriteClass, PlayStyleRuleGivesZeroOnlyForStyleOne)
{
    struct Case {
        const char* name;
        double style;
        bool set;
        double attackClass;
    } cases[] = {{"style 1", 1, true, 0},
                 {"style 0", 0, true, 4},
                 {"style 2", 2, true, 4},
                 {"style 1.5", 1.5, true, 4},
                 {"unset", 0, false, 4}};
    GMLInstance* enemy = Put(ObjectId::objPosedEnemy, 200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same player serves all cases, so the style of the case before is still there. The
        // slot is released and then cleared by hand, which is what makes the "unset" case truly
        // unset.
        gml::GMLValue* style = script::slot(player_, VariableId::play_style);
        gml::value_destroy(style);
        gml::value_clear(style);
        if (c.set) SetVar(player_, VariableId::play_style, c.style);
        EXPECT_EQ(ClassAgainst(enemy, 2370), c.attackClass);
    }
}

// Poses 1736 and 2364 normally give class 2. Against a weapon grabber that becomes 1, with object
// 1886 as the exception, while classes 4 and 6 pass through unchanged.
TEST_F(SpriteClass, CuttingPosesCutOnlyObject1886OfTheWeaponGrabbers)
{
    const int32_t grabber = object_index(ObjectId::objBulletproofStatic);
    struct Case {
        const char* name;
        int32_t enemy;
        double pose;
        double attackClass;
    } cases[] = {
        {"grabber, cutting pose", grabber, 1736, 1},
        {"grabber 2286, cutting pose", 2286, 2364, 1},
        {"object 1886, cutting pose", 1886, 1736, 2},
        {"other enemy, cutting pose", object_index(ObjectId::objPosedEnemy), 1736, 2},
        {"grabber, knock-down pose", grabber, 319, 4},
        {"grabber, class-6 pose", grabber, 2003, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enemies from earlier cases stay in the world. That does no harm, since the enemy to
        // judge is handed over directly.
        GMLInstance* enemy = PutObject(c.enemy, 200, 100);
        EXPECT_EQ(ClassAgainst(enemy, c.pose), c.attackClass);
    }
}

// The second player's pose would give 5 and the first one's gives 2, so the answer shows whose
// pose was read.
TEST_F(SpriteClass, ReadsTheFirstPlayerNotTheCaller)
{
    GMLInstance* second = Put(ObjectId::objPlayerWithUseKey, 300, 300);
    SetPose(second, 1576);
    EXPECT_EQ(ClassAgainst(second, 1736), 2.0);
}

}  // namespace
}  // namespace playertest
