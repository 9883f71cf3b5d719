/*
 * Holds the weapon table and decides which of its rows act on a shooter. The rows are built at
 * compile time from a few base shapes, and two lookup tables, one per shooter kind, map a sprite
 * number to the chain positions that test it. blocks_for reads those tables, and run_weapon_block
 * then either counts fire_delay down or hands the row to fire_shot. Nothing here changes at run
 * time except the shooter's own variables.
 */
#include "Software/Code/characters/enemy_fire/WeaponChain.h"

#include <array>
#include <cmath>

#include "Software/Code/characters/enemy_fire/WeaponShot.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::enemy_fire {

namespace {

using namespace gml::script;
using catalogue::VariableId;

// The shapes the blocks share; each row below starts from one of them.
constexpr WeaponBlock kEightPellets{.sprites = {},
                                    .npcExtraSprite = 0,
                                    .inNpcChain = true,
                                    .sound = 20,
                                    .delay = 60,
                                    .shake = 6,
                                    .recoil = false,
                                    .maskBefore = true,
                                    .maskAfter = true,
                                    .light = 20,
                                    .testReach = 8,
                                    .npcTestReach = 8,
                                    .effect = EffectMove::AnyInstance,
                                    .count = 8,
                                    .twin = false,
                                    .sideMuzzle = false,
                                    .muzzle = 26,
                                    .npcMuzzle = 26,
                                    .turn = 0,
                                    .spread = 6,
                                    .speed = 12,
                                    .speedRandom = 4,
                                    .shell = 311,
                                    .shellReach = 5,
                                    .shellSide = 5};

// One bullet with recoil and a shell, the mask left for the test.
constexpr WeaponBlock single_shot(int16_t sound, double delay)
{
    // Fields not set here keep the eight-pellet values: spread 6, speed 12 plus up to 4, muzzle
    // 26, and maskAfter still true.
    WeaponBlock block = kEightPellets;
    block.sound = sound;
    block.delay = delay;
    block.recoil = true;
    block.maskBefore = false;
    block.count = 1;
    block.shell = 309;
    return block;
}

constexpr WeaponBlock twin_shot()
{
    // One round gives two projectiles: count stays 1 and the twin is added to it. Shell 0 ejects
    // nothing.
    WeaponBlock block = single_shot(114, 20);
    block.twin = true;
    block.shell = 0;
    return block;
}

// The quick guns: a wide spread, a small shake and light, a turned effect
// moved against solid instances.
constexpr WeaponBlock quick_shot(int16_t sound)
{
    // Recoil stays false and both mask changes stay on, as in the base shape.
    WeaponBlock block = kEightPellets;
    block.sound = sound;
    block.delay = 5;
    block.shake = 3;
    block.light = 10;
    block.effect = EffectMove::SolidTurned;
    block.count = 1;
    block.spread = 10;
    block.shell = 310;
    return block;
}

// The precise guns: a fixed speed, nearer muzzle, the shell further out,
// the mask untouched.
constexpr WeaponBlock precise_shot()
{
    // Starts from quick_shot, so the turned effect moved against solids is inherited as well.
    WeaponBlock block = quick_shot(69);
    block.delay = 10;
    block.shake = 2;
    block.light = 12;
    block.maskBefore = false;
    block.maskAfter = false;
    // Both distances are set, so enemies and the armed character fire from the same 20 pixels.
    block.muzzle = block.npcMuzzle = 20;
    block.spread = 3;
    block.speed = 16;
    block.speedRandom = 0;
    block.shell = 309;
    block.shellReach = 16;
    block.shellSide = 4;
    return block;
}

constexpr WeaponBlock with_sprites(WeaponBlock block, int16_t a, int16_t b = 0, int16_t c = 0)
{
    // Unused places stay 0, which the index skips, so sprite 0 can never select a block.
    block.sprites[0] = a;
    block.sprites[1] = b;
    block.sprites[2] = c;
    return block;
}

constexpr WeaponBlock enemies_only(WeaponBlock block)
{
    block.inNpcChain = false;
    return block;
}

constexpr WeaponBlock far_muzzle(WeaponBlock block)
{
    // Only the enemies' values change. The armed character keeps its test at 8 and its muzzle at
    // 26 for the same row.
    block.testReach = 12;
    block.muzzle = 32;
    return block;
}

constexpr WeaponBlock sixteen_pellets()
{
    // The whole burst of 16 still costs one round, since fire_shot takes ammo per shot and not per
    // projectile.
    WeaponBlock block = kEightPellets;
    block.sound = 10;
    block.delay = 15;
    block.count = 16;
    block.spread = 10;
    block.shell = 0;
    return block;
}

constexpr WeaponBlock also_tests(WeaponBlock block, int16_t sprite)
{
    // The sprite is entered only in the armed character's index; the enemies' index ignores it.
    block.npcExtraSprite = sprite;
    return block;
}

constexpr WeaponBlock two_muzzles()
{
    WeaponBlock block = enemies_only(single_shot(18, 7));
    block.sideMuzzle = true;
    return block;
}

constexpr WeaponBlock askew()
{
    // The turn moves only the spawn point, not the flight direction. At muzzle 26, a turn of -16
    // puts the bullet about 25 ahead and 7 to the side, while its direction still spreads 8 either
    // way around the aim.
    WeaponBlock block = single_shot(21, 4);
    block.turn = -16;
    block.spread = 8;
    return block;
}

constexpr WeaponBlock pellets_with_recoil()
{
    // Built on single_shot rather than kEightPellets to get the recoil and to leave the mask alone
    // before the wall test.
    WeaponBlock block = single_shot(20, 60);
    block.count = 8;
    block.shell = 311;
    return block;
}

// A row's place is its chain position, stored in the indexes and checked by the assertions below.
// Inserting or moving a row shifts those numbers, and the order also decides which of two matching
// blocks runs first.
constexpr WeaponBlock kChain[] = {
    with_sprites(kEightPellets, 2680, 2687),
    with_sprites(twin_shot(), 2679, 2686),
    with_sprites(enemies_only(twin_shot()), 3576, 3583),
    with_sprites(enemies_only(kEightPellets), 3674, 3675),
    with_sprites(kEightPellets, 1558, 1559),
    with_sprites(single_shot(18, 20), 1551, 1552),
    with_sprites(far_muzzle(quick_shot(110)), 2288, 2297),
    with_sprites(quick_shot(111), 2291, 2302),
    with_sprites(kEightPellets, 2293, 2304),
    with_sprites(precise_shot(), 2294),
    with_sprites(quick_shot(19), 70, 1450),
    with_sprites(quick_shot(113), 1500, 1501),
    with_sprites(kEightPellets, 69, 1451),
    with_sprites(single_shot(21, 3), 3217, 3221),
    with_sprites(kEightPellets, 3224, 3223),
    with_sprites(quick_shot(113), 3231, 3232),
    with_sprites(sixteen_pellets(), 68, 1447, 1448),
    with_sprites(precise_shot(), 75),
    with_sprites(pellets_with_recoil(), 206, 199),
    with_sprites(single_shot(21, 3), 208, 198),
    with_sprites(single_shot(18, 20), 201, 192),
    with_sprites(also_tests(single_shot(113, 4), 2589), 1117, 1120),
    with_sprites(two_muzzles(), 3977, 3974, 3978),
    with_sprites(single_shot(113, 4), 2589),
    with_sprites(askew(), 1161, 1162),
};

static_assert(sizeof kChain / sizeof kChain[0] == 25, "25 blocks");

// Must exceed every sprite number in the chain, the largest now being 3978. A larger one would
// index past the array while the tables are built and stop compilation.
constexpr int32_t kSpriteTableSize = 4096;
// Position 0 is a real block, so an empty place needs a value outside the chain.
constexpr int8_t kNoBlock = -1;

// Per sprite, the chain positions of the blocks that test it, in order.
using ChainIndex = std::array<std::array<int8_t, 2>, kSpriteTableSize>;

// Builds the lookup for one shooter kind by walking the chain in order, so the lower position
// lands in the first place of an entry.
constexpr ChainIndex build_index(Shooter shooter)
{
    ChainIndex index{};
    // Zero-filled entries would point every sprite at block 0, so all are marked empty first.
    for (auto& entry : index) entry = {kNoBlock, kNoBlock};
    const auto add = [&index](int16_t sprite, int8_t position) {
        auto& entry = index[static_cast<size_t>(sprite)];
        // An entry has two places. A third block for the same sprite would overwrite the second,
        // so such a row needs wider entries here and in ChainMatch.
        entry[entry[0] == kNoBlock ? 0 : 1] = position;
    };
    for (int8_t position = 0; position < static_cast<int8_t>(sizeof kChain / sizeof kChain[0]); ++position) {
        const WeaponBlock& block = kChain[position];
        // Skipped rows still use up their position, so both indexes refer to the same kChain.
        if (shooter == Shooter::ArmedNpc && !block.inNpcChain) continue;
        for (int16_t sprite : block.sprites)
            if (sprite != 0) add(sprite, position);
        // For sprite 2589 this adds position 21 from the extra sprite; position 23 follows from
        // that row's own list.
        if (shooter == Shooter::ArmedNpc && block.npcExtraSprite != 0) add(block.npcExtraSprite, position);
    }
    return index;
}

constexpr ChainIndex kEnemyIndex = build_index(Shooter::Enemy);
constexpr ChainIndex kNpcIndex = build_index(Shooter::ArmedNpc);

static_assert(kNpcIndex[2589][0] == 21 && kNpcIndex[2589][1] == 23, "the armed character's 2589 runs two blocks");
static_assert(kEnemyIndex[2589][0] == 23 && kEnemyIndex[2589][1] == kNoBlock, "the enemies' 2589 runs one");

}  // namespace

