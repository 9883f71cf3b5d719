// The tables of kit/: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables kit_registrations() { return SubsystemTables{"kit"}; }

}  // namespace qwv2
