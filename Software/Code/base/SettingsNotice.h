// The one line a settings file that held a value out of its range leaves on
// standard error, when its values were replaced by their defaults and the
// file written again. The game's own files never hold such values: the line
// tells a player why a setting came back to its default.
#pragma once

// "qwv2: the settings file "NAME" is damaged: its defaults are used and it is
// written again", NAME as the game names the file ("config:window.dat").
void report_settings_replaced(const char* file);

// A settings file of the configuration folder that cannot be read whole, or
// holds what the game never writes: its bytes are set aside beside it
// ("window.dat.damaged"; an earlier copy is never replaced) and one line
// names it, "qwv2: the settings file "NAME" is damaged: its defaults are used
// and it is written again; its bytes are kept in "COPY"". Answers whether
// the file may now be written; false when it could not be set aside (the
// line then says it is left as it is and nothing is written over it).
bool settings_file_damaged(const char* file);
