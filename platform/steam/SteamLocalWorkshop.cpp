#include "platform/steam/SteamLocalWorkshop.h"

#include "platform/KeptFile.h"
#include "platform/steam/SteamLocalFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include <sys/stat.h>

namespace platform::steam {

namespace {

// One page of ids from start, and the count of all.
template <class Record>
Record Page(const std::vector<PublishedFileId_t>& ids, uint32_t start)
{
    Record page{};
    page.m_eResult = k_EResultOK;
    page.m_nTotalResultCount = static_cast<int32_t>(ids.size());
    for (size_t at = start; at < ids.size() && page.m_nResultsReturned < k_unEnumeratePublishedFilesMaxResults; ++at)
        page.m_rgPublishedFileId[page.m_nResultsReturned++] = ids[at];
    return page;
}

std::string ContentName(UGCHandle_t content) { return std::to_string(content) + ".ugc"; }

void CopyName(char (&to)[k_cchFilenameMax], const std::string& name)
{
    std::snprintf(to, sizeof to, "%s", name.c_str());
}

}  // namespace

void LocalWorkshopCalls::Open(const std::string& listPath, const std::string& itemFolder)
{
    Close();
    listPath_ = listPath;
    itemFolder_ = itemFolder;
    Current();
    subscribed_ = KnownSubscriptions();
}

void LocalWorkshopCalls::Close()
{
    list_ = WorkshopItemList();
    listSound_ = true;
    stamp_ = Stamp();
    read_ = false;
    subscribed_.clear();
    downloads_.clear();
}

bool LocalWorkshopCalls::Current(bool* reread)
{
    if (reread != nullptr) *reread = false;
    Stamp now;
    struct stat info;
    if (::stat(listPath_.c_str(), &info) == 0) {
        now.present = true;
        now.device = static_cast<uint64_t>(info.st_dev);
        now.inode = static_cast<uint64_t>(info.st_ino);
        now.size = static_cast<uint64_t>(info.st_size);
        now.seconds = static_cast<int64_t>(info.st_mtim.tv_sec);
        now.nanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
    }
    if (read_ && now == stamp_) return listSound_;
    if (reread != nullptr) *reread = true;
    read_ = true;
    stamp_ = now;
    list_.items.clear();
    RecordLoad load = LoadLocalList(
        listPath_, WorkshopItemList::kMostListBytes, [this](std::string_view text) { return list_.Parse(text); },
        "the Workshop calls fail and no mirrored level is deleted");
    listSound_ = load != RecordLoad::kLeftAlone;
    return listSound_;
}

std::vector<PublishedFileId_t> LocalWorkshopCalls::KnownSubscriptions() const
{
    return listSound_ ? SubscribedItems(list_) : std::vector<PublishedFileId_t>();
}

SteamAPICall_t LocalWorkshopCalls::Enumerate(bool published, uint32_t start, CallMode mode)
{
    if (mode == CallMode::Refuse) return k_uAPICallInvalid;
    Delivery delivery;
    delivery.failed = mode == CallMode::Fail;
    const bool sound = !delivery.failed && Current();
    if (published) {
        RemoteStorageEnumerateUserPublishedFilesResult_t page{};
        page.m_eResult = k_EResultFail;
        if (sound)
            page =
                Page<RemoteStorageEnumerateUserPublishedFilesResult_t>(PublishedItems(list_, kLocalSteamUser), start);
        delivery.result = page;
    } else {
        RemoteStorageEnumerateUserSubscribedFilesResult_t page{};
        page.m_eResult = k_EResultFail;
        if (sound) page = Page<RemoteStorageEnumerateUserSubscribedFilesResult_t>(SubscribedItems(list_), start);
        delivery.result = page;
    }
    return results_.Complete(std::move(delivery));
}

SteamAPICall_t LocalWorkshopCalls::Details(PublishedFileId_t item, CallMode mode)
{
    if (mode == CallMode::Refuse) return k_uAPICallInvalid;
    Delivery delivery;
    delivery.failed = mode == CallMode::Fail;
    RemoteStorageGetPublishedFileDetailsResult_t details{};
    details.m_eResult = k_EResultFail;
    details.m_nPublishedFileId = item;
    if (!delivery.failed && Current()) {
        const WorkshopItem* known = list_.Find(item);
        details.m_eResult = known ? k_EResultOK : k_EResultFileNotFound;
        if (known) {
            details.m_hFile = known->file;
            details.m_ulSteamIDOwner = known->owner;
            struct stat info;
            const std::string path = itemFolder_ + "/" + ContentName(known->file);
            if (::stat(path.c_str(), &info) == 0 && info.st_size <= static_cast<off_t>(kMostContentBytes))
                details.m_nFileSize = static_cast<int32_t>(info.st_size);
            CopyName(details.m_pchFileName, std::to_string(item) + ".lvl");
        }
    }
    delivery.result = details;
    return results_.Complete(std::move(delivery));
}

SteamAPICall_t LocalWorkshopCalls::Download(UGCHandle_t content, CallMode mode)
{
    if (mode == CallMode::Refuse || content == 0) return k_uAPICallInvalid;
    Delivery delivery;
    delivery.failed = mode == CallMode::Fail;
    RemoteStorageDownloadUGCResult_t downloaded{};
    downloaded.m_eResult = k_EResultFail;
    downloaded.m_hFile = content;
    if (!delivery.failed && Current()) {
        const WorkshopItem* owner = nullptr;
        for (const WorkshopItem& item : list_.items)
            if (item.file == content) owner = &item;
        std::vector<uint8_t> bytes;
        FileRead read = owner ? ReadLocalFile(itemFolder_ + "/" + ContentName(content), kMostContentBytes, bytes)
                              : FileRead::Missing;
        if (read == FileRead::Read) {
            downloaded.m_eResult = k_EResultOK;
            downloaded.m_nSizeInBytes = static_cast<int32_t>(bytes.size());
            downloaded.m_ulSteamIDOwner = owner->owner;
            CopyName(downloaded.m_pchFileName, std::to_string(owner->id) + ".lvl");
            downloads_[content] = std::move(bytes);
        } else {
            downloaded.m_eResult = read == FileRead::Missing ? k_EResultFileNotFound : k_EResultLimitExceeded;
            if (read == FileRead::Failed) {
                const std::string name = "Steam/workshop/" + ContentName(content);
                ReportDamagedFile("Steam Workshop content", name.c_str(), "its download fails; it is left as it is",
                                  std::string(), true);
            }
        }
    }
    delivery.result = downloaded;
    return results_.Complete(std::move(delivery));
}

int32_t LocalWorkshopCalls::Read(UGCHandle_t content, void* data, int32_t count, uint32_t offset, EUGCReadAction action)
{
    auto found = downloads_.find(content);
    if (found == downloads_.end() || count < 0 || (data == nullptr && count > 0)) return 0;
    const std::vector<uint8_t>& bytes = found->second;
    const size_t from = std::min<size_t>(offset, bytes.size());
    const size_t copied = std::min<size_t>(static_cast<size_t>(count), bytes.size() - from);
    if (copied > 0) std::memcpy(data, bytes.data() + from, copied);
    const bool finished = from + copied == bytes.size();
    if (action == k_EUGCRead_Close || (action == k_EUGCRead_ContinueReadingUntilFinished && finished))
        downloads_.erase(found);
    return static_cast<int32_t>(copied);
}

bool LocalWorkshopCalls::RequestUser(CSteamID user, CallMode mode)
{
    if (mode == CallMode::Refuse || user.ConvertToUint64() == 0) return false;
    // A server that cannot be reached never answers.
    if (mode == CallMode::Fail) return true;
    results_.Notify(PersonaStateChange_t{user.ConvertToUint64(), k_EPersonaChangeName});
    return true;
}

void LocalWorkshopCalls::Watch()
{
    // Nothing to compare while the file is as it was; a damaged list changes
    // nothing either: the subscriptions known stay known.
    bool reread = false;
    if (!Current(&reread) || !reread) return;
    std::vector<PublishedFileId_t> now = KnownSubscriptions();
    const std::unordered_set<PublishedFileId_t> before(subscribed_.begin(), subscribed_.end());
    const std::unordered_set<PublishedFileId_t> after(now.begin(), now.end());
    for (PublishedFileId_t id : now)
        if (!before.contains(id)) results_.Notify(RemoteStoragePublishedFileSubscribed_t{id});
    for (PublishedFileId_t id : subscribed_)
        if (!after.contains(id)) results_.Notify(RemoteStoragePublishedFileUnsubscribed_t{id});
    subscribed_ = std::move(now);
}

}  // namespace platform::steam