std::span<const WeaponBlock> weapon_chain() { return kChain; }

ChainMatch blocks_for(Shooter shooter, double sprite)
{
    ChainMatch match{{nullptr, nullptr}, 0};
    // Written as a negated range so that NaN fails too. The test must come before the cast to an
    // array index; a fractional sprite such as 70.5 matches no block.
    if (!(sprite >= 0.0 && sprite < kSpriteTableSize) || std::floor(sprite) != sprite) return match;
    const auto& entry = (shooter == Shooter::Enemy ? kEnemyIndex : kNpcIndex)[static_cast<size_t>(sprite)];
    // Places are filled from the front, so count ends at 0, 1 or 2 and the pointers refer to the
    // constant table.
    for (int8_t position : entry)
        if (position != kNoBlock) match.blocks[match.count++] = &kChain[position];
    return match;
}

void run_weapon_block(GMLInstance* self, const WeaponBlock& block, Shooter shooter, int32_t projectile)
{
    // A delay of 20 is counted down by 20 runs of the block and the next run fires. A sprite with
    // two blocks counts down twice per call, so its delay passes in half the calls.
    const double delay = get(self, VariableId::fire_delay);
    if (delay > 0.0) {
        set(self, VariableId::fire_delay, delay - 1.0);
        return;
    }
    fire_shot(self, block, shooter, projectile);
}

}  // namespace qwv2::enemy_fire
