// The tables of level/room_setup/: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables room_setup_registrations() { return {.name = "room_setup"}; }

}  // namespace qwv2
