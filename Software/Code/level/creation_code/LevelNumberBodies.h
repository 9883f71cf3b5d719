// The creation code of the level controller of a level's first floor in the
// generated rooms: the floor entered straight, not through the level select
// or the story road, is played as its level.
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// The level controller of the first floor of each furnished level, normal
// and hard: BELOW DECK's, CASEFILE's, COLD PRESS's, LAST TAKE's and OPENING
// ROUND's.
void icc_11_111038(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

inline constexpr BodyCode kLevelNumberBodies[] = {
    {CreationCodeBody::icc_11_111038, icc_11_111038},
};

}  // namespace qwv2::creation_code
