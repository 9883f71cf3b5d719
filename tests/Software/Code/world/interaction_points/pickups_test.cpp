// The pickups and collectibles through their own handlers: each one's
// reach (a scaled or moved mask, or a distance strictly below its reach),
// the room-clear gate of the collectibles, what a take hands the player,
// and the presses that must change nothing (a used or disabled point, a
// dialogue already running, no player at all). Every object is 16 x 16
// around its centre, so a mask scaled k times reaches 8k pixels out.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "Software/Code/world/interaction_points/LooseObjects.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
// Each test puts one item at (kX, kY), places a player at an offset from it, fires a mouse press
// or runs a step, and then reads the item, the player and the globals. A refusal is shown by what
// stays the same, so the tests first give the values a take would change a known start. ClearAll
// ends a case by destroying instances but leaves the globals alone, so a case that depends on a
// global sets it again first.
SubsystemTables interaction_points_registrations();
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace pickups_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kPickupSubsystems[] = {&qwv2::interaction_points_registrations,
                                                               &qwv2::static_props_registrations};
// The item's spot in every test. Player() adds its offsets to it, so Player(40) stands at x 240,
// exactly 40 pixels away. Leftover enemies and second players go to (500, 300), about 335 pixels
// off, outside every reach tested here.
constexpr double kX = 200;
constexpr double kY = 150;
constexpr int32_t kLeftPress = gml::kMousePressedAnywhere;
// The right press is the left one's event number plus the button's offset, so Fire picks between
// the two handlers by number alone.
constexpr int32_t kRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

// The fixture holds no state of its own. Its static helpers work on the room's shared instances,
// so what one case leaves behind is visible to the next until it is destroyed.
class Pickups : public SceneRoom {
protected:
    Pickups() : SceneRoom(kPickupSubsystems) {}
    // The base room must stand before the collision lists are chosen, and both must be done before
    // a test body fires a press that compares masks.
    void SetUp() override
    {
        SceneRoom::SetUp();
        worldsupport::use_content_collision_lists();
    }
    // Takes offsets from the item, not room coordinates. The last argument is the sprite the
    // player starts with, so a sprite_index still at 12 after a press means that the take did not
    // dress the player.
    static gml::GMLInstance* Player(double dx, double dy = 0)
    {
        return PutPlayer(ObjectId::objPlayerWithUseKey, kX + dx, kY + dy, 12);
    }
    // Destroyed instances wait in a queue, so it is flushed before counting; otherwise a taken
    // item could still be found. The answer is about the whole kind, so it fits only while the
    // test has a single item of that kind in the room.
    static bool Gone(ObjectId object)
    {
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        return Instances(object).empty();
    }
    // One number for both axes, to be compared with 1 after a press: a box left stretched 2 wide
    // and 3 high would read 6.
    static double Scale(gml::GMLInstance* i)
    {
        return gml::script::get(i, Builtin::image_xscale) * gml::script::get(i, Builtin::image_yscale);
    }
    // Players are put as objPlayerWithUseKey or objPlayerWalker and are reached here through
    // objPlayerParent. A kind that is not on this list survives into the next case, which is why
    // the prop and kickable tests destroy their own kinds before calling this.
    static void ClearAll()
    {
        for (ObjectId kind :
             {ObjectId::objPlayerParent,      ObjectId::objEnemyParent,          ObjectId::objEnemyBullet,
              ObjectId::objEnemyDowned,       ObjectId::objPlayerVariantParent,  ObjectId::objDialogueController,
              ObjectId::objUnlockCollectible, ObjectId::objClearRoomCollectible, ObjectId::objKeysPickup,
              ObjectId::objBurstPickup,       ObjectId::objSpritePickup,         ObjectId::objCharacterPickup,
              ObjectId::objLoosePiece,        ObjectId::objTakeableWeapon,       ObjectId::objGunPickupStand,
              ObjectId::objPickupStandBase,   ObjectId::objSimplePickup,         ObjectId::objAmmoRefillBox,
              ObjectId::objDialoguePickup,    ObjectId::objPictureCollectible,   ObjectId::objScenePickupItem})
            DestroyAll(kind);
    }
};

