// The application subsystem's tables: it registers no handlers of its own.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables app_registrations() { return SubsystemTables{"app", {}, {}}; }

}  // namespace qwv2
