// The character attack scripts' tables: the scripts are called by the
// attack chain and the characters' step events; they register no handlers
// of their own.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables character_attacks_registrations() { return {.name = "character_attacks"}; }

}  // namespace qwv2
