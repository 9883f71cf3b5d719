// A 640 x 360 room for the benchmarks of a menu screen: the runtime with
// the game's objects and sprite count, graphics and surfaces (the graphics
// command thread runs the commands without a back-end), view 0 the whole
// room, `random` seeded, and the events of the given subsystems as the game
// registers them.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace benchsupport {

class ScreenBenchRoom {
public:
    // adjust, when given, changes the options before the start (a level's
    // collisions, its own sprites).
    ScreenBenchRoom(const char* name, std::initializer_list<qwv2::SubsystemTables> tables,
                    const std::function<void(gml::HeadlessOptions&)>& adjust = {})
    {
        for (const qwv2::SubsystemTables& table : tables)
            for (const qwv2::EventEntry& entry : table.events) events_.push_back(entry.registration);
        lists_[0] = {name, events_, {}};
        gml::HeadlessOptions options{.sineTable = true,
                                     .variableCount = worldsupport::kGameVariableCount,
                                     .globalCount = worldsupport::kGameGlobalCount,
                                     .rooms = true,
                                     .resources = true,
                                     .sprites = true,
                                     .instances = true,
                                     .tables =
                                         [](gml::ResourceDatabase& data) {
                                             data.SetObjects(worldsupport::catalogue_object_records());
                                             data.SetSprites(std::vector<gml::SpriteSize>(
                                                 static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {16, 48, 40}));
                                         },
                                     .events = lists_,
                                     .handles = true,
                                     .globals = true,
                                     .room = &room_,
                                     .roomWidth = 640,
                                     .roomHeight = 360};
        options.graphics = options.surfaces = true;
        if (adjust) adjust(options);
        world_.Start({.name = "ScreenBenchRoom", .options = options});
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
        platform::CSrand(47);
    }
    ~ScreenBenchRoom()
    {
        Drain();
        world_.Stop();
    }
    ScreenBenchRoom(const ScreenBenchRoom&) = delete;
    ScreenBenchRoom& operator=(const ScreenBenchRoom&) = delete;

    // Runs the recorded commands, as the end of a tick does.
    static void Drain() { gml::RunekilnGraphics::Instance()->FinishCommandFrame(); }

private:
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_{0};
    worldsupport::GameWorld world_;
};

}  // namespace benchsupport
