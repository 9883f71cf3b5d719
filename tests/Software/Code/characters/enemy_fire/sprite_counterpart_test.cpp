// The sprite counterpart table: its 45 keys, the ammo-dependent key 68, and
// a miss answering the caller's own sprite.
#include "Software/Code/kit/characters/SpriteCounterpart.h"
#include "tests/Software/Code/characters/enemy_fire/FireWorld.h"

namespace {

using namespace fire_test;

class SpriteCounterpart : public FireWorld {};

TEST_F(SpriteCounterpart, HoldsFortyFiveOneWayPairs)
{
    int32_t keys = 0;
    // A negative answer means the sprite has no fixed counterpart. Sprite 68 gives one here too,
    // because its answer depends on the ammunition, so the sweep finds 44 keys and the count below
    // adds one.
    for (int32_t sprite = 0; sprite < 5000; ++sprite) {
        const int32_t counterpart = qwv2::enemy_fire::counterpart_of(sprite);
        if (counterpart < 0) continue;
        ++keys;
        // As no counterpart is itself a key, looking up twice changes nothing more: 2288 gives
        // 2297, and 2297 stays as it is.
        EXPECT_LT(qwv2::enemy_fire::counterpart_of(counterpart), 0) << "no counterpart is a key: " << sprite;
    }
    EXPECT_EQ(keys + 1, 45) << "and sprite 68";
}

TEST_F(SpriteCounterpart, AnswersByTheTableTheCallersAmmoOrTheCallersSprite)
{
    // For 68 the ammunition must equal 2 exactly: 1, 2.5 and 3 give 1448. In the row that asks for
    // 12 the answer is 206, so a miss falls back on the sprite the caller wears and not on the one
    // asked for.
    struct Case {
        const char* name;
        double callerSprite, ammo, asked, answer;
    } cases[] = {
        {"a walking sprite", 2288, 0, 2288, 2297},
        {"shared counterparts", 195, 0, 195, 197},
        {"the first pair", 40, 0, 40, 27},
        {"the last pair", 3680, 0, 3680, 3683},
        {"an attack sprite is no key", 2297, 0, 2297, 2297},
        {"68 with ammo 2", 68, 2, 68, 1447},
        {"68 with ammo 1", 68, 1, 68, 1448},
        {"68 with ammo 3", 68, 3, 68, 1448},
        {"68 with ammo 2.5", 68, 2.5, 68, 1448},
        {"2680 is no key (2681 is)", 2680, 0, 2680, 2680},
        {"a miss answers the caller's sprite, not the argument", 206, 0, 12, 206},
        {"a fraction is no key", 206, 0, 2288.5, 206},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* caller = Shooter(c.callerSprite);
        SetVar(caller, VariableId::ammo, c.ammo);
        EXPECT_EQ(sprite_counterpart(caller, c.asked), c.answer);
        gml::instance_destroy(caller);
    }
}

TEST_F(SpriteCounterpart, TheScriptReadsAnArrayByItsFirstElementAndNoStringAsAKey)
{
    GMLInstance* caller = Shooter(206);
    script::Value array;
    gml::value_set_real(gml::value_element(array.get(), 0), 2288);
    // The second element is a key as well, with counterpart 27, so reading the wrong element would
    // give 27 instead of 2297.
    gml::value_set_real(gml::value_element(array.get(), 1), 40);
    script::Value result;
    sprite_counterpart(result.out(), caller, caller, array.get());
    EXPECT_EQ(result.Number(), 2297);
    // The text spells a valid key but is not converted to a number, so the lookup misses and the
    // caller's 206 comes back.
    script::Value text("2288");
    sprite_counterpart(result.out(), caller, caller, text.get());
    EXPECT_EQ(result.Number(), 206);
}

}  // namespace