// Runs one table over two kinds of object, which share the distance and the room-clear rule but
// differ in the global they set and the sprite they give.
TEST_F(Pickups, TheClearRoomCollectiblesAreTakenOnlyCloserThan40PixelsInAFoughtClearRoom)
{
    // Only the first case meets every condition, and each other row breaks one. The rows with
    // something left and the inert row stand at 10 pixels, so that distance cannot be the reason
    // for their refusal.
    struct Case {
        const char* what;
        double distance;
        ObjectId left;  // objPlayerParent: nobody else is left
        double state;
        bool taken;
    } cases[] = {
        {"39 pixels away", 39, ObjectId::objPlayerParent, 1, true},
        {"exactly 40 pixels away", 40, ObjectId::objPlayerParent, 1, false},
        {"an enemy bullet left", 10, ObjectId::objEnemyBullet, 1, false},
        {"a knocked-down enemy left", 10, ObjectId::objEnemyDowned, 1, false},
        {"a player-side variant left", 10, ObjectId::objPlayerVariantParent, 1, false},
        {"the inert objective item", 10, ObjectId::objPlayerParent, 0, false},
    };
    for (ObjectId object : {ObjectId::objUnlockCollectible, ObjectId::objClearRoomCollectible})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Both kinds run the same rows, so a failure needs the object's number beside the
            // row's text to be placed.
            SCOPED_TRACE(static_cast<int>(object));
            // A take leaves this at 1 and ClearAll does not touch it, so without the reset the
            // refusing rows would read the first row's result.
            Set(GlobalSlot::objective_done, 0);
            gml::GMLInstance* item = Put(object, kX, kY);
            if (object == ObjectId::objUnlockCollectible) {
                EXPECT_EQ(Get(GlobalSlot::money_unlock), 0) << "every creation clears the unlock flag";
            }
            // Set after Put, so that the row's state replaces whatever the item's creation left
            // there.
            if (object == ObjectId::objClearRoomCollectible) SetVar(item, VariableId::state, c.state);
            if (c.left != ObjectId::objPlayerParent) Put(c.left, 500, 300);
            gml::GMLInstance* player = Player(c.distance);
            Fire(item, gml::kEventMouse, kRightPress);
            if (object == ObjectId::objUnlockCollectible && c.state == 0) {
                // The room must be emptied before the early continue too, or this item and player
                // would still be there when the next object's first row starts.
                ClearAll();
                continue;  // the unlock item has no inert form
            }
            // Asked before the other checks because it also flushes the queue. The player is not
            // destroyed by a take, so its pointer can still be read below.
            EXPECT_EQ(Gone(object), c.taken);
            if (object == ObjectId::objUnlockCollectible) {
                EXPECT_EQ(Get(GlobalSlot::money_unlock), c.taken ? 1 : 0);
                EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), c.taken ? 1549 : 12);
            } else {
                EXPECT_EQ(Get(GlobalSlot::objective_done), c.taken ? 1 : 0);
                EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), c.taken ? 1929 : 12);
            }
            ClearAll();
        }
}

TEST_F(Pickups, TheUnlockItemOpensOnlyInsideItsReachAndTheObjectiveMarkerIgnoresTheVariants)
{
    gml::GMLInstance* item = Put(ObjectId::objUnlockCollectible, kX, kY);
    // 40 is the nearest distance that is already outside, the same strict limit the press has.
    Player(40);
    UpdateStep();
    EXPECT_EQ(gml::script::get(item, Builtin::image_index), 0) << "40 pixels does not start the opening";
    ClearAll();

    // The marker shows (its phase runs) with a player-side variant left,
    // while the take still refuses.
    gml::GMLInstance* bag = Put(ObjectId::objClearRoomCollectible, kX, kY);
    Put(ObjectId::objPlayerVariantParent, 500, 300);
    // Well within 40 pixels, so the refusal below can come only from the variant that is left.
    Player(10);
    Draw(bag);
    // The marker's phase moves only when the marker is drawn. One draw brings it to 94, and
    // finding 94 again after the second draw shows that the marker was skipped.
    EXPECT_EQ(Var(bag, VariableId::dir), 94);
    Fire(bag, gml::kEventMouse, kLeftPress);
    EXPECT_FALSE(Gone(ObjectId::objClearRoomCollectible));
    Put(ObjectId::objEnemyBullet, 500, 300);
    Draw(bag);
    EXPECT_EQ(Var(bag, VariableId::dir), 94) << "an enemy bullet hides the marker";
    ClearAll();
}

