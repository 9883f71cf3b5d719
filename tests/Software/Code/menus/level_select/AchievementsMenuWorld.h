// A 640 x 360 options room for the achievement list: its events as the game
// registers them, the game's input filters, and the game's own input path (keys on the PC input manager, the
// action map's default bindings, the runtime's input events), so that a
// held key reaches the list as the key press and key held events of its
// action. The view and its port are 640 x 360.
#pragma once

#include "tests/support/GameInputPath.h"
#include "tests/support/MenuRoom.h"

#include <SDL2/SDL.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceAlarms.h"

namespace qwv2 {
SubsystemTables base_registrations();
SubsystemTables level_select_registrations();
}  // namespace qwv2

namespace achievementstest {

using namespace choicetest;
using gml::script::Value;

class AchievementsMenuWorld : public MenuRoom {
protected:
    static constexpr double kScreenWidth = 640;
    static constexpr double kScreenHeight = 360;

    qwv2::SubsystemTables Tables() override { return qwv2::level_select_registrations(); }
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmOptionsRoom), ToIndex(RoomId::rmMenuHome)}; }
    double Width() override { return kScreenWidth; }
    double Height() override { return kScreenHeight; }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.audio = false;
        return options;
    }
    // The list's handlers and the application's input filters.
    std::vector<qwv2::SubsystemTables> Registrations() override
    {
        return {Tables(), {.name = "app filters", .inputFilters = qwv2::base_registrations().inputFilters}};
    }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        SetView(0, 0, kScreenWidth, kScreenHeight, 0);
        gml::room_array_set(gml::kViewWPort, 0, kScreenWidth);
        gml::room_array_set(gml::kViewHPort, 0, kScreenHeight);
    }
    void TearDown() override
    {
        for (ObjectId object :
             {ObjectId::objAchievementsMenu, ObjectId::objOptionsMenu, ObjectId::objOptionsSceneryNear,
              ObjectId::objOptionsSceneryMid, ObjectId::objOptionsSceneryFar, ObjectId::objOptionsFlyerA,
              ObjectId::objOptionsFlyerB, ObjectId::objOptionsDrifter})
            Clear(object);
        path_.Close();
        MenuRoom::TearDown();
    }

    static gml::GMLInstance* Open() { return Create(ObjectId::objAchievementsMenu, 0, 0); }
    static void Set(gml::GMLInstance* instance, VariableId variable, double value)
    {
        gml::value_set_real(Variable(instance, variable), value);
    }
    static void SetFlag(GlobalSlot table, uint32_t index, double value)
    {
        gml::value_set_real(gml::value_element(Global(table), index), value);
    }
    static std::string Row(gml::GMLInstance* list, VariableId table, uint32_t row)
    {
        return Text(gml::value_element_get(Variable(list, table), row));
    }
    static int32_t Alarm(gml::GMLInstance* instance, int32_t n)
    {
        return gml::instance_alarm_steps(instance->alarms, n);
    }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    // One tick of the list: the input events, then its step; the frame's
    // commands are run and the render list handed on.
    void Tick(gml::GMLInstance* list)
    {
        path_.Frame();
        Perform(list, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    void KeyDown(SDL_Scancode key) { path_.input->OnSdlKeyDown(key, 0); }
    void KeyUp(SDL_Scancode key) { path_.input->OnSdlKeyUp(key, 0); }

    inputpath::GameInputPath path_;
};

}  // namespace achievementstest
