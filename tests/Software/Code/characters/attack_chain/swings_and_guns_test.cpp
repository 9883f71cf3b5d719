// The swings-and-guns attack script through the attack chain: every pose row
// (swings, the burst gun, the two single guns with a free or blocked
// muzzle, the delay countdown, an empty magazine), and the chain doing
// nothing for an unknown pose or while a dialogue runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "tests/support/HeardSounds.h"
#include "catalogue/Globals.h"
#include "tests/support/worlds/AttackWorld.h"

namespace {

using namespace attack_test;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::SoundId;

constexpr double kShooterX = 200, kShooterY = 200;

// Sprites are doubles because they are compared with instance variables, sounds are int32_t
// because they are compared with the list of heard sounds.
constexpr double Sprite(SpriteId sprite) { return ToIndex(sprite); }
constexpr int32_t Sound(SoundId sound) { return ToIndex(sound); }

// What stands in front of the muzzle (the character faces right): nothing,
// a secondary wall that only the 13-pixel probe meets, or a swing door that
// only the 12-pixel probe meets.
enum class Muzzle { kFree, kWallAt13, kDoorAt12 };

class SwingsAndGuns : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override { Begin(); }
    void TearDown() override { End(); }
    // Kept apart from SetUp so that Restart() can use it. A failed ASSERT_TRUE leaves this method
    // but not the test that called it.
    void Begin()
    {
        ASSERT_TRUE(Start());
        // These are the sounds the table expects: the two swing sounds 14 and 15, and one for each
        // gun. They are loaded after the world has started and unloaded before it stops.
        sounds_.Load({Sound(SoundId::sound_10), Sound(SoundId::sound_14), Sound(SoundId::sound_15),
                      Sound(SoundId::sound_18), Sound(SoundId::sound_20)});
    }
    void End()
    {
        sounds_.Unload();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
    // A fresh world for the next case of a table.
    void Restart()
    {
        End();
        Begin();
    }

    // The character at the shooter's place in the held pose, with marks in
    // the variables a shot may change.
    GMLInstance* Shooter(double held, double ammo, double delay, double facing, double mirror)
    {
        GMLInstance* self = Put(ObjectId::objPlayerWithUseKey, kShooterX, kShooterY);
        script::set(self, Builtin::sprite_index, held);
        script::set(self, Builtin::image_index, 0);
        script::set(self, Builtin::image_speed, 0.2);
        // The mask is set apart from the sprite, so the collision shape does not depend on the
        // held pose, and a shot that changes the mask can be seen.
        script::set(self, Builtin::mask_index, kAttackActorSprite);
        SetVar(self, VariableId::ammo, ammo);
        SetVar(self, VariableId::attack_delay, delay);
        SetVar(self, VariableId::aim_direction, facing);
        SetVar(self, VariableId::mirror_sign, mirror);
        SetVar(self, VariableId::recoil, 0);
        SetVar(self, VariableId::muzzle_light, 7);
        script::set_global(GlobalSlot::screen_shake, 0.5);
        return self;
    }
    static void PutMuzzle(Muzzle muzzle)
    {
        // A free muzzle matches neither line and puts nothing.
        if (muzzle == Muzzle::kWallAt13) Put(ObjectId::objWallSecondary, kShooterX + 14, kShooterY - 8);
        if (muzzle == Muzzle::kDoorAt12) Put(ObjectId::objSwingDoorB, kShooterX + 13, kShooterY - 8);
    }
    // The wall's or door's left edge, where an effect moving right stops.
    static double MuzzleEdge(Muzzle muzzle) { return kShooterX + (muzzle == Muzzle::kWallAt13 ? 14 : 13); }

    shared_test::HeardSounds sounds_;
};

TEST_F(SwingsAndGuns, EveryPoseRowStartsItsAttack)
{
    // No expected sprite, frame, speed or shake is negative, so -1 cannot be mistaken for a real
    // value. The delay and the ammo after the run are written out in every row instead.
    constexpr double kSame = -1;  // the value is left as it was
    struct Case {
        const char* name;
        double held;
        // The delay holds back gun 1583 but not the burst gun or the swing. With a delay of 2, gun
        // 1583 only counts down to 1 and keeps its ammo; the burst gun with 5 fires and sets 15;
        // pose 9 with 12 swings and sets 30, leaving its ammo at 3.
        double ammo, delay;
        // An unarmed swing needs one of these two in the world; with neither, the run changes
        // nothing.
        bool enemy, object1337;
        Muzzle muzzle;
        // What the run leaves.
        double sprite, frame, imageSpeed, delayAfter, ammoAfter, shake;
        // A shot takes one from the ammo however many bullets it makes: gun 1584 goes from 3 to 2
        // for 8 bullets. With the muzzle blocked, each bullet is replaced by an impact, so 8 and 0
        // become 0 and 8.
        int32_t bullets, impacts;
        double casing;  // the casing's sprite, 0 for none
        int32_t sound;  // -1: nothing; 0: one of the two swing sounds
        // Both are true just for shots of guns 1583 and 1584. The burst gun fires without alerting
        // the enemy. The shot marks are the mask sprite 219, muzzle_light 20 and recoil 3.
        bool alerted, shotMarks;
    } cases[] = {
        {"unarmed with an enemy", Sprite(SpriteId::sprite_12), 0, 0, true, false, Muzzle::kFree,
         Sprite(SpriteId::sprite_126), 1, 0.35, 30, 0, kSame, 0, 0, 0, 0, false, false},
        {"unarmed with object 1337 and no enemy", Sprite(SpriteId::sprite_12), 0, 0, false, true, Muzzle::kFree,
         Sprite(SpriteId::sprite_126), 1, 0.35, 30, 0, kSame, 0, 0, 0, 0, false, false},
        {"unarmed alone: nothing", Sprite(SpriteId::sprite_12), 0, 0, false, false, Muzzle::kFree, kSame, kSame, kSame,
         0, 0, kSame, 0, 0, 0, -1, false, false},
        {"cleaver", Sprite(SpriteId::sprPreviewCleaver), 0, 0, true, false, Muzzle::kFree, Sprite(SpriteId::sprite_16),
         3, 0.35, 30, 0, kSame, 0, 0, 0, 0, false, false},
        {"pose 1578", Sprite(SpriteId::sprite_1578), 0, 0, true, false, Muzzle::kFree, Sprite(SpriteId::sprite_1575), 3,
         0.35, 30, 0, kSame, 0, 0, 0, 0, false, false},
        {"pose 1579", Sprite(SpriteId::sprite_1579), 0, 0, true, false, Muzzle::kFree, Sprite(SpriteId::sprite_1576), 3,
         0.35, 30, 0, kSame, 0, 0, 0, 0, false, false},
        {"pose 9 with an empty magazine swings", Sprite(SpriteId::sprite_9), 0, 0, true, false, Muzzle::kFree,
         Sprite(SpriteId::sprite_13), 4, 0.35, 30, 0, kSame, 0, 0, 0, 0, false, false},
        {"a swing ignores the delay", Sprite(SpriteId::sprite_9), 3, 12, true, false, Muzzle::kFree,
         Sprite(SpriteId::sprite_13), 4, 0.35, 30, 3, kSame, 0, 0, 0, 0, false, false},
        {"burst gun", Sprite(SpriteId::sprite_10), 1, 0, true, false, Muzzle::kFree, Sprite(SpriteId::sprite_14), 1,
         0.35, 15, 0, 4, 12, 0, 0, Sound(SoundId::sound_10), false, false},
        {"burst gun fires through a delay", Sprite(SpriteId::sprite_10), 2, 5, true, false, Muzzle::kFree,
         Sprite(SpriteId::sprite_14), 1, 0.35, 15, 1, 4, 12, 0, 0, Sound(SoundId::sound_10), false, false},
        {"burst gun, empty", Sprite(SpriteId::sprite_10), 0, 0, true, false, Muzzle::kFree, kSame, kSame, kSame, 0, 0,
         kSame, 0, 0, 0, -1, false, false},
        {"gun 1584, muzzle free", Sprite(SpriteId::sprite_1584), 3, 0, true, false, Muzzle::kFree,
         Sprite(SpriteId::sprite_1585), kSame, 0.5, 30, 2, 6, 8, 0, Sprite(SpriteId::sprite_311),
         Sound(SoundId::sound_20), true, true},
        {"gun 1584, door at the 12-pixel probe", Sprite(SpriteId::sprite_1584), 3, 0, true, false, Muzzle::kDoorAt12,
         Sprite(SpriteId::sprite_1585), kSame, 0.5, 30, 2, 6, 0, 8, Sprite(SpriteId::sprite_311),
         Sound(SoundId::sound_20), true, true},
        {"gun 1583, muzzle free", Sprite(SpriteId::sprite_1583), 1, 0, true, false, Muzzle::kFree,
         Sprite(SpriteId::sprite_1586), kSame, 0.5, 14, 0, 6, 1, 0, Sprite(SpriteId::sprite_309),
         Sound(SoundId::sound_18), true, true},
        {"gun 1583, wall at the 13-pixel probe", Sprite(SpriteId::sprite_1583), 1, 0, true, false, Muzzle::kWallAt13,
         Sprite(SpriteId::sprite_1586), kSame, 0.5, 14, 0, 6, 0, 1, Sprite(SpriteId::sprite_309),
         Sound(SoundId::sound_18), true, true},
        {"gun 1583 counts a delay down", Sprite(SpriteId::sprite_1583), 1, 2, true, false, Muzzle::kFree, kSame, kSame,
         kSame, 1, 1, kSame, 0, 0, 0, -1, false, false},
        {"gun 1583, empty", Sprite(SpriteId::sprite_1583), 0, 0, true, false, Muzzle::kFree, kSame, kSame, kSame, 0, 0,
         kSame, 0, 0, 0, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins with End(), which closes the world of SetUp in the first pass and that of the
        // previous case later on.
        Restart();
        const bool burst = c.held == Sprite(SpriteId::sprite_10);
        // The burst gun faces up with the gun on the left (mirror -1); the
        // others face right.
        const double facing = burst ? 90 : 0;
        GMLInstance* self = Shooter(c.held, c.ammo, c.delay, facing, burst ? -1 : 1);
        // Stands 100 pixels to the left: within reach of the alert, but behind a shooter facing
        // right, so it does not block the muzzle.
        GMLInstance* enemy = c.enemy ? Put(ObjectId::objBulletproofMelee, kShooterX - 100, kShooterY) : nullptr;
        if (c.object1337) Put(ObjectId::object_1337, 20, 20);
        PutMuzzle(c.muzzle);
        // Comes after everything is in place and right before the run, so that the sounds taken
        // below belong to the run.
        sounds_.StopAll();

        player_attack_chain(self, self);

        // Where a row says kSame, the value must still be the one Shooter() set.
        EXPECT_EQ(script::get(self, Builtin::sprite_index), c.sprite == kSame ? c.held : c.sprite);
        EXPECT_EQ(script::get(self, Builtin::image_index), c.frame == kSame ? 0 : c.frame);
        EXPECT_EQ(script::get(self, Builtin::image_speed), c.imageSpeed == kSame ? 0.2 : c.imageSpeed);
        EXPECT_EQ(Var(self, VariableId::attack_delay), c.delayAfter);
        EXPECT_EQ(Var(self, VariableId::ammo), c.ammoAfter);
        EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), c.shake == kSame ? 0.5 : c.shake);
        EXPECT_EQ(script::get(self, Builtin::mask_index),
                  c.shotMarks ? Sprite(SpriteId::sprite_219) : double{kAttackActorSprite});
        EXPECT_EQ(Var(self, VariableId::muzzle_light), c.shotMarks ? 20 : 7);
        EXPECT_EQ(Var(self, VariableId::recoil), c.shotMarks ? 3 : 0);
        // Two of the unarmed rows have no enemy to look at.
        if (enemy) {
            EXPECT_EQ(Var(enemy, VariableId::chase_state), c.alerted ? 3 : 0) << "the alert";
        }

        const std::vector<int32_t> heard = sounds_.TakeHeard();
        if (c.sound == -1) {
            EXPECT_TRUE(heard.empty());
        }
        if (c.sound == 0) {
            // Either swing sound will do, but the list must hold exactly one entry, so a second
            // sound in the same run fails. The gun check below is as strict: 12 bullets still make
            // one sound.
            EXPECT_TRUE(heard == std::vector<int32_t>{Sound(SoundId::sound_14)} ||
                        heard == std::vector<int32_t>{Sound(SoundId::sound_15)});
        }
        if (c.sound > 0) {
            EXPECT_EQ(heard, std::vector<int32_t>{c.sound});
        }

        const std::vector<GMLInstance*> bullets = All(ObjectId::objPlayerBullet);
        EXPECT_EQ(bullets.size(), static_cast<size_t>(c.bullets));
        for (GMLInstance* bullet : bullets) {
            const double direction = script::get(bullet, Builtin::direction);
            // The remainder brings the difference into -180 to 180, so a bullet 5 degrees
            // clockwise of facing 0 gives -5 whether its direction is held as -5 or as 355.
            const double off = std::remainder(direction - facing, 360.0);
            // The bullet's picture must be turned the way it flies.
            EXPECT_EQ(script::get(bullet, Builtin::image_angle), direction);
            if (burst) {
                // 24 ahead (up) and 6 toward facing + 90 (left).
                EXPECT_NEAR(X(bullet), kShooterX - 6, 1e-9);
                EXPECT_NEAR(Y(bullet), kShooterY - 24, 1e-9);
                // The spread and the speed ranges include their lower end and exclude the upper
                // one.
                EXPECT_TRUE(off >= -8 && off < 8) << direction;
                EXPECT_TRUE(script::get(bullet, Builtin::speed) >= 10 && script::get(bullet, Builtin::speed) < 12);
            } else {
                // The single guns put their bullets straight ahead, with no shift to the side. The
                // 26 pixels are also the farthest an impact effect may travel.
                EXPECT_NEAR(X(bullet), kShooterX + 26, 1e-9);
                EXPECT_NEAR(Y(bullet), kShooterY, 1e-9);
                EXPECT_TRUE(off >= -6 && off < 6) << direction;
                EXPECT_TRUE(script::get(bullet, Builtin::speed) >= 12 && script::get(bullet, Builtin::speed) < 16);
            }
        }
        // The effects start at the character and move right until they touch
        // the obstacle or the effect before them, at most 26 pixels.
        const std::vector<GMLInstance*> impacts = All(ObjectId::objShotImpactEffect);
        EXPECT_EQ(impacts.size(), static_cast<size_t>(c.impacts));
        // Starts at the shooter, the smallest x an effect may have. Effects that stop against an
        // earlier one stay behind it, so the largest x belongs to the first effect, the one that
        // reached the obstacle.
        double farthest = kShooterX;
        for (GMLInstance* impact : impacts) {
            EXPECT_GE(X(impact), kShooterX);
            EXPECT_LE(X(impact), kShooterX + 26);
            EXPECT_EQ(Y(impact), kShooterY);
            farthest = std::max(farthest, X(impact));
        }
        if (c.impacts > 0) {
            // The effect's right edge is 4 pixels from its position: against the wall at 214 the
            // first one rests at 210, against the door at 213 it rests at 209.
            EXPECT_EQ(farthest + 4, MuzzleEdge(c.muzzle)) << "the first effect touches it";
        }
        const std::vector<GMLInstance*> casings = All(ObjectId::objEjectedCasing);
        // An ASSERT because the checks below read casings[0], which must exist.
        ASSERT_EQ(casings.size(), c.casing > 0 ? 1u : 0u);
        if (c.casing > 0) {
            EXPECT_EQ(script::get(casings[0], Builtin::sprite_index), c.casing);
            // The variable keeps the instance made last, so this also fixes the order within a
            // shot: the casing comes after the bullets or impacts.
            EXPECT_EQ(Var(self, VariableId::spawned), script::get(casings[0], Builtin::id)) << "kept last";
        }
        if (burst && c.bullets > 0) {
            // The burst gun leaves no casing, so its last bullet is what remains in the variable.
            // This takes back() to be the bullet made last.
            EXPECT_EQ(Var(self, VariableId::spawned), script::get(bullets.back(), Builtin::id)) << "kept last";
        }
    }
}

