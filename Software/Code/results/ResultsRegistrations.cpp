// The level-results subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables results_registrations() { return SubsystemTables{"results"}; }

}  // namespace qwv2
