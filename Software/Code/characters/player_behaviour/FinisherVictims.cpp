/*
 * Finds the sprite for the victim in a finisher, from the player's pose and object and the body's
 * object and sprite. finisher_victims_build fills the two pose indexes and the bound special
 * bodies that the lookups share. For general bodies walk_rules goes through the rules for the pose
 * until one has a pair for the body sprite; special bodies are found by their sprite alone, with
 * separate victims for two of the players. The result is a bound sprite or kUndefined. A general
 * lookup can also draw a random number or raise special_count, so it is not free to repeat.
 */
#include "Software/Code/characters/player_behaviour/FinisherVictims.h"

#include <array>
#include <cstdint>

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/FinisherRules.h"
#include "Software/Code/characters/player_behaviour/SpriteRuleIndex.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::player;

// A body sprite (kAnyBody: every sprite) and the victim sprite it gives;
// with a pick, the other victim sprite.
constexpr int32_t kAnyBody = -1;
// For SpecialCountBelow2, body 3270 gives 3280 at a count of 1 and 3282 from 2 on. Random gives
// either victim with even chances.
enum class Pick : uint8_t { One, SpecialCountBelow2, Random };
struct VictimPair {
    int32_t body;
    int32_t victim;
    int32_t other = 0;
    Pick pick = Pick::One;
};

// Splits the rules that share poses 2358, 2433 and 2436: over body 2298 they give 2432 when
// play_style is 1 and 2318 otherwise.
enum class Style : uint8_t { Any, Is1, Not1 };

struct VictimRule {
    RuleSprites poses;
    int32_t player;
    Style style;
    // Filled from the front. Unused places have body 0, which ends the search, so kAnyBody needs a
    // value other than 0.
    std::array<VictimPair, 4> pairs;
    // Over a body the rule does not name: P's special_count grows by 1.
    bool countsMiss = false;
};

