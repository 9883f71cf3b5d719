// The objects the choice scripts test that the catalogue does not number:
// looked up by name in the loaded object table the first time they are
// asked for once the table holds objects; -1 when the data lacks them (no
// instance of them can exist then).
#pragma once

#include <cstdint>

namespace qwv2::choice {

struct NamedObjects {
    int32_t objScriptedSceneA = -1;
    int32_t objScriptedSceneAChild = -1;
    int32_t objSceneActorBodyMaker = -1;
};

const NamedObjects& named_objects();
// Pins the objects (tests and tools whose tables carry no names); after a
// clear the next use looks them up again.
void named_objects_pin(const NamedObjects& objects);
void named_objects_clear();

}  // namespace qwv2::choice
