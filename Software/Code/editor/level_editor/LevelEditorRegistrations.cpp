// The level editor subsystem's tables: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables level_editor_registrations() { return SubsystemTables{"level_editor"}; }

}  // namespace qwv2