// Each handler changes its own mask or position for the reach test and then has to restore it. The
// pairs of offsets are chosen so that a handler using the plain, unmoved mask would give the
// opposite answer in at least one row.
TEST_F(Pickups, EachMarkedPickupReachesThroughItsOwnMaskAndPutsItsScaleBack)
{
    // The moved masks can be checked by hand with 8 pixels to each side. The burst's covers 16 to
    // 32 below the item, while a player at -2 covers -10 to 6, so they miss although the player
    // stands on the item. The scene item's covers 8 to 24 to the right, and a player at -8 covers
    // -16 to 0.
    struct Case {
        const char* what;
        ObjectId object;
        double dx, dy;
        bool taken;
    } cases[] = {
        // Keys: the mask x4 reaches 32 px, a player's own 8 px more; 36 px
        // is out of a mask scaled three times.
        {"keys, 36 px right", ObjectId::objKeysPickup, 36, 0, true},
        {"keys, 42 px right", ObjectId::objKeysPickup, 42, 0, false},
        // Burst: the plain mask moved 24 px down.
        {"burst, 24 px below", ObjectId::objBurstPickup, 0, 24, true},
        {"burst, on the item", ObjectId::objBurstPickup, 0, -2, false},
        // Sprite pickup: the plain mask moved 16 px left.
        {"sprite, 16 px left", ObjectId::objSpritePickup, -16, 0, true},
        {"sprite, 16 px right", ObjectId::objSpritePickup, 16, 0, false},
        // Character pickup: a distance below 64.
        {"character, 63 px", ObjectId::objCharacterPickup, 63, 0, true},
        {"character, exactly 64 px", ObjectId::objCharacterPickup, 64, 0, false},
        // The scene item: its mask moved 16 px right.
        {"scene item, 16 px right", ObjectId::objScenePickupItem, 16, 0, true},
        {"scene item, on the item", ObjectId::objScenePickupItem, -8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* item = Put(c.object, kX, kY);
        // Enables the item directly, so that the rows test reach alone and the keys need no step
        // to enable themselves.
        SetVar(item, VariableId::state, 1);
        Player(c.dx, c.dy);
        Fire(item, gml::kEventMouse, kLeftPress);  // forwarded or handled as the right press
        // Read before Gone() flushes the queue, and only for a refused item, since a taken one is
        // on its way out of the room.
        if (!c.taken) {
            EXPECT_EQ(Scale(item), 1);
        }
        EXPECT_EQ(Gone(c.object), c.taken);
        ClearAll();
    }

    // A disabled member refuses even a player standing on it; the keys
    // enable themselves once no enemy is left, and stay enabled.
    gml::GMLInstance* keys = Put(ObjectId::objKeysPickup, kX, kY);
    // With a downed enemy in the room the step leaves the keys disabled, so the press fails even
    // at distance 0.
    Put(ObjectId::objEnemyDowned, 500, 300);
    Player(0);
    UpdateStep();
    Fire(keys, gml::kEventMouse, kRightPress);
    EXPECT_FALSE(Gone(ObjectId::objKeysPickup));
    DestroyAll(ObjectId::objEnemyDowned);
    UpdateStep();
    // The step before this one enabled the keys in an empty room. A new enemy followed by another
    // step shows that the state is kept: a step that only mirrored the enemy count would set it
    // back to 0.
    Put(ObjectId::objEnemyDowned, 500, 300);
    UpdateStep();
    EXPECT_EQ(Var(keys, VariableId::state), 1);
    ClearAll();
}

TEST_F(Pickups, TheCharacterPickupChangesEveryPlayerCharacterAndTheBurstScattersNinePieces)
{
    gml::GMLInstance* item = Put(ObjectId::objCharacterPickup, kX, kY);
    SetVar(item, VariableId::state, 1);
    Player(10);
    // This second player stands far outside the 64-pixel reach. The first one triggers the take,
    // yet both must change.
    PutPlayer(ObjectId::objPlayerWalker, 500, 300, 12);
    Fire(item, gml::kEventMouse, kRightPress);
    // Flushed before counting, so that anything already queued for destruction does not add to the
    // two players expected.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Instances(ObjectId::objPlayerParent).size(), 2u);
    EXPECT_EQ(Instances(ObjectId::objChangedCharacter).size(), 2u);
    ClearAll();

    Set(GlobalSlot::objective_done, 0);
    gml::GMLInstance* burst = Put(ObjectId::objBurstPickup, kX, kY);
    SetVar(burst, VariableId::state, 1);
    // The burst's mask lies 24 pixels below the item, so this player stands at its centre.
    gml::GMLInstance* player = Player(0, 24);
    Fire(burst, gml::kEventMouse, kLeftPress);
    EXPECT_EQ(Instances(ObjectId::objLoosePiece).size(), 9u);
    for (gml::GMLInstance* piece : Instances(ObjectId::objLoosePiece)) {
        const double direction = gml::script::get(piece, Builtin::direction);
        // Directions count in degrees with 90 straight up, so each piece leaves at most 20 degrees
        // to either side of vertical. The value varies, hence a range with both ends allowed.
        EXPECT_TRUE(direction >= 70 && direction <= 110) << direction;
    }
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 1392);
    EXPECT_EQ(Get(GlobalSlot::objective_done), 1);
    ClearAll();
}

