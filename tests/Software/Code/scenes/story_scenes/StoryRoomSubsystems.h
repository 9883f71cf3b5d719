// The scene world's subsystems (SceneWorld.h) with the shared-user lists of
// the other folders whose objects the story rooms' controllers and actors
// put down or walk through: the doors and walls, the executions and dead
// bodies, the gore, the devices, the scene doubles and the scene effects.
// A story-scene test whose scene plays those objects starts its world with
// these.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
SubsystemTables doors_props_walls_shared_users_registrations();
SubsystemTables executions_shared_users_registrations();
SubsystemTables gore_shared_users_registrations();
SubsystemTables devices_shared_users_registrations();
SubsystemTables scene_doubles_shared_users_registrations();
SubsystemTables scene_effects_shared_users_registrations();
}  // namespace qwv2

namespace story_scenes_test {

inline constexpr qwv2::SubsystemTablesFunction kOtherHomes[] = {&qwv2::doors_props_walls_shared_users_registrations,
                                                                &qwv2::executions_shared_users_registrations,
                                                                &qwv2::gore_shared_users_registrations,
                                                                &qwv2::devices_shared_users_registrations,
                                                                &qwv2::scene_doubles_shared_users_registrations,
                                                                &qwv2::scene_effects_shared_users_registrations};

inline constexpr auto kStoryRoomSubsystems = [] {
    std::array<qwv2::SubsystemTablesFunction, std::size(sceneworld::kSceneSubsystems) + std::size(kOtherHomes)> all{};
    size_t at = 0;
    for (qwv2::SubsystemTablesFunction tables : sceneworld::kSceneSubsystems) all[at++] = tables;
    for (qwv2::SubsystemTablesFunction tables : kOtherHomes) all[at++] = tables;
    return all;
}();

}  // namespace story_scenes_test
