#include "runekiln/lib/storage/SteamWorkshop.h"

#include "engine/core/TxPath.h"
#include "engine/core/TxString.h"
#include "engine/files/TxDirectory.h"
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxKeptFile.h"
#include "engine/files/TxPCStorageMount.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/storage/WorkshopPackage.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <span>

#include <unistd.h>

namespace gml {

namespace {

constexpr const char* kConfigMount = "config:";
constexpr const char* kOwnFolder = "/My/";
constexpr const char* kSubscribedFolder = "/Subscriptions/";
constexpr const char* kPackageEnding = ".lvl";
// A details request takes any cached answer, however old.
constexpr uint32_t kAnyAge = 0xFFFFFFFFu;
// A download larger than this is not taken.
constexpr int32_t kMostPackageBytes = 64 << 20;

SteamWorkshop* g_instance = nullptr;

TxString Normalized(const std::string& path)
{
    TxString text(path);
    text.NormalizeSlashes();
    return text;
}

// Replaces the file whole; false when it could not be written.
bool WriteFile(const std::string& path, std::span<const uint8_t> bytes)
{
    return TxReplaceKeptFile(Normalized(path), bytes.data(), bytes.size());
}

// The names of the folder's files that match the pattern, in listing order.
std::vector<std::string> ListFiles(const std::string& folder, const char* pattern)
{
    std::vector<std::string> names;
    TxPointer<TxDirectory> listing = TxDirectory::Open(Normalized(folder), TxStringView(pattern), kTxListFiles);
    if (!listing) return names;
    for (TxDirectoryEntry entry = listing->First(); entry.found != 0; entry = listing->Next())
        if (entry.kind == kTxEntryFile) names.emplace_back(entry.name.CStr());
    return names;
}

// Deletes a file of the mirror. The disk mounts refuse deletions (the save
// data deletes through its own store), and the mirror's files live on the
// "config:" disk mount: a file the mount will not delete is removed on the
// disk under the mount's root, through the same path checks as an open.
void DeleteFile(const std::string& path)
{
    const TxString normalized = Normalized(path);
    if (TxFile::Delete(normalized)) return;
    TxFileSystem* files = TxFileSystem::Instance();
    const int32_t colon = normalized.FindChar(':');
    if (files == nullptr || colon <= 0) return;
    TxPointer<TxMount> mount = files->GetMount(TxString(normalized.Substr(0, colon)));
    auto* disk = dynamic_cast<TxPCStorageMount*>(mount.Get());
    TxString diskPath;
    if (disk != nullptr && TxResolveDiskPath(disk->GetRoot(), normalized, diskPath) && !diskPath.IsEmpty())
        ::unlink(diskPath.CStr());
}

bool EndsInPackageEnding(const std::string& name)
{
    if (name.size() < 3) return false;
    std::string ending = name.substr(name.size() - 3);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == "lvl";
}

// The entries of a package the mirror may unpack: one of the format whose
// entries leave the package itself alone; nothing for any other bytes.
std::optional<std::vector<workshop::PackageEntry>> SoundPackage(std::span<const uint8_t> bytes)
{
    std::optional<std::vector<workshop::PackageEntry>> entries = workshop::UnpackLevelPackage(bytes);
    if (!entries) return std::nullopt;
    for (const workshop::PackageEntry& entry : *entries)
        if (EndsInPackageEnding(entry.name)) return std::nullopt;
    return entries;
}

// An entry unpacked from a whole package must hold the package's bytes for
// it: one that holds others (cut, edited) or does not read (a folder in its
// place) is named, set aside with its bytes and written again from the
// package. One that cannot be set aside is left as it is; a missing one
// stays missing.
void MendUnpackedEntry(const std::string& package, const workshop::PackageEntry& entry)
{
    const std::string path = workshop::UnpackedEntryPath(package, entry.name);
    std::vector<uint8_t> bytes;
    const platform::KeptRead read = TxReadKeptFile(Normalized(path), kMostPackageBytes, bytes);
    if (read == platform::KeptRead::kMissing || (read == platform::KeptRead::kRead && bytes == entry.data)) return;
    const std::string aside = TxSetDamagedFileAside(Normalized(path));
    platform::ReportDamagedFile("mirrored Workshop entry", path.c_str(), "it is written again from its package", aside);
    if (!aside.empty()) WriteFile(path, entry.data);
}

}  // namespace

void SteamWorkshop::CreateInstance()
{
    if (g_instance == nullptr) g_instance = new SteamWorkshop();
}

void SteamWorkshop::DestroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

SteamWorkshop* SteamWorkshop::Instance() { return g_instance; }

SteamWorkshop::SteamWorkshop()
{
    itemSubscribed_.Register(this, &SteamWorkshop::OnItemSubscribed);
    itemUnsubscribed_.Register(this, &SteamWorkshop::OnItemUnsubscribed);
    personaStateChange_.Register(this, &SteamWorkshop::OnPersonaStateChange);
    if (ISteamRemoteStorage* storage = SteamRemoteStorage()) {
        subscribedEnumeration_.Set(storage->EnumerateUserSubscribedFiles(0), this,
                                   &SteamWorkshop::OnSubscribedFilesEnumerated);
        publishedEnumeration_.Set(storage->EnumerateUserPublishedFiles(0), this,
                                  &SteamWorkshop::OnPublishedFilesEnumerated);
    }
}

// The members' own destructors unregister every call result and callback.
SteamWorkshop::~SteamWorkshop() = default;

void SteamWorkshop::Poll()
{
    if (!detailsRequests_.empty())
        std::erase_if(detailsRequests_, [](const auto& request) { return !request->result.IsActive(); });
    if (!downloadRequests_.empty())
        std::erase_if(downloadRequests_, [](const auto& request) { return !request->result.IsActive(); });
}

std::string SteamWorkshop::AccountIdString()
{
    ISteamUser* user = SteamUser();
    return std::to_string(user ? user->GetSteamID().GetAccountID() : 0u);
}

std::string SteamWorkshop::UserFolder() { return "Levels/Workshop/" + AccountIdString(); }

std::string SteamWorkshop::IdString(PublishedFileId_t id) { return std::to_string(id); }

std::string SteamWorkshop::Folder(bool own) const
{
    return kConfigMount + UserFolder() + (own ? kOwnFolder : kSubscribedFolder);
}

bool SteamWorkshop::IsOwnItem(PublishedFileId_t id) const
{
    auto found = itemDetails_.find(id);
    ISteamUser* user = SteamUser();
    return found != itemDetails_.end() && user != nullptr &&
           found->second.m_ulSteamIDOwner == user->GetSteamID().ConvertToUint64();
}

std::string SteamWorkshop::LocalItemPath(PublishedFileId_t id) const
{
    if (!itemDetails_.contains(id)) return std::string();
    return Folder(IsOwnItem(id)) + IdString(id) + kPackageEnding;
}

bool SteamWorkshop::LocalItemExists(PublishedFileId_t id) const
{
    const std::string path = LocalItemPath(id);
    if (path.empty()) return false;
    std::vector<uint8_t> bytes;
    const platform::KeptRead read = TxReadKeptFile(Normalized(path), kMostPackageBytes, bytes);
    if (read == platform::KeptRead::kMissing) return false;
    if (read == platform::KeptRead::kRead) {
        if (std::optional<std::vector<workshop::PackageEntry>> entries = SoundPackage(bytes)) {
            // Whole: what a write stopped inside the package or an entry
            // left beside them is stale.
            TxRemoveStaleTemporary(Normalized(path));
            for (const workshop::PackageEntry& entry : *entries) {
                TxRemoveStaleTemporary(Normalized(workshop::UnpackedEntryPath(path, entry.name)));
                MendUnpackedEntry(path, entry);
            }
            return true;
        }
    }
    // A package there that does not read whole, or whose bytes are no
    // package (zeroed, cut, random), is set aside and fetched again, which
    // writes its entries again; one that cannot be set aside counts as
    // there, so that nothing is written over it and its unpacked entries
    // stay.
    const std::string aside = TxSetDamagedFileAside(Normalized(path));
    platform::ReportDamagedFile("mirrored Workshop level", path.c_str(), "it is fetched again", aside);
    return aside.empty();
}

void SteamWorkshop::DeleteItemFiles(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.size() > 4 && base.ends_with(kPackageEnding)) base.resize(base.size() - 4);
    if (base.empty()) return;
    const std::string prefix = base + ".";
    // The bytes of a damaged package, kept beside it, are never deleted.
    for (const std::string& name : ListFiles(folder, "*"))
        if (name.starts_with(prefix) && name.find(".damaged", prefix.size()) == std::string::npos)
            DeleteFile(folder + name);
}

