/*
 * Picks the execution object and its sprite from rule tables, in a special family keyed by the
 * player's object and a general one keyed mainly by the player's pose. finisher_choice_build fills
 * the shared indexes, and the lookups depend on it having run. In the general family the index
 * narrows the table to the rules for the pose, and the first of these whose other conditions hold
 * gives the result. The object is chosen before the sprite, since some sprite rules ask which
 * finisher was made and which victim_sprite it carries. Player state is read anew in each call, so
 * it must not change between the two.
 */
#include "Software/Code/characters/player_behaviour/FinisherChoice.h"

#include <array>
#include <cstdint>

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/FinisherRules.h"
#include "Software/Code/characters/player_behaviour/SpriteRuleIndex.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

// The same seven sprites stand in kSpecialVictims in FinisherVictims.cpp. A body added here alone
// would be sent to the special family and then get kUndefined as its victim sprite.
constexpr RuleSprites kSpecialBodies[] = {{297, 3264, 1454, 2684, 1556, 2299, 3581}};

// The 60 weapon-holding walk poses.
constexpr RuleSprites kDroppingPoses[] = {
    {10, 320, 325, 327, 1406, 1408, 1409, 1410, 1478, 1479, 1482, 1579, 1583, 1584},
    {1779, 1784, 1785, 1787, 1810, 1815, 1832, 2046, 2329, 2330, 2348, 2351, 2352, 2355},
    {2356, 2398, 2399, 2401, 2402, 2403, 2404, 2405, 2539, 2540, 2541, 2545, 2547, 2550},
    {2552, 2848, 2849, 2850, 2852, 2866, 2867, 2868, 2883, 3192, 3229, 3242, 3603, 3696},
    {3698, 3719, 3856, 3995},
};

// The special family by P's object: the finisher object and sprite; object
// 1048 takes the second pair once its special_count is 2 or more.
struct SpecialFinisher {
    int32_t player;
    int32_t object;
    int32_t sprite;
    // 0 when the player has no second pair; special_later tests this field, so laterSprite is read
    // only where laterObject is set.
    int32_t laterObject;
    int32_t laterSprite;
};
constexpr SpecialFinisher kSpecialFinishers[] = {
    {35, 1340, 2271, 0, 0},        {169, 192, 350, 0, 0},   {185, 192, 334, 0, 0},    {859, 192, 1826, 0, 0},
    {763, 192, 1299, 0, 0},        {866, 192, 1427, 0, 0},  {1051, 1063, 1765, 0, 0}, {1067, 192, 1805, 0, 0},
    {1347, 192, 2377, 0, 0},       {1225, 192, 2428, 0, 0}, {2104, 192, 3622, 0, 0},  {2157, 192, 3718, 0, 0},
    {1048, 1344, 2283, 192, 2559},
};

