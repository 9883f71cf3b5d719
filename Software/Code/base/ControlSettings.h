// The control settings that the game's start loads, after the volumes: the
// mouse sensitivity ("savedata:sensitivity") and the game-controller setting
// ("savedata:gamepad"). Each is read by the same reader as its script native
// (ControlNatives.h), so a damaged or out-of-range file is set aside, named
// on standard error and written again with its default in both roads.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

// The sensitivity in hundredths, times 0.01 (0.5 when the file is missing,
// or when it is short or outside 0..100), into script global 992 and the
// aim input.
gml::GMLValue* sensitivity_setting_load(gml::GMLValue* result);
// The controller setting (1 when the file is missing, or when it is short or
// neither 0 nor 1) into script global 982 and the action map.
gml::GMLValue* gamepad_setting_load(gml::GMLValue* result);
