// Where the local Steam stand-in keeps its files: the folder "Steam" in the
// "My Games" folder under the user's Documents folder ($XDG_DOCUMENTS_DIR,
// else $HOME/Documents) -- the same root the engine's save data uses.
#pragma once

#include <string>

namespace platform::steam {

// The "My Games" folder; the relative path "My Games" when no Documents
// folder is known. Read from the environment at every call.
std::string MyGamesFolder();

// MyGamesFolder() + "/Steam".
std::string LocalFolder();

// LocalFolder() + "/user_stats.bin": the achievements of the local user.
std::string UserStatsPath();

}  // namespace platform::steam
