// The test world of the fire routines: the attack world's objects and
// sprites (a wall fills the 16 x 16 cell it is put at; the muzzle mask 388
// is 4 x 4 and the body mask 219 16 x 16 around their origins) with the
// weapons' sounds loaded, and a shooter with plenty of ammunition aiming
// right.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "catalogue/Globals.h"
#include "tests/support/worlds/AttackWorld.h"
#include "tests/support/HeardSounds.h"

namespace fire_test {

using namespace attack_test;
using qwv2::catalogue::GlobalSlot;

class FireWorld : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({}, &AllSprites));
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({10, 18, 19, 20, 21, 69, 110, 111, 113, 114}));
    }
    void TearDown() override
    {
        sounds_.Unload();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }

    // Every sprite up to 4095 exists, 16 x 16 around its origin, but for
    // the attack world's small ones.
    static void AllSprites(gml::ResourceDatabase& data)
    {
        std::vector<gml::SpriteSize> sprites(4096, gml::SpriteSize{1, 16, 16});
        sprites[kAttackEnemySprite] = sprites[ToIndex(qwv2::catalogue::SpriteId::sprite_388)] = {1, 4, 4};
        sprites[kAttackBulletSprite] = sprites[kAttackImpactSprite] = {1, 2, 2};
        data.SetSprites(sprites);
        for (int32_t s = 1; s < 4096; ++s) {
            gml::SpriteRecord& record = *data.GetSpriteRecord(s);
            record.xOrigin = record.yOrigin = sprites[static_cast<size_t>(s)].width / 2;
        }
        data.GetSpriteRecord(kAttackImpactSprite)->xOrigin = -2;
    }

    // A shooter showing the sprite, aiming along `aim`, with ammunition,
    // no delay and the mask given.
    static GMLInstance* Shooter(double sprite, double x = 100, double y = 100, double aim = 0)
    {
        GMLInstance* shooter = Put(ObjectId::objGangGunStatic, x, y);
        script::set(shooter, Builtin::sprite_index, sprite);
        SetVar(shooter, VariableId::ammo, 10);
        SetVar(shooter, VariableId::fire_delay, 0);
        SetVar(shooter, VariableId::fire_dir, aim);
        return shooter;
    }
    static size_t Count(ObjectId object) { return All(object).size(); }
    static void Clear(std::initializer_list<ObjectId> objects)
    {
        for (ObjectId object : objects)
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static double Get(GMLInstance* i, Builtin b) { return script::get(i, b); }
    static double Id(GMLInstance* i) { return script::get(i, Builtin::id); }

    shared_test::HeardSounds sounds_;
};

}  // namespace fire_test
