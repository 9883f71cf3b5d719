// The Steam stand-in's Workshop store for tests: the item list and the
// items' content files under a test's Documents folder. The list is
// replaced whole (a new file), as tools/workshop.py replaces it.
#pragma once

#include "engine/files/FileTestSupport.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace workshoptest {

constexpr uint64_t kOtherUser = 76561197960265730ull;

struct Item {
    uint64_t id;
    uint64_t owner;
    bool subscribed;
    uint64_t file;
};

inline std::string SteamFolder(const filetest::TempFolder& documents)
{
    filetest::MakeDirectory(documents / "My Games");
    filetest::MakeDirectory(documents / "My Games/Steam");
    filetest::MakeDirectory(documents / "My Games/Steam/workshop");
    return documents / "My Games/Steam";
}

inline void WriteListText(const filetest::TempFolder& documents, const std::string& text)
{
    const std::string folder = SteamFolder(documents);
    filetest::WriteFile(folder + "/workshop.txt.new", text);
    std::rename((folder + "/workshop.txt.new").c_str(), (folder + "/workshop.txt").c_str());
}

// The list's text as tools/workshop.py writes it: the heading, an item a
// line, the closing line with the count.
inline std::string ListText(const std::vector<Item>& items)
{
    std::string text = "# id owner subscribed file\n";
    for (const Item& item : items)
        text += std::to_string(item.id) + " " + std::to_string(item.owner) + " " + (item.subscribed ? "1" : "0") + " " +
                std::to_string(item.file) + "\n";
    return text + "# items: " + std::to_string(items.size()) + "\n";
}

inline void WriteItems(const filetest::TempFolder& documents, const std::vector<Item>& items)
{
    WriteListText(documents, ListText(items));
}

inline void WriteContent(const filetest::TempFolder& documents, uint64_t file, const std::string& bytes)
{
    filetest::WriteFile(SteamFolder(documents) + "/workshop/" + std::to_string(file) + ".ugc", bytes);
}

}  // namespace workshoptest