// The general family's objects, rules in order.
constexpr FinisherRule kObjectRules[] = {
    {{}, 0, 0, {}, {3270}, Choice::SpecialCountBelow2, 1343, 188},
    {{3869}, 0, 0, {}, {2889}, Choice::One, 1290},
    {{11, 9, 1578}, 0, 0, {}, {}, Choice::One, 81},
    {{12, 10, 1579, 1584, 1583}, 0, 0, {}, {}, Choice::One, 146},
    {{1401}, 0, 0, {}, {}, Choice::One, 792},
    {{293}, 0, 0, {}, {296, 1455}, Choice::One, 190},
    {{293}, 0, 0, {}, {2191, 2889}, Choice::One, 1290},
    {{}, 1347, 0, {}, {2889}, Choice::One, 1290},
    {{326, 1786, 2394, 325, 327, 320, 1784, 1785, 1787, 1779}, 0, 0, {}, {}, Choice::One, 189},
    {{1735}, 0, 0, {}, {}, Choice::One, 1057},
    {{1243, 462, 1832, 1810, 1815, 1773, 1837, 1478, 1479, 1409, 1406, 1482}, 0, 0, {}, {}, Choice::One, 792},
    {{1239, 2543, 322, 1781, 1833}, 0, 0, {}, {}, Choice::One, 187},
    {{1242, 1340, 2336}, 0, 0, {}, {}, Choice::One, 791},
    {{321, 324, 2396, 2397, 2353, 1238, 1241, 1402, 1405, 1780, 1783, 1811, 465}, 0, 0, {}, {}, Choice::One, 188},
    {{323, 2400, 1407, 2548, 1782, 1812}, 0, 0, {}, {}, Choice::One, 191},
    {{1404}, 0, 0, {}, {}, Choice::One, 911},
    {{1403}, 0, 0, {}, {}, Choice::One, 912},
    {{3856}, 0, 0, {}, {}, Choice::One, 792},
    {{3923}, 0, 0, {}, {}, Choice::One, 2264},
    {{3869}, 0, 0, {}, {}, Choice::One, 792},
    {{2022, 2329}, 0, 0, {}, {}, Choice::One, 1226},
    {{2553}, 0, 0, {}, {}, Choice::One, 792},
    {{2014, 2015, 2099}, 0, 0, {}, {}, Choice::One, 1343},
    {{2542, 2544, 2551}, 0, 0, {}, {}, Choice::One, 188},
    {{2540, 2541, 2547, 2552, 2545, 2550, 2539}, 0, 0, {}, {}, Choice::One, 792},
    {{}, 324, 0, {}, {}, Choice::One, 191},
    {{2865, 2851}, 0, 0, {}, {}, Choice::One, 188},
    {{1237, 2337}, 0, 0, {}, {}, Choice::AmmoAbove0, 873, 792},
    {{1244, 2334}, 0, 0, {}, {}, Choice::AmmoAbove0, 874, 792},
    {{3361}, 0, 0, {}, {}, Choice::One, 188},
    {{2354}, 0, 0, {}, {}, Choice::One, 1364},
    {{2349}, 0, 0, {}, {}, Choice::One, 1361},
    {{2347}, 0, 0, {}, {}, Choice::One, 1362},
    {{2358}, 0, 0, {}, {}, Choice::PlayStyle1, 190, 1363},
    {{3908}, 0, 0, {}, {}, Choice::One, 2259},
    {{3894}, 0, 0, {}, {}, Choice::One, 2323},
    {{2357}, 0, 0, {}, {}, Choice::One, 1545},
    {{2350}, 0, 0, {}, {}, Choice::One, 1365},
    {{2335, 1240}, 0, 0, {}, {}, Choice::One, 191},
    {{2433, 2436}, 0, 0, {}, {}, Choice::One, 1363},
    {{2867, 2866, 2883, 2868}, 0, 0, {}, {}, Choice::One, 792},
    {{2850, 2848, 2852, 2849, 3603, 3719, 3606}, 0, 0, {}, {}, Choice::One, 189},
    {{3604}, 0, 0, {}, {}, Choice::One, 191},
    {{3601, 3605}, 0, 0, {}, {}, Choice::One, 188},
    {{3602}, 0, 0, {}, {}, Choice::One, 2107},
    {{3696, 3698, 3699}, 0, 0, {}, {}, Choice::One, 189},
    {{3697}, 0, 0, {}, {}, Choice::One, 191},
    {{3694, 3693}, 0, 0, {}, {}, Choice::One, 188},
    {{3695}, 0, 0, {}, {}, Choice::One, 2107},
};

// These go with the two rules for pose 1735, which differ by the finisher's victim_sprite: 1750 or
// 2894 gives sprite 1748 with sound 83, 1751 or 2891 gives 1749 with sound 82.
// finisher_victim_sprite draws between those victims at random, so its result has to be in
// victim_sprite before finisher_sprite is called, or neither rule holds.
constexpr int32_t kCue83 = ToIndex(SoundId::sound_83);
constexpr int32_t kCue82 = ToIndex(SoundId::sound_82);

