// The Steam client's Workshop calls (the remote-storage interface), the
// signed-in user, and the records their results and notifications carry.
//
// Workshop items are the published files of a user; an item's details name
// its owner and the handle of its content, which UGCDownload fetches and
// UGCRead then copies out. Lists of items come in pages of at most
// k_unEnumeratePublishedFilesMaxResults ids from a start index.
#pragma once

#include "platform/steam/SteamTypes.h"

#include <cstdint>

// The most ids one page of an item list holds.
constexpr int k_unEnumeratePublishedFilesMaxResults = 50;
// The longest file name a record carries, with its ending zero.
constexpr int k_cchFilenameMax = 260;

// How UGCRead treats the downloaded content after copying.
enum EUGCReadAction {
    // Kept until a read reaches its last byte.
    k_EUGCRead_ContinueReadingUntilFinished = 0,
    // Kept.
    k_EUGCRead_ContinueReading = 1,
    // Freed after this read.
    k_EUGCRead_Close = 2,
};

struct RemoteStorageEnumerateUserPublishedFilesResult_t {
    enum { k_iCallback = 1312 };
    EResult m_eResult;
    int32_t m_nResultsReturned;
    int32_t m_nTotalResultCount;
    PublishedFileId_t m_rgPublishedFileId[k_unEnumeratePublishedFilesMaxResults];
};

struct RemoteStorageEnumerateUserSubscribedFilesResult_t {
    enum { k_iCallback = 1314 };
    EResult m_eResult;
    int32_t m_nResultsReturned;
    int32_t m_nTotalResultCount;
    PublishedFileId_t m_rgPublishedFileId[k_unEnumeratePublishedFilesMaxResults];
    uint32_t m_rgRTimeSubscribed[k_unEnumeratePublishedFilesMaxResults];
};

struct RemoteStorageDownloadUGCResult_t {
    enum { k_iCallback = 1317 };
    EResult m_eResult;
    UGCHandle_t m_hFile;
    int32_t m_nSizeInBytes;
    char m_pchFileName[k_cchFilenameMax];
    uint64_t m_ulSteamIDOwner;
};

struct RemoteStorageGetPublishedFileDetailsResult_t {
    enum { k_iCallback = 1318 };
    EResult m_eResult;
    PublishedFileId_t m_nPublishedFileId;
    UGCHandle_t m_hFile;
    uint64_t m_ulSteamIDOwner;
    int32_t m_nFileSize;
    char m_pchFileName[k_cchFilenameMax];
};

// Notifications: the user subscribed to an item, or dropped one.
struct RemoteStoragePublishedFileSubscribed_t {
    enum { k_iCallback = 1321 };
    PublishedFileId_t m_nPublishedFileId;
};

struct RemoteStoragePublishedFileUnsubscribed_t {
    enum { k_iCallback = 1322 };
    PublishedFileId_t m_nPublishedFileId;
};

// Notification: what is known of a user changed (after
// RequestUserInformation).
struct PersonaStateChange_t {
    enum { k_iCallback = 304 };
    uint64_t m_ulSteamID;
    int m_nChangeFlags;
};
constexpr int k_EPersonaChangeName = 1;

class ISteamRemoteStorage {
public:
    // The ids of the items the user published, from startIndex; the result
    // is a RemoteStorageEnumerateUserPublishedFilesResult_t.
    virtual SteamAPICall_t EnumerateUserPublishedFiles(uint32_t startIndex) = 0;
    // The same for the items the user subscribes to
    // (RemoteStorageEnumerateUserSubscribedFilesResult_t).
    virtual SteamAPICall_t EnumerateUserSubscribedFiles(uint32_t startIndex) = 0;
    // An item's details (RemoteStorageGetPublishedFileDetailsResult_t); an
    // unknown item gives k_EResultFileNotFound.
    virtual SteamAPICall_t GetPublishedFileDetails(PublishedFileId_t item, uint32_t maxSecondsOld) = 0;
    // Fetches a content handle's bytes (RemoteStorageDownloadUGCResult_t);
    // once it succeeded UGCRead copies them out.
    virtual SteamAPICall_t UGCDownload(UGCHandle_t content, uint32_t priority) = 0;
    // Copies up to count bytes of downloaded content from offset; the bytes
    // copied, 0 for content not downloaded.
    virtual int32_t UGCRead(UGCHandle_t content, void* data, int32_t count, uint32_t offset, EUGCReadAction action) = 0;

protected:
    ~ISteamRemoteStorage() = default;
};

class ISteamUser {
public:
    // The signed-in user.
    virtual CSteamID GetSteamID() = 0;

protected:
    ~ISteamUser() = default;
};
