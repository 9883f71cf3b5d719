// A fixture that runs the attack chain once for a character in a held pose
// and reads back what the run left: the character's variables, the screen
// shake, the sounds heard, whether an idle enemy 100 pixels behind was sent
// toward the character, and the bullets, secondary shots, impact effects
// and casings made. The character faces right (facing 0) at (200, 200);
// what stands before the muzzle is chosen per case.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "Software/Code/characters/attack_chain/AttackBlocks.h"
#include "Software/Code/characters/attack_chain/AttackChain.h"
#include "tests/support/HeardSounds.h"
#include "catalogue/Globals.h"
#include "tests/support/worlds/AttackWorld.h"

namespace attack_test {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::SoundId;

inline constexpr double kRunX = 200, kRunY = 200;
// Marks the character's variables before the run.
inline constexpr double kRunFrame = 0, kRunImageSpeed = 0.2, kRunGlow = 7, kRunShake = 0.5;

// What stands before the muzzle: nothing, a secondary wall that only the
// 13-pixel probe meets, or a swing door that only the 12-pixel probe meets.
enum class Muzzle { kFree, kWallAt13, kDoorAt12 };
// What else is in the room: an idle enemy 100 pixels behind the character,
// only a knocked-down enemy, or nothing.
enum class Company { kEnemy, kDowned, kAlone };

struct RunOutcome {
    double sprite, frame, imageSpeed, delay, ammo, shake, mask, glow, recoil, facing;
    std::vector<int32_t> heard;
    bool alerted;
    std::vector<GMLInstance*> bullets, secondaryShots, impacts, casings;
};

class AttackRun : public AttackRuntime {
public:
    void Begin()
    {
        ASSERT_TRUE(Start());
        sounds_.Load({ToIndex(SoundId::sound_14), ToIndex(SoundId::sound_15), ToIndex(SoundId::sound_18),
                      ToIndex(SoundId::sound_19), ToIndex(SoundId::sound_20), ToIndex(SoundId::sound_21),
                      ToIndex(SoundId::sound_64), ToIndex(SoundId::sound_66), ToIndex(SoundId::sound_69),
                      ToIndex(SoundId::sound_85), ToIndex(SoundId::sound_102), ToIndex(SoundId::sound_110),
                      ToIndex(SoundId::sound_111), ToIndex(SoundId::sound_112), ToIndex(SoundId::sound_113),
                      ToIndex(SoundId::sound_114), ToIndex(SoundId::sound_128), ToIndex(SoundId::sound_141),
                      ToIndex(SoundId::sound_148)});
    }
    void End()
    {
        sounds_.Unload();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
    void Restart()
    {
        End();
        Begin();
    }

    // The character in the held pose with marks in what a run may change,
    // the company and the muzzle's obstacle; the sounds are quiet.
    GMLInstance* Shooter(double held, double ammo, double delay, Company company = Company::kEnemy,
                         Muzzle muzzle = Muzzle::kFree)
    {
        GMLInstance* self = Put(ObjectId::objPlayerWithUseKey, kRunX, kRunY);
        script::set(self, Builtin::sprite_index, held);
        script::set(self, Builtin::image_index, kRunFrame);
        script::set(self, Builtin::image_speed, kRunImageSpeed);
        script::set(self, Builtin::mask_index, kAttackActorSprite);
        script::set(self, Builtin::direction, 30);
        SetVar(self, VariableId::ammo, ammo);
        SetVar(self, VariableId::attack_delay, delay);
        SetVar(self, VariableId::aim_direction, 0);
        SetVar(self, VariableId::facing, -1);
        SetVar(self, VariableId::mirror_sign, 1);
        SetVar(self, VariableId::recoil, 0);
        SetVar(self, VariableId::muzzle_light, kRunGlow);
        script::set_global(GlobalSlot::screen_shake, kRunShake);
        enemy_ = nullptr;
        if (company == Company::kEnemy) enemy_ = Put(ObjectId::objBulletproofMelee, kRunX - 100, kRunY);
        if (company == Company::kDowned) Put(ObjectId::objEnemyDowned, kRunX - 300, kRunY - 150);
        if (muzzle == Muzzle::kWallAt13) Put(ObjectId::objWallSecondary, kRunX + 14, kRunY - 8);
        if (muzzle == Muzzle::kDoorAt12) Put(ObjectId::objSwingDoorB, kRunX + 13, kRunY - 8);
        sounds_.StopAll();
        return self;
    }

    RunOutcome Attack(GMLInstance* self)
    {
        player_attack_chain(self, self);
        return Read(self);
    }
    RunOutcome Read(GMLInstance* self)
    {
        return {script::get(self, Builtin::sprite_index),
                script::get(self, Builtin::image_index),
                script::get(self, Builtin::image_speed),
                Var(self, VariableId::attack_delay),
                Var(self, VariableId::ammo),
                script::global_number(GlobalSlot::screen_shake),
                script::get(self, Builtin::mask_index),
                Var(self, VariableId::muzzle_light),
                Var(self, VariableId::recoil),
                Var(self, VariableId::facing),
                sounds_.TakeHeard(),
                enemy_ != nullptr && Var(enemy_, VariableId::chase_state) == 3,
                All(ObjectId::objPlayerBullet),
                All(ObjectId::objPlayerSecondaryShot),
                All(ObjectId::objShotImpactEffect),
                All(ObjectId::objEjectedCasing)};
    }

    // The run changed nothing a swing or shot would: sprite, frame, speed,
    // ammo, mask, glow, shake, sounds and instances as before.
    static void ExpectUntouched(const RunOutcome& run, double held, double ammo)
    {
        EXPECT_EQ(run.sprite, held);
        EXPECT_EQ(run.frame, kRunFrame);
        EXPECT_EQ(run.imageSpeed, kRunImageSpeed);
        EXPECT_EQ(run.ammo, ammo);
        EXPECT_EQ(run.mask, kAttackActorSprite);
        EXPECT_EQ(run.glow, kRunGlow);
        EXPECT_EQ(run.shake, kRunShake);
        EXPECT_TRUE(run.heard.empty());
        EXPECT_FALSE(run.alerted);
        EXPECT_EQ(run.bullets.size() + run.secondaryShots.size() + run.impacts.size() + run.casings.size(), 0u);
    }
    // One of the two swing sounds, alone.
    static bool HeardOneSwingSound(const RunOutcome& run)
    {
        return run.heard == std::vector<int32_t>{ToIndex(SoundId::sound_14)} ||
               run.heard == std::vector<int32_t>{ToIndex(SoundId::sound_15)};
    }
    // The signed difference of two directions, in -180 to 180.
    static double Turn(double from, double to) { return std::remainder(to - from, 360.0); }

    // Every swing row: the swing (frame 1, its speed, delay and sound, with
    // ammo 0 and a delay still running); a row that needs a target does
    // nothing alone and swings with only a knocked-down enemy in the room.
    struct SwingCase {
        const char* name;
        double held;
        double swing;
        double imageSpeed;
        double delay;
        bool needsTarget;
        int32_t sound = kPairSound;
    };
    static constexpr int32_t kPairSound = -1, kNoSwingSound = -2;
    void CheckSwingRows(std::span<const SwingCase> cases)
    {
        for (const SwingCase& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.needsTarget) {
                Restart();
                const RunOutcome alone = Attack(Shooter(c.held, 0, 5, Company::kAlone));
                ExpectUntouched(alone, c.held, 0);
                EXPECT_EQ(alone.delay, 5);
            }
            Restart();
            const RunOutcome run = Attack(Shooter(c.held, 0, 5, c.needsTarget ? Company::kDowned : Company::kAlone));
            EXPECT_EQ(run.sprite, c.swing);
            EXPECT_EQ(run.frame, 1);
            EXPECT_EQ(run.imageSpeed, c.imageSpeed);
            EXPECT_EQ(run.delay, c.delay);
            EXPECT_EQ(run.ammo, 0);
            EXPECT_EQ(run.mask, kAttackActorSprite);
            if (c.sound == kPairSound) {
                EXPECT_TRUE(HeardOneSwingSound(run));
            } else if (c.sound == kNoSwingSound) {
                EXPECT_TRUE(run.heard.empty());
            } else {
                EXPECT_EQ(run.heard, std::vector<int32_t>{c.sound});
            }
            EXPECT_EQ(run.bullets.size() + run.impacts.size() + run.casings.size(), 0u);
        }
    }

