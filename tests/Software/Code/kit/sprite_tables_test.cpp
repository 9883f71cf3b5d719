// The sprite lookup tables: lookups of listed and absent sprites, the
// direction pairs, and rows whose sprite the data lacks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>

#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"

namespace {

using Lookup = gml::GMLValue* (*)(gml::GMLValue*, const gml::GMLValue*);

// Asks the sprite tables single questions and compares the numbers they give. The tables take
// their keys from the sprite constants when sprite_tables_build runs, so a test that changes a
// binding must build again before it asks. Constants and tables are shared by the whole program,
// which is why the fixture binds each constant to its own index and rebuilds both before and after
// every test.
double ask(Lookup lookup, double argument)
{
    gml::GMLValue in, out;
    gml::value_init_real(&in, argument);
    lookup(&out, &in);
    return gml::value_number(&out);
}

// What a lookup answers for a sprite.
struct LookupCase {
    const char* name;
    Lookup lookup;
    double sprite;
    double expected;
};

template <size_t N>
void expect_lookups(const LookupCase (&cases)[N])
{
    for (const LookupCase& c : cases) EXPECT_EQ(ask(c.lookup, c.sprite), c.expected) << c.name;
}

// Every sprite constant bound to its own index, but those left out.
void bind_all_but(std::initializer_list<int32_t> missing)
{
    for (int32_t i = 0; i < 4096; ++i) {
        gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i);
        if (!constant) continue;
        // The old value is released before the slot is cleared. A missing sprite stops at the
        // cleared state, which is what the build meets for a sprite the data lacks; the others get
        // their index back.
        gml::value_destroy(constant);
        gml::value_clear(constant);
        bool absent = false;
        for (int32_t m : missing) absent = absent || m == i;
        if (!absent) gml::value_set_real(constant, i);
    }
}

class SpriteTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The direction pairs need the sine table, so the runtime starts with it, and the
        // constants are bound before the build reads them.
        ASSERT_TRUE(runtime_.Start({.sineTable = true}));
        bind_all_but({});
        sprite_tables_build();
    }
    void TearDown() override
    {
        // Undone while the runtime still runs, so that a test which unbound or moved sprites does
        // not hand its tables to the next one.
        bind_all_but({});
        sprite_tables_build();
        runtime_.Stop();
    }

    gml::HeadlessRuntime runtime_;
};

TEST_F(SpriteTables, EachLookupAnswersItsValueOrItsDefault)
{
    // The defaults differ by table: -1 for weapon kinds, where 0 is a real kind (sprite 11), and 0
    // for fixed speeds, where -1 is a real value (sprite 3870). 11.9 is read as 11 and so gives 0.
    const LookupCase cases[] = {
        {"weapon kind of sprite 11", sprite_weapon_kind, 11, 0},
        {"weapon kind of sprite 9", sprite_weapon_kind, 9, 6},
        {"weapon kind of the single kind-32 sprite", sprite_weapon_kind, 3858, 32},
        {"weapon kind of a sprite listed twice", sprite_weapon_kind, 2046, 21},
        {"weapon kind of an absent sprite", sprite_weapon_kind, 12, -1},
        {"weapon kind of a negative sprite", sprite_weapon_kind, -1, -1},
        {"weapon kind read truncated", sprite_weapon_kind, 11.9, 0},
        {"fixed speed of sprite 3870", sprite_kind_lookup, 3870, -1},
        {"fixed speed of sprite 3871", sprite_kind_lookup, 3871, -1},
        {"fixed speed of sprite 16", sprite_kind_lookup, 16, 1},
        {"fixed speed of the last row", sprite_kind_lookup, 2688, 1},
        {"fixed speed of an absent sprite", sprite_kind_lookup, 17, 0},
        {"pair set member", sprite_in_pair_set, 2059, 1},
        {"pair set last member", sprite_in_pair_set, 3094, 1},
        {"pair set non-member", sprite_in_pair_set, 2060, 0},
        {"enemy set 1 member", enemy_sprite_in_set_1, 4037, 1},
        {"enemy set 1 gap", enemy_sprite_in_set_1, 4002, 0},
        {"enemy set 2 member", enemy_sprite_in_set_2, 3583, 1},
        {"enemy set 2 non-member", enemy_sprite_in_set_2, 4001, 0},
    };
    expect_lookups(cases);
}

TEST_F(SpriteTables, DirectionPairsFollowTheSineTableAndStayInsideTheTable)
{
    EXPECT_NEAR(ask(direction_pair_first, 0), 0.7071, 1e-3);
    EXPECT_NEAR(ask(direction_pair_second, 0), -0.7071, 1e-3);
    EXPECT_NEAR(ask(direction_pair_first, 63), 0.0046, 2e-3);
    EXPECT_NEAR(ask(direction_pair_second, 63), -1.0, 1e-3);
    // Valid indexes are 0 to 63, so -1 and 64 are the nearest misses. 1e12 does not fit a 32-bit
    // integer and NaN compares false with every bound, yet both must give 0.
    for (double outside : {-1.0, 64.0, 1e12, std::nan("")}) {
        EXPECT_EQ(ask(direction_pair_first, outside), 0.0) << outside;
        EXPECT_EQ(ask(direction_pair_second, outside), 0.0) << outside;
    }
}

// A sprite missing from the data leaves its constant unbound; its row must
// not give its value to sprite 0 (or to any other sprite).
TEST_F(SpriteTables, RowsOfSpritesTheDataLacksAreLeftOut)
{
    bind_all_but({11, 16, 3870, 2059, 4001, 192});
    sprite_tables_build();
    // Each answer for sprite 0 would change if a missing row were keyed there: the row of sprite
    // 11 would give it kind 0 instead of -1, and that of 3870 speed -1 instead of 0. Sprites 9 and
    // 3871 show that the remaining rows are still built.
    const LookupCase cases[] = {
        {"weapon kind of sprite 0", sprite_weapon_kind, 0, -1},
        {"weapon kind of the missing sprite", sprite_weapon_kind, 11, -1},
        {"weapon kind of the missing sprite's partner", sprite_weapon_kind, 16, -1},
        {"weapon kind of a present sprite", sprite_weapon_kind, 9, 6},
        {"fixed speed of sprite 0", sprite_kind_lookup, 0, 0},
        {"fixed speed of a present -1 sprite", sprite_kind_lookup, 3871, -1},
        {"pair set holds no sprite 0", sprite_in_pair_set, 0, 0},
        {"enemy set 1 holds no sprite 0", enemy_sprite_in_set_1, 0, 0},
        {"enemy set 2 holds no sprite 0", enemy_sprite_in_set_2, 0, 0},
        {"enemy set 2 keeps its present sprites", enemy_sprite_in_set_2, 198, 1},
    };
    expect_lookups(cases);
}

// A constant bound to another index than its own: the table keys on the
// loaded sprite, not on the constant's row.
TEST_F(SpriteTables, KeysAreTheLoadedSpriteIndexes)
{
    // Row 11 holds kind 0. With its constant bound to 500, that kind is found under 500, and 11
    // itself becomes an absent sprite with the default -1.
    gml::value_set_real(resource_constant(ResourceKind::Sprite, 11), 500);
    sprite_tables_build();
    EXPECT_EQ(ask(sprite_weapon_kind, 500), 0);
    EXPECT_EQ(ask(sprite_weapon_kind, 11), -1);
}

}  // namespace
