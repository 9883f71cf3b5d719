// The tables of scenes/dialogue/: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables dialogue_registrations() { return {.name = "dialogue"}; }

}  // namespace qwv2
