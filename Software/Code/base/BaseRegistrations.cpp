// The tables of base/: it registers no handlers of its own,
// only the input filters of the game's objects, answered by its action map.
#include "Software/Code/base/InputFilterFamily.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/Registration.h"

namespace qwv2 {

SubsystemTables base_registrations() { return {"base", {}, input_filter_entries<QWV2ActionMap>, {}, {}}; }

}  // namespace qwv2