void SteamWorkshop::DeleteStalePackages(const std::string& folder, const std::vector<PublishedFileId_t>& kept)
{
    std::set<std::string> listed;
    for (PublishedFileId_t id : kept) listed.insert(IdString(id) + kPackageEnding);
    for (const std::string& name : ListFiles(folder, "*.lvl"))
        if (!listed.contains(name)) DeleteItemFiles(folder + name);
}

template <class Record>
bool SteamWorkshop::TakePage(Listing& listing, const Record& record)
{
    const int32_t returned = std::clamp<int32_t>(record.m_nResultsReturned, 0, k_unEnumeratePublishedFilesMaxResults);
    for (int32_t i = 0; i < returned; ++i) {
        RequestItemDetails(record.m_rgPublishedFileId[i]);
        listing.ids.push_back(record.m_rgPublishedFileId[i]);
    }
    listing.next += static_cast<uint32_t>(returned);
    return returned == 0 || listing.next >= static_cast<uint32_t>(std::max(record.m_nTotalResultCount, 0));
}

void SteamWorkshop::OnSubscribedFilesEnumerated(RemoteStorageEnumerateUserSubscribedFilesResult_t* record,
                                                bool ioFailure)
{
    // A failed list says nothing of what is stale: nothing is deleted.
    if (ioFailure || record->m_eResult != k_EResultOK) return;
    if (!TakePage(subscribed_, *record)) {
        if (ISteamRemoteStorage* storage = SteamRemoteStorage())
            subscribedEnumeration_.Set(storage->EnumerateUserSubscribedFiles(subscribed_.next), this,
                                       &SteamWorkshop::OnSubscribedFilesEnumerated);
        return;
    }
    // A list that stopped short of its count is not whole either.
    if (subscribed_.ids.size() >= static_cast<size_t>(std::max(record->m_nTotalResultCount, 0)))
        DeleteStalePackages(Folder(false), subscribed_.ids);
}

