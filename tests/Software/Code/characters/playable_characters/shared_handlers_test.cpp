// The shared player-character handlers and the buttons of object 35, fired
// through the event tables: the control guards (1 only for the shared
// handlers, anything but 0 for object 35's), the cooldown that the draw
// counts down, the roll's immunity to bullets before its frame 19, the
// variant family's bullet hit and camera, and which objects answer which
// shared event.
#include <gtest/gtest.h>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "Software/Code/characters/playable_characters/PlayerBodyDraw.h"
#include "Software/Code/characters/playable_characters/PlayerWithPartner.h"
#include "Software/Code/characters/playable_characters/SharedPlayerHandlers.h"
#include "runekiln/lib/events/EventLookup.h"

namespace playerobjectstest {
namespace {

// A held pose whose attack always starts a swing: sprite 9 swings as 13.
constexpr double kHeldPose = 9;
// The sprite that Attacked() looks for.
constexpr double kSwingPose = 13;
// The attack answers the button being held, which has a different subtype base from the press used
// for picking up.
constexpr int32_t kLeftHeld = gml::kMouseHeldAnywhere + gml::script::kMbLeft;

// Gives each test an empty start in the plain room; the tests place their own players and fire
// events at them by hand. A player counts as attacking once its sprite has changed from the held
// pose to the swing, so the held pose has to be set before the button is fired.
class SharedHandlers : public PlayerObjectsWorld {
protected:
    void SetUp() override
    {
        PlayerObjectsWorld::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(kPlainRoom);
    }
    static bool Attacked(gml::GMLInstance* player)
    {
        return gml::script::get(player, Builtin::sprite_index) == kSwingPose;
    }
};

TEST_F(SharedHandlers, TheAttackButtonTestsControlForOneOrForNotZero)
{
    struct Case {
        const char* what;
        ObjectId object;
        // The values 2 and 0.5 tell the two guards apart: a test for 1 refuses both, and a test
        // for not 0 accepts both. With 1 and 0 the guards agree.
        double control;
        bool attacks;
    } cases[] = {
        {"shared handler, control 1", ObjectId::objPlayerTinted, 1, true},
        {"shared handler, control 2", ObjectId::objPlayerTinted, 2, false},
        {"shared handler, control 0.5", ObjectId::objPlayerTinted, 0.5, false},
        {"shared handler, control 0", ObjectId::objPlayerTinted, 0, false},
        {"object 35, control 1", ObjectId::objPlayerWithUseKey, 1, true},
        {"object 35, control 2", ObjectId::objPlayerWithUseKey, 2, true},
        {"object 35, control 0.5", ObjectId::objPlayerWithUseKey, 0.5, true},
        {"object 35, control 0", ObjectId::objPlayerWithUseKey, 0, false},
        {"a walker has no attack", ObjectId::objPlayerWalkerTwin, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Put(c.object, 100, 100);
        gml::script::set(player, Builtin::sprite_index, kHeldPose);
        // With the cooldown at 0, a refused attack can be put down to the control value.
        SetVar(player, VariableId::attack_cooldown, 0);
        SetVar(player, VariableId::has_control, c.control);
        Fire(player, gml::kEventMouse, kLeftHeld);
        EXPECT_EQ(Attacked(player), c.attacks);
        // Removes this player so that the next case starts with its own.
        gml::instance_destroy(player);
    }
}

TEST_F(SharedHandlers, ACooldownOfOneHoldsTheAttackUntilTheNextDraw)
{
    // Object 35 has an attack button of its own, so the cooldown is checked on both handlers.
    for (ObjectId object : {ObjectId::objPlayerTinted, ObjectId::objPlayerWithUseKey}) {
        SCOPED_TRACE(ToIndex(object));
        gml::GMLInstance* player = Put(object, 100, 100);
        gml::script::set(player, Builtin::sprite_index, kHeldPose);
        SetVar(player, VariableId::has_control, 1);
        SetVar(player, VariableId::attack_cooldown, 1);
        // The refused press leaves the player in the held pose, so the second press below starts
        // from the same state except for the cooldown.
        Fire(player, gml::kEventMouse, kLeftHeld);
        EXPECT_FALSE(Attacked(player));
        // The characters' draw (object 35's own) counts the cooldown down.
        qwv2::player::draw_glow_legs_and_body(player, 101, qwv2::player::BodyYScale::ImageTimesFlip);
        EXPECT_EQ(Var(player, VariableId::attack_cooldown), 0);
        Fire(player, gml::kEventMouse, kLeftHeld);
        EXPECT_TRUE(Attacked(player));
        gml::instance_destroy(player);
    }
}

TEST_F(SharedHandlers, TheRollIgnoresBulletsBeforeItsFrameNineteen)
{
    struct Case {
        const char* what;
        double sprite;
        // The roll is immune below frame 19, so 18.9 and 19 lie on either side of the limit. The
        // last case is at frame 0 in another sprite and is hit, which shows that a low frame alone
        // does not protect.
        double frame;
        bool hit;
    } cases[] = {
        {"rolling at 18.9", 1808, 18.9, false},
        {"rolling at 19", 1808, 19, true},
        {"another pose at 0", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Put(ObjectId::objPlayerRoller, 100, 100);
        gml::script::set(player, Builtin::sprite_index, c.sprite);
        gml::script::set(player, Builtin::image_index, c.frame);
        gml::GMLInstance* bullet = Put(ObjectId::objEnemyBullet, 100, 100);
        // A collision event's subtype is the index of the other object, and the bullet itself is
        // passed along as the other instance.
        Fire(player, gml::kEventCollision, ToIndex(ObjectId::objEnemyBullet), bullet);
        // A hit uses the bullet up, so whether the bullet survives tells whether the player was
        // hit.
        EXPECT_EQ(Alive(bullet), !c.hit) << "an ignored bullet stays to hit again";
        DestroyAll(ObjectId::objEnemyBullet);
        // Clears by parent kind, so it does not depend on what the hit did to this one player.
        DestroyAll(ObjectId::objPlayerParent);
    }
}

TEST_F(SharedHandlers, TheVariantFamilyDiesBeforeItsDeathRunsAndDrawsTheCamera)
{
    gml::GMLInstance* variant = Put(ObjectId::objPummelExecution, 400, 300);
    // The hit has to turn this to 0, so it must start at 1 for the check below to mean anything.
    SetVar(variant, VariableId::alive, 1);
    gml::GMLInstance* bullet = Put(ObjectId::objEnemyBullet, 400, 300);
    Fire(variant, gml::kEventCollision, ToIndex(ObjectId::objEnemyBullet), bullet);
    EXPECT_EQ(Var(variant, VariableId::alive), 0);
    EXPECT_FALSE(Alive(bullet));

    // The view starts at the corner so that a single end step shows which way it moves.
    gml::room_array_set(gml::kViewXView, 0, 0);
    gml::room_array_set(gml::kViewYView, 0, 0);
    Fire(variant, gml::kEventStep, gml::kStepEnd);
    EXPECT_GT(ViewX(), 0) << "the camera eases toward the object";
    // A view centred on x 400 would start at 400 - 320 = 80. After one step it must lie strictly
    // between 0 and 80: it has moved, but has not jumped to its goal.
    EXPECT_LT(ViewX(), 400 - 320);
}

TEST_F(SharedHandlers, EachSharedEventIsOneHandlerForEveryObjectThatUsesIt)
{
    // The event each object answers, read back from the event tables.
    const auto handler = [](ObjectId object, int32_t type, int32_t subtype) {
        const int32_t index = ToIndex(object);
        // Collision handlers are found through a lookup of their own, keyed by the two object
        // indexes; other events use type and subtype. The results are function pointers, so
        // comparing them shows whether two objects share the very same handler.
        return type == gml::kEventCollision ? gml::collision_lookup(index, subtype)
                                            : gml::event_lookup(index, static_cast<uint32_t>(type), subtype);
    };
    const int32_t bullet = ToIndex(ObjectId::objEnemyBullet);
    const int32_t rightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;
    EXPECT_EQ(handler(ObjectId::objPlayerWalker, gml::kEventStep, gml::kStepNormal),
              handler(ObjectId::objPlayerWalkerTwin, gml::kEventStep, gml::kStepNormal));
    EXPECT_EQ(handler(ObjectId::objPlayerWalker, gml::kEventCreate, 0),
              handler(ObjectId::objPlayerWalkerTwin, gml::kEventCreate, 0));
    // The two walkers share their create and step but draw differently, so a change to the shared
    // handlers reaches both, and a change to one draw does not.
    EXPECT_NE(handler(ObjectId::objPlayerWalker, gml::kEventDraw, 0),
              handler(ObjectId::objPlayerWalkerTwin, gml::kEventDraw, 0));
    EXPECT_EQ(handler(ObjectId::objPlayerWithUseKey, gml::kEventCollision, bullet), &player_bullet_hit);
    EXPECT_EQ(handler(ObjectId::objPlayerWalkerTwin, gml::kEventCollision, bullet), &player_bullet_hit);
    // This object has the roll-immune form of the bullet hit, unlike the two above, which take the
    // plain one.
    EXPECT_EQ(handler(ObjectId::objPlayerGuardVariant, gml::kEventCollision, bullet), &player_bullet_hit_roll_immune);
    EXPECT_EQ(handler(ObjectId::objShortExecution, gml::kEventCollision, bullet), &player_variant_bullet_hit);
    EXPECT_EQ(handler(ObjectId::objShortExecution, gml::kEventStep, gml::kStepEnd), &player_variant_end_step);
    EXPECT_EQ(handler(ObjectId::objPlayerWithUseKey, gml::kEventKeyPress, gml::script::kVkSpace), &player_space_key);
    // A null result means that the object has no handler for the event. The same holds for its
    // attack and pick-up buttons below, which is why the walker in the first test does not attack.
    EXPECT_EQ(handler(ObjectId::objPlayerWalkerTwin, gml::kEventKeyPress, gml::script::kVkSpace), nullptr);
    EXPECT_EQ(handler(ObjectId::objPlayerTurner, gml::kEventMouse, kLeftHeld), &player_attack_button);
    EXPECT_EQ(handler(ObjectId::objPlayerWalkerTwin, gml::kEventMouse, kLeftHeld), nullptr);
    EXPECT_EQ(handler(ObjectId::objPlayerTurner, gml::kEventMouse, rightPress), &player_pick_up_button);
    EXPECT_EQ(handler(ObjectId::objPlayerWalkerTwin, gml::kEventMouse, rightPress), nullptr);
    EXPECT_EQ(handler(ObjectId::objPlayerWalkerTwin, gml::kEventOther, gml::kOtherAnimationEnd), &player_animation_end);
    EXPECT_EQ(handler(ObjectId::objPlayerWithPartner, gml::kEventOther, gml::kOtherAnimationEnd),
              &objPlayerWithPartner_AnimationEnd)
        << "its own: the entry pose's end gives control to both";
}

}  // namespace
}  // namespace playerobjectstest
