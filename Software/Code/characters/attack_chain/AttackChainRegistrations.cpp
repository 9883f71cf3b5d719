// The tables of characters/attack_chain/: its scripts are called by the
// playable characters' handlers; it registers no handlers of its own.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables attack_chain_registrations() { return {.name = "attack_chain"}; }

}  // namespace qwv2