// The general family's sprites, rules in order; a row of pose-sprite pairs
// is one rule per pair.
constexpr FinisherRule kSpriteRules[] = {
    {{}, 0, 0, {}, {3270}, Choice::SpecialCountBelow2, 3279, 3281},
    {{}, 1347, 1290, {}, {}, Choice::One, 2942},
    {{}, 866, 1290, {}, {}, Choice::One, 4000},
    {{11}, 0, 0, {}, {}, Choice::One, 20},
    {{12, 1579, 10, 1583, 1584}, 0, 0, {}, {}, Choice::One, 22},
    {{9}, 0, 0, {}, {}, Choice::One, 19},
    {{1578}, 0, 0, {}, {}, Choice::One, 1581},
    {{1781}, 0, 0, {}, {}, Choice::One, 1801},
    {{1780}, 0, 0, {}, {}, Choice::One, 1800},
    {{1782}, 0, 0, {}, {}, Choice::One, 1802},
    {{1783}, 0, 0, {}, {}, Choice::One, 1803},
    {{1786, 1779, 1787, 1784, 1785}, 0, 0, {}, {}, Choice::One, 1804},
    {{3894}, 0, 0, {}, {}, Choice::One, 4074},
    {{293}, 0, 0, {}, {296, 1455}, Choice::One, 292},
    {{293}, 0, 0, {}, {2191, 2889}, Choice::One, 2195},
    {{1773, 1837}, 0, 0, {}, {}, Choice::One, 1836},
    {{1833}, 0, 0, {}, {}, Choice::One, 1834},
    {{1811}, 0, 0, {}, {}, Choice::One, 1823},
    {{1812}, 0, 0, {}, {}, Choice::One, 1824},
    {{465}, 0, 0, {}, {}, Choice::One, 1825},
    {{2865}, 0, 0, {}, {}, Choice::One, 2873},
    {{462, 2867, 2866, 2883, 2868, 1810, 1815, 1832}, 0, 0, {}, {}, Choice::One, 467},
    {{322}, 0, 0, {}, {}, Choice::One, 333},
    {{321}, 0, 0, {}, {}, Choice::One, 332},
    {{323}, 0, 0, {}, {}, Choice::One, 336},
    {{324}, 0, 0, {}, {}, Choice::One, 335},
    {{2851}, 0, 0, {}, {}, Choice::One, 2859},
    {{326, 320, 327, 325, 2848, 2849, 2850, 2852}, 0, 0, {}, {}, Choice::One, 347},
    {{1735}, 0, 0, {1750, 2894}, {}, Choice::One, 1748, 0, kCue83},
    {{1735}, 0, 0, {1751, 2891}, {}, Choice::One, 1749, 0, kCue82},
    {{2396}, 0, 0, {}, {}, Choice::One, 2418},
    {{2400}, 0, 0, {}, {}, Choice::One, 2420},
    {{2397}, 0, 0, {}, {}, Choice::One, 2419},
    {{3908}, 0, 0, {}, {}, Choice::One, 3910},
    {{2394}, 0, 0, {}, {}, Choice::One, 2421},
    {{3602}, 0, 0, {}, {}, Choice::One, 3628},
    {{3601}, 0, 0, {}, {}, Choice::One, 3619},
    {{3605}, 0, 0, {}, {}, Choice::One, 3625},
    {{3604}, 0, 0, {}, {}, Choice::One, 3620},
    {{3606}, 0, 0, {}, {}, Choice::One, 3621},
    {{3695}, 0, 0, {}, {}, Choice::One, 3714},
    {{3694}, 0, 0, {}, {}, Choice::One, 3713},
    {{3693}, 0, 0, {}, {}, Choice::One, 3716},
    {{3697}, 0, 0, {}, {}, Choice::One, 3715},
    {{3699}, 0, 0, {}, {}, Choice::One, 3717},
    {{2354}, 0, 0, {}, {}, Choice::One, 2374},
    {{2349}, 0, 0, {}, {}, Choice::One, 2372},
    {{2347}, 0, 0, {}, {}, Choice::One, 2371},
    {{2353}, 0, 0, {}, {}, Choice::One, 2373},
    {{2357}, 0, 0, {}, {}, Choice::One, 2430},
    {{2433, 2436}, 0, 0, {}, {}, Choice::One, 2437},
    {{2358}, 0, 0, {}, {}, Choice::PlayStyle1, 2375, 2376},
    {{2350}, 0, 0, {}, {}, Choice::One, 2378},
    {{1242, 1340}, 0, 0, {}, {}, Choice::One, 1298},
    {{1240}, 0, 0, {}, {}, Choice::One, 1441},
    {{1238}, 0, 0, {}, {}, Choice::One, 1439},
    {{1241}, 0, 0, {}, {}, Choice::One, 1440},
    {{1239}, 0, 0, {}, {}, Choice::One, 1444},
    {{1237}, 0, 0, {}, {}, Choice::AmmoAbove0, 1437, 1252},
    {{1244}, 0, 0, {}, {}, Choice::AmmoAbove0, 1438, 1252},
    {{2337}, 0, 0, {}, {}, Choice::AmmoAbove0, 2344, 1252},
    {{2334}, 0, 0, {}, {}, Choice::One, 2343},
    {{2336}, 0, 0, {}, {}, Choice::AmmoAbove0, 2345, 1252},
    {{2335}, 0, 0, {}, {}, Choice::One, 2342},
    {{1243}, 0, 0, {}, {}, Choice::One, 1252},
    {{3361}, 0, 0, {}, {}, Choice::One, 3363},
    {{1404}, 0, 0, {}, {}, Choice::One, 1470},
    {{1403}, 0, 0, {}, {}, Choice::One, 1471},
    {{1402}, 0, 0, {}, {}, Choice::One, 1469},
    {{1407}, 0, 0, {}, {}, Choice::One, 1473},
    {{3923}, 0, 0, {}, {}, Choice::One, 3929},
    {{1405}, 0, 0, {}, {}, Choice::One, 1472},
    {{1401, 3869, 1482, 3856, 1410, 1408, 1409, 1406}, 0, 0, {}, {}, Choice::One, 1474},
    {{534}, 0, 0, {}, {}, Choice::One, 1181},
    {{}, 324, 0, {}, {}, Choice::One, 1180},
    {{2014}, 0, 0, {}, {}, Choice::One, 2281},
    {{2099}, 0, 0, {}, {}, Choice::One, 2467},
    {{2015}, 0, 0, {}, {}, Choice::One, 2282},
    {{2542}, 0, 0, {}, {}, Choice::One, 2554},
    {{2551}, 0, 0, {}, {}, Choice::One, 2558},
    {{2544}, 0, 0, {}, {}, Choice::One, 2556},
    {{2548}, 0, 0, {}, {}, Choice::One, 2557},
    {{2543}, 0, 0, {}, {}, Choice::One, 2555},
    {{2022, 2329}, 0, 0, {}, {}, Choice::One, 2098},
    {{2553, 2539, 2540, 2552, 2545}, 0, 0, {}, {}, Choice::One, 2566},
};

