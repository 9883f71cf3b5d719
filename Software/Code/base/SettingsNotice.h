// What a damaged settings file leaves: its bytes beside it and one line on
// standard error. The game's own files never hold such values: the line
// tells a player why a setting came back to its default.
#pragma once

#include <string>

// A settings file of the configuration folder or the save-data store that
// cannot be read whole, or
// holds what the game never writes: its bytes are set aside beside it
// ("window.dat.damaged"; an earlier copy is never replaced) and one line
// names it, "qwv2: the settings file "NAME" is damaged: its defaults are used
// and it is written again; its bytes are kept in "COPY"". Answers whether
// the file may now be written; false when it could not be set aside (the
// line then says it is left as it is and nothing is written over it).
// keptAs, when given, receives the copy's name (empty when none was made);
// outcome, when given, says what the game does instead of "its defaults are
// used and it is written again".
bool settings_file_damaged(const char* file, std::string* keptAs = nullptr, const char* outcome = nullptr);
