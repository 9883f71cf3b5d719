// The victim body sprite lookups: each chain's rows by object and faction,
// the fragments some rows throw, the fallbacks, the four special kinds'
// own sprites (unset: their class-0 corpse), the random class-6 corpse and
// the Mafia body while the restart controller exists.
#include <gtest/gtest.h>

#include <map>

#include "Software/Code/characters/player_behaviour/BodySprites.h"
#include "Software/Code/characters/player_behaviour/CombatWorld.h"

namespace playertest {
namespace {

using namespace qwv2::player;

// Asks the victim body sprite lookups for a sprite by enemy object or faction, and checks the
// number returned and the fragments thrown. Lookup names the function a table row calls and Run
// turns the name into the call, so one loop can cover functions with different parameters. The
// fixture's SetUp binds the sprite constants to their own indexes, which is why the expected
// numbers are plain sprite indexes. A lookup that has no sprite to give returns the undefined
// value, seen here as -1. The class-6 corpse is random, so it is drawn many times in a test of its
// own.
enum class Lookup { Class0, Class1, Class2, Cut, Class5, Class7, Downed, Faction };

class BodySprites : public CombatWorld {
protected:
    // The object index is read from the victim itself, so a row cannot pass an index that
    // disagrees with its instance. The corpse and cut-piece lookups also take the player, while
    // the downed and faction lookups work from the victim alone.
    double Run(Lookup lookup, GMLInstance* victim)
    {
        const double object = script::get(victim, Builtin::object_index);
        switch (lookup) {
        case Lookup::Class0:
            return OrMinusOne(corpse_sprite_class0(victim, player_, object));
        case Lookup::Class1:
            return OrMinusOne(corpse_sprite_class1(victim, player_, object));
        case Lookup::Class2:
            return OrMinusOne(corpse_sprite_class2(victim, player_, object));
        case Lookup::Cut:
            return OrMinusOne(cut_piece_sprite(victim, player_, object));
        case Lookup::Class5:
            return OrMinusOne(corpse_sprite_class5(victim, player_, object));
        case Lookup::Class7:
            return OrMinusOne(corpse_sprite_class7(victim, player_, object));
        case Lookup::Downed:
            return OrMinusOne(downed_body_sprite(victim));
        case Lookup::Faction:
            return OrMinusOne(faction_body_sprite(victim));
        }
        // Reached only by a value outside the enumerators. It differs from -1, so a row that
        // expects undefined would still fail.
        return -2;
    }
};

// A victim: a kind by its object, or a member of a faction.
struct Kind {
    // 0 means that the row names a faction instead, and the test then picks a child of it. Object
    // 0 itself can therefore not be a row of the table.
    int32_t object;
    ObjectId faction;
};
// Fills the faction field of rows that name an object. It is not looked up there, because the
// faction is read only when the object is 0.
constexpr ObjectId kNone = ObjectId::objEnemyParent;

TEST_F(BodySprites, EachChainGivesItsRowsSpriteAndFragment)
{
    // The first eight leave the choice of object to ChildOf. The loner is the enemy parent object
    // itself, which stands outside the factions: the corpse and cut-piece rows expect undefined
    // for it, and only the faction lookup has a fallback, 3812, the same sprite as for the gang.
    const Kind gang{0, ObjectId::objEnemyGangParent}, trooper{0, ObjectId::objEnemyTrooperParent},
        mafia{0, ObjectId::objEnemyMafiaParent}, police{0, ObjectId::objEnemyPoliceParent},
        cartel{0, ObjectId::objEnemyCartelParent}, guard{0, ObjectId::objEnemyGuardParent},
        unlisted{0, ObjectId::objEnemyUnlistedFactionParent}, common{0, ObjectId::objEnemyCommonKindParent},
        loner{object_index(ObjectId::objEnemyParent), kNone};
    // A sprite of -1 expects undefined, and fragments is how many objFlungFragment instances that
    // single call adds. Some rows share a sprite across lookups: class 5 gives the gang 213 and
    // the guard 2689 with a fragment, just as class 0 does.
    struct Case {
        Lookup lookup;
        Kind kind;
        double sprite;
        int32_t fragments;
    } cases[] = {
        {Lookup::Class0, {40, kNone}, 42, 0},
        {Lookup::Class0, {42, kNone}, 47, 0},
        {Lookup::Class0, {2308, kNone}, 47, 0},
        {Lookup::Class0, {41, kNone}, 52, 0},
        {Lookup::Class0, {126, kNone}, 57, 0},
        {Lookup::Class0, {125, kNone}, 37, 0},
        {Lookup::Class0, {233, kNone}, 390, 0},
        {Lookup::Class0, gang, 213, 0},
        {Lookup::Class0, {2286, kNone}, 3971, 0},
        {Lookup::Class0, {1886, kNone}, 2306, 0},
        {Lookup::Class0, {2287, kNone}, 3975, 0},
        {Lookup::Class0, cartel, 2306, 0},
        {Lookup::Class0, mafia, 1460, 0},
        {Lookup::Class0, police, 1561, 1},
        {Lookup::Class0, guard, 2689, 1},
        {Lookup::Class0, unlisted, 3586, 0},
        {Lookup::Class0, common, 1769, 0},
        {Lookup::Class0, trooper, -1, 0},
        {Lookup::Class0, loner, -1, 0},
        {Lookup::Class1, {125, kNone}, 37, 0},
        {Lookup::Class1, {233, kNone}, 390, 0},
        {Lookup::Class1, gang, 212, 0},
        {Lookup::Class1, cartel, 2307, 0},
        {Lookup::Class1, {2286, kNone}, 3971, 0},
        {Lookup::Class1, {1886, kNone}, 2307, 0},
        {Lookup::Class1, {2287, kNone}, 3975, 0},
        {Lookup::Class1, trooper, 1122, 1},
        {Lookup::Class1, mafia, 1461, 0},
        {Lookup::Class1, police, 1561, 1},
        {Lookup::Class1, guard, 2690, 1},
        {Lookup::Class1, unlisted, 3587, 0},
        {Lookup::Class1, common, 1770, 0},
        {Lookup::Class1, loner, -1, 0},
        {Lookup::Class2, {125, kNone}, 37, 0},
        {Lookup::Class2, {233, kNone}, 390, 0},
        {Lookup::Class2, gang, 1753, 0},
        {Lookup::Class2, trooper, 1122, 1},
        {Lookup::Class2, mafia, 2892, 0},
        {Lookup::Class2, cartel, 2310, 0},
        {Lookup::Class2, {2286, kNone}, 3971, 0},
        {Lookup::Class2, {1886, kNone}, 2310, 0},
        {Lookup::Class2, {2287, kNone}, 3975, 0},
        {Lookup::Class2, police, 1561, 1},
        {Lookup::Class2, guard, 2690, 1},
        {Lookup::Class2, common, 1770, 0},
        {Lookup::Class2, unlisted, -1, 0},
        {Lookup::Class2, loner, -1, 0},
        {Lookup::Cut, gang, 1752, 0},
        {Lookup::Cut, mafia, 2893, 0},
        {Lookup::Cut, cartel, 2311, 0},
        {Lookup::Cut, {1886, kNone}, 2311, 0},
        {Lookup::Cut, common, 1995, 0},
        {Lookup::Cut, trooper, 1122, 1},
        {Lookup::Cut, loner, -1, 0},
        {Lookup::Class5, police, 1582, 0},
        {Lookup::Class5, common, 3996, 0},
        {Lookup::Class5, guard, 2689, 1},
        {Lookup::Class5, gang, 213, 0},
        {Lookup::Class7, unlisted, 3630, 0},
        {Lookup::Class7, trooper, 1122, 1},
        {Lookup::Class7, loner, -1, 0},
        {Lookup::Downed, gang, 296, 0},
        {Lookup::Downed, mafia, 1455, 0},
        {Lookup::Downed, police, 1555, 0},
        {Lookup::Downed, cartel, 2298, 0},
        {Lookup::Downed, guard, 2683, 0},
        {Lookup::Downed, unlisted, 3580, 0},
        {Lookup::Downed, trooper, -1, 0},
        {Lookup::Downed, common, -1, 0},
        {Lookup::Faction, gang, 3812, 0},
        {Lookup::Faction, trooper, 3815, 0},
        {Lookup::Faction, mafia, 3813, 0},
        {Lookup::Faction, cartel, 3819, 0},
        {Lookup::Faction, police, 3817, 0},
        {Lookup::Faction, unlisted, 3823, 0},
        {Lookup::Faction, guard, 3822, 0},
        {Lookup::Faction, common, 3812, 0},
        {Lookup::Faction, loner, 3812, 0},
    };
    for (const Case& c : cases) {
        // ChildOf skips the objects that have rows of their own, so a faction row is answered by
        // the faction and not by an object row that happens to come first.
        const int32_t object = c.kind.object != 0 ? c.kind.object : ChildOf(c.kind.faction);
        SCOPED_TRACE(testing::Message() << "lookup " << static_cast<int>(c.lookup) << ", object " << object);
        GMLInstance* victim = PutObject(object, 200, 120);
        // Victims and fragments of earlier rows are not removed, so only the difference tells what
        // this call threw. The class-0 police and guard rows each add one, and a plain total would
        // carry the first into the second.
        const int32_t before = LiveCount(ObjectId::objFlungFragment);
        EXPECT_EQ(Run(c.lookup, victim), c.sprite);
        EXPECT_EQ(LiveCount(ObjectId::objFlungFragment) - before, c.fragments);
    }
}

TEST_F(BodySprites, SpecialKindsGiveTheirOwnSpriteOrElseTheirClass0Corpse)
{
    // The own variable differs for each kind, and class0 is the corpse expected while that
    // variable is unset.
    struct Case {
        int32_t object;
        VariableId own;
        double class0;
    } cases[] = {{40, VariableId::special_corpse_sprite_a, 42},
                 {42, VariableId::special_corpse_sprite_b, 47},
                 {41, VariableId::special_corpse_sprite_c, 52},
                 {126, VariableId::special_corpse_sprite_d, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        GMLInstance* victim = PutObject(c.object, 200, 120);
        for (Lookup lookup : {Lookup::Class1, Lookup::Class2, Lookup::Cut, Lookup::Class7})
            EXPECT_EQ(Run(lookup, victim), c.class0);
        // 1234 is none of the class-0 sprites in the table, so getting it back shows that the
        // variable was read. Class 0 must ignore it: object 40 still gives 42 afterwards.
        SetVar(victim, c.own, 1234);
        for (Lookup lookup : {Lookup::Class1, Lookup::Class2, Lookup::Cut, Lookup::Class7})
            EXPECT_EQ(Run(lookup, victim), 1234);
        EXPECT_EQ(Run(Lookup::Class0, victim), c.class0);
    }
}

TEST_F(BodySprites, SpecialKindTestNamesSevenObjects)
{
    // Walks the whole catalogue so that a wrongly included object fails too. Having a row of its
    // own does not make an object special: 2286, 1886 and 2287 have class-0 rows, yet must give 0
    // here.
    for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object) {
        const bool special = object == 40 || object == 42 || object == 41 || object == 126 || object == 125 ||
                             object == 233 || object == 2308;
        EXPECT_EQ(is_special_enemy_kind(object), special ? 1.0 : 0.0) << object;
    }
}

TEST_F(BodySprites, Class6CorpseIsChosenAmongSevenTheFirstThrice)
{
    // The four other sprites are consecutive from others, so for the mafia they are 2275 to 2278
    // beside the first, 2107.
    struct Case {
        ObjectId faction;
        int32_t first;
        int32_t others;
    } cases[] = {{ObjectId::objEnemyMafiaParent, 2107, 2275}, {ObjectId::objEnemyGangParent, 2453, 2454}};
    for (const Case& c : cases) {
        GMLInstance* victim = PutObject(ChildOf(c.faction), 200, 120);
        std::map<double, int> seen;
        constexpr int kDraws = 7000;
        // The first sprite holds three of the seven equal chances and the others one each. In 7000
        // draws that is about 3000 and 1000, with 350 allowed either way.
        for (int i = 0; i < kDraws; ++i)
            ++seen[corpse_sprite_class6(victim, player_, script::get(victim, Builtin::object_index))];
        // Checked before the counts are read, since indexing the map adds any missing sprite with
        // a count of 0. Five keys also rule out a stray sixth result.
        ASSERT_EQ(seen.size(), 5u);
        EXPECT_NEAR(seen[c.first], kDraws * 3 / 7, kDraws / 20);
        for (int32_t s = c.others; s < c.others + 4; ++s) EXPECT_NEAR(seen[s], kDraws / 7, kDraws / 20) << s;
    }
    // The police have no class-6 row, so the result is undefined.
    GMLInstance* other = PutObject(ChildOf(ObjectId::objEnemyPoliceParent), 200, 120);
    EXPECT_EQ(OrMinusOne(corpse_sprite_class6(other, player_, script::get(other, Builtin::object_index))), -1);
}

TEST_F(BodySprites, MafiaBodyChangesWhileTheRestartControllerExists)
{
    GMLInstance* victim = PutObject(ChildOf(ObjectId::objEnemyMafiaParent), 200, 120);
    EXPECT_EQ(Run(Lookup::Downed, victim), 1455);
    // The instance that switches the sprite is an objCreditsRoll. The same victim is asked before
    // and after, so nothing else differs between 1455 and 3220.
    Put(ObjectId::objCreditsRoll, 0, 0);
    EXPECT_EQ(Run(Lookup::Downed, victim), 3220);
}

TEST_F(BodySprites, ASpriteTheDataLacksIsUndefined)
{
    // The tables from SetUp are not rebuilt after this, so the lookup has to notice the missing
    // constant when it is called. 213 is the gang's class-0 corpse; its class-1 corpse, 212, stays
    // bound and shows that only the one sprite is lost.
    UnbindSprites();
    BindSpritesExcept({213});
    GMLInstance* victim = PutObject(ChildOf(ObjectId::objEnemyGangParent), 200, 120);
    EXPECT_EQ(Run(Lookup::Class0, victim), -1);
    EXPECT_EQ(Run(Lookup::Class1, victim), 212);
}

}  // namespace
}  // namespace playertest