TEST_F(Pickups, TheTakeableWeaponAndTheGunStandHandOverTheirRoundsWithinReach)
{
    // 47 and 48 lie on either side of the strict limit, and the expected result is worked out from
    // the same distance.
    for (double distance : {47.0, 48.0}) {
        SCOPED_TRACE(distance);
        gml::GMLInstance* weapon = Put(ObjectId::objTakeableWeapon, kX, kY);
        EXPECT_EQ(Var(weapon, VariableId::ammo), 2);
        Player(distance);
        Fire(weapon, gml::kEventMouse, kRightPress);
        EXPECT_EQ(Gone(ObjectId::objTakeableWeapon), distance < 48);
        ClearAll();
    }

    // The stand arms the player with six rounds, not six more, and holds
    // off its attack; a second press finds the stand empty.
    gml::GMLInstance* stand = Put(ObjectId::objGunPickupStand, kX, kY);
    // The test puts only the stand, so the one base found here was made by the stand's own
    // creation.
    EXPECT_EQ(Instances(ObjectId::objPickupStandBase).size(), 1u);
    gml::GMLInstance* player = Player(20);
    // Starting from 4 tells the two rules apart: a stand that added its rounds would leave 10, one
    // that sets them leaves 6.
    SetVar(player, VariableId::ammo, 4);
    Fire(stand, gml::kEventMouse, kRightPress);
    EXPECT_EQ(Var(stand, VariableId::state), 0);
    EXPECT_EQ(Var(player, VariableId::ammo), 6);
    EXPECT_EQ(Var(player, VariableId::attack_delay), 30);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 2046);
    // Lowered so that a second hand-over would show as 6 again.
    SetVar(player, VariableId::ammo, 1);
    Fire(stand, gml::kEventMouse, kRightPress);
    EXPECT_EQ(Var(player, VariableId::ammo), 1);
    EXPECT_EQ(Scale(stand), 1);
    ClearAll();

    // A press away from the simple pickup still puts its scale back.
    gml::GMLInstance* simple = Put(ObjectId::objSimplePickup, kX, kY);
    // Stretched before the press so that a restore is visible. With the player 100 pixels away the
    // press takes nothing, and a handler that left early without restoring would leave the scale
    // at 2.
    gml::script::set(simple, Builtin::image_xscale, 2.0);
    Player(100);
    Fire(simple, gml::kEventMouse, kRightPress);
    EXPECT_FALSE(Gone(ObjectId::objSimplePickup));
    EXPECT_EQ(Scale(simple), 1);
    ClearAll();
}

