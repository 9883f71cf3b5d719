// The action room preset (without a test framework, for the tests and the
// benchmarks): a level room played through the real update phases and the
// collision pass, for the fights, the props and the set pieces. It starts a
// GameWorld with the level's managers, the world's own room 2 made current,
// the registrations and resource tables its configuration gives, the sprite
// constants bound to their own indexes where asked (the game's sprite tables
// look sprites up through them) and a room of 640 x 480 with a collision grid
// of 16-pixel cells reaching 64 pixels past it (or the margin asked for).
// `random` is seeded through CSrand.
//
// A configuration (the shared worlds/AttackWorld.h, EnemyWorld.h,
// PropsWorld.h, ShootRoom.h, with ShootWorld.h on it, and SetPieceWorld.h, and
// a folder's own fixture) derives from it, starts it with its spec and adds
// its own placing helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/BoundSpriteConstants.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScriptWorld.h"

namespace worldsupport {

// The collision grid reaches this far past the room on each axis.
inline constexpr int32_t kActionRoomGridMargin = 64;

struct ActionRoomSpec {
    // The name of the gathered registration list.
    const char* name = "action room";
    // The registrations of the folders the room runs.
    std::vector<qwv2::SubsystemTables> tables{};
    // Registration lists of the world's own handlers, used instead of
    // `tables`.
    std::span<const gml::RegistrationList> events{};
    // Whether event tables without a handler are built when neither
    // `tables` nor `events` gives any (a world that builds its own later).
    bool emptyEventTables = false;
    // Fills the object, sprite and background tables.
    std::function<void(gml::ResourceDatabase&)> fill{};
    // The graphics manager and the surfaces.
    bool graphics = false;
    bool surfaces = false;
    // The file handles and the save built-ins (for a world that mounts a
    // save-data store).
    bool files = false;
    // The runtime's input manager.
    bool input = false;
    // Sprite constants 0 .. boundSprites - 1 bound to their own indexes
    // with the sprite tables built over them (0: none bound).
    int32_t boundSprites = 0;
    // The collision grid's margin round the room, in pixels.
    int32_t gridMargin = kActionRoomGridMargin;
};

class ActionRoom {
public:
    static constexpr int32_t kActionRoomIndex = 2;
    static constexpr int32_t kActionCell = 16;
    static constexpr double kActionRoomWidth = 640;
    static constexpr double kActionRoomHeight = 480;

    // False when the runtime cannot be made.
    bool Start(ActionRoomSpec spec)
    {
        if (!world_.Start({.name = spec.name,
                           .tables = std::move(spec.tables),
                           .emptyEventTables = spec.emptyEventTables,
                           .levelManagers = true,
                           .options = {.graphics = spec.graphics,
                                       .fileHandles = spec.files,
                                       .surfaces = spec.surfaces,
                                       .input = spec.input,
                                       .saves = spec.files,
                                       .tables = std::move(spec.fill),
                                       .events = spec.events},
                           .roomIndex = kActionRoomIndex}))
            return false;
        bound_ = spec.boundSprites > 0;
        if (bound_) sprites_.Bind(spec.boundSprites);
        SetRoomSize(kActionRoomWidth, kActionRoomHeight, spec.gridMargin);
        return true;
    }
    // Whether every instance record and core went back to its pool.
    bool Stop()
    {
        if (bound_) sprites_.Unbind();
        bound_ = false;
        return world_.Stop();
    }

    // The room globals and a collision grid over the room and a margin.
    static void SetRoomSize(double width, double height, int32_t margin = kActionRoomGridMargin)
    {
        set_room_globals(width, height);
        gml::CollisionManager::Instance()->SetupGrid(static_cast<int32_t>(width) + margin,
                                                     static_cast<int32_t>(height) + margin, kActionCell, kActionCell);
    }

    // The live instances of an object and its descendants, in list order.
    static std::vector<gml::GMLInstance*> All(qwv2::catalogue::ObjectId object)
    {
        std::vector<gml::GMLInstance*> found;
        gml::script::with_object(object, [&found](gml::GMLInstance* instance) { found.push_back(instance); });
        return found;
    }

    // Ticks of the update phases, each followed by the collision pass.
    static void Step(int32_t steps = 1)
    {
        for (int32_t i = 0; i < steps; ++i) {
            gml::events_update_instances(1.0);
            gml::CollisionManager::Get().StepPass();
        }
    }

    GameWorld world_;
    BoundSpriteConstants sprites_;

private:
    bool bound_ = false;
};

}  // namespace worldsupport
