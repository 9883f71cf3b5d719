// The screen and scene effects subsystem's tables: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables screen_effects_registrations() { return SubsystemTables{"screen_effects"}; }

}  // namespace qwv2
