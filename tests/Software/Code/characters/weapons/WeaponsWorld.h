// The action room (tests/support/ActionRoom.h) for the weapon pickups, the
// thrown object and the
// sprite-keyed tables, run through the real update phases with the weapons
// subsystem's tables: every catalogued object with its catalogue parent and
// a collision shape, a record for every catalogued sprite (16 x 16 around
// its origin; sprite 0, the walls', fills its cell from the corner), the
// weapons' collision lists (walls, doors, the exit, panes and enemies), and
// the sounds the weapons play. `random` is seeded through CSrand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/ByteCursor.h"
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
#include "Software/Code/kit/handlers/TumblingPieces.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/LiveInstances.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables weapons_registrations();
}  // namespace qwv2

namespace weapons_test {

using gml::GMLInstance;
using gml::script::Builtin;
using gml::script::Value;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kWeaponsWallSprite = 0;
constexpr int32_t kWeaponsActorSprite = 1;

// The weapon kinds, in the order of their objects.
constexpr ObjectId kWeaponKinds[] = {
    ObjectId::objWeaponBat,          ObjectId::objWeaponHammer,        ObjectId::objWeaponDoubleBarrel,
    ObjectId::objWeaponKnife,        ObjectId::objWeaponChain,         ObjectId::objWeaponBlade,
    ObjectId::objWeaponPipe,         ObjectId::objWeaponShotgun,       ObjectId::objWeaponSubmachineGun,
    ObjectId::objWeaponPistol,       ObjectId::objWeaponNailGun,       ObjectId::objWeaponBigMachineGun,
    ObjectId::objWeaponFlamethrower, ObjectId::objWeaponSniperRifle,   ObjectId::objWeaponAssaultRifle,
    ObjectId::objWeaponM16,          ObjectId::objWeaponMachete,       ObjectId::objWeaponSilencer,
    ObjectId::objWeaponClub,         ObjectId::objWeaponMp5,           ObjectId::objWeaponBottle,
    ObjectId::objWeaponStick,        ObjectId::objWeaponTaser,         ObjectId::objWeaponChainsaw,
    ObjectId::objWeaponCarbine,      ObjectId::objWeaponMachinePistol, ObjectId::objWeaponShard,
    ObjectId::objWeaponSkateboard,   ObjectId::objWeaponMagnum,        ObjectId::objWeaponSword,
    ObjectId::objWeaponAxe,          ObjectId::objWeaponBigPipe,       ObjectId::objWeaponBrush,
    ObjectId::objThrownWeapon,       ObjectId::objWeaponSpareBlade,    ObjectId::objWeaponBottleB,
};

class WeaponsWorld : public ::testing::Test, public worldsupport::ActionRoom {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({.name = "weapons test", .tables = {qwv2::weapons_registrations()}, .fill = FillTables}));
        // Every weapon kind meets the walls, the doors, the exit, the panes
        // and the enemies.
        std::vector<int32_t> table{static_cast<int32_t>(std::size(kWeaponKinds))};
        for (ObjectId kind : kWeaponKinds)
            table.insert(table.end(), {ToIndex(kind), 6, ToIndex(ObjectId::objWall), ToIndex(ObjectId::objSwingDoorB),
                                       ToIndex(ObjectId::objExitVehicle), ToIndex(ObjectId::objWallSecondary),
                                       ToIndex(ObjectId::objSolidObstacle), ToIndex(ObjectId::objEnemyParent)});
        platform::ByteReader in(reinterpret_cast<const uint8_t*>(table.data()), table.size() * sizeof(int32_t));
        ASSERT_EQ(gml::CollisionManager::Get().ReadCollisionEvents(in, qwv2::catalogue::kObjectIdCount),
                  static_cast<int32_t>(std::size(kWeaponKinds)));
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({11, 12, 13, 16, 17, 22, 70, 91, 92, 103, 151}));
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
            record.spriteIndex = kWeaponsActorSprite;
            record.collision = 1;
        }
        for (ObjectId wall : {ObjectId::objWall, ObjectId::objWallSecondary, ObjectId::objSwingDoorB,
                              ObjectId::objExitVehicle, ObjectId::objSolidObstacle, ObjectId::objPaneVertical})
            objects[static_cast<size_t>(ToIndex(wall))].spriteIndex = kWeaponsWallSprite;
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount),
                                             gml::SpriteSize{4, 16, 16});
        data.SetSprites(sprites);
        for (int32_t s = 1; s < qwv2::catalogue::kSpriteIdCount; ++s) {
            gml::SpriteRecord& record = *data.GetSpriteRecord(s);
            record.xOrigin = record.yOrigin = 8;
        }
    }

    // An instance whose create event has run (null when the pool is full),
    // unit scale, not solid.
    static GMLInstance* Put(ObjectId object, double x, double y)
    {
        GMLInstance* instance = script::instance_of(script::create(x, y, object));
        if (instance == nullptr) return nullptr;
        script::set(instance, Builtin::image_xscale, 1.0);
        script::set(instance, Builtin::image_yscale, 1.0);
        return instance;
    }
    // A weapon kind moving along the direction.
    static GMLInstance* Throw(ObjectId kind, double x, double y, double direction, double speed)
    {
        GMLInstance* weapon = Put(kind, x, y);
        script::set(weapon, Builtin::direction, direction);
        script::set(weapon, Builtin::speed, speed);
        return weapon;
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
    static double Get(GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }
    static double Element(GlobalSlot slot, uint32_t index)
    {
        return gml::value_number(gml::value_element(script::global(slot), index));
    }
    // The text a variable of the instance holds.
    static std::string Text(GMLInstance* i, VariableId v)
    {
        Value copy;
        gml::value_set(copy.out(), script::slot(i, v));
        return copy.Text();
    }
    std::vector<int32_t> Heard() const { return sounds_.TakeHeard(); }

    // Fills the instance pool with inert instances, then frees `spare` of
    // them again; the fillers left are returned.
    static std::vector<GMLInstance*> FillPool(size_t spare)
    {
        return worldsupport::fill_instance_pool(ToIndex(ObjectId::objStainParent), spare);
    }

    shared_test::HeardSounds sounds_;
};

}  // namespace weapons_test
