#include "platform/steam/SteamLocalFolder.h"

#include <cstdlib>

namespace platform::steam {

namespace {

std::string Join(const std::string& folder, const char* name)
{
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string DocumentsFolder()
{
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    if (documents != nullptr && documents[0] != '\0') return documents;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return Join(home, "Documents");
    return std::string();
}

}  // namespace

std::string MyGamesFolder()
{
    std::string documents = DocumentsFolder();
    if (documents.empty()) return "My Games";
    return Join(documents, "My Games");
}

std::string LocalFolder() { return Join(MyGamesFolder(), "Steam"); }

std::string UserStatsPath() { return Join(LocalFolder(), "user_stats.bin"); }

}  // namespace platform::steam
