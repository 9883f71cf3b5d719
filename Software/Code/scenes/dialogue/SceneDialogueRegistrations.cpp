// The scene dialogue subsystem's tables: it registers nothing yet.
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables scene_dialogue_registrations() { return {.name = "scene_dialogue"}; }

}  // namespace qwv2
