// The Steam Workshop mirror: keeps a local copy of the signed-in player's
// Workshop levels, the items the player published and those the player
// subscribes to, as level packages (".lvl", see WorkshopPackage.h) with
// their entries unpacked beside them, under "config:" + UserFolder():
// own items in "/My/", the rest in "/Subscriptions/".
//
// At construction it asks Steam for both lists (every page of them); for
// each listed item it asks the details and downloads the items whose
// package is missing. A package already there is not fetched again. When a
// list has come in whole, the packages of its folder that it no longer names
// go, with their entries; a list that failed, or came in part, deletes
// nothing. It follows subscriptions made and dropped while the game runs: an
// unsubscribed item's files in "/Subscriptions/" go (that id's files only;
// an own item's files in "/My/" stay).
//
// A download is checked whole before anything is written: a package off
// the format, or with an entry that would overwrite the package itself, is
// refused, nothing of it is written, and one line on standard error names
// it. A mirrored package is trusted only when it reads whole as such a
// package: a damaged one is named in one line, set aside with its bytes
// (KeptFile.h) and fetched again; the kept bytes are never deleted with the
// item's files. Beside a whole package, an unpacked entry that does not hold
// the package's bytes for it (cut, edited, a folder in its place) is named
// in one line, set aside with its bytes and written again from the package;
// a missing entry stays missing. Missing folders are made. Nothing is shown; the service
// never publishes or changes an item.
//
// One instance, made by the loader when Steam is up (CreateInstance), polled
// by the application step after SteamAPI_RunCallbacks, destroyed with the
// managers. Every handler runs inside SteamAPI_RunCallbacks on the game
// thread; nothing else reaches it.
#pragma once

#include "platform/steam/SteamApi.h"
#include "runekiln/lib/storage/WorkshopPackage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gml {

class SteamWorkshop {
public:
    static void CreateInstance();
    static void DestroyInstance();
    static SteamWorkshop* Instance();

    SteamWorkshop();
    ~SteamWorkshop();
    SteamWorkshop(const SteamWorkshop&) = delete;
    SteamWorkshop& operator=(const SteamWorkshop&) = delete;

    // Frees the details and download requests that are finished.
    void Poll();

    // "Levels/Workshop/" + the signed-in user's account number.
    static std::string UserFolder();
    static std::string AccountIdString();
    static std::string IdString(PublishedFileId_t id);
    // The item's package path ("config:" + UserFolder() + "/My/" or
    // "/Subscriptions/" + id + ".lvl"); empty for an item with no details.
    std::string LocalItemPath(PublishedFileId_t id) const;
    bool LocalItemExists(PublishedFileId_t id) const;
    // Whether the item's owner is the signed-in user.
    bool IsOwnItem(PublishedFileId_t id) const;
    // Deletes the package at this path and every entry unpacked from it:
    // the files of its folder named by the package's name less its ".lvl"
    // and a "." (123.lvl takes 123.obj, never 1234.obj), compared as text.
    static void DeleteItemFiles(const std::string& path);

    size_t PendingDetails() const { return detailsRequests_.size(); }
    size_t PendingDownloads() const { return downloadRequests_.size(); }

private:
    struct ItemDetailsRequest {
        PublishedFileId_t id = 0;
        CCallResult<SteamWorkshop, RemoteStorageGetPublishedFileDetailsResult_t> result;
    };
    struct ItemDownloadRequest {
        PublishedFileId_t id = 0;
        CCallResult<SteamWorkshop, RemoteStorageDownloadUGCResult_t> result;
        UGCHandle_t content = 0;
        // Unsubscribed while on its way: its content is not written.
        bool dropped = false;
    };
    // One folder's list as its pages come in.
    struct Listing {
        uint32_t next = 0;
        std::vector<PublishedFileId_t> ids;
    };

    void OnItemSubscribed(RemoteStoragePublishedFileSubscribed_t* record);
    void OnItemUnsubscribed(RemoteStoragePublishedFileUnsubscribed_t* record);
    void OnPersonaStateChange(PersonaStateChange_t*) {}
    void OnSubscribedFilesEnumerated(RemoteStorageEnumerateUserSubscribedFilesResult_t* record, bool ioFailure);
    void OnPublishedFilesEnumerated(RemoteStorageEnumerateUserPublishedFilesResult_t* record, bool ioFailure);
    void OnItemDetails(RemoteStorageGetPublishedFileDetailsResult_t* record, bool ioFailure);
    void OnItemDownloaded(RemoteStorageDownloadUGCResult_t* record, bool ioFailure);

    void RequestItemDetails(PublishedFileId_t id);
    void RequestItemDownload(PublishedFileId_t id);
    // Takes one page into the listing; true when the list is now whole.
    template <class Record>
    bool TakePage(Listing& listing, const Record& record);
    // Deletes the packages of the folder that the whole list does not name.
    static void DeleteStalePackages(const std::string& folder, const std::vector<PublishedFileId_t>& kept);
    // Writes a download checked whole (its entries) as its package and
    // entries.
    static void WritePackage(const std::string& path, const std::vector<uint8_t>& bytes,
                             const std::vector<workshop::PackageEntry>& entries);
    std::string Folder(bool own) const;

    CCallback<SteamWorkshop, RemoteStoragePublishedFileSubscribed_t> itemSubscribed_;
    CCallback<SteamWorkshop, RemoteStoragePublishedFileUnsubscribed_t> itemUnsubscribed_;
    CCallback<SteamWorkshop, PersonaStateChange_t> personaStateChange_;
    std::map<PublishedFileId_t, RemoteStorageGetPublishedFileDetailsResult_t> itemDetails_;
    CCallResult<SteamWorkshop, RemoteStorageEnumerateUserSubscribedFilesResult_t> subscribedEnumeration_;
    CCallResult<SteamWorkshop, RemoteStorageEnumerateUserPublishedFilesResult_t> publishedEnumeration_;
    std::vector<std::unique_ptr<ItemDetailsRequest>> detailsRequests_;
    std::vector<std::unique_ptr<ItemDownloadRequest>> downloadRequests_;
    Listing subscribed_;
    Listing published_;
};

}  // namespace gml