TEST_F(Pickups, TheRefillBoxServesOnlyAPlayerWithNoAmmunitionByTheWeaponItHolds)
{
    // The box serves at a total of 0 or below, and the player's sprite then picks both the frame
    // and the rounds. A sprite with no entry changes neither, even with no ammunition left.
    struct Case {
        const char* what;
        double ammo;
        double sprite;
        double frame;      // the box's frame after the press
        double ammoAfter;  // the ammunition global after it
    } cases[] = {
        {"one round left", 1, 1101, 0, 1},
        {"none left, the machine gun", 0, 1101, 4, 10},
        {"a negative total, the shotgun", -2, 535, 2, 2},
        {"none left, a weapon outside the table", 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(GlobalSlot::ammo, c.ammo);
        gml::GMLInstance* box = Put(ObjectId::objAmmoRefillBox, kX, kY);
        // The doubled width reaches 16 + 8 = 24 pixels and the tripled height 24 + 8 = 32, so (14,
        // 20) is inside. The plain mask would reach only 16 downwards and miss it.
        gml::GMLInstance* player = Player(14, 20);  // inside the box's mask x2 wide, x3 high
        // Replaces the 12 that Player() gave, since the box tells the weapon by the sprite.
        gml::script::set(player, Builtin::sprite_index, c.sprite);
        Fire(box, gml::kEventMouse, kRightPress);
        EXPECT_EQ(gml::script::get(box, Builtin::image_index), c.frame);
        EXPECT_EQ(Get(GlobalSlot::ammo), c.ammoAfter);
        EXPECT_EQ(Scale(box), 1);
        ClearAll();
    }
}

TEST_F(Pickups, APressDuringTheDialoguePickupsSequenceOrWithoutAPlayerChangesNothing)
{
    gml::GMLInstance* item = Put(ObjectId::objDialoguePickup, kX, kY);
    gml::GMLInstance* player = Player(10);
    Fire(item, gml::kEventMouse, kLeftPress);
    // The rest of the test is about a sequence already under way, so it stops here if the first
    // press did not start one.
    ASSERT_EQ(Var(item, VariableId::state), 1);
    EXPECT_EQ(Var(player, VariableId::in_control), 0);
    EXPECT_EQ(Instances(ObjectId::objDialogueController).size(), 1u);
    // Put back by hand, so that a second press that dressed the player again would be noticed.
    gml::script::set(player, Builtin::sprite_index, 12);
    Fire(item, gml::kEventMouse, kLeftPress);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 12) << "a second press does nothing";
    ClearAll();

    // Without a player every point's press and step pass without a write.
    for (ObjectId object : {ObjectId::objDialoguePickup, ObjectId::objUnlockCollectible,
                            ObjectId::objClearRoomCollectible, ObjectId::objCharacterPickup,
                            ObjectId::objTakeableWeapon, ObjectId::objAmmoRefillBox, ObjectId::objGunPickupStand}) {
        SCOPED_TRACE(static_cast<int>(object));
        gml::GMLInstance* point = Put(object, kX, kY);
        // State 1 keeps the clear-room and character items from refusing merely because they are
        // disabled. For the dialogue pickup it is the running sequence, whose step must also cope
        // with an absent player.
        SetVar(point, VariableId::state, 1);
        Fire(point, gml::kEventMouse, kLeftPress);
        Fire(point, gml::kEventMouse, kRightPress);
        UpdateStep();
        Draw(point);
        EXPECT_FALSE(Gone(object));
        ClearAll();
    }
}

}  // namespace pickups_test