constexpr VictimRule kVictimRules[] = {
    {{}, 0, Style::Any, {{{3270, 3280, 3282, Pick::SpecialCountBelow2}}}},
    {{11, 9, 1578}, 0, Style::Any, {{{28, 45}, {35, 50}, {231, 261}, {1555, 1564}}}},
    {{12, 10, 1579, 1583, 1584}, 0, Style::Any, {{{28, 46}, {35, 51}, {231, 59}, {1555, 1565}}}},
    {{}, 1347, Style::Any, {{{2889, 2602}}}},
    {{2354}, 0, Style::Any, {{{2298, 2429}}}},
    {{2349}, 0, Style::Any, {{{2298, 2316}, {2683, 2694}}}},
    {{2347}, 0, Style::Any, {{{2298, 2314}, {3220, 3225}}}},
    {{2358, 2433, 2436}, 0, Style::Is1, {{{2298, 2432}}}},
    {{2358, 2433, 2436}, 0, Style::Not1, {{{2298, 2318}, {2683, 2719}, {3220, 1468}}}},
    {{2353}, 0, Style::Any, {{{2298, 2313}, {2683, 2693}}}},
    {{2357}, 0, Style::Any, {{{2298, 2313}, {2683, 2696}}}},
    {{2350}, 0, Style::Any, {{{2298, 2431}, {2683, 2695}}}},
    {{2394}, 0, Style::Any, {{{1455, 2427}}}},
    {{2396, 2397}, 0, Style::Any, {{{1455, 1464}}}},
    {{2400}, 0, Style::Any, {{{1455, 1467}}}},
    {{3908}, 0, Style::Any, {{{1455, 3911}}}},
    {{3606, 3699}, 0, Style::Any, {{{3580, 3592}, {2683, 3722}}}},
    {{3602, 3695}, 0, Style::Any, {{{3580, 3629}, {2683, 3723}}}},
    {{3605, 3601, 3693, 3694}, 0, Style::Any, {{{3580, 3590}, {2683, 2693}}}},
    {{3604, 3697}, 0, Style::Any, {{{3580, 3591}, {2683, 2694}}}},
    {{2329, 2550, 2541, 2552, 2022, 2547, 2545, 2540}, 0, Style::Any, {{{1455, 2105}, {296, 2460}}}},
    {{2014, 2015, 2099}, 0, Style::Any, {{{1455, 2280}, {296, 2458}}}},
    {{2542, 2544, 2551}, 0, Style::Any, {{{1455, 1464}, {296, 338}}}},
    {{2548}, 0, Style::Any, {{{1455, 1467}, {296, 217}}}, true},
    {{2543}, 0, Style::Any, {{{296, 341}}}},
    {{2553}, 0, Style::Any, {{{1455, 1468}, {296, 343}}}},
    {{1786, 1785, 1779, 1784, 1787}, 0, Style::Any, {{{296, 346}}}},
    {{1780}, 0, Style::Any, {{{296, 338}}}},
    {{3894}, 0, Style::Any, {{{296, 4075}}}},
    {{1781}, 0, Style::Any, {{{296, 341}}}},
    {{1783}, 0, Style::Any, {{{296, 338}}}},
    {{1782}, 0, Style::Any, {{{296, 217}}}},
    {{293}, 0, Style::Any, {{{296, 218}, {2191, 2192}, {1455, 2884}, {2889, 2602}}}},
    {{326, 320, 325, 327, 2849, 2852, 2850, 2848}, 0, Style::Any, {{{296, 346}, {1455, 2427}}}},
    {{321, 1238, 1811, 2865, 2851}, 0, Style::Any, {{{296, 338}, {1455, 1464}}}},
    {{322, 1239, 1833}, 0, Style::Any, {{{296, 341}}}},
    {{324, 1241, 465}, 0, Style::Any, {{{296, 338}, {2298, 2313}}}},
    {{323, 1240, 1812}, 0, Style::Any, {{{296, 217}, {1455, 1467}, {2298, 2315}}}},
    {{1735}, 0, Style::Any, {{{296, 1750, 1751, Pick::Random}, {1455, 2894, 2891, Pick::Random}}}},
    {{1237, 2337}, 0, Style::Any, {{{296, 1442}, {2298, 2389}, {1555, 3364}}}},
    {{1244, 2334}, 0, Style::Any, {{{296, 1443}, {2298, 2317}}}},
    {{1243}, 0, Style::Any, {{{296, 343}, {2298, 2318}, {1555, 1565}}}},
    {{1242, 2336}, 0, Style::Any, {{{296, 1300}, {1555, 3365}, {2298, 3759}}}},
    {{2335}, 0, Style::Any, {{{kAnyBody, 2315}}}},
    {{3361}, 0, Style::Any, {{{kAnyBody, 1564}}}},
    {{462, 1810, 1832, 1815, 1773, 1837, 2866, 2868, 2867, 2883}, 0, Style::Any, {{{296, 343}, {1455, 1468}}}},
    {{}, 324, Style::Any, {{{kAnyBody, 1182}}}},
    {{}, 866, Style::Any, {{{2889, 2602}}}},
    {{3869, 1401}, 0, Style::Any, {{{kAnyBody, 1468}}}},
    {{1408, 3856, 1409, 1410, 1406}, 0, Style::Any, {{{1455, 1468}}}},
    {{1402, 1405}, 0, Style::Any, {{{1455, 1464}}}},
    {{1404}, 0, Style::Any, {{{1455, 1465}}}},
    {{1403}, 0, Style::Any, {{{1455, 1466}}}},
    {{1407}, 0, Style::Any, {{{1455, 1467}}}},
    {{3923}, 0, Style::Any, {{{1455, 3931}}}},
};

// The knocked-down variant body (object 78): by pose only.
constexpr VictimRule kVariantRules[] = {
    {{11, 9}, 0, Style::Any, {{{kAnyBody, 54}}}},
    {{12, 10}, 0, Style::Any, {{{kAnyBody, 55}}}},
};

// The special family by body sprite; for the players 1051 and 1048 (the
// latter by its special_count) the rows with a character give their own.
struct SpecialVictim {
    std::array<int32_t, 2> bodies;
    int32_t victim;
    int32_t partnerVictim;
    // For player 1048 while special_count is below 2; from 2 on that player gets victim like the
    // others. Over body 297 this means 2459 first and 344 later, in step with the switch of
    // finisher in FinisherChoice.cpp.
    int32_t countVictim;
};
// The bodies are those of kSpecialBodies in FinisherChoice.cpp; a sprite added to one table needs
// adding to the other. A 0 in the last two columns means that the player concerned gets the common
// victim.
constexpr SpecialVictim kSpecialVictims[] = {
    {{297}, 344, 1764, 2459}, {{2299}, 2312, 0, 0}, {{1454, 3264}, 1476, 2890, 2284},
    {{2684}, 2700, 0, 0},     {{1556}, 3366, 0, 0}, {{3581}, 3593, 0, 0},
};

struct VictimIndexes {
    SpriteRuleIndex general;
    SpriteRuleIndex variant;
};

VictimIndexes& victim_indexes()
{
    static VictimIndexes built;
    return built;
}

// The special rows' body sprites as bound (0 in a row: no second body),
// built with the other tables so a lookup binds nothing.
using SpecialBodies = std::array<std::array<double, 2>, std::size(kSpecialVictims)>;
// Runs parallel to kSpecialVictims: row r and place b here are the bound form of bodies[b] in row
// r there.
SpecialBodies& special_bodies()
{
    static SpecialBodies built;
    return built;
}

