// A 640 x 360 room for the menu benchmarks: one subsystem's event tables,
// the catalogue's objects, sprites of one size, rooms, instances, surfaces
// and the graphics command thread (without a back-end), with view 0 the
// room's size. The command list is drained before the runtime stops.
#pragma once

#include <vector>

#include "Software/Code/app/Registration.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace benchsupport {

// Starts a headless runtime with graphics and surfaces for one subsystem's menu objects and sizes
// view 0 to the room. The constructor gathers the subsystem's event registrations, hands them to
// the runtime with the catalogue's tables, and sets the view once the runtime is up. The
// destructor drains the command list, then stops the runtime.
class MenuRoom {
public:
    MenuRoom(const qwv2::SubsystemTables& tables, const char* name)
    {
        // events_ is filled completely before the list is built from it, so the list covers every
        // entry of the subsystem.
        for (const qwv2::EventEntry& entry : tables.events) events_.push_back(entry.registration);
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
                                             // The parentheses choose the count-and-value
                                             // constructor: one equal entry per sprite id, so each
                                             // catalogue id has its place in the table.
                                             data.SetSprites(std::vector<gml::SpriteSize>(
                                                 static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {16, 48, 40}));
                                         },
                                     .events = lists_,
                                     .handles = true,
                                     .globals = true,
                                     .room = &room_,
                                     .roomWidth = kWidth,
                                     .roomHeight = kHeight};
        // Both must be set before Start reads the options; the destructor relies on graphics when
        // it uses the RunekilnGraphics instance.
        options.graphics = options.surfaces = true;
        runtime_.Start(options);
        gml::room_array_set(gml::kViewWView, 0, kWidth);
        gml::room_array_set(gml::kViewHView, 0, kHeight);
    }
    ~MenuRoom()
    {
        gml::RunekilnGraphics::Instance()->FinishCommandFrame();
        runtime_.Stop();
    }
    MenuRoom(const MenuRoom&) = delete;
    MenuRoom& operator=(const MenuRoom&) = delete;

    static constexpr double kWidth = 640;
    static constexpr double kHeight = 360;

private:
    // The options refer to these members, so they stand before runtime_: members are destroyed in
    // reverse order, and runtime_ goes first.
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_{0};
    gml::HeadlessRuntime runtime_;
};

}  // namespace benchsupport
