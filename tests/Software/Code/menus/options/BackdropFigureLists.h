// The event lists of the figures the options and controls menus draw behind
// them (the scenery layers, the flyers; the drifter is the options menu's
// own): the backdrops' handlers, added to a pause world's lists.
#pragma once

#include <vector>

#include "Software/Code/base/Registration.h"

namespace qwv2 {
SubsystemTables backdrops_registrations();
}  // namespace qwv2

namespace pausetest {

inline std::vector<qwv2::SubsystemTables> with_backdrop_figures(std::vector<qwv2::SubsystemTables> lists)
{
    lists.push_back(qwv2::backdrops_registrations());
    return lists;
}

}  // namespace pausetest
