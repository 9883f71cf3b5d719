// The finisher choice tables: the special bodies, the poses that drop the
// held item, the special family by character, and the general family's
// object and sprite for each rule, in the order the rules are tried.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/player_behaviour/CombatWorld.h"
#include "Software/Code/characters/player_behaviour/FinisherChoice.h"
#include "engine/core/TxString.h"

namespace playertest {
namespace {

using namespace qwv2::player;

// Checks the lookup tables that turn the player's state and a body sprite into a finisher object
// and its sprite. Apart from the body sprite and the finisher instance, the functions take no
// arguments and read the player from the world, so each case has to set the character, pose and
// variables before asking. OrMinusOne maps an undefined answer to -1, which lets the tables hold
// plain numbers. In the general family the object is asked for first, because the sprite lookup
// takes the finisher created from it.
class FinisherChoice : public CombatWorld {};

TEST_F(FinisherChoice, SpecialBodiesAreSeven)
{
    const std::vector<int32_t> special = {297, 3264, 1454, 2684, 1556, 2299, 3581};
    // Walks the whole catalogue, so a sprite wrongly treated as special fails just as a missing
    // one does.
    for (int32_t sprite = 0; sprite < qwv2::catalogue::kSpriteIdCount; ++sprite) {
        const bool listed = std::find(special.begin(), special.end(), sprite) != special.end();
        EXPECT_EQ(downed_sprite_is_special(sprite), listed ? 1.0 : 0.0) << sprite;
    }
}

TEST_F(FinisherChoice, SixtyWeaponHoldingPosesDropTheItem)
{
    const std::vector<int32_t> dropping = {10,   320,  325,  327,  1406, 1408, 1409, 1410, 1478, 1479, 1482, 1579,
                                           1583, 1584, 1779, 1784, 1785, 1787, 1810, 1815, 1832, 2046, 2329, 2330,
                                           2348, 2351, 2352, 2355, 2356, 2398, 2399, 2401, 2402, 2403, 2404, 2405,
                                           2539, 2540, 2541, 2545, 2547, 2550, 2552, 2848, 2849, 2850, 2852, 2866,
                                           2867, 2868, 2883, 3192, 3229, 3242, 3603, 3696, 3698, 3719, 3856, 3995};
    ASSERT_EQ(dropping.size(), 60u);
    int32_t count = 0;
    for (int32_t sprite = 0; sprite < qwv2::catalogue::kSpriteIdCount; ++sprite) {
        // The function takes no sprite and reads the player's current pose, so the pose has to be
        // set on every pass.
        SetPose(player_, sprite);
        const bool listed = std::find(dropping.begin(), dropping.end(), sprite) != dropping.end();
        EXPECT_EQ(player_pose_drops_weapon(), listed ? 1.0 : 0.0) << sprite;
        count += player_pose_drops_weapon() > 0 ? 1 : 0;
    }
    // Guards the list itself. A duplicate entry, or an id beyond the catalogue, would leave the
    // list at 60 but bring this count to 59 without any single comparison failing.
    EXPECT_EQ(count, 60);
}

// The answer depends on the character alone, except for 1048, where special_count decides: 1 gives
// object 1344 with sprite 2283, 2 gives 192 with 2559. Characters 324 and 1199 have no special
// finisher, so both lookups are undefined.
TEST_F(FinisherChoice, SpecialFamilyByCharacter)
{
    struct Case {
        int32_t player;
        double count;
        double object, sprite;
    } cases[] = {
        {35, 0, 1340, 2271},   {169, 0, 192, 350},   {185, 0, 192, 334},    {859, 0, 192, 1826},
        {763, 0, 192, 1299},   {866, 0, 192, 1427},  {1051, 0, 1063, 1765}, {1067, 0, 192, 1805},
        {1347, 0, 192, 2377},  {1225, 0, 192, 2428}, {2104, 0, 192, 3622},  {2157, 0, 192, 3718},
        {1048, 1, 1344, 2283}, {1048, 2, 192, 2559}, {324, 0, -1, -1},      {1199, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", count " << c.count);
        UsePlayer(c.player);
        // Set after UsePlayer so that the value lands on the player the lookups will read.
        SetVar(player_, VariableId::special_count, c.count);
        EXPECT_EQ(OrMinusOne(finisher_object_special()), c.object);
        EXPECT_EQ(OrMinusOne(finisher_sprite_special()), c.sprite);
    }
    // The loop ends on character 1199, which has no special finisher, so the character must be
    // chosen again.
    UsePlayer(1048);
    // A string "1" does not count as the number 1: the lookups take the other branch and answer as
    // they do for a count of 2.
    gml::value_set_string(script::slot(player_, VariableId::special_count), TxString("1"));
    EXPECT_EQ(finisher_object_special(), 192);
    EXPECT_EQ(finisher_sprite_special(), 2559);
}

// A general-family case: the player's object and pose, the body's sprite,
// the player's ammo, special_count and play_style, the victim sprite the
// finisher holds (0: none), and the object and sprite expected (-1:
// undefined).
struct GeneralCase {
    int32_t player;
    double pose;
    // The body can outrank the pose. Pose 9 gives object 81 with body 296, but 1343 or 188 with
    // body 3270.
    double body;
    // Each of these decides only some rules. Pose 1237 gives object 873 with ammo 3 and 792 with
    // none; pose 2358 gives 190 with style 1 and 1363 with style 0; body 3270 gives 1343 for count
    // 1 and 188 for count 2.
    double ammo, count, style;
    // Matters for pose 1735, where the sprite follows the victim already chosen: 1750 or 2894
    // gives 1748, 1751 or 2891 gives 1749, and no victim gives undefined.
    double victim;
    // The two answers are independent. Pose 1408 has a sprite but no object, while pose 2541 has
    // object 792 but no sprite.
    double object, sprite;
};

// Each row is one path through the rules, and several rows differ in a single input to pin down
// which rule comes first. Pose 423, for example, finds object 191 for character 324 and nothing
// for 35. When a rule is added or moved, rows sharing its pose or body are the ones likely to
// change.
TEST_F(FinisherChoice, GeneralFamilyObjectAndSpriteByRule)
{
    const GeneralCase cases[] = {
        {35, 9, 3270, 0, 1, 0, 0, 1343, 3279},      {35, 9, 3270, 0, 2, 0, 0, 188, 3281},
        {35, 3869, 2889, 0, 0, 0, 0, 1290, 1474},   {35, 3869, 296, 0, 0, 0, 0, 792, 1474},
        {35, 11, 296, 0, 0, 0, 0, 81, 20},          {35, 9, 296, 0, 0, 0, 0, 81, 19},
        {35, 1578, 296, 0, 0, 0, 0, 81, 1581},      {35, 12, 296, 0, 0, 0, 0, 146, 22},
        {35, 1584, 296, 0, 0, 0, 0, 146, 22},       {35, 1401, 296, 0, 0, 0, 0, 792, 1474},
        {35, 293, 1455, 0, 0, 0, 0, 190, 292},      {35, 293, 2191, 0, 0, 0, 0, 1290, 2195},
        {35, 293, 28, 0, 0, 0, 0, -1, -1},          {1347, 2394, 2889, 0, 0, 0, 0, 1290, 2942},
        {1347, 293, 28, 0, 0, 0, 0, -1, -1},        {866, 293, 2889, 0, 0, 0, 0, 1290, 4000},
        {35, 1779, 296, 0, 0, 0, 0, 189, 1804},     {35, 1785, 296, 0, 0, 0, 0, 189, 1804},
        {35, 326, 296, 0, 0, 0, 0, 189, 347},       {35, 2394, 296, 0, 0, 0, 0, 189, 2421},
        {35, 1735, 296, 0, 0, 0, 1750, 1057, 1748}, {35, 1735, 1455, 0, 0, 0, 2894, 1057, 1748},
        {35, 1735, 296, 0, 0, 0, 1751, 1057, 1749}, {35, 1735, 1455, 0, 0, 0, 2891, 1057, 1749},
        {35, 1735, 2298, 0, 0, 0, 0, 1057, -1},     {35, 1482, 296, 0, 0, 0, 0, 792, 1474},
        {35, 1773, 296, 0, 0, 0, 0, 792, 1836},     {35, 462, 296, 0, 0, 0, 0, 792, 467},
        {35, 1243, 296, 0, 0, 0, 0, 792, 1252},     {35, 1833, 296, 0, 0, 0, 0, 187, 1834},
        {35, 2543, 296, 0, 0, 0, 0, 187, 2555},     {35, 1781, 296, 0, 0, 0, 0, 187, 1801},
        {35, 322, 296, 0, 0, 0, 0, 187, 333},       {35, 1239, 296, 0, 0, 0, 0, 187, 1444},
        {35, 1340, 296, 0, 0, 0, 0, 791, 1298},     {35, 1242, 296, 0, 0, 0, 0, 791, 1298},
        {35, 2336, 296, 1, 0, 0, 0, 791, 2345},     {35, 2336, 296, 0, 0, 0, 0, 791, 1252},
        {35, 465, 296, 0, 0, 0, 0, 188, 1825},      {35, 2353, 296, 0, 0, 0, 0, 188, 2373},
        {35, 321, 296, 0, 0, 0, 0, 188, 332},       {35, 324, 296, 0, 0, 0, 0, 188, 335},
        {35, 2396, 296, 0, 0, 0, 0, 188, 2418},     {35, 2397, 296, 0, 0, 0, 0, 188, 2419},
        {35, 1238, 296, 0, 0, 0, 0, 188, 1439},     {35, 1241, 296, 0, 0, 0, 0, 188, 1440},
        {35, 1402, 296, 0, 0, 0, 0, 188, 1469},     {35, 1405, 296, 0, 0, 0, 0, 188, 1472},
        {35, 1780, 296, 0, 0, 0, 0, 188, 1800},     {35, 1783, 296, 0, 0, 0, 0, 188, 1803},
        {35, 1811, 296, 0, 0, 0, 0, 188, 1823},     {35, 1812, 296, 0, 0, 0, 0, 191, 1824},
        {35, 2548, 296, 0, 0, 0, 0, 191, 2557},     {35, 323, 296, 0, 0, 0, 0, 191, 336},
        {35, 2400, 296, 0, 0, 0, 0, 191, 2420},     {35, 1407, 296, 0, 0, 0, 0, 191, 1473},
        {35, 1782, 296, 0, 0, 0, 0, 191, 1802},     {35, 1404, 296, 0, 0, 0, 0, 911, 1470},
        {35, 1403, 296, 0, 0, 0, 0, 912, 1471},     {35, 3856, 296, 0, 0, 0, 0, 792, 1474},
        {35, 3923, 296, 0, 0, 0, 0, 2264, 3929},    {35, 2022, 296, 0, 0, 0, 0, 1226, 2098},
        {35, 2329, 296, 0, 0, 0, 0, 1226, 2098},    {35, 2553, 296, 0, 0, 0, 0, 792, 2566},
        {35, 2099, 296, 0, 0, 0, 0, 1343, 2467},    {35, 2014, 296, 0, 0, 0, 0, 1343, 2281},
        {35, 2015, 296, 0, 0, 0, 0, 1343, 2282},    {35, 2551, 296, 0, 0, 0, 0, 188, 2558},
        {35, 2542, 296, 0, 0, 0, 0, 188, 2554},     {35, 2544, 296, 0, 0, 0, 0, 188, 2556},
        {35, 2539, 296, 0, 0, 0, 0, 792, 2566},     {35, 2540, 296, 0, 0, 0, 0, 792, 2566},
        {35, 2541, 296, 0, 0, 0, 0, 792, -1},       {35, 2547, 296, 0, 0, 0, 0, 792, -1},
        {35, 2550, 296, 0, 0, 0, 0, 792, -1},       {324, 423, 296, 0, 0, 0, 0, 191, 1180},
        {324, 9, 296, 0, 0, 0, 0, 81, 19},          {324, 534, 296, 0, 0, 0, 0, 191, 1181},
        {35, 2865, 296, 0, 0, 0, 0, 188, 2873},     {35, 2851, 296, 0, 0, 0, 0, 188, 2859},
        {35, 1237, 296, 3, 0, 0, 0, 873, 1437},     {35, 1237, 296, 0, 0, 0, 0, 792, 1252},
        {35, 2337, 296, 1, 0, 0, 0, 873, 2344},     {35, 1244, 296, 1, 0, 0, 0, 874, 1438},
        {35, 1244, 296, 0, 0, 0, 0, 792, 1252},     {35, 2334, 296, 0, 0, 0, 0, 792, 2343},
        {35, 3361, 296, 0, 0, 0, 0, 188, 3363},     {35, 2354, 296, 0, 0, 0, 0, 1364, 2374},
        {35, 2349, 296, 0, 0, 0, 0, 1361, 2372},    {35, 2347, 296, 0, 0, 0, 0, 1362, 2371},
        {35, 2358, 296, 0, 0, 1, 0, 190, 2375},     {35, 2358, 296, 0, 0, 0, 0, 1363, 2376},
        {35, 3908, 296, 0, 0, 0, 0, 2259, 3910},    {35, 3894, 296, 0, 0, 0, 0, 2323, 4074},
        {35, 2357, 296, 0, 0, 0, 0, 1545, 2430},    {35, 2350, 296, 0, 0, 0, 0, 1365, 2378},
        {35, 2335, 296, 0, 0, 0, 0, 191, 2342},     {35, 1240, 296, 0, 0, 0, 0, 191, 1441},
        {35, 2433, 296, 0, 0, 0, 0, 1363, 2437},    {35, 2867, 296, 0, 0, 0, 0, 792, 467},
        {35, 2848, 296, 0, 0, 0, 0, 189, 347},      {35, 3606, 296, 0, 0, 0, 0, 189, 3621},
        {35, 3603, 296, 0, 0, 0, 0, 189, -1},       {35, 3604, 296, 0, 0, 0, 0, 191, 3620},
        {35, 3605, 296, 0, 0, 0, 0, 188, 3625},     {35, 3601, 296, 0, 0, 0, 0, 188, 3619},
        {35, 3602, 296, 0, 0, 0, 0, 2107, 3628},    {35, 3699, 296, 0, 0, 0, 0, 189, 3717},
        {35, 3696, 296, 0, 0, 0, 0, 189, -1},       {35, 3697, 296, 0, 0, 0, 0, 191, 3715},
        {35, 3693, 296, 0, 0, 0, 0, 188, 3716},     {35, 3694, 296, 0, 0, 0, 0, 188, 3713},
        {35, 3695, 296, 0, 0, 0, 0, 2107, 3714},    {35, 1408, 296, 0, 0, 0, 0, -1, 1474},
        {35, 2398, 296, 0, 0, 0, 0, -1, -1},        {35, 423, 296, 0, 0, 0, 0, -1, -1},
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", pose " << c.pose << ", body " << c.body);
        UsePlayer(c.player);
        SetPose(player_, c.pose);
        // All three variables are written for every row, zeros included, so no value carries over
        // from the row before.
        SetVar(player_, VariableId::ammo, c.ammo);
        SetVar(player_, VariableId::special_count, c.count);
        SetVar(player_, VariableId::play_style, c.style);
        const double object = OrMinusOne(finisher_object(c.body));
        EXPECT_EQ(object, c.object);
        // The sprite rules read the finisher made for the object.
        GMLInstance* finisher = object > 0 ? PutObject(static_cast<int32_t>(object), 120, 100) : nullptr;
        // For 0 the variable is left as the new finisher has it, instead of being written as a
        // zero.
        if (finisher != nullptr && c.victim != 0) SetVar(finisher, VariableId::victim_sprite, c.victim);
        EXPECT_EQ(OrMinusOne(finisher_sprite(finisher, c.body)), c.sprite);
        // The finisher goes before the next row, so rows do not pile up instances in the world.
        if (finisher != nullptr) gml::instance_destroy(finisher);
    }
}

}  // namespace
}  // namespace playertest
