// The right button's pick-up or throw: which weapon lying under the
// character is taken (the first reachable one in list order), the rounds it
// brings (65 % in hard mode, cut to a whole number), the armed sprite per
// (weapon, character), the weapons the author may not take yet, and the
// throw when nothing is taken.
#include <gtest/gtest.h>

#include "Software/Code/kit/characters/WeaponPickUp.h"
#include "Software/Code/characters/player_behaviour/PlayerWorld.h"

namespace playertest {
namespace {

// Each press calls the pick-up script directly, without running a game step, and the tests then
// look at the character's sprite, its rounds and the weapons left in the world. The character's
// sprite stands for what it holds: for the use-key character, 9 is a bat and 12 is empty hands.
// Weapons carry their rounds in their own ammo variable, from which a take fills the character's.
// Tests with several cases destroy what a case left and flush the destroy queue, since a leftover
// weapon could be picked up by the next press.
class WeaponPickUp : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        BindSpritesExcept({});
        // Starting at 1 makes both outcomes visible: a take clears it to 0, and a press that takes
        // nothing leaves it at 1.
        script::set_global(GlobalSlot::no_pickup_bonus, 1);
    }
    static GMLInstance* Weapon(ObjectId kind, double x, double y, double rounds)
    {
        GMLInstance* weapon = Put(kind, x, y);
        SetVar(weapon, VariableId::ammo, rounds);
        return weapon;
    }
    static GMLInstance* Character(ObjectId object, double x, double y, int32_t sprite)
    {
        GMLInstance* character = Put(object, x, y);
        script::set(character, Builtin::sprite_index, sprite);
        return character;
    }
    static void Press(GMLInstance* character)
    {
        Value result;
        player_pick_up_or_throw(result.out(), character, character);
    }
    // Collects the weapons into a vector first, so callers can destroy them after the walk over
    // the instances has ended. The Alive check keeps out weapons already destroyed but not yet
    // flushed.
    static std::vector<GMLInstance*> Weapons()
    {
        std::vector<GMLInstance*> found;
        script::with_object(ObjectId::objWeaponParent, [&found](GMLInstance* w) {
            if (Alive(w)) found.push_back(w);
        });
        return found;
    }
};

