// One way to start a game world over the headless runtime, for the game's
// tests and benchmarks. A world names the folders whose registrations it
// runs and the managers it needs; the builder adds what every game world
// has: the catalogue's variable and global counts, the script handle
// pools, fresh globals, a room of its own made current, the registrations
// gathered into one list the event tables are built from, and `random`
// seeded. (Worlds whose sprite tables read the sprite constants bind them
// with BoundSpriteConstants.h.) What is a world's own (its object and sprite
// tables, room size, views, input devices) it adds around the start.
//
// The presets stand on it, one for each kind of room a test plays in, and
// run no registrations but the ones a test gives: LevelRoom.h (the game's
// objects and the level's managers), ControllerRoom.h (the level room with
// its game controller and the save-data store, on ProgressRoom.h; with the
// controller's own events in PlayedControllerRoom.h), SceneRoom.h (a scene
// room on the controller's level), MenuRoom.h (a screen with its graphics,
// sounds and saves), ActionRoom.h (a level room played
// through the update phases and the collision pass, for the fights, props
// and set pieces, without a test framework so that the benchmarks start it
// too) and EditorRoom.h (the editor). The worlds several folders' tests
// share sit in worlds/, each a configuration of a preset or of the
// builder's own managers (the level select's, on the screen managers).
//
//     worldsupport::GameWorld world;
//     ASSERT_TRUE(world.Start({.name = "doors test",
//                              .tables = {qwv2::doors_props_walls_registrations()},
//                              .options = {.sineTable = true, .rooms = true, .resources = true,
//                                          .instances = true, .tables = FillTables},
//                              .roomIndex = 2}));
//     ...
//     EXPECT_TRUE(world.Stop()) << "instance records or cores leaked or freed twice";
#pragma once

#include <cstdint>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "tests/support/ScriptWorld.h"

namespace worldsupport {

struct GameWorldSpec {
    // The name of the gathered registration list (in the event tables'
    // messages).
    const char* name = "game world";
    // The registrations of the folders the world runs.
    std::vector<qwv2::SubsystemTables> tables{};
    // Whether event tables are built when `tables` is empty (tables without
    // a handler); otherwise a world without registrations has none. Lists
    // given in `options.events` are used instead of `tables`.
    bool emptyEventTables = false;
    // A level world: the sine table, the room, resource, sprite, instance,
    // collision and tick managers, on top of what `options` asks for.
    bool levelManagers = false;
    // A screen world (a menu screen or a card in a room of its own): the
    // room, resource, sprite, instance, collision, tick and surface
    // managers, without the sine table.
    bool screenManagers = false;
    // The managers and resource tables the world needs. The builder sets
    // the variable and global counts (where left 0), the registrations,
    // the handle pools, the globals and the world's own room when it has
    // one.
    gml::HeadlessOptions options{};
    // The index of the world's own room, made current and set in the room
    // global at the start; negative: no room of the world's (a room the
    // caller gives in `options.room` is used as it is).
    int32_t roomIndex = -1;
    // Whether `random` starts from seed 1 (CSrand), so a world's draws
    // repeat.
    bool seeded = true;
};

class GameWorld {
public:
    GameWorld() = default;
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // False when the runtime cannot be made (a pool, a manager that exists
    // already, registrations that do not fit the objects).
    bool Start(const GameWorldSpec& spec)
    {
        events_.clear();
        filters_.clear();
        for (const qwv2::SubsystemTables& table : spec.tables) {
            for (const qwv2::EventEntry& entry : table.events) events_.push_back(entry.registration);
            for (const qwv2::InputFilterEntry& entry : table.inputFilters) filters_.push_back(entry.registration);
        }
        list_[0] = {spec.name, events_, filters_};
        gml::HeadlessOptions options = spec.options;
        if (spec.levelManagers)
            options.sineTable = options.rooms = options.resources = options.sprites = options.instances =
                options.collision = options.ticks = true;
        if (spec.screenManagers)
            options.rooms = options.resources = options.sprites = options.instances = options.collision =
                options.ticks = options.surfaces = true;
        if (options.variableCount == 0) options.variableCount = kGameVariableCount;
        if (options.globalCount == 0) options.globalCount = kGameGlobalCount;
        if (options.events.empty() && (!spec.tables.empty() || spec.emptyEventTables)) options.events = list_;
        options.handles = true;
        options.globals = true;
        if (options.room == nullptr && spec.roomIndex >= 0) {
            room_.roomIndex = spec.roomIndex;
            options.room = &room_;
        }
        if (!runtime_.Start(options)) return false;
        if (spec.seeded) platform::CSrand(1);
        return true;
    }

    // Undoes the start; whether every instance record and core went back
    // to its pool.
    bool Stop() { return runtime_.Stop(); }

    gml::HeadlessRuntime& Runtime() { return runtime_; }
    gml::ResidentRoom& Room() { return room_; }

private:
    std::vector<gml::EventRegistration> events_;
    std::vector<gml::InputFilterRegistration> filters_;
    gml::RegistrationList list_[1];
    gml::ResidentRoom room_;
    gml::HeadlessRuntime runtime_;
};

}  // namespace worldsupport
