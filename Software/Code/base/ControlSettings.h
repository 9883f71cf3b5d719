// The control settings that the game's start loads: the mouse sensitivity
// and the game-controller setting. Their files belong to the input and
// control-binding code.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

gml::GMLValue* sensitivity_setting_load(gml::GMLValue* result);
gml::GMLValue* gamepad_setting_load(gml::GMLValue* result);
