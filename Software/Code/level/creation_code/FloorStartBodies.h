// The creation code of the player starts of the floors a stair leads to:
// such a floor is entered with the player carried over from the floor
// before, and its own start is there only for a floor entered directly.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// The start of a floor that a stair or a gate leads to (every level's
// floors after its first, normal and hard, the exits' second demo room, and
// the story road's rooms behind a gate): it gives way to a playable
// character carried in from the room before.
void icc_12_111085(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

inline constexpr BodyCode kFloorStartBodies[] = {
    {CreationCodeBody::icc_12_111085, icc_12_111085},
};

}  // namespace qwv2::creation_code
