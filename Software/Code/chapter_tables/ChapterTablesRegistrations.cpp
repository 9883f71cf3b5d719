// The chapter tables subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables chapter_tables_registrations() { return SubsystemTables{"chapter_tables"}; }

}  // namespace qwv2
