// The HUD's weapon state read from the player's sprite: every sprite of
// every character's table gives its capacity, icon and the player's count;
// the character looked for first decides the table; the floored count of
// one weapon, the second counter of the charge weapons, the companion's own
// sprite and count, and no player at all.
#include <initializer_list>

#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/WeaponState.h"

namespace weapon_state_test {

using namespace hudtest;

// Sprites that share one weapon's capacity and icon. An initializer_list refers to its elements
// without owning them, so the rows are written in place in the constant table; rows put together
// from temporaries at run time would be left dangling.
struct Row {
    std::initializer_list<double> sprites;
    double capacity;
    double icon;
};

// One character's expected table. A sprite may appear under several characters, such as 2356 for
// objDualWieldPlayer and objPlayerTinted, because the lookup goes by character first and by sprite
// second.
struct Character {
    ObjectId object;
    std::initializer_list<Row> rows;
};

// The sprites by character, as the weapons draw them.
const Character kCharacters[] = {
    {ObjectId::objPlayerRoller,
     {{{314, 320}, 15, 0},
      {{318, 327}, 30, 0},
      {{2850, 2857}, 20, 0},
      {{2848, 2858}, 24, 0},
      {{2852, 2854}, 12, 0},
      {{325, 337}, 6, 2},
      {{2849, 2855, 2856}, 2, 2}}},
    {ObjectId::objAkimboPlayer,
     {{{1810, 1816}, 15, 0},
      {{1815, 1820}, 30, 0},
      {{2867, 2871}, 20, 0},
      {{2866, 2872}, 24, 0},
      {{2882, 2883}, 12, 0},
      {{1831, 1832}, 6, 2},
      {{2868, 2869, 2870}, 2, 2},
      {{1773, 1827, 1837}, 64, 0}}},
    {ObjectId::objDualWieldPlayer,
     {{{2356, 2368}, 12, 0},
      {{2351, 2362, 3192, 3193}, 6, 0},
      {{2348}, 20, 0},
      {{2352, 2363}, 32, 0},
      {{3242, 3243}, 24, 0},
      {{3229, 3230}, 30, 0},
      {{2360}, 5, 0},
      {{2046, 2056, 2355, 2367}, 6, 2},
      {{2433, 2435, 2436}, 64, 0}}},
    {ObjectId::objPlayerTinted, {{{2356}, 12, 0}, {{2433}, 64, 0}}},
    {ObjectId::objPlayerRiser,
     {{{1785, 1794}, 12, 0}, {{1779, 1788}, 15, 0}, {{1787, 1795}, 30, 0}, {{1784, 1793}, 6, 2}}},
    {ObjectId::objPlayerTurner,
     {{{1237, 1245}, 15, 0},
      {{1244, 1251}, 30, 0},
      {{2334, 2338}, 5, 0},
      {{2336, 2340}, 32, 0},
      {{2337, 2341}, 12, 0},
      {{1242, 1250, 1340}, 6, 2}}},
    {ObjectId::objPlayerWithUseKey, {{{1583, 1586}, 15, 0}, {{1584, 1585}, 6, 2}, {{10, 14, 15}, 2, 2}}},
    {ObjectId::objPlayerBaseVariant,
     {{{2399, 2404, 2405, 2410, 2415, 2416}, 30, 0},
      {{2403, 2414}, 12, 0},
      {{2401, 2412}, 20, 0},
      {{3603, 3609, 3696, 3702}, 6, 0},
      {{2402, 2413, 3698, 3704, 3719, 3720}, 6, 2},
      {{2398, 2408, 2409}, 2, 2}}},
    {ObjectId::objPlayerPrisonVariant, {{{2399}, 30, 0}, {{2398}, 2, 2}}},
    {ObjectId::objPlayerGuardVariant, {{{3720}, 6, 2}, {{2403}, 12, 0}}},
    {ObjectId::objPlayerGunDiscarder,
     {{{2533, 2537, 2540, 2547}, 30, 0},
      {{2529, 2541}, 15, 0},
      {{2536, 2539}, 12, 0},
      {{2534, 2550}, 20, 0},
      {{2552, 2565}, 6, 2},
      {{2006, 2545, 2546}, 2, 2}}},
    {ObjectId::objRushPlayer,
     {{{1410, 1422, 1479, 1480}, 30, 0},
      {{1477, 1478}, 20, 0},
      {{1481, 1482}, 12, 0},
      {{1409, 1420}, 6, 2},
      {{1406, 1416, 1417}, 2, 2},
      {{3856, 3857}, 20, 7}}},
    {ObjectId::objPlayerGunner,
     {{{533}, 0, 0},
      {{1100, 1101, 1262}, 20, 0},
      {{535, 1107, 1263}, 6, 2},
      {{536, 538}, 40, 1},
      {{1092, 1093, 1264}, 10, 1},
      {{534, 537, 3872}, 100, 3}}},
    {ObjectId::objCompanionGunner,
     {{{1737, 1740}, 15, 0},
      {{1739, 1741}, 30, 0},
      {{2899, 2904}, 20, 0},
      {{2898, 2903}, 24, 0},
      {{2900, 2905}, 12, 0},
      {{1738, 1742}, 6, 2},
      {{2897, 2901, 2902}, 2, 2}}},
};

class WeaponState : public HudWorld {
protected:
    // Passes no instances: the function finds the player by itself and leaves its result in global
    // slots, so the tests set up the world, call this and read the slots.
    static void Read()
    {
        Value ignored;
        weapon_state_from_sprite(ignored.out(), nullptr, nullptr);
    }
    // Compares the three slots that one read fills together. A count of -1 stands for no firearm,
    // while 0 is a firearm that has run out.
    static void ExpectState(double ammo, double capacity, double icon)
    {
        EXPECT_EQ(Get(GlobalSlot::hud_ammo), ammo);
        EXPECT_EQ(Get(GlobalSlot::magazine_size), capacity);
        EXPECT_EQ(Get(GlobalSlot::weapon_icon), icon);
    }
};

TEST_F(WeaponState, EverySpriteOfEveryCharacterGivesItsWeapon)
{
    for (const Character& character : kCharacters)
        for (const Row& row : character.rows)
            for (double sprite : row.sprites) {
                SCOPED_TRACE(testing::Message() << "object " << ToIndex(character.object) << " sprite " << sprite);
                // The count of 9 is larger than some capacities, such as the 2 of sprite 2849, and
                // must come through unchanged: the capacity is reported beside the count and does
                // not limit it.
                PlacePlayer(character.object, sprite, 9);
                // A value that no case expects, so a read that found no weapon and left the slot
                // alone could not pass.
                Set(GlobalSlot::hud_ammo, 55);
                Read();
                ExpectState(9, row.capacity, row.icon);
                // Must happen before the next sprite, as a character left behind could be found
                // first and decide the table for the one under test.
                DestroyAll(character.object);
            }
}

TEST_F(WeaponState, TheFirstCharacterPresentDecidesTheTable)
{
    struct Case {
        const char* name;
        ObjectId first, second;  // placed in this order; the player is the first
        double sprite;
        double ammo;  // the HUD's count
    };
    // The table is picked by who is present, not by which table knows the sprite. Sprite 1810
    // belongs to objAkimboPlayer, but objPlayerRoller decides, does not know it and gives -1.
    // Sprite 2849 is in its own table, so the count of 4 comes through.
    const Case cases[] = {
        // Object 185 is looked for before 859, whose table has the sprite.
        {"a sprite of the other character's table", ObjectId::objPlayerRoller, ObjectId::objAkimboPlayer, 1810, -1},
        {"the character's own sprite", ObjectId::objPlayerRoller, ObjectId::objAkimboPlayer, 2849, 4},
        {"a sprite of no table", ObjectId::objRushPlayer, ObjectId::objPlayerRoller, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePlayer(c.first, c.sprite, 4);
        // The second character gets sprite 0, which is in none of the tables above, so it cannot
        // supply a weapon of its own.
        PlacePlayer(c.second, 0, 4);
        Read();
        EXPECT_EQ(Get(GlobalSlot::hud_ammo), c.ammo);
        // A sprite that is not found must also reset the icon, or the HUD would pair the missing
        // count with the last weapon's picture.
        if (c.ammo < 0) {
            EXPECT_EQ(Get(GlobalSlot::weapon_icon), 0);
        }
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(WeaponState, CountsAndSecondCounters)
{
    struct Case {
        const char* name;
        ObjectId character;
        double sprite, ammo, charge;
        double hudAmmo, second;  // second_ammo starts at 5
    };
    // The second counter is the charge times the capacity of 64: 0.5 gives 32 and 0.25 gives 16.
    // The two cases of objAkimboPlayer share the same charge and differ in the sprite, so it is
    // the weapon that decides whether the counter is written.
    const Case cases[] = {
        {"the big magazine shows a whole count", ObjectId::objPlayerGunner, 534, 37.6, 0, 37, 5},
        {"the empty hands keep the count", ObjectId::objPlayerGunner, 533, 3, 0, 3, 5},
        {"a charge weapon fills the second counter", ObjectId::objAkimboPlayer, 1773, 2, 0.5, 2, 32},
        {"another weapon leaves the second counter", ObjectId::objAkimboPlayer, 1810, 2, 0.5, 2, 5},
        {"a charge weapon of the dual wielder", ObjectId::objDualWieldPlayer, 2435, 1, 0.25, 1, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from 5, which none of the charges here would produce, so an untouched counter can
        // be told from a written one.
        Set(GlobalSlot::second_ammo, 5);
        gml::GMLInstance* player = PlacePlayer(c.character, c.sprite, c.ammo);
        gml::script::set(player, VariableId::secondary_charge, c.charge);
        Read();
        EXPECT_EQ(Get(GlobalSlot::hud_ammo), c.hudAmmo);
        EXPECT_EQ(Get(GlobalSlot::second_ammo), c.second);
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(WeaponState, TheCompanionShowsItsOwnWeapon)
{
    // Sprite 1737 is itself in the companion's table, with capacity 15. Had the player's sprite
    // and count been read, the result would be 3 of 15 and not the companion's 21 of 30.
    PlacePlayer(ObjectId::objPlayerParent, 1737, 3);
    gml::GMLInstance* companion = Create(ObjectId::objCompanionGunner);
    gml::script::set(companion, gml::script::Builtin::sprite_index, 1741);
    gml::script::set(companion, VariableId::ammo, 21);
    Read();
    ExpectState(21, 30, 0);
}

TEST_F(WeaponState, NoPlayerMeansNoFirearm)
{
    // Leftovers of an earlier weapon: having no player must overwrite them, not just skip the
    // update.
    Set(GlobalSlot::hud_ammo, 12);
    Set(GlobalSlot::weapon_icon, 2);
    Read();
    ExpectState(-1, 0, 0);
}

}  // namespace weapon_state_test
