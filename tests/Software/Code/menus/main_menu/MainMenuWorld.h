// The main menu with its events as the game registers them (the front end's
// table, and those of the other homes a test names) in a MenuRoom of
// 640 x 360 whose room table holds the menu's room and every room its rows
// lead to. A tick runs the draw, then the step, as the loop does, and ends
// the frame's commands.
#pragma once

#include "tests/support/MenuRoom.h"

#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/menus/main_menu/MainMenuDraw.h"
#include "Software/Code/menus/main_menu/MainMenuStep.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
SubsystemTables main_menu_registrations();
}  // namespace qwv2

namespace mainmenutest {

using namespace choicetest;
using gml::script::Value;

class MainMenuWorld : public MenuRoom {
protected:
    static constexpr double kMenuWidth = 640;
    static constexpr double kMenuHeight = 360;

    // The other homes whose objects the menu makes run only when a test
    // names them (MoreTables).
    qwv2::SubsystemTables Tables() override { return qwv2::main_menu_registrations(); }
    std::vector<int32_t> Rooms() override
    {
        std::vector<int32_t> rooms;
        for (RoomId room :
             {RoomId::room_2, RoomId::rmMenuHome, RoomId::rmFirstLevelRoom, RoomId::rmFirstLevelEntryRoom,
              RoomId::rmNewGameFirstRoom, RoomId::rmContinueRoom, RoomId::rmNewGameChosenRoom, RoomId::rmOptionsRoom})
            rooms.push_back(ToIndex(room));
        return rooms;
    }
    double Width() override { return kMenuWidth; }
    double Height() override { return kMenuHeight; }

    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, kMenuWidth, kMenuHeight, 0);
    }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objMainMenu, ObjectId::objMenuBackdropDrifter, ObjectId::objMenuSkyDrifter})
            Clear(object);
        MenuRoom::TearDown();
    }

    static bool StoreHas(const std::string& name) { return Read(name).has_value(); }

    gml::GMLInstance* Open()
    {
        gml::GMLInstance* menu = Create(ObjectId::objMainMenu, 0, 0);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static double Element(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return gml::value_number(gml::value_element_get(Variable(instance, variable), index));
    }
    static std::string Label(gml::GMLInstance* menu, uint32_t entry)
    {
        return Text(gml::value_element_get(Variable(menu, VariableId::entry_labels), entry));
    }
    // The labels of the shown rows, top to bottom.
    static std::vector<std::string> Rows(gml::GMLInstance* menu)
    {
        std::vector<std::string> rows;
        for (uint32_t row = 0; row < static_cast<uint32_t>(Own(menu, VariableId::row_count)); ++row)
            rows.push_back(Label(menu, static_cast<uint32_t>(Element(menu, VariableId::row_entries, row))));
        return rows;
    }
    static bool EndRequested() { return gml::value_number(&gml::end_request_global()) != 0; }
    // The frame's commands are run and the render list handed on, as the
    // end of a tick does.
    static void Tick(gml::GMLInstance* menu)
    {
        objMainMenu_Draw(menu, menu);
        objMainMenu_Step(menu, menu);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    // Ticks until a room is asked for or the game's end; the number of
    // ticks, or -1 past the limit.
    static int TicksUntilAction(gml::GMLInstance* menu, int limit)
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick(menu);
            if (RoomRequest() >= 0 || EndRequested()) return ticks;
        }
        return -1;
    }
    // The opening fade (40 frames) and the glow's decay (100 frames).
    static void Settle(gml::GMLInstance* menu)
    {
        for (int tick = 0; tick < 140; ++tick) Tick(menu);
    }
};

}  // namespace mainmenutest
