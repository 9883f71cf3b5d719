#include "platform/steam/SteamLocalFolder.h"

#include "platform/DurableFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::string BoardListPath() { return Join(LocalFolder(), "leaderboards.txt"); }

std::string BoardsPath() { return Join(LocalFolder(), "leaderboards.bin"); }

std::string WorkshopListPath() { return Join(LocalFolder(), "workshop.txt"); }

std::string WorkshopItemFolder() { return Join(LocalFolder(), "workshop"); }

FileRead ReadLocalFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return error ? FileRead::Failed : FileRead::Missing;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return FileRead::Failed;
    uint8_t chunk[4096];
    bool ok = true;
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > maxSize) {
            ok = false;
            break;
        }
        if (got < sizeof chunk) {
            ok = std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    if (!ok) bytes.clear();
    return ok ? FileRead::Read : FileRead::Failed;
}

bool WriteLocalFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    return ReplaceFileDurably(path.c_str(), bytes.data(), bytes.size());
}

}  // namespace platform::steam
