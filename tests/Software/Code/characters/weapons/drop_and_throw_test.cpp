// The drop table (spawn_items_for_sprite) and the throw table
// (player_throw_weapon) walked over the holder's sprite and object: which
// pickups are made, with what rounds and motion, the holder's sprite after,
// the flag entries, silencer_kept, and a full instance pool.
#include <gtest/gtest.h>

#include "Software/Code/state/tables/WeaponDropTable.h"
#include "Software/Code/state/tables/WeaponThrowTable.h"
#include "tests/Software/Code/characters/weapons/WeaponsWorld.h"

namespace {

using namespace weapons_test;

class DropAndThrow : public WeaponsWorld {
protected:
    // The values are written after Put, so they replace whatever the object's creation left there.
    // The image_speed of 0.5 is a marker: a throw that makes a weapon sets it to 0, and one that
    // makes nothing must leave it at 0.5.
    static GMLInstance* Holder(ObjectId object, int32_t sprite, double ammo, double killCount = 0)
    {
        GMLInstance* holder = Put(object, 200, 200);
        script::set(holder, Builtin::sprite_index, sprite);
        script::set(holder, VariableId::ammo, ammo);
        script::set(holder, VariableId::kill_count, killCount);
        script::set(holder, Builtin::image_speed, 0.5);
        return holder;
    }
    // Turns an id held by the game into an object index, or -1 when it names nothing. An id of
    // zero or below counts as nothing whatever the lookup returned, so the -1234 of an empty item
    // slot gives -1.
    static int32_t KindOf(double id)
    {
        GMLInstance* item = script::instance_of(id);
        return item == nullptr || id <= 0 ? -1 : static_cast<int32_t>(Get(item, Builtin::object_index));
    }
    // Must run after a row's last check, since the pointers the row holds are not to be used once
    // Flush has run. Flush follows all three passes so that it covers everything they destroyed.
    void Clear()
    {
        script::with_object(ObjectId::objWeaponParent, [](GMLInstance* w) { gml::instance_destroy(w); });
        script::with_object(ObjectId::objPlayerParent, [](GMLInstance* p) { gml::instance_destroy(p); });
        script::with_object(ObjectId::objCompanionGunner, [](GMLInstance* p) { gml::instance_destroy(p); });
        Flush();
        // The result is dropped on purpose: reading it here keeps what one row recorded from
        // showing up in the next row's Heard() check.
        Heard();
    }
};

// Matches the -1 of KindOf. It is not the value the game keeps in an empty slot, which is -1234
// and is checked separately.
constexpr int32_t kNone = -1;

// The pickup comes from the sprite and the sprite afterwards from the holder's object, and the two
// can apply separately. Sprite 4000 on the use-key character makes nothing but still ends as 12,
// while sprite 1242 on objEnemyCommonKind makes a 177 and stays 1242.
TEST_F(DropAndThrow, DropMakesTheHeldKindsAndUnarms)
{
    struct Case {
        const char* name;
        ObjectId holder;
        int32_t sprite;
        // Matters to the author rows: with sprite 2003, one kill leads to sprite 2022 and two
        // kills to 2553, while the pickup is 83 both times.
        double killCount;
        int32_t item, item2, spriteAfter;
        double silencerAfter;
    } cases[] = {
        {"use-key character, double barrel", ObjectId::objPlayerWithUseKey, 14, 0, 150, kNone, 12, 1},
        {"gunner with blade and rifle", ObjectId::objPlayerGunner, 1092, 0, 2292, 722, 533, 1},
        {"elk with two MP5s", ObjectId::objPlayerElk, 1775, 0, 882, 882, 462, 1},
        {"melee kind gets the rounds too", ObjectId::objPlayerWithUseKey, 9, 0, 83, kNone, 12, 1},
        {"enforcer's silencer clears the flag", ObjectId::objPlayerEnforcer, 1785, 0, 880, kNone, 1786, 0},
        {"enforcer's second silencer sprite", ObjectId::objPlayerEnforcer, 1794, 0, 880, kNone, 1786, 0},
        {"enforcer's bat keeps the flag", ObjectId::objPlayerEnforcer, 1789, 0, 83, kNone, 1786, 1},
        {"author below two kills", ObjectId::objPlayerAuthor, 2003, 1, 83, kNone, 2022, 1},
        {"author from two kills", ObjectId::objPlayerAuthor, 2003, 2, 83, kNone, 2553, 1},
        {"object 1199: its entry comes before the second 2056", ObjectId::objPlayerTinted, 2056, 0, 177, kNone, 2059,
         1},
        {"sprite in no entry, object with an entry", ObjectId::objPlayerWithUseKey, 4000, 0, kNone, kNone, 12, 1},
        {"holder of no object entry keeps its sprite", ObjectId::objEnemyCommonKind, 1242, 0, 177, kNone, 1242, 1},
        {"the open gun of the fox", ObjectId::objPlayerFox, 2415, 0, 1349, kNone, 2394, 1},
        {"companion's chainsaw", ObjectId::objCompanionGunner, 1736, 0, 1055, kNone, 468, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The enforcer's silencer rows set this to 0, so without the reset the bat row after them
        // would read 0 where it expects 1.
        script::set_global(GlobalSlot::silencer_kept, 1);
        GMLInstance* holder = Holder(c.holder, c.sprite, 7, c.killCount);
        spawn_items_for_sprite(holder);
        EXPECT_EQ(KindOf(Get(holder, VariableId::item)), c.item);
        EXPECT_EQ(KindOf(Get(holder, VariableId::item2)), c.item2);
        // KindOf gives -1 for every id of zero or below, so the exact empty value has to be
        // checked on its own.
        if (c.item == kNone) {
            EXPECT_EQ(Get(holder, VariableId::item), -1234);
        }
        if (c.item2 == kNone) {
            EXPECT_EQ(Get(holder, VariableId::item2), -1234);
        }
        EXPECT_EQ(Get(holder, Builtin::sprite_index), c.spriteAfter);
        EXPECT_EQ(Global(GlobalSlot::silencer_kept), c.silencerAfter);
        const double items[] = {Get(holder, VariableId::item), Get(holder, VariableId::item2)};
        // Indexed like items: the first pickup gets 0.1 and the second 0.25. This holds right
        // after the call, before any step has run; a step changes the first one's friction.
        const double friction[] = {0.1, 0.25};
        for (int i = 0; i < 2; ++i) {
            GMLInstance* item = script::instance_of(items[i]);
            // Most rows make a single pickup, so an empty slot is skipped here; the kind checks
            // above have already failed if a pickup was expected.
            if (items[i] <= 0 || item == nullptr) continue;
            EXPECT_EQ(Get(item, VariableId::ammo), 7) << "the holder's rounds";
            EXPECT_EQ(Get(item, Builtin::speed), 2.5);
            EXPECT_DOUBLE_EQ(gml::value_number(item->Slot(gml::kVarFriction)), friction[i]);
            EXPECT_EQ(Get(item, Builtin::x), 200);
        }
        Clear();
    }
}

// Uses the gunner's sprite 1092 because it makes two pickups at once, 2292 and 722, whose random
// motions can be compared with each other.
TEST_F(DropAndThrow, DropFlingsEachItemItsOwnWay)
{
    GMLInstance* holder = Holder(ObjectId::objPlayerGunner, 1092, 3);
    spawn_items_for_sprite(holder);
    GMLInstance* first = script::instance_of(Get(holder, VariableId::item));
    GMLInstance* second = script::instance_of(Get(holder, VariableId::item2));
    // Asserted rather than expected, because the lines below read through both pointers.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Get(first, Builtin::direction), Get(second, Builtin::direction));
    EXPECT_NE(Get(first, Builtin::direction), Get(first, Builtin::image_angle)) << "two draws";
    // One step lets the weapon's own code replace the starting friction. The first pickup is the
    // one to look at, as it goes from 0.1 to 0.25; the second starts at 0.25 and would show no
    // change.
    Step();
    EXPECT_DOUBLE_EQ(gml::value_number(first->Slot(gml::kVarFriction)), 0.25) << "the weapon's own step";
}

// Covers three outcomes: a weapon is thrown, nothing happens but the object entry still changes
// the sprite (4000 becomes 12), or the sprite raises event_flag and stays as it is (1929 and
// 1773).
TEST_F(DropAndThrow, ThrowSendsTheHeldKindAlongTheAim)
{
    struct Case {
        const char* name;
        ObjectId thrower;
        int32_t sprite;
        int32_t kind, spriteAfter;
        double eventFlag, silencerAfter;
    } cases[] = {
        {"use-key character's shotgun", ObjectId::objPlayerWithUseKey, 1585, 177, 12, 0, 1},
        {"no entry: nothing, object entry still unarms", ObjectId::objPlayerWithUseKey, 4000, kNone, 12, 0, 1},
        {"enforcer's flag sprite", ObjectId::objPlayerEnforcer, 1929, kNone, 1929, 1, 1},
        {"enforcer's silencer", ObjectId::objPlayerEnforcer, 1794, 880, 1786, 0, 0},
        {"elk's pair flag", ObjectId::objPlayerElk, 1773, kNone, 1773, 1, 1},
        {"elk's bat", ObjectId::objPlayerElk, 1817, 83, 462, 0, 1},
        {"gunner's sprites are the drop table's only", ObjectId::objPlayerGunner, 1092, kNone, 1092, 0, 1},
        {"object 1199 with 2056", ObjectId::objPlayerTinted, 2056, 177, 2059, 0, 1},
        {"the thrown object", ObjectId::objPlayerViper, 3923, 2261, 1401, 0, 1},
        {"the open gun of the fox", ObjectId::objPlayerFox, 2404, 1349, 2394, 0, 1},
        {"author from two kills", ObjectId::objPlayerAuthor, 2530, 83, 2553, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script::set_global(GlobalSlot::silencer_kept, 1);
        // Four rounds, to be found again in the thrown weapon, and two kills in every row, which
        // is what takes the author to sprite 2553 instead of 2022.
        GMLInstance* thrower = Holder(c.thrower, c.sprite, 4, 2);
        script::set(thrower, VariableId::aim_direction, 30);
        player_throw_weapon(thrower);
        const double thrown = Get(thrower, VariableId::spawned_id);
        EXPECT_EQ(KindOf(thrown), c.kind);
        EXPECT_EQ(Get(thrower, Builtin::sprite_index), c.spriteAfter);
        EXPECT_EQ(Get(thrower, VariableId::event_flag), c.eventFlag);
        EXPECT_EQ(Global(GlobalSlot::silencer_kept), c.silencerAfter);
        // Without a weapon there must be no sign of a throw: the id is the empty value, nothing
        // was heard and the animation speed is untouched. The sprite may still have changed.
        if (c.kind == kNone) {
            EXPECT_EQ(thrown, -1234);
            EXPECT_TRUE(Heard().empty());
            EXPECT_EQ(Get(thrower, Builtin::image_speed), 0.5) << "left as it was";
        } else {
            GMLInstance* weapon = script::instance_of(thrown);
            EXPECT_EQ(Get(weapon, VariableId::ammo), 4);
            // The tolerance allows for rounding in how the direction is stored or worked out; the
            // aim was set to 30 above.
            EXPECT_NEAR(Get(weapon, Builtin::direction), 30, 1e-9);
            EXPECT_EQ(Get(weapon, Builtin::speed), 12);
            EXPECT_DOUBLE_EQ(gml::value_number(weapon->Slot(gml::kVarFriction)), 0.15);
            EXPECT_EQ(Get(thrower, Builtin::image_speed), 0);
            EXPECT_EQ(Heard(), std::vector<int32_t>{11});
        }
        Clear();
    }
}

// When no instance can be made, the drop and the throw must not write their speed and rounds into
// some instance that already exists. The sprite change does not depend on a pickup, so it still
// happens.
TEST_F(DropAndThrow, AFullPoolMakesNothingAndWritesNoOtherInstance)
{
    // Keeps the 15 rounds it is created with, which differ from the holder's 3, so a stray write
    // of rounds would show.
    GMLInstance* bystander = Put(ObjectId::objWeaponPistol, 50, 50);
    GMLInstance* holder = Holder(ObjectId::objPlayerGunner, 1092, 3);
    script::set(holder, VariableId::aim_direction, 0);
    // Has to come after both Put calls, which need free places in the pool.
    const std::vector<GMLInstance*> fillers = FillPool(0);
    spawn_items_for_sprite(holder);
    EXPECT_LE(Get(holder, VariableId::item), 0);
    EXPECT_LE(Get(holder, VariableId::item2), 0);
    EXPECT_EQ(Get(holder, Builtin::sprite_index), 533) << "the object entry still applies";
    // The drop has just left sprite 533. Sprite 1585 is one that gives a 177 in the throw test, so
    // it stands in for a held weapon here.
    script::set(holder, Builtin::sprite_index, 1585);
    player_throw_weapon(holder);
    EXPECT_LE(Get(holder, VariableId::spawned_id), 0);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Get(bystander, VariableId::ammo), 15);
    EXPECT_EQ(Get(bystander, Builtin::speed), 0);
    // The fillers stand at speed 0 with 0 rounds, so a drop or throw that landed on one of them
    // would leave 2.5 or 12 as speed, or 3 as rounds.
    for (GMLInstance* filler : fillers) {
        EXPECT_EQ(Get(filler, Builtin::speed), 0);
        EXPECT_EQ(Get(filler, VariableId::ammo), 0);
    }
}

}  // namespace
