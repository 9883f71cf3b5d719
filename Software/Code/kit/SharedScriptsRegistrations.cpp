// The shared scripts subsystem's tables: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables shared_scripts_registrations() { return SubsystemTables{"shared_scripts"}; }

}  // namespace qwv2
