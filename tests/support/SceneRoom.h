// The scene room preset (the level exits and the story scenes stand on it):
// the scene room's level (SceneLevelRoom.h) with the level controller's own
// events registered before the base subsystem's and the subsystems a test
// names added. Players are placed inert (their own objects' handlers are not
// registered), so only the exits move them.
#pragma once

#include <span>

#include "tests/support/PlayedControllerRoom.h"
#include "tests/support/SceneLevelRoom.h"

namespace exitworld {

using controllertest::PlayedControllerRoom;

class SceneRoom : public SceneLevelRoom {
protected:
    explicit SceneRoom(std::span<const qwv2::SubsystemTablesFunction> subsystems)
        : SceneLevelRoom(controllertest::kPlayedControllerSubsystems, subsystems)
    {
    }
};

}  // namespace exitworld
