// The options and pause menus subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables options_pause_registrations() { return SubsystemTables{"options_pause"}; }

}  // namespace qwv2
