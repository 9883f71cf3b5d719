// The menus' input world with the main menu's room in its table, so that the
// closing fade of the options and controls menus can request it. The
// backdrop's scenery layers the menus make are the backdrops' objects and
// stand still here.
#pragma once

#include "tests/support/worlds/MenuInputWorld.h"

#include <vector>

#include "Software/Code/menus/options/ControlsMenu.h"
#include "runekiln/lib/instance/InstanceAlarms.h"

namespace pausetest {

class ControlsMenuWorld : public MenuInputWorld {
protected:
    std::vector<int32_t> Rooms() override
    {
        std::vector<int32_t> rooms = MenuInputWorld::Rooms();
        rooms.push_back(ToIndex(RoomId::rmMenuHome));
        return rooms;
    }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objControlsMenu, ObjectId::objOptionsMenu, ObjectId::objOptionsSceneryNear,
                                ObjectId::objOptionsSceneryMid, ObjectId::objOptionsSceneryFar,
                                ObjectId::objOptionsFlyerA, ObjectId::objOptionsFlyerB, ObjectId::objOptionsDrifter})
            Clear(object);
        MenuInputWorld::TearDown();
    }
    static void Set(gml::GMLInstance* instance, VariableId variable, double value)
    {
        gml::value_set_real(Variable(instance, variable), value);
    }
    static int32_t Alarm(gml::GMLInstance* instance, int32_t n)
    {
        return gml::instance_alarm_steps(instance->alarms, n);
    }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
};

}  // namespace pausetest
