/*
 * Each start-up load only forwards to the native's reader and returns its result.
 */
#include "Software/Code/base/ControlSettings.h"

#include "Software/Code/base/ControlNatives.h"

gml::GMLValue* sensitivity_setting_load(gml::GMLValue* result) { return sensitivity_load(result); }

gml::GMLValue* gamepad_setting_load(gml::GMLValue* result) { return gamepad_option_load(result); }
