// The front end's two settings files: the movement setting and the automatic
// cloud sync, each a progress file of one number ("\movement", "\autosync")
// mirrored by a script global. The start-up screen reads them; the options
// menu writes them when the player changes a setting.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// "\movement" -> global.movement_mode: 1 when the file was there; 0, and the
// global unchanged, when it was not. A line that is not a number reads as 0.
gml::GMLValue* movement_setting_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// "\autosync" -> global.cloud_auto_sync, the same way.
gml::GMLValue* autosync_setting_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// global.movement_mode -> "\movement", replacing the whole file with the
// number alone, without a line end; the caller's `file` holds the handle.
void movement_save(gml::GMLInstance* self, gml::GMLInstance* other);
// global.cloud_auto_sync -> "\autosync", the same way.
void autosync_save(gml::GMLInstance* self, gml::GMLInstance* other);
