// The lists a props world (PropsWorld.h) runs for the tests and benchmarks
// that play the walls, panes, doors and effects of the doors, props and walls
// subsystem: its tables and its list of shared users, then the caller's.
// A props world runs no registrations but the ones it is given, so that a
// test of another folder's props links only the folders it plays.
//
//     ASSERT_TRUE(Start(with_doors_props_walls({qwv2::gore_registrations()})));
#pragma once

#include <vector>

#include "Software/Code/base/Registration.h"

namespace qwv2 {
SubsystemTables doors_props_walls_registrations();
SubsystemTables doors_props_walls_shared_users_registrations();
}  // namespace qwv2

namespace props_test {

inline std::vector<qwv2::SubsystemTables> with_doors_props_walls(std::vector<qwv2::SubsystemTables> more = {})
{
    std::vector<qwv2::SubsystemTables> tables = {qwv2::doors_props_walls_registrations(),
                                                 qwv2::doors_props_walls_shared_users_registrations()};
    tables.insert(tables.end(), more.begin(), more.end());
    return tables;
}

}  // namespace props_test
