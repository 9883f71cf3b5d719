// The action room (tests/support/ActionRoom.h) for the enemies' hits and what
// they leave: every game object with the catalogue's parents, the enemies'
// handlers (a caller whose tests play the knocked-down bodies adds their
// home's with MoreTables), and sounds 13, 17, 143 and 149 loaded so a test
// hears them. Every sprite is 16 x 16 around its origin with 4 frames, but
// the bullet's (sprite 3: 2 x 2 around its origin); the collision pass
// raises the gang gunner's collisions with the player's bullets and the idle
// troopers' with the mouse-gun shot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/ByteCursor.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/LiveInstances.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables enemies_registrations();
}  // namespace qwv2

namespace enemy_hit_test {

using gml::GMLInstance;
using gml::script::Builtin;
using gml::script::Value;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kHitBulletSprite = 3;
constexpr int32_t kHitActorSprite = 1;

class EnemyHitWorld : public ::testing::Test, public worldsupport::ActionRoom {
protected:
    // Other homes whose objects the tests play, after the enemies' tables.
    virtual std::vector<qwv2::SubsystemTables> MoreTables() { return {}; }

    void SetUp() override
    {
        std::vector<qwv2::SubsystemTables> tables = {qwv2::enemies_registrations()};
        for (const qwv2::SubsystemTables& more : MoreTables()) tables.push_back(more);
        ASSERT_TRUE(Start({.name = "enemy hit test", .tables = std::move(tables), .fill = FillTables}));
        // The gang gunner meets the player's bullets; the two idle troopers
        // the mouse-gun shot, whose handler only their parent registers.
        const int32_t bullet = ToIndex(ObjectId::objPlayerBullet), mouseShot = ToIndex(ObjectId::objMouseGunShot);
        std::vector<int32_t> table{3, ToIndex(ObjectId::objGangGunRandom), 1, bullet};
        for (ObjectId idle : {ObjectId::objTrooperGunIdle, ObjectId::objTrooperGunIdleSmoker})
            table.insert(table.end(), {ToIndex(idle), 1, mouseShot});
        platform::ByteReader in(reinterpret_cast<const uint8_t*>(table.data()), table.size() * sizeof(int32_t));
        ASSERT_EQ(gml::CollisionManager::Get().ReadCollisionEvents(in, qwv2::catalogue::kObjectIdCount), 3);
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({13, 17, 143, 149}));
        Value ignored;
        gml::ds_list_create(ignored.out());
        script::set_global(GlobalSlot::kill_sprites, ignored.Number());
        platform::CSrand(1);
    }
    void TearDown() override
    {
        sounds_.Unload();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }

    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        for (gml::ObjectRecord& record : objects) {
            record.spriteIndex = kHitActorSprite;
            record.collision = 1;
        }
        objects[static_cast<size_t>(ToIndex(ObjectId::objPlayerBullet))].spriteIndex = kHitBulletSprite;
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount),
                                             gml::SpriteSize{4, 16, 16});
        sprites[kHitBulletSprite] = {1, 2, 2};
        data.SetSprites(sprites);
        for (int32_t s = 1; s < qwv2::catalogue::kSpriteIdCount; ++s) {
            gml::SpriteRecord& record = *data.GetSpriteRecord(s);
            record.xOrigin = record.yOrigin = sprites[static_cast<size_t>(s)].width / 2;
        }
    }

    // An instance whose create event has run, unit scale.
    static GMLInstance* Put(ObjectId object, double x, double y)
    {
        GMLInstance* instance = script::instance_of(script::create(x, y, object));
        if (instance == nullptr) return nullptr;
        script::set(instance, Builtin::image_xscale, 1.0);
        script::set(instance, Builtin::image_yscale, 1.0);
        return instance;
    }
    // An enemy with the health and sprite given.
    static GMLInstance* Enemy(ObjectId kind, double x, double y, double health, double sprite = kHitActorSprite)
    {
        GMLInstance* enemy = Put(kind, x, y);
        script::set(enemy, VariableId::health, health);
        script::set(enemy, Builtin::sprite_index, sprite);
        script::set(enemy, Builtin::image_speed, 0.0);
        return enemy;
    }
    // A projectile flying along the direction, drawn turned along it.
    static GMLInstance* Shot(ObjectId kind, double x, double y, double direction, double speed)
    {
        GMLInstance* shot = Put(kind, x, y);
        script::set(shot, Builtin::direction, direction);
        script::set(shot, Builtin::image_angle, direction);
        script::set(shot, Builtin::speed, speed);
        return shot;
    }
    static std::vector<GMLInstance*> All(ObjectId object)
    {
        std::vector<GMLInstance*> found;
        script::with_object(object, [&found](GMLInstance* instance) {
            if (!instance->queuedForDestroy) found.push_back(instance);
        });
        return found;
    }
    static size_t Count(ObjectId object) { return All(object).size(); }
    static bool Alive(GMLInstance* instance) { return worldsupport::is_active_instance(instance); }
    // A collision event of the instance through its event table.
    static void Touch(GMLInstance* self, GMLInstance* other, ObjectId with)
    {
        Value type(gml::kEventCollision), subtype(ToIndex(with));
        gml::event_perform(self, other, type.get(), subtype.get());
    }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    // Destroys every instance but the room's and empties the destroy queue.
    static void Clear()
    {
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        Flush();
    }
    static double Get(GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }
    static std::string Text(GMLInstance* i, VariableId v)
    {
        Value copy;
        gml::value_set(copy.out(), script::slot(i, v));
        return copy.Text();
    }
    // The sprites the kill sprite list holds.
    static size_t KillSprites()
    {
        Value size;
        gml::ds_list_size(size.out(), script::global(GlobalSlot::kill_sprites));
        return static_cast<size_t>(size.Number());
    }
    std::vector<int32_t> Heard() const { return sounds_.TakeHeard(); }

private:
    shared_test::HeardSounds sounds_;
};

}  // namespace enemy_hit_test
