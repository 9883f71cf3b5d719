// The front end's two settings files that the start-up screen reads: the
// movement setting and the automatic cloud sync, each a progress file of
// one number. A missing file changes nothing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// "\movement" -> global.movement_setting.
gml::GMLValue* movement_setting_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// "\autosync" -> global.cloud_autosync.
gml::GMLValue* autosync_setting_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
