// The controls configuration subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables controls_config_registrations() { return SubsystemTables{"controls_config"}; }

}  // namespace qwv2
