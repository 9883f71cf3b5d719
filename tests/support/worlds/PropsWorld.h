// The action room (ActionRoom.h) configured for the props, walls, panes and
// effects of the world's folders, for the tests and the benchmarks
// (PropsRuntime), and as a test fixture that starts it before each test,
// enters room 2 again after it and must get every instance back
// (PropsRoomTest). It runs the tables its caller gives (those of the doors,
// props and walls subsystem come with DoorsPropsWallsLists.h) over every
// catalogued object with its catalogue parent and
// a collision shape, the sprite constants bound to their indexes (the
// sprite-kind table reads them), the spread table built, and the sprites
// below (every other sprite is 16 x 16 around its origin, one frame, but
// the thrower's eight-frame throw 3636 and the animated decor's idles and
// flights), and
// backgrounds 0 to 7.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/CatalogueObjects.h"

namespace props_test {

using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;
using Builtin = gml::script::Builtin;

// Sprites of the world; all but the centred default have their origin at
// the top-left corner, so an instance covers (x, y) to (x + w, y + h).
enum PropsSprite : int32_t {
    kCentredSprite = 1,
    kWall64x16 = 10,
    kWall40x16 = 11,
    kWall32x16 = 12,
    kWallSquare = 14,
    kWall16x64 = 15,
    kPaneAlongY = 20,  // 8 x 32, frames 0 to 2
    kPaneAlongX = 21,  // 32 x 8
    kLongPane = 22,    // 8 x 64
    kPuffSprite = 23,  // 9 frames
    kOneFrame = 24,
    kPropsSpriteCount = 3700,
};
// Backgrounds 0 to 7 exist (no pictures).
constexpr int32_t kPropsBackgroundCount = 8;

class PropsRuntime : public worldsupport::ActionRoom {
public:
    // False when the runtime cannot be made. It runs the tables given and
    // no others: the registrations and the lists of shared users of the
    // folders whose objects the caller plays (those of the doors, props and
    // walls subsystem come with with_doors_props_walls, in
    // DoorsPropsWallsLists.h); without any, event tables without a handler.
    // With files, the text-file handles and the save manager run too (over
    // whatever file system the caller made).
    bool Start(std::vector<qwv2::SubsystemTables> tables = {}, bool files = false)
    {
        worldsupport::ActionRoomSpec spec{.name = "props test",
                                          .tables = std::move(tables),
                                          .emptyEventTables = true,
                                          .fill = FillTables,
                                          .graphics = true,
                                          .surfaces = true,
                                          .files = files,
                                          .boundSprites = kPropsSpriteCount};
        return ActionRoom::Start(std::move(spec));
    }

    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        for (gml::ObjectRecord& record : objects) {
            record.spriteIndex = kCentredSprite;
            record.collision = 1;
        }
        const auto show = [&objects](ObjectId object, int32_t sprite) {
            objects[static_cast<size_t>(ToIndex(object))].spriteIndex = sprite;
        };
        show(ObjectId::objWall, kWall64x16);
        show(ObjectId::objWallKind7, kWall40x16);
        show(ObjectId::objWallKind8, kWall16x64);
        show(ObjectId::objWallKind31, kWall32x16);
        show(ObjectId::objWallKind32, kWallSquare);
        show(ObjectId::objSolidObstacle, kPaneAlongY);
        show(ObjectId::objPaneVertical, kPaneAlongY);
        show(ObjectId::objPaneHorizontal, kPaneAlongX);
        show(ObjectId::objSolidObstacleAlt, kLongPane);
        show(ObjectId::objShotImpactEffect, kPuffSprite);
        show(ObjectId::objGlintEffect, kPuffSprite);
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(kPropsSpriteCount, gml::SpriteSize{1, 16, 16});
        sprites[kWall64x16] = {1, 64, 16};
        sprites[kWall40x16] = {1, 40, 16};
        sprites[kWall32x16] = {1, 32, 16};
        sprites[kWallSquare] = {1, 32, 32};
        sprites[kWall16x64] = {1, 16, 64};
        sprites[kPaneAlongY] = {3, 8, 32};
        sprites[kPaneAlongX] = {3, 32, 8};
        sprites[kLongPane] = {3, 8, 64};
        sprites[kPuffSprite] = {9, 8, 8};
        for (SpriteId particle :
             {SpriteId::sprite_105, SpriteId::sprite_106, SpriteId::sprite_107, SpriteId::sprite_108,
              SpriteId::sprite_109, SpriteId::sprite_110, SpriteId::sprite_111})
            sprites[static_cast<size_t>(ToIndex(particle))] = {4, 8, 8};
        sprites[static_cast<size_t>(ToIndex(SpriteId::sprite_3636))] = {8, 16, 16};  // the thrower's throw
        // The animated decor's idles, flights and pieces play several frames.
        for (const auto& [sprite, frames] : {std::pair{SpriteId::sprite_1638, 6}, std::pair{SpriteId::sprite_1632, 6},
                                             std::pair{SpriteId::sprite_3018, 4}, std::pair{SpriteId::sprite_3019, 4},
                                             std::pair{SpriteId::sprite_3020, 4}, std::pair{SpriteId::sprite_2766, 4},
                                             std::pair{SpriteId::sprite_2767, 4}, std::pair{SpriteId::sprite_1287, 8}})
            sprites[static_cast<size_t>(ToIndex(sprite))] = {frames, 16, 16};
        data.SetSprites(sprites);
        data.SetBackgrounds(std::vector<bool>(kPropsBackgroundCount, true));
        for (int32_t s = 0; s < kPropsSpriteCount; ++s) {
            const bool centred = s < kWall64x16 || s > kOneFrame;
            data.GetSpriteRecord(s)->xOrigin = centred ? sprites[static_cast<size_t>(s)].width / 2 : 0;
            data.GetSpriteRecord(s)->yOrigin = centred ? sprites[static_cast<size_t>(s)].height / 2 : 0;
        }
    }

    // An instance whose create event has run (null when it was destroyed
    // there or the pool is full), unit scale.
    static GMLInstance* Put(ObjectId object, double x, double y, int32_t solid = 0)
    {
        GMLInstance* instance = script::instance_of(script::create(x, y, object));
        if (instance == nullptr) return nullptr;
        script::set(instance, Builtin::image_xscale, 1.0);
        script::set(instance, Builtin::image_yscale, 1.0);
        script::set(instance, Builtin::solid, solid);
        return instance;
    }
    static size_t Count(ObjectId object) { return All(object).size(); }
    static bool Alive(GMLInstance* instance, ObjectId object)
    {
        for (GMLInstance* live : All(object))
            if (live == instance) return true;
        return false;
    }
    static double Get(GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static double Slot(const GMLInstance* i, int32_t builtin) { return gml::value_number(i->Slot(builtin)); }

    // Fills the instance pool with inert instances, then frees `spare` of
    // them again; the fillers left are returned.
    static std::vector<GMLInstance*> FillPool(size_t spare)
    {
        return worldsupport::fill_instance_pool(ToIndex(ObjectId::objStainParent), spare);
    }
};

class PropsRoomTest : public ::testing::Test, public PropsRuntime {
protected:
    // The tables the room runs (Start).
    virtual std::vector<qwv2::SubsystemTables> Tables() { return {}; }
    void SetUp() override { ASSERT_TRUE(Start(Tables())); }
    void TearDown() override
    {
        EnterRoom(2);
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
    static void EnterRoom(int32_t room)
    {
        const script::Value index(room);
        gml::room_set(index);
    }
};

}  // namespace props_test
