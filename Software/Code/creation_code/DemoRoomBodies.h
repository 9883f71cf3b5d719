// The creation code of the demo content's rooms: the linked stain strips of
// the decor room 304 take their own sprite for their last segment, at its
// last frame.
#pragma once

#include "Software/Code/creation_code/BodyRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"

void icc_304_218305(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::creation_code {

inline constexpr BodyCode kDemoRoomBodies[] = {
    {CreationCodeBody::icc_304_218305, icc_304_218305},
};

}  // namespace qwv2::creation_code
