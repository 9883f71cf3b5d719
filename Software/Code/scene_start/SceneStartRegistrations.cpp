// The level music and scene-start controllers' tables.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables scene_start_registrations() { return {.name = "scene_start"}; }

}  // namespace qwv2