void SteamWorkshop::OnPublishedFilesEnumerated(RemoteStorageEnumerateUserPublishedFilesResult_t* record, bool ioFailure)
{
    if (ioFailure || record->m_eResult != k_EResultOK) return;
    if (!TakePage(published_, *record)) {
        if (ISteamRemoteStorage* storage = SteamRemoteStorage())
            publishedEnumeration_.Set(storage->EnumerateUserPublishedFiles(published_.next), this,
                                      &SteamWorkshop::OnPublishedFilesEnumerated);
        return;
    }
    if (published_.ids.size() >= static_cast<size_t>(std::max(record->m_nTotalResultCount, 0)))
        DeleteStalePackages(Folder(true), published_.ids);
}

void SteamWorkshop::RequestItemDetails(PublishedFileId_t id)
{
    // An item both published and subscribed to is asked for once.
    for (const auto& request : detailsRequests_)
        if (request->id == id && request->result.IsActive()) return;
    auto request = std::make_unique<ItemDetailsRequest>();
    request->id = id;
    ISteamRemoteStorage* storage = SteamRemoteStorage();
    request->result.Set(storage ? storage->GetPublishedFileDetails(id, kAnyAge) : k_uAPICallInvalid, this,
                        &SteamWorkshop::OnItemDetails);
    detailsRequests_.push_back(std::move(request));
}

void SteamWorkshop::OnItemDetails(RemoteStorageGetPublishedFileDetailsResult_t* record, bool ioFailure)
{
    if (ioFailure || record->m_eResult != k_EResultOK) return;
    const PublishedFileId_t id = record->m_nPublishedFileId;
    auto [stored, added] = itemDetails_.try_emplace(id, *record);
    if (!added) {
        stored->second = *record;
    } else if (ISteamFriends* friends = SteamFriends()) {
        friends->RequestUserInformation(CSteamID(record->m_ulSteamIDOwner), true);
    }
    if (!LocalItemExists(id)) RequestItemDownload(id);
}

