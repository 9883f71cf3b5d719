// The dialogue and cutscene subsystem's tables: it registers nothing yet.
#include "Software/Code/app/Registration.h"

namespace qwv2 {

SubsystemTables dialogue_cutscenes_registrations() { return {.name = "dialogue_cutscenes"}; }

}  // namespace qwv2
