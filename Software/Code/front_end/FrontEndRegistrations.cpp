// The front end subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables front_end_registrations() { return SubsystemTables{"front_end"}; }

}  // namespace qwv2