void SteamWorkshop::RequestItemDownload(PublishedFileId_t id)
{
    auto known = itemDetails_.find(id);
    if (known == itemDetails_.end()) return;
    for (const auto& request : downloadRequests_)
        if (request->id == id && request->result.IsActive()) return;
    auto request = std::make_unique<ItemDownloadRequest>();
    request->id = id;
    request->content = known->second.m_hFile;
    ISteamRemoteStorage* storage = SteamRemoteStorage();
    request->result.Set(
        storage && request->content != 0 ? storage->UGCDownload(request->content, 0) : k_uAPICallInvalid, this,
        &SteamWorkshop::OnItemDownloaded);
    downloadRequests_.push_back(std::move(request));
}

void SteamWorkshop::OnItemDownloaded(RemoteStorageDownloadUGCResult_t* record, bool ioFailure)
{
    if (ioFailure || record->m_eResult != k_EResultOK) return;
    ISteamRemoteStorage* storage = SteamRemoteStorage();
    const int32_t size = record->m_nSizeInBytes;
    // A size past what a package may be, content that does not read whole,
    // or bytes that are no package the mirror may unpack: nothing is
    // written, and the content is named.
    std::optional<std::vector<uint8_t>> bytes;
    if (storage != nullptr && size >= 0 && size <= kMostPackageBytes) {
        bytes.emplace(static_cast<size_t>(size));
        if (storage->UGCRead(record->m_hFile, bytes->data(), size, 0, k_EUGCRead_ContinueReadingUntilFinished) != size)
            bytes.reset();
    }
    std::optional<std::vector<workshop::PackageEntry>> entries;
    if (bytes) entries = SoundPackage(*bytes);
    for (const auto& request : downloadRequests_) {
        if (request->content != record->m_hFile || request->dropped) continue;
        if (entries) {
            WritePackage(LocalItemPath(request->id), *bytes, *entries);
        } else {
            const std::string content = std::to_string(record->m_hFile);
            const std::string outcome =
                "it is no whole level package of item " + IdString(request->id) + ", so nothing of it is written";
            platform::ReportDamagedFile("Workshop content", content.c_str(), outcome.c_str(), std::string(), true);
        }
        // Finished: the next Poll frees it.
        request->result.Cancel();
    }
}

void SteamWorkshop::WritePackage(const std::string& path, const std::vector<uint8_t>& bytes,
                                 const std::vector<workshop::PackageEntry>& entries)
{
    if (path.empty()) return;
    TxDirectory::Create(Normalized(path.substr(0, path.rfind('/'))), true);
    // The entries first, the package last: a package on disk means every
    // entry beside it was written. A write that fails takes back only the
    // files it made: an entry that was there before keeps its place.
    std::vector<std::string> made;
    const bool packageThere = TxFile::Exists(Normalized(path));
    bool whole = true;
    for (const workshop::PackageEntry& entry : entries) {
        const std::string entryPath = workshop::UnpackedEntryPath(path, entry.name);
        const bool there = TxFile::Exists(Normalized(entryPath));
        if (!WriteFile(entryPath, entry.data)) {
            whole = false;
            break;
        }
        if (!there) made.push_back(entryPath);
    }
    if (whole && WriteFile(path, bytes)) return;
    if (!packageThere) DeleteFile(path);
    for (const std::string& entryPath : made) DeleteFile(entryPath);
}

void SteamWorkshop::OnItemSubscribed(RemoteStoragePublishedFileSubscribed_t* record)
{
    RequestItemDetails(record->m_nPublishedFileId);
}

void SteamWorkshop::OnItemUnsubscribed(RemoteStoragePublishedFileUnsubscribed_t* record)
{
    const PublishedFileId_t id = record->m_nPublishedFileId;
    // What is still on its way for someone else's item would bring its
    // files back; an own item keeps its files in "/My/".
    if (!IsOwnItem(id)) {
        for (const auto& request : detailsRequests_)
            if (request->id == id) request->result.Cancel();
        for (const auto& request : downloadRequests_) {
            if (request->id != id) continue;
            request->result.Cancel();
            request->dropped = true;
        }
    }
    DeleteItemFiles(Folder(false) + IdString(id) + kPackageEnding);
}

}  // namespace gml
