// The first block of creation-code bodies: exits between the rooms of a
// level, markers, overlay and spawner areas, props, characters, a set
// piece, sprites laid out with a hit burst, and per-level room set-up.
#pragma once

#include "Software/Code/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

void icc_139_122103(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_169_125453(gml::GMLInstance* self, gml::GMLInstance* other);
void icc_65_106494(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

inline constexpr BodyCode kFirstBlockBodies[] = {
    {CreationCodeBody::icc_139_122103, icc_139_122103},
    {CreationCodeBody::icc_169_125453, icc_169_125453},
    {CreationCodeBody::icc_65_106494, icc_65_106494},
};

}  // namespace qwv2::creation_code
