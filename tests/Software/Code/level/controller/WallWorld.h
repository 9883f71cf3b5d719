// A level's walls for the game controller's set-up, for its tests and its
// benchmark: every game object with the catalogue's parents (the four kinds
// that are never merged made wall kinds too), wall-piece sprites 8 x 32
// (vertical), 32 x 8 (horizontal), 32 x 32 and 8 x 8, all with their origin
// at the top left, a 4 x 4 sprite for everything else, and the run masks
// at the sprite indexes the set-up gives them: the mask for n absorbed
// pieces covers n + 1 pieces. The room is 1600 x 1600; instances are made
// with instance_create, so registered create events run.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Software/Code/level/controller/LevelWalls.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScriptWorld.h"

namespace walltest {

using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

enum WallSprite : int32_t {
    kVerticalPiece = 0,    // 8 x 32
    kHorizontalPiece = 1,  // 32 x 8
    kSquarePiece = 2,      // 32 x 32
    kSmallSquare = 3,      // 8 x 8
    kSmallSprite = 4,      // 4 x 4: every object that is not a wall
};

constexpr int32_t kPiece = 32;
constexpr int32_t kLongestRun = 39;
constexpr int32_t kSpriteCount = 3149;
constexpr double kRoomSize = 1600;

inline int32_t object_index(ObjectId object) { return qwv2::catalogue::ToIndex(object); }

// The wall kinds the set-up never reduces or merges.
constexpr ObjectId kNeverMerged[] = {ObjectId::object_857, ObjectId::object_906, ObjectId::object_858,
                                     ObjectId::object_862};

class WallRuntime {
public:
    static constexpr int32_t kRoomIndex = 5;

    // The world's option set, with these events registered.
    gml::HeadlessOptions Options(std::span<const gml::EventRegistration> events = {})
    {
        lists_[0] = {"wall world", events, {}};
        return {.sineTable = true,
                .variableCount = worldsupport::kGameVariableCount,
                .globalCount = worldsupport::kGameGlobalCount,
                .rooms = true,
                .resources = true,
                .sprites = true,
                .instances = true,
                .collision = true,
                .ticks = true,
                .tables = FillTables,
                .events = lists_,
                .handles = true,
                .globals = true,
                .room = &room_,
                .roomWidth = kRoomSize,
                .roomHeight = kRoomSize};
    }

    // False when the runtime cannot be made.
    bool Start(std::span<const gml::EventRegistration> events = {}) { return Start(Options(events)); }
    bool Start(const gml::HeadlessOptions& options)
    {
        if (!world_.Start({.name = "WallWorld", .options = options})) return false;
        gml::CollisionManager::Instance()->SetupGrid(static_cast<int32_t>(kRoomSize) + 64,
                                                     static_cast<int32_t>(kRoomSize) + 64, kPiece, kPiece);
        return true;
    }

    // Whether every instance record and core went back to its pool.
    bool Stop() { return world_.Stop(); }

    // Every game object with the catalogue's parents (the kinds never merged
    // under objWall too), a small sprite and a collision shape; the wall
    // pieces' sprites and the run masks.
    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects(qwv2::catalogue::kObjectIdCount);
        for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) {
            gml::ObjectRecord& record = objects[static_cast<size_t>(i)];
            record.objectIndex = i;
            record.spriteIndex = kSmallSprite;
            record.collision = 1;
        }
        for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
            objects[static_cast<size_t>(object_index(entry.object))].parentIndex = object_index(entry.parent);
        for (ObjectId kind : kNeverMerged)
            objects[static_cast<size_t>(object_index(kind))].parentIndex = object_index(ObjectId::objWall);
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(kSpriteCount, gml::SpriteSize{1, 16, 16});
        sprites[kVerticalPiece] = {1, 8, kPiece};
        sprites[kHorizontalPiece] = {1, kPiece, 8};
        sprites[kSquarePiece] = {1, kPiece, kPiece};
        sprites[kSmallSquare] = {1, 8, 8};
        sprites[kSmallSprite] = {1, 4, 4};
        for (int32_t count = 1; count <= kLongestRun; ++count) {
            const int32_t length = kPiece * (count + 1);
            sprites[static_cast<size_t>(wall_run_mask(count, true))] = {1, 8, length};
            sprites[static_cast<size_t>(wall_run_mask(count, false))] = {1, length, 8};
        }
        data.SetSprites(sprites);
    }

    // An instance of the object at (x, y) showing the sprite; its create
    // event has run.
    static GMLInstance* Put(ObjectId object, double x, double y, int32_t sprite = kSmallSprite)
    {
        script::Value vx(x), vy(y), vo(object_index(object)), made;
        gml::instance_create(made.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(static_cast<int32_t>(made.Number()));
        if (!core) return nullptr;
        script::set(core->instance, script::Builtin::sprite_index, sprite);
        return core->instance;
    }

    // A straight run of wall pieces from (x, y), one every 32 pixels down
    // (vertical) or right; made from the far end back when reversed. In the
    // order of the run.
    static std::vector<GMLInstance*> MakeRun(ObjectId kind, bool vertical, int32_t pieces, double x, double y,
                                             bool reversed = false)
    {
        std::vector<GMLInstance*> run(static_cast<size_t>(pieces));
        for (int32_t n = 0; n < pieces; ++n) {
            const int32_t i = reversed ? pieces - 1 - n : n;
            const double along = static_cast<double>(kPiece) * i;
            run[static_cast<size_t>(i)] = Put(kind, vertical ? x : x + along, vertical ? y + along : y,
                                              vertical ? kVerticalPiece : kHorizontalPiece);
        }
        return run;
    }

    static void Prepare()
    {
        script::Value ignored;
        level_walls_prepare(ignored.out(), nullptr, nullptr);
    }

    static int32_t Id(const GMLInstance* instance) { return instance ? instance->id : -1; }
    static bool Alive(int32_t id)
    {
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
        return core && core->instance && !core->instance->queuedForDestroy;
    }
    static int32_t Count(ObjectId object)
    {
        int32_t count = 0;
        script::with_object(object, [&count](GMLInstance*) { ++count; });
        return count;
    }
    static double Mask(GMLInstance* instance) { return script::get(instance, script::Builtin::mask_index); }
    static double Var(GMLInstance* instance, VariableId v) { return script::get(instance, v); }

    // Destroys every instance and gives their records back.
    static void Clear()
    {
        gml::InstanceManager::Instance()->DestroyAll();
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }

    gml::ResidentRoom room_{kRoomIndex};

private:
    gml::RegistrationList lists_[1];
    worldsupport::GameWorld world_;
};

}  // namespace walltest
