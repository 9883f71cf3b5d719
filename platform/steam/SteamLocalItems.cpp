#include "platform/steam/SteamLocalItems.h"

#include <charconv>
#include <unordered_set>

namespace platform::steam {

namespace {

// The next field of a line (runs of spaces and tabs apart), taken off it.
std::string_view NextField(std::string_view& line)
{
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    size_t end = line.find_first_of(" \t");
    std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return field;
}

// A field of decimal digits only, that fits 64 bits.
bool ReadNumber(std::string_view field, uint64_t& value)
{
    if (field.empty() || field.size() > 20) return false;
    for (char c : field)
        if (c < '0' || c > '9') return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

bool WorkshopItemList::Parse(std::string_view text)
{
    items.clear();
    if (text.size() > kMostListBytes) return false;
    // A whole list begins with its heading comment and ends with its closing
    // line, its last line ended: an emptied file, or one cut short at any
    // byte, is never a list of fewer items.
    if (!text.starts_with('#') || !text.ends_with('\n')) return false;
    const size_t closing = text.rfind('\n', text.size() - 2);
    std::string_view count = text.substr(closing == std::string_view::npos ? 0 : closing + 1);
    count.remove_suffix(count.ends_with("\r\n") ? 2 : 1);
    uint64_t listed = 0;
    if (!count.starts_with(kClosingLine) || !ReadNumber(count.substr(kClosingLine.size()), listed)) return false;
    if (closing == std::string_view::npos) return false;
    text = text.substr(0, closing + 1);
    std::vector<WorkshopItem> read;
    std::unordered_set<PublishedFileId_t> ids;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        uint64_t fields[4];
        for (uint64_t& field : fields)
            if (!ReadNumber(NextField(line), field)) return false;
        if (!NextField(line).empty()) return false;
        WorkshopItem item{fields[0], fields[1], fields[2] == 1, fields[3]};
        if (item.id == 0 || item.owner == 0 || fields[2] > 1 || item.file == 0) return false;
        if (!ids.insert(item.id).second || read.size() == kMostItems) return false;
        read.push_back(item);
    }
    if (read.size() != listed) return false;
    items.swap(read);
    return true;
}

const WorkshopItem* WorkshopItemList::Find(PublishedFileId_t id) const
{
    for (const WorkshopItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<PublishedFileId_t> PublishedItems(const WorkshopItemList& list, uint64_t user)
{
    std::vector<PublishedFileId_t> ids;
    for (const WorkshopItem& item : list.items)
        if (item.owner == user) ids.push_back(item.id);
    return ids;
}

std::vector<PublishedFileId_t> SubscribedItems(const WorkshopItemList& list)
{
    std::vector<PublishedFileId_t> ids;
    for (const WorkshopItem& item : list.items)
        if (item.subscribed) ids.push_back(item.id);
    return ids;
}

}  // namespace platform::steam
