// The tables of characters/player_behaviour/: its scripts are called by the
// player characters' handlers, so it registers no handler of its own yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables player_behaviour_registrations() { return SubsystemTables{"player_behaviour"}; }

}  // namespace qwv2
