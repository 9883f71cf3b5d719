// The creation code subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables creation_code_registrations() { return SubsystemTables{"creation_code"}; }

}  // namespace qwv2
