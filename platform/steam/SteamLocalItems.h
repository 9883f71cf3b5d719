// The Workshop items of the local Steam stand-in: the item list, a text file
// written by tools/workshop.py, one item a line of four decimal numbers:
//     ID OWNER SUBSCRIBED FILE
// ID the item's published-file id, OWNER the 64-bit Steam ID of the user who
// published it (the local user's items are the ones it published),
// SUBSCRIBED 1 when the local user subscribes to it (else 0), FILE the
// handle of its content, whose bytes are the file FILE + ".ugc" in the item
// folder. The list begins with a heading comment ("# id owner subscribed
// file") and ends with its closing line "# items: N", N the number of items
// it lists, ended by a line feed, so that a list of no items says so: an
// empty file, or one cut short anywhere (at a line end too), is refused.
// Blank lines and other lines starting with "#" are skipped. A line of any
// other form, a zero id, owner or handle, an id listed twice, a count that
// is not the items', more than kMostItems items or a file over
// kMostListBytes refuses the whole list: the stand-in then answers the
// workshop calls as failed, so that a damaged list never looks like a user
// with fewer items.
#pragma once

#include "platform/steam/SteamTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::steam {

struct WorkshopItem {
    PublishedFileId_t id = 0;
    uint64_t owner = 0;
    bool subscribed = false;
    UGCHandle_t file = 0;
    bool operator==(const WorkshopItem&) const = default;
};

struct WorkshopItemList {
    static constexpr size_t kMostItems = 100000;
    static constexpr size_t kMostListBytes = 8u << 20;
    // The list's first line as tools/workshop.py writes it, and the start of
    // its last line, which the count follows.
    static constexpr std::string_view kHeadingLine = "# id owner subscribed file";
    static constexpr std::string_view kClosingLine = "# items: ";

    std::vector<WorkshopItem> items;

    // Parses the list's text; false (and no items) when it is refused.
    bool Parse(std::string_view text);
    // The item with this id, or null.
    const WorkshopItem* Find(PublishedFileId_t id) const;
};

// The ids a user's list gives, in the list's order: the items the user
// published, or those the user subscribes to.
std::vector<PublishedFileId_t> PublishedItems(const WorkshopItemList& list, uint64_t user);
std::vector<PublishedFileId_t> SubscribedItems(const WorkshopItemList& list);

}  // namespace platform::steam