TEST_F(WeaponPickUp, ArmedSpriteByWeaponAndCharacter)
{
    using qwv2::player::armed_sprite;
    // The kills value matters for the author, whose row can change with it: the rifle gives sprite
    // 2030 without rounds at 0 kills and 2547 with rounds at 2. A sprite of -1 means there is no
    // armed sprite for the pair. An imageSpeed or imageIndex of -1 is expected wherever the row
    // sets no animation of its own, which is all but the two first-form author rows.
    struct Case {
        const char* name;
        int32_t weapon, character;
        double kills;
        int32_t sprite;
        bool rounds;
        double imageSpeed, imageIndex;
    } cases[] = {
        {"bat, use-key character", 83, 35, 0, 9, false, -1, -1},
        {"shotgun, use-key character", 177, 35, 0, 1584, true, -1, -1},
        {"chain, use-key character: no cell", 174, 35, 0, -1, false, -1, -1},
        {"object 100 is served as the double barrel", 100, 866, 0, 1406, true, -1, -1},
        {"knife and blade share a row", 175, 1225, 0, 2400, false, -1, -1},
        {"author's shotgun, first form", 177, 1048, 1, 2032, true, 0.5, 0},
        {"author's rifle, first form: no rounds", 723, 1048, 0, 2030, false, 0.2, 1},
        {"author's rifle, second form", 723, 1048, 2, 2547, true, -1, -1},
        {"author's knife, first form: nothing", 173, 1048, 1, -1, false, -1, -1},
        {"author's knife, second form", 173, 1048, 2, 2548, false, -1, -1},
        {"author's magnum has one form", 1352, 1048, 0, 2330, true, -1, -1},
        {"thrown object, viper", 2261, 866, 0, 3923, false, -1, -1},
        {"unknown weapon", 9, 35, 0, -1, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qwv2::player::ArmedSprite armed = armed_sprite(c.weapon, c.character, c.kills);
        EXPECT_EQ(armed.sprite, c.sprite);
        EXPECT_EQ(armed.takesRounds, c.rounds);
        EXPECT_EQ(armed.imageSpeed, c.imageSpeed);
        EXPECT_EQ(armed.imageIndex, c.imageIndex);
    }
}

TEST_F(WeaponPickUp, TakesTheFirstReachableWeaponWithItsRounds)
{
    // The rounds are cut down, not rounded: 10 * 0.65 = 6.5 gives 6, while 20 * 0.65 gives 13. An
    // existing objCreditsRoll instance switches the reduction off, so 10 stays 10 even in hard
    // mode.
    struct Case {
        const char* name;
        double hardMode;
        bool restartController;
        double rounds, taken;
    } cases[] = {
        {"normal", 0, false, 10, 10},
        {"hard mode keeps 65 percent, cut down", 1, false, 10, 6},
        {"hard mode with object 1059", 1, true, 10, 10},
        {"hard mode, 20 rounds", 1, false, 20, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script::set_global(GlobalSlot::hard_mode, c.hardMode);
        // It stands far from the character, so its mere existence has to be what counts.
        GMLInstance* controller = c.restartController ? Put(ObjectId::objCreditsRoll, 5, 5) : nullptr;
        GMLInstance* player = Character(ObjectId::objPlayerWithUseKey, 100, 100, 12);
        // Both weapons lie 4 pixels from the character, one on each side, so distance cannot
        // decide between them. The shotgun is created first and is the one taken.
        GMLInstance* first = Weapon(ObjectId::objWeaponShotgun, 104, 100, c.rounds);
        GMLInstance* second = Weapon(ObjectId::objWeaponPistol, 96, 100, 3);
        Press(player);
        EXPECT_FALSE(Alive(first));
        EXPECT_TRUE(Alive(second)) << "one weapon a press";
        EXPECT_EQ(script::get(player, Builtin::sprite_index), 1584);
        EXPECT_EQ(Var(player, VariableId::ammo), c.taken);
        // The search works with an enlarged box, so the scale must be back at 1 once the press is
        // over.
        EXPECT_EQ(script::get(player, Builtin::image_xscale), 1);
        EXPECT_EQ(script::global_number(GlobalSlot::action_taken), 1);
        EXPECT_EQ(script::global_number(GlobalSlot::no_pickup_bonus), 0);
        // The pistol survives the press and would come before the next case's shotgun in the list.
        // The controller has to go as well, or the last case would keep all 20 rounds instead of
        // 13.
        for (GMLInstance* w : Weapons()) gml::instance_destroy(w);
        gml::instance_destroy(player);
        if (controller != nullptr) gml::instance_destroy(controller);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(WeaponPickUp, WallsHideWeaponsUnlessTheyLieInsideOne)
{
    // A wall 8 pixels thick (x 48 to 56) between the character at x 40 and
    // a weapon at x 66, which its enlarged box (x 16 to 64) still reaches.
    GMLInstance* wall = Put(ObjectId::objWall, 48, 0);
    // Half the width gives the 8 pixels named above, and the vertical stretch makes the wall cross
    // the line between character and weapon at y 24.
    script::set(wall, Builtin::image_xscale, 0.5);
    script::set(wall, Builtin::image_yscale, 4);
    GMLInstance* player = Character(ObjectId::objPlayerWithUseKey, 40, 24, 9);  // holds a bat
    // The throw follows the aim, so this is the direction the bat must have below.
    SetVar(player, VariableId::aim_direction, 270);
    GMLInstance* hidden = Weapon(ObjectId::objWeaponShotgun, 66, 24, 6);
    Press(player);
    EXPECT_TRUE(Alive(hidden)) << "behind the wall";
    // The test leaves its result on the weapon itself: 1 here means the line from the character
    // was blocked.
    EXPECT_EQ(Var(hidden, VariableId::sight_line_result), 1);
    EXPECT_EQ(script::get(hidden, Builtin::mask_index), 388) << "tested, left with the resting mask";
    EXPECT_EQ(script::get(player, Builtin::sprite_index), 12) << "the bat was thrown instead";
    std::vector<GMLInstance*> bats;
    script::with_object(ObjectId::objWeaponBat, [&bats](GMLInstance* w) { bats.push_back(w); });
    ASSERT_EQ(bats.size(), 1u);
    EXPECT_EQ(script::get(bats[0], Builtin::speed), 12);
    EXPECT_NEAR(script::get(bats[0], Builtin::direction), 270, 1e-9);
    // The thrown bat and the hidden shotgun are removed so that the second press can find only the
    // new weapon. The character stays empty-handed from the first throw.
    gml::instance_destroy(bats[0]);
    gml::instance_destroy(hidden);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    // At x 56 the shotgun touches the wall's far edge and counts as lying in it. Such a weapon is
    // taken although the wall is in the way, since otherwise it could never be reached.
    GMLInstance* inside = Weapon(ObjectId::objWeaponShotgun, 56, 24, 6);
    Press(player);
    EXPECT_FALSE(Alive(inside)) << "a weapon inside a solid is taken";
    EXPECT_EQ(script::get(player, Builtin::sprite_index), 1584);
}

TEST_F(WeaponPickUp, TheAuthorLeavesBladesUntilTwoKills)
{
    GMLInstance* author = Character(ObjectId::objPlayerAuthor, 100, 100, 2003);  // holds a bat
    // One kill is still the author's first form, for which the knife has no armed sprite. The
    // press therefore skips the knife and goes on to the throw, as if nothing lay there.
    SetVar(author, VariableId::kill_count, 1);
    SetVar(author, VariableId::aim_direction, 0);
    GMLInstance* knife = Weapon(ObjectId::objWeaponKnife, 102, 100, 0);
    Press(author);
    EXPECT_TRUE(Alive(knife));
    EXPECT_EQ(Var(knife, VariableId::alert_exempt), 1);
    EXPECT_EQ(script::get(author, Builtin::sprite_index), 2022) << "nothing taken: the bat is thrown";
    int32_t bats = 0;
    script::with_object(ObjectId::objWeaponBat, [&bats](GMLInstance*) { ++bats; });
    EXPECT_EQ(bats, 1);
    for (GMLInstance* w : Weapons()) gml::instance_destroy(w);
}

TEST_F(WeaponPickUp, TakingThrowsWhatIsHeldFirst)
{
    // The second row shows that a take does not depend on an armed sprite: the chain has none for
    // this character, yet it is removed, the bat is thrown and the character ends empty-handed at
    // 12. In the third row there is nothing to throw, so no weapon remains.
    struct Case {
        const char* name;
        int32_t held;
        ObjectId lying;
        int32_t spriteAfter;
        size_t weaponsAfter;  // the held one thrown
    } cases[] = {
        {"a bat for a shotgun", 9, ObjectId::objWeaponShotgun, 1584, 1},
        {"a chain the character cannot hold", 9, ObjectId::objWeaponChain, 12, 1},
        {"empty-handed, a chain", 12, ObjectId::objWeaponChain, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's take cleared it, so without this line the check below would pass even
        // if this row took nothing.
        script::set_global(GlobalSlot::no_pickup_bonus, 1);
        GMLInstance* player = Character(ObjectId::objPlayerWithUseKey, 100, 100, c.held);
        GMLInstance* lying = Weapon(c.lying, 100, 100, 6);
        Press(player);
        EXPECT_FALSE(Alive(lying));
        EXPECT_EQ(script::get(player, Builtin::sprite_index), c.spriteAfter);
        EXPECT_EQ(Weapons().size(), c.weaponsAfter);
        EXPECT_EQ(script::global_number(GlobalSlot::no_pickup_bonus), 0) << "every take clears it";
        for (GMLInstance* w : Weapons()) gml::instance_destroy(w);
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(WeaponPickUp, NothingAroundAndNothingHeldMakesNothing)
{
    // Sprite 12 is empty hands, so neither half of the press has anything to work on: there is no
    // weapon to take and none to throw.
    GMLInstance* player = Character(ObjectId::objPlayerWithUseKey, 100, 100, 12);
    Press(player);
    EXPECT_TRUE(Weapons().empty());
    EXPECT_EQ(script::get(player, Builtin::sprite_index), 12);
    EXPECT_EQ(Var(player, VariableId::spawned_id), -1234);
    EXPECT_EQ(script::global_number(GlobalSlot::no_pickup_bonus), 1);
}

}  // namespace
}  // namespace playertest
