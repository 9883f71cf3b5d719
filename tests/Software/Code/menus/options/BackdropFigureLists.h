// The event lists of the figures the options and controls menus draw behind
// them (the scenery layers, the flyers and the drifter): the emitters', the
// backdrops' and the scene effects' handlers, added to a pause world's lists.
#pragma once

#include <vector>

#include "Software/Code/base/Registration.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables backdrops_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace pausetest {

inline std::vector<qwv2::SubsystemTables> with_backdrop_figures(std::vector<qwv2::SubsystemTables> lists)
{
    for (qwv2::SubsystemTablesFunction figures :
         {&qwv2::emitters_registrations, &qwv2::backdrops_registrations, &qwv2::scene_effects_registrations})
        lists.push_back(figures());
    return lists;
}

}  // namespace pausetest