// The first two answer whether a sprite is listed at all; the last two give row numbers into
// kObjectRules and kSpriteRules, so each must be used with the table it was built from.
struct FinisherIndexes {
    SpriteRuleIndex specialBodies;
    SpriteRuleIndex droppingPoses;
    SpriteRuleIndex objects;
    SpriteRuleIndex sprites;
};

FinisherIndexes& choice_indexes()
{
    static FinisherIndexes built;
    return built;
}

// Indexes plain sprite lists that have no rule around them. The callers ask whether there is a
// candidate and ignore which list it came from, so how the sprites are split over rows has no
// effect.
void build_list(SpriteRuleIndex& index, std::span<const RuleSprites> lists)
{
    std::vector<const RuleSprites*> pointers;
    for (const RuleSprites& list : lists) pointers.push_back(&list);
    index.Build(std::span<const RuleSprites* const>(pointers));
}

// Null for a player object without a row, which both special lookups turn into kUndefined.
const SpecialFinisher* special_finisher(GMLInstance* player)
{
    const double object = get(player, Builtin::object_index);
    for (const SpecialFinisher& row : kSpecialFinishers)
        if (object == row.player) return &row;
    return nullptr;
}

// Uses the same test as the rule tables, so a special_count held as text counts as not below 2 and
// takes the later pair. For player 1048 a count of 1 gives object 1344 with sprite 2283, and a
// count of 2 gives 192 with 2559. The test on laterObject keeps the other players from being given
// the 0 in their unused fields.
bool special_later(const SpecialFinisher& row, GMLInstance* player)
{
    return row.laterObject != 0 && !choice_first(Choice::SpecialCountBelow2, player);
}

