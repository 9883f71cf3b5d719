// The remaining level objects subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables level_objects_registrations() { return SubsystemTables{"level_objects"}; }

}  // namespace qwv2
