// The per-room camera table that the camera scripts run last: the room
// set-up scripts adjust the view of listed rooms there.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Run with the camera script's caller as self; no result.
gml::GMLValue* room_camera_angle_table(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
