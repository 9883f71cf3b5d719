// The calls of the creation-code bodies that pass values (form 10 with
// arguments); the calls without arguments go through call_script and
// call_native (BodyForms.h). Results are not used.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"

namespace qwv2::creation_code {

// The native number that outlives the globals' resets.
void set_persistent_number(double value);
// The unlock hub for achievement n.
void unlock_achievement(gml::GMLInstance* self, gml::GMLInstance* other, double n);
// Element index of the ending flags, and their file rewritten.
void set_ending_flag(gml::GMLInstance* self, gml::GMLInstance* other, double index, double value);
// View 0 centred on (x, y), turned for the mode and the room.
void centre_camera(gml::GMLInstance* self, gml::GMLInstance* other, double x, double y);

}  // namespace qwv2::creation_code
