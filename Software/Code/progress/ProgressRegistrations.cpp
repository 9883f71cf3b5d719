// The progress subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables progress_registrations() { return SubsystemTables{"progress"}; }

}  // namespace qwv2
