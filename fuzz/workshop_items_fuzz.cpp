// The Steam stand-in's Workshop item list (workshop.txt): a refused list
// gives no items; an accepted one gives distinct, non-zero ids with owners
// and content handles, no more than the list allows, and written out again
// in the list's form reads back to the same items, while that form cut at
// any of its line ends is refused.
#include "FuzzSupport.h"
#include "platform/steam/SteamLocalItems.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using platform::steam::WorkshopItem;
    using platform::steam::WorkshopItemList;

    WorkshopItemList list;
    list.items.push_back({1, 1, true, 1});
    if (!list.Parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
        FUZZ_CHECK(list.items.empty());
        return 0;
    }
    FUZZ_CHECK(list.items.size() <= WorkshopItemList::kMostItems);
    std::set<uint64_t> ids;
    std::string written = std::string(WorkshopItemList::kHeadingLine) + "\n";
    for (const WorkshopItem& item : list.items) {
        FUZZ_CHECK(item.id != 0 && item.owner != 0 && item.file != 0);
        FUZZ_CHECK(ids.insert(item.id).second);
        FUZZ_CHECK(list.Find(item.id) != nullptr && list.Find(item.id)->file == item.file);
        written += std::to_string(item.id) + " " + std::to_string(item.owner) + " " + (item.subscribed ? "1" : "0") +
                   " " + std::to_string(item.file) + "\n";
    }
    written += std::string(WorkshopItemList::kClosingLine) + std::to_string(list.items.size()) + "\n";
    // Cut right after any line end but the last, the list is refused.
    for (size_t end = written.find('\n'); end + 1 < written.size(); end = written.find('\n', end + 1)) {
        WorkshopItemList cut;
        FUZZ_CHECK(!cut.Parse(std::string_view(written).substr(0, end + 1)));
    }
    WorkshopItemList again;
    FUZZ_CHECK(again.Parse(written));
    FUZZ_CHECK(again.items == list.items);
    return 0;
}