bool style_holds(Style style, GMLInstance* player)
{
    if (style == Style::Any) return true;
    // Compares two truths: Is1 needs play_style to be 1, Not1 holds for every other value.
    return (get(player, VariableId::play_style) == 1.0) == (style == Style::Is1);
}

double pair_victim(const VictimPair& pair, GMLInstance* player)
{
    int32_t victim = pair.victim;
    if (pair.pick == Pick::SpecialCountBelow2 && !choice_first(Choice::SpecialCountBelow2, player)) victim = pair.other;
    // Drawn only for Random pairs, so other pairs leave the random sequence untouched. A draw
    // below 1 out of 2 takes the first victim.
    if (pair.pick == Pick::Random) victim = gml::random_real(2.0) < 1.0 ? pair.victim : pair.other;
    return bound_sprite_of(victim);
}

double walk_rules(std::span<const VictimRule> rules, const SpriteRuleIndex& index, double bodySprite)
{
    GMLInstance* player = first_player();
    // A rule that has no pair for the body does not end the walk. Player 324 with pose 11 over
    // body 296 finds nothing in the rule for pose 11, goes on to the rule for that player, and
    // gets 1182 from its kAnyBody pair.
    for (uint16_t r : index.Candidates(get(player, Builtin::sprite_index))) {
        const VictimRule& rule = rules[r];
        if (rule.player != 0 && get(player, Builtin::object_index) != rule.player) continue;
        if (!style_holds(rule.style, player)) continue;
        for (const VictimPair& pair : rule.pairs) {
            if (pair.body == 0) break;
            if (pair.body == kAnyBody || is_bound_sprite(bodySprite, pair.body)) return pair_victim(pair, player);
        }
        // Reached only when no pair matched, since a match returns above. Pose 2548 over body 2298
        // therefore raises special_count by 1, and the walk still goes on to later rules; a second
        // call for the same body would count again.
        if (rule.countsMiss) set(player, VariableId::special_count, get(player, VariableId::special_count) + 1.0);
    }
    return kUndefined;
}

}  // namespace

// Needs the sprite constants bound first, because the special bodies are resolved here through
// bound_sprite_of and later compared as plain numbers.
void finisher_victims_build()
{
    victim_indexes().general.Build(std::span<const VictimRule>(kVictimRules), &VictimRule::poses);
    victim_indexes().variant.Build(std::span<const VictimRule>(kVariantRules), &VictimRule::poses);
    for (size_t r = 0; r < std::size(kSpecialVictims); ++r)
        for (size_t b = 0; b < 2; ++b)
            special_bodies()[r][b] =
                kSpecialVictims[r].bodies[b] == 0 ? 0.0 : bound_sprite_of(kSpecialVictims[r].bodies[b]);
}

namespace qwv2::player {

double finisher_victim_sprite_special(double bodySprite)
{
    for (size_t r = 0; r < std::size(kSpecialVictims); ++r) {
        const SpecialVictim& row = kSpecialVictims[r];
        const std::array<double, 2>& bodies = special_bodies()[r];
        // The second place is judged unused by the table's 0 and not by the stored 0.0, so a body
        // sprite of value 0 does not match the filler.
        if (bodySprite != bodies[0] && (row.bodies[1] == 0 || bodySprite != bodies[1])) continue;
        GMLInstance* player = first_player();
        const double object = get(player, Builtin::object_index);
        if (row.partnerVictim != 0 && object == ToIndex(ObjectId::objPlayerWithPartner))
            return bound_sprite_of(row.partnerVictim);
        // The nonzero tests come first so that rows without an own victim for this player fall
        // through to the common one: player 1048 over body 2299 gets 2312 at any count.
        if (row.countVictim != 0 && object == ToIndex(ObjectId::objPlayerGunDiscarder))
            return bound_sprite_of(choice_first(Choice::SpecialCountBelow2, player) ? row.countVictim : row.victim);
        return bound_sprite_of(row.victim);
    }
    return kUndefined;
}

// The body's object chooses the table. For the variant body the sprite plays no part: poses 11 and
// 9 give 54, 12 and 10 give 55, and other poses give kUndefined, as does a body of neither object.
double finisher_victim_sprite(double bodyObject, double bodySprite)
{
    if (bodyObject == ToIndex(ObjectId::objEnemyDownedVariant))
        return walk_rules(kVariantRules, victim_indexes().variant, bodySprite);
    if (bodyObject == ToIndex(ObjectId::objEnemyDowned))
        return walk_rules(kVictimRules, victim_indexes().general, bodySprite);
    return kUndefined;
}

}  // namespace qwv2::player
