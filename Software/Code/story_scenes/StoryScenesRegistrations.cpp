// The story-scene controllers' and level exits' tables.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables story_scenes_registrations() { return {.name = "story_scenes"}; }

}  // namespace qwv2