    // Every firearm row, four runs: a shot through a free muzzle (fired
    // sprite and speed, sound, alert, ammo, delay, shake, recoil, glow,
    // masks, pellets from the muzzle point or beside it, the casing), the
    // same shot into a wall that only the 13-pixel probe meets (as many
    // impact effects, no pellet, the rest alike), a delay counted down, and
    // an empty magazine.
    struct FirearmCase {
        const char* name;
        double held;
        double fired;       // kKeep: the held sprite stays
        double imageSpeed;  // kKeep: the speed stays
        double ammo;
        int32_t sound;
        bool alerts;
        double delay;
        double shake;
        int32_t pellets;
        double casing;  // 0: none
        bool glow;
        bool recoil;
        double side = 0;  // pellets start this far beside the muzzle point
        bool secondaryShot = false;
    };
    void CheckFirearmRows(std::span<const FirearmCase> cases)
    {
        for (const FirearmCase& c : cases) {
            SCOPED_TRACE(c.name);
            for (const Muzzle muzzle : {Muzzle::kFree, Muzzle::kWallAt13}) {
                Restart();
                GMLInstance* self = Shooter(c.held, c.ammo, 0, Company::kEnemy, muzzle);
                const RunOutcome run = Attack(self);
                EXPECT_EQ(run.sprite, c.fired == qwv2::attack::kKeep ? c.held : c.fired);
                EXPECT_EQ(run.imageSpeed, c.imageSpeed == qwv2::attack::kKeep ? kRunImageSpeed : c.imageSpeed);
                EXPECT_EQ(run.frame, kRunFrame);
                EXPECT_EQ(run.heard, std::vector<int32_t>{c.sound});
                EXPECT_EQ(run.alerted, c.alerts);
                EXPECT_EQ(run.ammo, c.ammo - 1);
                EXPECT_EQ(run.delay, c.delay);
                EXPECT_EQ(run.shake, c.shake);
                EXPECT_EQ(run.recoil, c.recoil ? 3 : 0);
                EXPECT_EQ(run.glow, c.glow ? 20 : kRunGlow);
                EXPECT_EQ(run.mask, ToIndex(SpriteId::sprite_219));
                EXPECT_EQ(run.facing, 30) << "the first script copies the direction while ammo is left";
                const std::vector<GMLInstance*>& pellets = c.secondaryShot ? run.secondaryShots : run.bullets;
                const bool free = muzzle == Muzzle::kFree;
                EXPECT_EQ(pellets.size(), free ? static_cast<size_t>(c.pellets) : 0u);
                EXPECT_EQ(run.bullets.size() + run.secondaryShots.size(), pellets.size());
                EXPECT_EQ(run.impacts.size(), free ? 0u : static_cast<size_t>(c.pellets));
                for (GMLInstance* pellet : pellets) {
                    EXPECT_NEAR(X(pellet), kRunX + 26, 1e-9);
                    EXPECT_NEAR(Y(pellet), kRunY + c.side, 1e-9);
                    const double direction = script::get(pellet, Builtin::direction);
                    EXPECT_LE(std::abs(Turn(0, direction)), 6) << direction;
                    EXPECT_EQ(script::get(pellet, Builtin::image_angle), direction);
                    const double speed = script::get(pellet, Builtin::speed);
                    EXPECT_TRUE(speed >= 12 && speed < 16) << speed;
                }
                ASSERT_EQ(run.casings.size(), c.casing > 0 ? 1u : 0u);
                if (c.casing > 0) {
                    EXPECT_EQ(script::get(run.casings[0], Builtin::sprite_index), c.casing);
                }
            }
            Restart();
            const RunOutcome waiting = Attack(Shooter(c.held, c.ammo, 2));
            ExpectUntouched(waiting, c.held, c.ammo);
            EXPECT_EQ(waiting.delay, 1);
            Restart();
            const RunOutcome empty = Attack(Shooter(c.held, 0, 0));
            ExpectUntouched(empty, c.held, 0);
            EXPECT_EQ(empty.delay, 0);
            EXPECT_EQ(empty.facing, -1) << "no copy of the direction without ammo";
        }
    }

    // A double barrel fired at an ammo other than 2 shows its second fired
    // sprite; twelve pellets, no casing, the glow lit.
    struct DoubleBarrelCase {
        double held, ammo, fired;
    };
    void CheckDoubleBarrels(std::span<const DoubleBarrelCase> cases)
    {
        for (const DoubleBarrelCase& c : cases) {
            SCOPED_TRACE(c.held);
            SCOPED_TRACE(c.ammo);
            Restart();
            const RunOutcome run = Attack(Shooter(c.held, c.ammo, 0));
            EXPECT_EQ(run.sprite, c.fired);
            EXPECT_EQ(run.ammo, c.ammo - 1);
            EXPECT_EQ(run.bullets.size(), 12u);
            EXPECT_TRUE(run.casings.empty());
            EXPECT_EQ(run.glow, 20);
        }
    }

    GMLInstance* enemy_ = nullptr;
    shared_test::HeardSounds sounds_;
};

}  // namespace attack_test
