// The one line a settings file that held a value out of its range leaves on
// standard error, when its values were replaced by their defaults and the
// file written again. The game's own files never hold such values: the line
// tells a player why a setting came back to its default.
#pragma once

// "qwv2: the settings file "NAME" is damaged: its defaults are used and it is
// written again", NAME as the game names the file ("config:window.dat").
void report_settings_replaced(const char* file);
