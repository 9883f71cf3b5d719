// The action room (ActionRoom.h) configured for the attack chain, the alert
// and the objects they make, for their tests and benchmarks: all 2334 game
// objects with the catalogue's parents and a collision shape, every
// catalogued sprite, script globals, the list and path pools, and handlers
// given by the caller.
//
// Sprites: 0 the walls' (16 x 16, origin at its corner: a wall fills the
// cell it is put at), 1 the characters' (16 x 16 around its origin), 2 the
// enemies' (4 x 4 around its origin, so an enemy scaled to 2 fits beside a
// wall), 3 the bullet's (2 x 2 around its origin), 4 the impact effect's (2 x
// 2 just ahead of its origin, so an effect made at a character with the
// muzzle mask starts free of it), the muzzle mask 388 (4 x 4 around its
// origin) and the body mask 219 (16 x 16 around its origin). Every other
// sprite is 16 x 16 around its origin.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "tests/support/ActionRoom.h"

namespace attack_test {

using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;
using Builtin = gml::script::Builtin;

enum AttackWorldSprite : int32_t {
    kAttackWallSprite = 0,
    kAttackActorSprite = 1,
    kAttackEnemySprite = 2,
    kAttackBulletSprite = 3,
    kAttackImpactSprite = 4,
    kAttackSpriteCount = qwv2::catalogue::kSpriteIdCount,
};

class AttackRuntime : public worldsupport::ActionRoom {
public:
    static constexpr int32_t kAttackRoomIndex = kActionRoomIndex;

    // False when the runtime cannot be made. The registrations are the
    // caller's (none: no event tables); `adjust`, when given, changes the
    // tables after they are filled. `files`: the file handles and save
    // built-ins too (for a world that mounts a save-data store).
    bool Start(std::vector<qwv2::SubsystemTables> tables = {}, void (*adjust)(gml::ResourceDatabase& data) = nullptr,
               bool files = false)
    {
        return ActionRoom::Start({.name = "attack test",
                                  .tables = std::move(tables),
                                  .fill =
                                      [adjust](gml::ResourceDatabase& data) {
                                          FillAttackTables(data);
                                          if (adjust != nullptr) adjust(data);
                                      },
                                  .files = files});
    }

    static void FillAttackTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects(qwv2::catalogue::kObjectIdCount);
        for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = kAttackActorSprite;
            objects[static_cast<size_t>(i)].collision = 1;
        }
        for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        const auto show = [&](ObjectId object, int32_t sprite) {
            objects[static_cast<size_t>(ToIndex(object))].spriteIndex = sprite;
        };
        for (ObjectId wall : {ObjectId::objWall, ObjectId::objWallSecondary, ObjectId::objSwingDoorB})
            show(wall, kAttackWallSprite);
        show(ObjectId::objPlayerBullet, kAttackBulletSprite);
        show(ObjectId::objShotImpactEffect, kAttackImpactSprite);
        show(ObjectId::objBulletproofMelee, kAttackEnemySprite);
        show(ObjectId::objGangGunStatic, kAttackEnemySprite);
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(kAttackSpriteCount, gml::SpriteSize{1, 16, 16});
        sprites[kAttackEnemySprite] = sprites[ToIndex(SpriteId::sprite_388)] = {1, 4, 4};
        sprites[kAttackBulletSprite] = sprites[kAttackImpactSprite] = {1, 2, 2};
        data.SetSprites(sprites);
        for (int32_t s = 1; s < kAttackSpriteCount; ++s) {
            gml::SpriteRecord& record = *data.GetSpriteRecord(s);
            record.xOrigin = record.yOrigin = sprites[static_cast<size_t>(s)].width / 2;
        }
        // The effect's box lies 2 to 4 pixels right of its origin.
        data.GetSpriteRecord(kAttackImpactSprite)->xOrigin = -2;
    }

    // An instance of the object at (x, y), unit scale, the given solidity;
    // its create event has run.
    static GMLInstance* Put(ObjectId object, double x, double y, int32_t solid = 0)
    {
        GMLInstance* instance = script::instance_of(script::create(x, y, object));
        if (instance == nullptr) return nullptr;
        script::set(instance, Builtin::image_xscale, 1.0);
        script::set(instance, Builtin::image_yscale, 1.0);
        script::set(instance, Builtin::solid, solid);
        return instance;
    }

    static double X(GMLInstance* i) { return script::get(i, Builtin::x); }
    static double Y(GMLInstance* i) { return script::get(i, Builtin::y); }
    static double Var(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static void SetVar(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }

    gml::ResidentRoom& room_ = world_.Room();
};

}  // namespace attack_test
