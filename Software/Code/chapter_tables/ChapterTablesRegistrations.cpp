// The chapter tables subsystem's tables: its scripts are called, it registers
// no event.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables chapter_tables_registrations() { return SubsystemTables{"chapter_tables"}; }

}  // namespace qwv2