namespace pickups_test {

TEST_F(Pickups, TheProximityPropsPartOpensOnlyStrictlyInsideItsReachAndWaitsWithoutAPlayer)
{
    gml::GMLInstance* prop = Put(ObjectId::objProximityProp, kX, kY);
    gml::GMLInstance* part = gml::script::instance_of(Var(prop, VariableId::moving_part));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Instances(ObjectId::objPropInteractionPoint).size(), 1u);
    // With its own animation stopped, only the prop's step can move the part's frame.
    gml::script::set(part, Builtin::image_speed, 0.0);  // as its own create (a scene handler) leaves it
    // A frame between the ends leaves room to move either way, so opening and closing can both be
    // seen.
    gml::script::set(part, Builtin::image_index, 3.0);
    UpdateStep();
    EXPECT_EQ(gml::script::get(part, Builtin::image_index), 3) << "no player: the part stays";
    // The spot lies 39 pixels left of the prop, at x 161. The player at 200 - 39 + 64 = 225 is
    // then exactly 64 away, which counts as outside, and the part falls back by 0.2 to 2.8.
    gml::GMLInstance* player = Player(-39 + 64);  // exactly 64 px from the spot
    UpdateStep();
    EXPECT_NEAR(gml::script::get(part, Builtin::image_index), 2.8, 1e-9);
    // One pixel nearer is inside, and the same 0.2 is added again. The comparison allows a tiny
    // error because 0.2 has no exact binary form.
    MoveTo(player, kX - 39 + 63, kY);
    UpdateStep();
    EXPECT_NEAR(gml::script::get(part, Builtin::image_index), 3.0, 1e-9);
    // ClearAll does not list these three kinds, though the prop's creation brings the other two
    // along.
    DestroyAll(ObjectId::objProximityProp);
    DestroyAll(ObjectId::objProximityPropPart);
    DestroyAll(ObjectId::objPropInteractionPoint);
    ClearAll();
}

}  // namespace pickups_test

namespace pickups_test {

TEST_F(Pickups, OnlyAWalkingPlayerKicksAKickableAndAlwaysAwayFromItself)
{
    // Speed is the kickable's speed after the contact, not the toucher's. The dead body also has a
    // move_x of 2, so its row shows that movement alone is not enough.
    struct Case {
        const char* what;
        ObjectId toucher;
        double moveX;
        double speed;
    } cases[] = {
        {"a walking player", ObjectId::objPlayerWithUseKey, 2, 3},
        {"a player standing still", ObjectId::objPlayerWithUseKey, 0, 0},
        {"a dead body", ObjectId::objDeadBody, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* kickable = Put(ObjectId::objKickable, kX, kY);
        gml::GMLInstance* player = Player(-10);
        // The living player stays in the room in the dead body's row too, so the contact must be
        // judged by the instance that touches and not by whoever is present.
        gml::GMLInstance* toucher = c.toucher == ObjectId::objDeadBody ? Put(c.toucher, kX - 5, kY) : player;
        SetVar(toucher, VariableId::move_x, c.moveX);
        // The contact handler is called directly, so the result does not depend on the masks
        // overlapping.
        kickable_player_contact(kickable, toucher);
        EXPECT_EQ(gml::script::get(kickable, Builtin::speed), c.speed);
        // A direction means something only for a kicked object. The player stands 10 pixels to the
        // left, so away from it is 0, to the right.
        if (c.speed > 0) {
            EXPECT_EQ(gml::script::get(kickable, Builtin::direction), 0) << "away from the player";
        }
        DestroyAll(ObjectId::objKickable);
        DestroyAll(ObjectId::objDeadBody);
        ClearAll();
    }

    // A touch-animated prop in a room without a player never starts.
    gml::GMLInstance* prop = Put(ObjectId::objTouchAnimated, kX, kY);
    UpdateStep();
    EXPECT_EQ(Var(prop, VariableId::interaction_swing_speed), 0);
    gml::GMLInstance* player = Player(0);
    // Negative y is up the screen, and the prop's image_yscale takes the same sign.
    SetVar(player, VariableId::move_y, -2);
    UpdateStep();
    EXPECT_EQ(Var(prop, VariableId::interaction_swing_speed), 1);
    EXPECT_EQ(gml::script::get(prop, Builtin::image_yscale), -1) << "the side the player walks to";
    EXPECT_EQ(gml::script::get(player, Builtin::mask_index), 219) << "the player's mask is put back";
    DestroyAll(ObjectId::objTouchAnimated);
    ClearAll();
}

}  // namespace pickups_test
