// The tables of characters/enemy_scripts/: its scripts are called, it
// registers no handlers yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables enemy_scripts_registrations() { return {.name = "enemy_scripts"}; }

}  // namespace qwv2
