// The unarmed enemy's weapon search through the real update phases: the
// melee kinds' step runs it while the enemy shows an unarmed sprite. The
// choice of the pickup, the walk to it, what taking it makes of the enemy,
// and the distance it keeps from the player when there is nothing to fetch.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/characters/enemy_scripts/EnemyGetUp.h"
#include "Software/Code/characters/enemy_scripts/WeaponSearch.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/support/worlds/EnemyWorld.h"
#include "tests/support/LiveInstances.h"

namespace {

using namespace enemies_test;
// The cell of the enemies' maps (the shoot room of the tests beside names one too).
using enemies_test::kCell;

// An open room with a wall block of one column (x 80 to 96) over three
// rows (y 48 to 96).
const std::vector<std::string> kRoom = {
    "####################", "#..................#", "#..................#", "#....#.............#",
    "#....#.............#", "#....#.............#", "#..................#", "#..................#",
    "#..................#", "####################",
};

// Showing this sprite is what puts a melee kind's step into the weapon search, so a change away
// from it marks an enemy that has armed itself.
constexpr double kUnarmedSprite = 207;

struct Pickup {
    ObjectId weapon;
    double x, y;
};

// The tests share one room of 16-pixel cells with the player in its lower right corner, well over
// 64 pixels from where the enemies start. The test of keeping a distance moves player_ itself.
class WeaponSearch : public EnemyWorld {
protected:
    void SetUp() override
    {
        EnemyWorld::SetUp();
        Draw(kRoom, {});
        // Has to follow Draw, since the grid is built from what stands in the room. A test that
        // adds an obstacle later builds it again.
        path_grid_build();
        player_ = Put(ObjectId::objPlayerParent, 296, 136);
    }
    // Sprite, speed and direction are set after creation, so whatever the create event chose for
    // the kind cannot carry the enemy off its starting place or turn it.
    static GMLInstance* Unarmed(ObjectId kind, double x, double y)
    {
        GMLInstance* enemy = Put(kind, x, y);
        Set(enemy, Builtin::sprite_index, kUnarmedSprite);
        Set(enemy, Builtin::speed, 0);
        Set(enemy, Builtin::direction, 0);
        return enemy;
    }
    static GMLInstance* Weapon(ObjectId weapon, double x, double y, double ammo = 0)
    {
        GMLInstance* pickup = Put(weapon, x, y);
        Set(pickup, VariableId::ammo, ammo);
        return pickup;
    }
    static bool Alive(const GMLInstance* i) { return worldsupport::is_active_instance(i); }
    static std::vector<GMLInstance*> LiveOf(ObjectId object)
    {
        std::vector<GMLInstance*> live;
        // The object index has to match exactly, so an instance of a child kind is left out even
        // where All returns it for the parent. The Alive check keeps a replaced enemy from
        // counting next to its replacement.
        for (GMLInstance* i : All(object))
            if (Alive(i) && Get(i, Builtin::object_index) == ToIndex(object)) live.push_back(i);
        return live;
    }
    // Destruction is queued, so one flush after the loop removes the instances before the next
    // case puts its own.
    static void ClearAll(std::vector<ObjectId> objects)
    {
        for (ObjectId object : objects) Clear(object);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// The search is called directly, with no step in between, so the positions stay as given and the
// expected distances can be computed from the enemy's (180, 120).
TEST_F(WeaponSearch, TheTargetIsTheNearestPickupTheFactionCanUse)
{
    struct Case {
        const char* what;
        ObjectId kind;
        std::vector<Pickup> pickups;
        int32_t chosen;  // index into pickups, -1 for none
    };
    // In the first two cases both pickups are 40 pixels away and index 1 wins in either order, so
    // creation order decides, not the weapon or the side. In the next two the rifle is 10 pixels
    // away and the bat 70: the gang enemy gets the bat, the mafia one the rifle.
    const Case cases[] = {
        {"equal distances: the later in instance order",
         ObjectId::objGangMeleePatrol,
         {{ObjectId::objWeaponBat, 140, 120}, {ObjectId::objWeaponBlade, 220, 120}},
         1},
        {"the same, created the other way round",
         ObjectId::objGangMeleePatrol,
         {{ObjectId::objWeaponBlade, 220, 120}, {ObjectId::objWeaponBat, 140, 120}},
         1},
        {"a nearer pickup the faction cannot use is passed over",
         ObjectId::objGangMeleePatrol,
         {{ObjectId::objWeaponAssaultRifle, 170, 120}, {ObjectId::objWeaponBat, 250, 120}},
         1},
        {"another faction uses it",
         ObjectId::objMafiaMeleePatrol,
         {{ObjectId::objWeaponAssaultRifle, 170, 120}, {ObjectId::objWeaponBat, 250, 120}},
         0},
        {"the solo faction only the bat", ObjectId::objSoloMeleeRandom, {{ObjectId::objWeaponPipe, 170, 120}}, -1},
        {"a parent without weapons", ObjectId::objPosedEnemy, {{ObjectId::objWeaponBat, 170, 120}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* enemy = Unarmed(c.kind, 180, 120);
        std::vector<GMLInstance*> pickups;
        for (const Pickup& p : c.pickups) pickups.push_back(Weapon(p.weapon, p.x, p.y));
        const double chosen = nearest_usable_weapon(enemy, Get(enemy, Builtin::id));
        // The search answers with the pickup's instance id, or -1234 when none is usable, and
        // leaves the same value in nearest_weapon.
        EXPECT_EQ(chosen, c.chosen < 0 ? -1234 : Get(pickups[static_cast<size_t>(c.chosen)], Builtin::id));
        EXPECT_EQ(script::global_number(GlobalSlot::nearest_weapon), chosen);
        for (GMLInstance* pickup : pickups) {
            const bool usable = weapon_usable_by(pickup, Get(enemy, Builtin::id)) > 0;
            const double distance = std::hypot(Get(pickup, Builtin::x) - 180, Get(pickup, Builtin::y) - 120);
            // The search also writes a distance into the pickups. An unusable one gets 100000,
            // farther than anything in this room, so a rifle at 10 pixels loses to a usable bat at
            // 70.
            EXPECT_NEAR(Get(pickup, VariableId::target_distance), usable ? distance : 100000, 1e-9);
        }
        // Clearing the weapon parent takes the pickups of whichever kind the case made. Leftovers
        // would join the next case's search.
        ClearAll({ObjectId::objWeaponParent, c.kind});
    }
}

// A bat changes the kind, so the enemy pointer stands for the old instance and the armed one has
// to be looked up by its new kind.
TEST_F(WeaponSearch, AnUnarmedGangEnemyFetchesABatAndBecomesTheRandomMeleeKind)
{
    GMLInstance* enemy = Unarmed(ObjectId::objGangMeleePatrol, 120, 120);
    GMLInstance* bat = Weapon(ObjectId::objWeaponBat, 220, 120);
    Step();
    EXPECT_EQ(Get(enemy, VariableId::seeking_weapon), 1);
    EXPECT_EQ(Get(enemy, VariableId::target_weapon), Get(bat, Builtin::id));
    EXPECT_EQ(Get(enemy, Builtin::speed), 2.5);
    // The bat is 100 pixels away and the walk covers 2.5 a step, about 40 steps. The cap of 60
    // ends the loop if the bat is not reached.
    for (int32_t step = 0; step < 60 && Alive(enemy); ++step) Step();
    EXPECT_FALSE(Alive(enemy)) << "replaced";
    EXPECT_FALSE(Alive(bat)) << "the pickup is taken";
    const std::vector<GMLInstance*> armed = LiveOf(ObjectId::objGangMeleeRandom);
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_EQ(Get(armed[0], Builtin::sprite_index), 202);
    EXPECT_EQ(Get(armed[0], Builtin::direction), 0);
    // The enemy started at x = 120, so a position past 190 shows that the replacement took over
    // the place reached and not the starting one.
    EXPECT_GT(Get(armed[0], Builtin::x), 190) << "where it took the bat";
}

TEST_F(WeaponSearch, AFelledGunEnemyGetsUpUnarmedAndFetchesAPistol)
{
    // The gang gunner's body; it stands up as the wandering gun kind
    // without a weapon, and its step goes for the pistol.
    GMLInstance* body = Put(ObjectId::objEnemyDowned, 120, 120);
    Set(body, Builtin::sprite_index, 296);
    // Called directly on the body, without a step, so the risen enemy can be checked before its
    // own step starts to move it.
    enemy_get_up(body);
    std::vector<GMLInstance*> risen = LiveOf(ObjectId::objGangGunRandom);
    ASSERT_EQ(risen.size(), 1u);
    GMLInstance* enemy = risen[0];
    EXPECT_EQ(Get(enemy, Builtin::sprite_index), kUnarmedSprite);
    // The 9 rounds are a value the risen enemy is later expected to hold, which shows that they
    // came with the pistol.
    GMLInstance* pistol = Weapon(ObjectId::objWeaponPistol, 200, 120, 9);
    for (int32_t step = 0; step < 120 && Alive(pistol); ++step) Step();
    EXPECT_FALSE(Alive(pistol)) << "fetched";
    ASSERT_TRUE(Alive(enemy)) << "a gun keeps the instance";
    EXPECT_EQ(Get(enemy, Builtin::sprite_index), 201);
    EXPECT_EQ(Get(enemy, VariableId::ammo), 9);
}

// The bat is 56 pixels away behind the wall block, the pistol 64 pixels away in the open. The
// nearest is chosen by distance first and its visibility is tested afterwards, with no second
// choice, so the enemy keeps the bat as target and fetches neither.
TEST_F(WeaponSearch, APickupBehindAWallIsIgnoredThoughAFartherOneIsInSight)
{
    GMLInstance* enemy = Unarmed(ObjectId::objGangMeleePatrol, 56, 72);
    GMLInstance* bat = Weapon(ObjectId::objWeaponBat, 112, 72);
    GMLInstance* pistol = Weapon(ObjectId::objWeaponPistol, 56, 136);
    // The checks run in each step, so a brief switch to the pistol or a short start toward the bat
    // would be caught too.
    for (int32_t step = 0; step < 30; ++step) {
        Step();
        ASSERT_EQ(Get(enemy, VariableId::target_weapon), Get(bat, Builtin::id));
        ASSERT_EQ(Get(enemy, VariableId::seeking_weapon), 0);
    }
    EXPECT_TRUE(Alive(enemy));
    EXPECT_TRUE(Alive(bat));
    EXPECT_TRUE(Alive(pistol));
    EXPECT_EQ(Get(enemy, Builtin::sprite_index), kUnarmedSprite);
    // A wall between enemy and target gives 1; the sight blocker in the path test gives 2, and
    // there a path is taken.
    EXPECT_EQ(Get(enemy, VariableId::player_visibility), 1);
}

TEST_F(WeaponSearch, AFlyingPickupIsGoneForOnlyOnceItSlowsBelowTwo)
{
    GMLInstance* enemy = Unarmed(ObjectId::objGangMeleePatrol, 120, 120);
    GMLInstance* bat = Weapon(ObjectId::objWeaponBat, 180, 120);
    Set(bat, Builtin::direction, 90);
    // Exactly 2 still counts as flying, as the limit is exclusive. The bat is already the target
    // at this point, but the enemy does not set out until the speed is 1.9.
    Set(bat, Builtin::speed, 2);
    Step();
    EXPECT_EQ(Get(enemy, VariableId::target_weapon), Get(bat, Builtin::id));
    EXPECT_EQ(Get(enemy, VariableId::seeking_weapon), 0) << "flying at 2";
    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
    Set(bat, Builtin::speed, 1.9);
    Step();
    EXPECT_EQ(Get(enemy, VariableId::seeking_weapon), 1);
    EXPECT_EQ(Get(enemy, Builtin::speed), 2.5);
}

TEST_F(WeaponSearch, APickupSeenThroughASightBlockerIsReachedByAGridPath)
{
    Put(ObjectId::objSightBlocker, 80, 112);
    // The grid from SetUp knows nothing of the blocker just added. Without building it again the
    // path could lead straight through it.
    path_grid_build();
    GMLInstance* enemy = Unarmed(ObjectId::objGangMeleePatrol, 40, 120);
    GMLInstance* bat = Weapon(ObjectId::objWeaponBat, 136, 120);
    Step();
    EXPECT_EQ(Get(enemy, VariableId::player_visibility), 2);
    // A path index of 0 or more means that a path is running; without one it would be -1.
    ASSERT_GE(Get(enemy, Builtin::path_index), 0);
    EXPECT_EQ(Get(enemy, Builtin::path_speed), 1.5);
    const double first = Get(enemy, Builtin::path_position);
    Step(4);
    // After five steps the position should be about five times the first. A path started anew in
    // each step would stay near the first value, so a threshold of three times tells the two
    // apart.
    EXPECT_GT(Get(enemy, Builtin::path_position), 3 * first) << "the running path is not restarted";
    // At 1.5 pixels a step, 200 steps cover 300 pixels, well over the straight 96 to the bat,
    // which leaves room for the detour.
    for (int32_t step = 0; step < 200 && Alive(enemy); ++step) Step();
    EXPECT_FALSE(Alive(bat)) << "taken at the path's end";
}

// The pickup lies 10 pixels away, near enough to be taken in a single step, so the walk plays no
// part and the table can compare what the taking does.
TEST_F(WeaponSearch, TakingAWeaponArmsTheEnemyOrReplacesItByTheBaseKind)
{
    struct Case {
        const char* what;
        ObjectId kind, weapon;
        bool restartController;
        double sprite;
        ObjectId replacedBy;  // the kind itself when kept
        // The pickup carries 7 rounds in each case. An expected -1 means that the rounds are not
        // checked, while 0 for the solo bat means that the enemy must keep its own 0.
        double ammo;
    };
    const Case cases[] = {
        {"gang, pistol: kept, with the rounds", ObjectId::objGangMeleePatrol, ObjectId::objWeaponPistol, false, 201,
         ObjectId::objGangMeleePatrol, 7},
        {"gang, bat: the base kind", ObjectId::objGangMeleePatrol, ObjectId::objWeaponBat, false, 202,
         ObjectId::objGangMeleeRandom, -1},
        {"mafia, rifle", ObjectId::objMafiaMeleePatrol, ObjectId::objWeaponAssaultRifle, false, 1500,
         ObjectId::objMafiaMeleePatrol, 7},
        {"mafia, rifle, death restart controller", ObjectId::objMafiaMeleePatrol, ObjectId::objWeaponAssaultRifle, true,
         3231, ObjectId::objMafiaMeleePatrol, 7},
        {"police, stick: the base kind", ObjectId::objPoliceMeleePatrol, ObjectId::objWeaponStick, false, 1553,
         ObjectId::objPoliceMeleeRandom, -1},
        {"solo, bat: kept, rounds not taken", ObjectId::objSoloMeleeRandom, ObjectId::objWeaponBat, false, 40,
         ObjectId::objSoloMeleeRandom, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The controller's presence alone changes the outcome for the mafia rifle: sprite 3231
        // instead of 1500.
        GMLInstance* controller = c.restartController ? Put(ObjectId::objCreditsRoll, 300, 20) : nullptr;
        GMLInstance* enemy = Unarmed(c.kind, 120, 120);
        Set(enemy, VariableId::ammo, 0);
        GMLInstance* pickup = Weapon(c.weapon, 130, 120, 7);
        Step();
        EXPECT_FALSE(Alive(pickup));
        const std::vector<GMLInstance*> now = LiveOf(c.replacedBy);
        ASSERT_EQ(now.size(), 1u);
        // Compares two answers, so it works both ways: a kept enemy must be the same instance, and
        // a replaced one must be a different instance.
        EXPECT_EQ(now[0] == enemy, c.replacedBy == c.kind);
        EXPECT_EQ(Get(now[0], Builtin::sprite_index), c.sprite);
        if (c.ammo >= 0) {
            EXPECT_EQ(Get(now[0], VariableId::ammo), c.ammo);
        }
        // The old and the new kind are both cleared, since the next case expects exactly one
        // instance of its own kind.
        ClearAll({c.kind, c.replacedBy, ObjectId::objWeaponParent});
        // A controller left behind would stay in the room for the following cases.
        if (controller != nullptr) ClearAll({ObjectId::objCreditsRoll});
    }
}

// Needs no room, as the function looks at an object index alone. Going through the whole catalogue
// means that a weapon added to or dropped from the set shows up in the count.
TEST(KindChangingWeapons, FourteenWeaponsChangeTheKind)
{
    int32_t changing = 0;
    for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
        changing += weapon_changes_enemy_kind(object) == 1 ? 1 : 0;
    EXPECT_EQ(changing, 14);
    EXPECT_EQ(weapon_changes_enemy_kind(ToIndex(ObjectId::objWeaponBat)), 1);
    EXPECT_EQ(weapon_changes_enemy_kind(ToIndex(ObjectId::objWeaponPistol)), 0);
}

TEST_F(WeaponSearch, WithNothingToFetchItBacksAwayFromANearPlayerOrTurnsTowardAFarOne)
{
    // 63 pixels away, down and to the right; the wall block's right side
    // touches the enemy's left, so it backs away along y only.
    GMLInstance* enemy = Unarmed(ObjectId::objGangMeleePatrol, 104, 72);
    Set(player_, Builtin::x, 148);
    Set(player_, Builtin::y, 117);
    // The heading runs from the player to the enemy, the way it backs off. With 44 pixels across
    // and 45 down it is about 134 degrees, and the distance about 62.9, just under the limit of
    // 64.
    const double heading = gml::point_direction(148, 117, 104, 72);
    ASSERT_LT(gml::point_distance(148, 117, 104, 72), 64);
    Step();
    EXPECT_EQ(Get(enemy, Builtin::x), 104);
    // One pixel along that heading is about 0.7 left and 0.7 up. The wall takes the part to the
    // left, so x stays at 104 and y falls to about 71.3.
    EXPECT_NEAR(Get(enemy, Builtin::y), 72 + gml::lengthdir_y(1, heading), 1e-9);
    // Facing the player is the opposite of the way it moves: 134 + 180 gives about 314 degrees.
    EXPECT_NEAR(Get(enemy, Builtin::direction), heading + 180, 1e-9);
    EXPECT_EQ(Get(enemy, VariableId::seeking_weapon), 0);
    // Far above it: stands and turns at most 10 degrees a step.
    Set(player_, Builtin::x, Get(enemy, Builtin::x));
    Set(player_, Builtin::y, Get(enemy, Builtin::y) + 100);
    Set(enemy, Builtin::direction, 0);
    const double want = gml::point_direction(Get(enemy, Builtin::x), Get(enemy, Builtin::y), Get(player_, Builtin::x),
                                             Get(player_, Builtin::y));
    Step();
    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
    EXPECT_EQ(Get(enemy, Builtin::direction), 350) << "turning toward " << want;
    // From 0 to 270 the short way is 90 degrees: the first step reached 350, and eight more of 10
    // degrees end exactly on 270.
    Step(8);
    EXPECT_EQ(Get(enemy, Builtin::direction), want);
}

}  // namespace
