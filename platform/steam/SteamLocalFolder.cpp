#include "platform/steam/SteamLocalFolder.h"

#include "platform/DurableFile.h"
#include "platform/KeptFile.h"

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
    switch (ReadKeptFile(path, maxSize, bytes)) {
    case KeptRead::kMissing:
        return FileRead::Missing;
    case KeptRead::kRead:
        return FileRead::Read;
    case KeptRead::kFailed:
        break;
    }
    return FileRead::Failed;
}

RecordLoad LoadLocalRecord(const std::string& path, size_t maxSize,
                           const std::function<bool(const std::vector<uint8_t>&)>& decode)
{
    std::vector<uint8_t> bytes;
    FileRead read = ReadLocalFile(path, maxSize, bytes);
    if (read == FileRead::Missing) return RecordLoad::kMissing;
    if (read == FileRead::Read && decode(bytes)) {
        RemoveStaleTemporary(path);
        return RecordLoad::kRead;
    }
    const std::string aside = SetDamagedFileAside(path);
    const std::string name = "Steam/" + FileNameOf(path);
    ReportDamagedFile("Steam file", name.c_str(), "it counts as empty and is written again at the next change", aside);
    return aside.empty() ? RecordLoad::kLeftAlone : RecordLoad::kSetAside;
}

RecordLoad LoadLocalList(const std::string& path, size_t maxSize, const std::function<bool(std::string_view)>& parse,
                         const char* outcome)
{
    std::vector<uint8_t> bytes;
    FileRead read = ReadLocalFile(path, maxSize, bytes);
    if (read == FileRead::Missing) return RecordLoad::kMissing;
    if (read == FileRead::Read && parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return RecordLoad::kRead;
    const std::string name = "Steam/" + FileNameOf(path);
    ReportDamagedFile("Steam list", name.c_str(), outcome, std::string(), true);
    return RecordLoad::kLeftAlone;
}

bool WriteLocalFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    return ReplaceFileDurably(path.c_str(), bytes.data(), bytes.size());
}

}  // namespace platform::steam
