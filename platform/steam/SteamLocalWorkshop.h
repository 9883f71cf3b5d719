// The local Steam stand-in's Workshop calls, answered from the item list and
// the item files (see SteamLocalItems.h). The list is read again whenever it
// changed on disk, so calls see what tools/workshop.py wrote last; Watch,
// run at the start of each callback run, posts a notification for every
// subscription made or dropped since it last looked. Not locked: the client
// (SteamApi.cpp) calls it under its own lock.
#pragma once

#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalCalls.h"
#include "platform/steam/SteamLocalItems.h"
#include "platform/steam/SteamLocalResults.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::steam {

class LocalWorkshopCalls {
public:
    // Content larger than this fails to download.
    static constexpr size_t kMostContentBytes = 64u << 20;

    explicit LocalWorkshopCalls(LocalResults& results) : results_(results) {}

    // Reads the list (from listPath; content files in itemFolder) and takes
    // its subscriptions as known.
    void Open(const std::string& listPath, const std::string& itemFolder);
    // Forgets the list and every downloaded content.
    void Close();

    SteamAPICall_t Enumerate(bool published, uint32_t start, CallMode mode);
    SteamAPICall_t Details(PublishedFileId_t item, CallMode mode);
    SteamAPICall_t Download(UGCHandle_t content, CallMode mode);
    int32_t Read(UGCHandle_t content, void* data, int32_t count, uint32_t offset, EUGCReadAction action);
    bool RequestUser(CSteamID user, CallMode mode);

    void Watch();

private:
    // The list as it is on disk now (reread: whether the file had changed
    // and was read again); false when it is damaged or unreadable.
    bool Current(bool* reread = nullptr);
    std::vector<PublishedFileId_t> KnownSubscriptions() const;

    LocalResults& results_;
    std::string listPath_;
    std::string itemFolder_;
    // The list as last read, and what the file looked like then.
    WorkshopItemList list_;
    bool listSound_ = true;
    struct Stamp {
        bool present = false;
        uint64_t device = 0, inode = 0, size = 0;
        int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp_;
    bool read_ = false;
    // The subscriptions last notified (or found at Open).
    std::vector<PublishedFileId_t> subscribed_;
    std::map<UGCHandle_t, std::vector<uint8_t>> downloads_;
};

}  // namespace platform::steam
