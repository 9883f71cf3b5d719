// The creation code of the stairs between the furnished floors of a level:
// each exit strip is three cells tall and leads to a fixed room, with the
// walk-out step and the shift that puts the player at the matching stair of
// the next floor (a floor is 960 pixels wide: the stair on its right edge
// arrives on the left edge of the next, and back).
#pragma once

#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

// BELOW DECK: the first floor down to the second and the way back up; the
// hard mode's two floors.
void icc_11_111901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_12_112901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_311_131901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_312_132901(gml::GMLInstance* self, gml::GMLInstance* other);
// LAST TAKE: the studio floor down to the second floor and the way back
// up; the hard mode's two floors.
void icc_76_176901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_74_174901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_318_118901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_319_179901(gml::GMLInstance* self, gml::GMLInstance* other);
// The story road's gates: the alley after CASEFILE on into the yard before
// the press, and the press's loading yard on into COLD PRESS's first floor.
void icc_243_143901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_68_168901(gml::GMLInstance* self, gml::GMLInstance* other);
// The exits' demo rooms: 61 on to 64 and back.
void icc_61_161901(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_64_164901(gml::GMLInstance* self, gml::GMLInstance* other);
// OPENING ROUND's roof stair, normal and hard: a strip across the opening
// of the second floor's top-edge exit that leads to no room. Shut, it holds
// the player in while anyone is left; leading nowhere, it never takes him
// anywhere itself, so that once the floor is clear he walks through it out
// over the top edge, which ends the level.
void icc_111_141902(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

inline constexpr BodyCode kFloorExitBodies[] = {
    {CreationCodeBody::icc_11_111901, icc_11_111901},   {CreationCodeBody::icc_12_112901, icc_12_112901},
    {CreationCodeBody::icc_311_131901, icc_311_131901}, {CreationCodeBody::icc_312_132901, icc_312_132901},
    {CreationCodeBody::icc_76_176901, icc_76_176901},   {CreationCodeBody::icc_74_174901, icc_74_174901},
    {CreationCodeBody::icc_318_118901, icc_318_118901}, {CreationCodeBody::icc_319_179901, icc_319_179901},
    {CreationCodeBody::icc_243_143901, icc_243_143901}, {CreationCodeBody::icc_68_168901, icc_68_168901},
    {CreationCodeBody::icc_61_161901, icc_61_161901},   {CreationCodeBody::icc_64_164901, icc_64_164901},
    {CreationCodeBody::icc_111_141902, icc_111_141902},
};

}  // namespace qwv2::creation_code