// The first rule of the table whose conditions hold for P and V, or null.
const FinisherRule* first_rule(std::span<const FinisherRule> rules, const SpriteRuleIndex& index, GMLInstance* player,
                               double bodySprite, GMLInstance* finisher)
{
    // Order decides here, so the candidates have to come in table order with narrow rules above
    // broad ones. With pose 3869 over body 2889 the rule for that body gives object 1290; over
    // another ordinary body that rule fails and the later one, without a body, gives 792. The pose
    // is not tested again, since rule_holds leaves it to the index.
    for (uint16_t r : index.Candidates(get(player, Builtin::sprite_index)))
        if (rule_holds(rules[r], player, bodySprite, finisher)) return &rules[r];
    return nullptr;
}

}  // namespace

// Must run before any lookup below, as none of them builds an index for itself. The rule tables
// are indexed by their poses member alone; their remaining conditions are tested at lookup.
void finisher_choice_build()
{
    FinisherIndexes& built = choice_indexes();
    build_list(built.specialBodies, kSpecialBodies);
    build_list(built.droppingPoses, kDroppingPoses);
    built.objects.Build(std::span<const FinisherRule>(kObjectRules), &FinisherRule::poses);
    built.sprites.Build(std::span<const FinisherRule>(kSpriteRules), &FinisherRule::poses);
}

namespace qwv2::player {

// Candidates gives list numbers, and any hit at all means the body is one of the seven.
double downed_sprite_is_special(double bodySprite)
{
    return choice_indexes().specialBodies.Candidates(bodySprite).empty() ? 0.0 : 1.0;
}

double player_pose_drops_weapon()
{
    // Reads the pose the player shows at the moment of the call, so it has to be asked before the
    // player's sprite is changed.
    return choice_indexes().droppingPoses.Candidates(get(first_player(), Builtin::sprite_index)).empty() ? 0.0 : 1.0;
}

double finisher_object_special()
{
    GMLInstance* player = first_player();
    const SpecialFinisher* row = special_finisher(player);
    if (row == nullptr) return kUndefined;
    // finisher_sprite_special makes this same decision from special_count on its own. If the count
    // crossed 2 between the calls, object and sprite would come from different pairs.
    return special_later(*row, player) ? row->laterObject : row->object;
}

double finisher_sprite_special()
{
    GMLInstance* player = first_player();
    const SpecialFinisher* row = special_finisher(player);
    if (row == nullptr) return kUndefined;
    // The sound is part of the lookup, so asking twice for one finisher plays it twice.
    if (row->player == ToIndex(ObjectId::objPlayerWithPartner)) play_sound(kCue83);
    // Sprite numbers in the tables pass through bound_sprite_of before they are handed out, while
    // object numbers are returned as they stand.
    return bound_sprite_of(special_later(*row, player) ? row->laterSprite : row->sprite);
}

double finisher_object(double bodySprite)
{
    GMLInstance* player = first_player();
    // No finisher exists yet at this stage, hence the null. That works because no row of
    // kObjectRules names a finisher or victims; a row that did could not hold here.
    const FinisherRule* rule = first_rule(kObjectRules, choice_indexes().objects, player, bodySprite, nullptr);
    return rule ? rule_result(*rule, player) : kUndefined;
}

// Takes the instance made from finisher_object's answer. Player 1347 over body 2889 with a
// finisher of object 1290 gets sprite 2942 whatever the pose, because that rule stands above the
// ones by pose.
double finisher_sprite(GMLInstance* finisher, double bodySprite)
{
    GMLInstance* player = first_player();
    const FinisherRule* rule = first_rule(kSpriteRules, choice_indexes().sprites, player, bodySprite, finisher);
    if (rule == nullptr) return kUndefined;
    // 0 marks a rule without a sound. As in the special family, the sound comes with the lookup,
    // so call it once per finisher.
    if (rule->sound != 0) play_sound(rule->sound);
    // Rules with a choice read the player again here: pose 1237 gives 1437 with ammo 3 and 1252
    // with ammo 0. finisher_object splits on the same ammo, 873 or 792, so spending a shot between
    // the calls would mismatch the two.
    return bound_sprite_of(static_cast<int32_t>(rule_result(*rule, player)));
}

}  // namespace qwv2::player
