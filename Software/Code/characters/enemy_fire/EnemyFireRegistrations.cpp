// The tables of characters/enemy_fire/: its scripts are called, it registers
// no handlers yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables enemy_fire_registrations() { return {.name = "enemy_fire"}; }

}  // namespace qwv2
