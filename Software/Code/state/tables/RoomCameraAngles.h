// The per-room view limits and camera tilt that the camera scripts, the
// players' shared step and a few level objects run last, once they have
// moved and turned view 0: in the rooms the tables name, the view is kept
// inside room-specific bounds, its angle within a small tilt of the mode's
// base angle (0 in the "NORMAL" mode, 180 in the "HARD" mode), or set
// outright (RoomCameraRows.h). Any other room keeps what its caller set.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the caller of the camera script. Any hard_mode
// but 0 and 1 changes nothing.
gml::GMLValue* room_camera_angle_table(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
