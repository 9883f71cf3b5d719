// The HUD subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables hud_registrations() { return SubsystemTables{"hud"}; }

}  // namespace qwv2