TEST_F(SwingsAndGuns, TheChainLeavesAnUnknownPoseOrARunningDialogueAlone)
{
    struct Case {
        const char* name;
        double pose;
        bool dialogue;
    } cases[] = {
        {"a pose no script lists", kAttackActorSprite, false},
        {"a gun pose while a dialogue runs", Sprite(SpriteId::sprite_1583), true},
        {"a swing pose while a dialogue runs", Sprite(SpriteId::sprite_9), true},
        {"the unarmed pose while a dialogue runs", Sprite(SpriteId::sprite_12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // With ammo 5 and no delay, gun 1583 would be free to fire, so in its row the dialogue is
        // the one thing holding it back.
        GMLInstance* self = Shooter(c.pose, 5, 0, 0, 1);
        // Makes the quiet result count: the unarmed pose would swing with an enemy present, and a
        // shot from the gun would move this enemy out of state 0.
        GMLInstance* enemy = Put(ObjectId::objBulletproofMelee, kShooterX - 100, kShooterY);
        // Having this object in the world is all it takes for a dialogue to count as running.
        if (c.dialogue) Put(ObjectId::objDialogueController, 0, 0);
        sounds_.StopAll();

        player_attack_chain(self, self);

        EXPECT_EQ(script::get(self, Builtin::sprite_index), c.pose);
        EXPECT_EQ(script::get(self, Builtin::image_index), 0);
        // An attack would leave a delay of 14 or more here, so 0 shows that none was started.
        EXPECT_EQ(Var(self, VariableId::attack_delay), 0);
        EXPECT_EQ(Var(self, VariableId::ammo), 5);
        EXPECT_EQ(script::get(self, Builtin::mask_index), kAttackActorSprite);
        EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 0.5);
        EXPECT_EQ(Var(enemy, VariableId::chase_state), 0);
        EXPECT_TRUE(sounds_.TakeHeard().empty());
        // Sizes cannot be negative, so a sum of 0 means there are no bullets, no impacts and no
        // casings.
        EXPECT_EQ(All(ObjectId::objPlayerBullet).size() + All(ObjectId::objShotImpactEffect).size() +
                      All(ObjectId::objEjectedCasing).size(),
                  0u);
    }
}

}  // namespace
