// The sprite-keyed tables: their sizes, the sprites tested twice, the kind
// chosen for the gun the tables left open, and lookups of sprites they do
// not hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "Software/Code/state/tables/WeaponTables.h"

namespace {

using namespace qwv2::weapons;

struct Counts {
    size_t entries = 0, tests = 0, distinct = 0;
};

// Tallies a table three ways: its rows, the sprites in them, and the sprites left once repeats are
// dropped. Tests minus distinct is therefore the number of extra appearances.
Counts count_sprites(std::span<const SpriteEntry> entries)
{
    Counts counts;
    std::set<int16_t> distinct;
    for (const SpriteEntry& entry : entries) {
        ++counts.entries;
        for (int16_t sprite : entry.sprites) {
            // A negative number marks an unused place in a row's sprite array and is not counted.
            if (sprite < 0) continue;
            ++counts.tests;
            distinct.insert(sprite);
        }
    }
    counts.distinct = distinct.size();
    return counts;
}

TEST(WeaponTables, SizesAsStated)
{
    // 290 tests over 289 distinct sprites leave one repeat, 2056. The throw table's 247 over 243
    // leave four: 2056, 1929, 1773 and 1392. The next test looks each of them up.
    const Counts drop = count_sprites(drop_sprite_entries());
    EXPECT_EQ(drop.entries, 279u);
    EXPECT_EQ(drop.tests, 290u);
    EXPECT_EQ(drop.distinct, 289u);
    EXPECT_EQ(drop_object_entries().size(), 14u);
    const Counts thrown = count_sprites(throw_sprite_entries());
    EXPECT_EQ(thrown.tests, 247u);
    EXPECT_EQ(thrown.distinct, 243u);
    EXPECT_EQ(throw_object_entries().size(), 12u);
    size_t restoreSprites = 0;
    for (const RestoreEntry& entry : restore_entries())
        for (int16_t sprite : entry.sprites) restoreSprites += sprite >= 0 ? 1 : 0;
    // With the four rows of the Space-key victim's stepped executions and
    // the twin guns' gore strike.
    EXPECT_EQ(restore_entries().size(), 122u);
    EXPECT_EQ(restoreSprites, 130u);
    size_t overlaySprites = 0;
    for (const OverlayGroup& group : overlay_groups())
        for (int16_t sprite : group.sprites) overlaySprites += sprite >= 0 ? 1 : 0;
    EXPECT_EQ(overlay_groups().size(), 27u);
    EXPECT_EQ(overlaySprites, 63u);
}

// A sprite held by two groups gives both entries, the lower group first. The same sprite may
// differ between the tables: 1773 is in throw groups 1 and 10, but only in drop group 9.
TEST(WeaponTables, SpritesTestedTwiceAreMatchedInGroupOrder)
{
    struct Case {
        const char* name;
        SpriteMatches (*lookup)(int32_t);
        int32_t sprite;
        // A group of 0 beyond the row's count is a filler and is not compared.
        int32_t count, firstGroup, secondGroup;
    } cases[] = {
        {"drop 2056", drop_matches, 2056, 2, 2, 8},     {"throw 2056", throw_matches, 2056, 2, 2, 8},
        {"throw 1929", throw_matches, 1929, 2, 1, 7},   {"throw 1773", throw_matches, 1773, 2, 1, 10},
        {"throw 1392", throw_matches, 1392, 2, 1, 10},  {"drop 1773", drop_matches, 1773, 1, 9, 0},
        {"drop 9", drop_matches, 9, 1, 1, 0},           {"nothing", drop_matches, 12, 0, 0, 0},
        {"out of range", throw_matches, 9000, 0, 0, 0}, {"negative", drop_matches, -4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteMatches found = c.lookup(c.sprite);
        // Stops the test on a wrong count, before entries that were not found are read.
        ASSERT_EQ(found.count, c.count);
        if (c.count > 0) {
            EXPECT_EQ(found.entries[0]->group, c.firstGroup);
        }
        if (c.count > 1) {
            EXPECT_EQ(found.entries[1]->group, c.secondGroup);
        }
    }
}

TEST(WeaponTables, TheOpenGunIsTheMachinePistolInBothTables)
{
    for (int32_t sprite : {2404, 2415}) {
        SCOPED_TRACE(sprite);
        ASSERT_EQ(drop_matches(sprite).count, 1);
        EXPECT_EQ(drop_matches(sprite).entries[0]->first, 1349);
        ASSERT_EQ(throw_matches(sprite).count, 1);
        EXPECT_EQ(throw_matches(sprite).entries[0]->first, 1349);
    }
}

// A match for an unarmed sprite would give a weapon to someone who holds none. Objects from both
// lists are tried against both tables, but unarmedLater against the drop table alone.
TEST(WeaponTables, NoUnarmedSpriteIsTested)
{
    for (std::span<const ObjectEntry> objects : {drop_object_entries(), throw_object_entries()}) {
        for (const ObjectEntry& entry : objects) {
            SCOPED_TRACE(entry.object);
            EXPECT_EQ(drop_matches(entry.unarmed).count, 0);
            EXPECT_EQ(throw_matches(entry.unarmed).count, 0);
            EXPECT_EQ(drop_matches(entry.unarmedLater).count, 0);
        }
    }
}

TEST(WeaponTables, RestoreAndOverlayLookups)
{
    // The lookup gives null for a sprite without a row, so this is asserted before the result is
    // dereferenced.
    ASSERT_NE(restore_entry(1469), nullptr);
    EXPECT_EQ(restore_entry(1469)->object, 866);
    EXPECT_TRUE(restore_entry_before_scene_check(*restore_entry(1469)));
    EXPECT_FALSE(restore_entry_before_scene_check(*restore_entry(1800)));
    EXPECT_EQ(restore_entry(2144), nullptr) << "a move that awards nothing but restores no one";
    // Awarding nothing is a separate question from having a restore row: 2144 has no row and still
    // answers true.
    EXPECT_TRUE(restore_awards_nothing(2144));
    EXPECT_FALSE(restore_awards_nothing(3789));
    EXPECT_EQ(restore_entry(5000), nullptr);
    ASSERT_NE(overlay_group(2376), nullptr);
    EXPECT_EQ(overlay_group(2376)->frames, 23);
    // A sprite number close to a listed one finds no group, as the lookup goes by the listed
    // sprites and not by the nearest.
    EXPECT_EQ(overlay_group(2371), nullptr);
}

}  // namespace
