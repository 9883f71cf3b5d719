/*
 * Lists a disk folder by resolving path and pattern together, splitting the result at its last
 * slash, and reading the folder entry by entry. First does the resolving and opening and then
 * hands over to Next, which filters by name and by kind. The open search is the state they share,
 * so Next yields nothing until First has opened one.
 */
#include "engine/files/TxPCStorageDirectory.h"

#include "engine/core/TxPath.h"
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxMount.h"

#include <cstring>
#include <sys/stat.h>

TxPCStorageDirectory::TxPCStorageDirectory(const TxPointer<TxMount>& mount, const TxString& path, const TxString& root,
                                           TxStringView pattern, int32_t flags)
    : TxDirectory(mount, path, pattern, flags), root_(root)
{
}

TxPCStorageDirectory::~TxPCStorageDirectory() { CloseSearch(); }

void TxPCStorageDirectory::CloseSearch()
{
    if (search_ != nullptr) closedir(search_);
    // Clearing the pointer lets this run again, from First or the destructor, without closing
    // twice.
    search_ = nullptr;
}

TxDirectoryEntry TxPCStorageDirectory::First()
{
    CloseSearch();
    // The pattern is resolved with the path, so neither may leave the root.
    TxString search;
    // When the path is refused no search is open, so later Next calls also give the empty entry.
    if (!TxResolveDiskPath(root_, TxPath::Combine(path_, pattern_), search)) return TxDirectoryEntry();
    // Wildcards stand in the last component only; what comes before it is
    // the directory searched (the pattern may name sub-directories too).
    int32_t slash = search.FindLastChar('/');
    if (slash < 0) {
        searchDirectory_ = TxString(".");
        namePattern_ = search;
    } else {
        searchDirectory_ = slash == 0 ? TxString("/") : TxString(search.Substr(0, slash));
        namePattern_ = TxString(search.Substr(slash + 1));
    }
    if (namePattern_.IsEmpty()) return TxDirectoryEntry();
    // A folder that cannot be opened leaves a null search, which Next answers with the empty
    // entry.
    search_ = opendir(searchDirectory_.CStr());
    return Next();
}

TxDirectoryEntry TxPCStorageDirectory::Next()
{
    if (search_ == nullptr) return TxDirectoryEntry();
    while (dirent* item = readdir(search_)) {
        const char* name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (!TxWildcardMatch(namePattern_, TxStringView(name))) continue;
        bool directory;
        // Some file systems do not report the type, and a link only says that it is a link. Both
        // are looked up with stat, which follows links, so a link to a folder is listed as a
        // folder.
        if (item->d_type == DT_UNKNOWN || item->d_type == DT_LNK) {
            TxString full = TxPath::Combine(searchDirectory_, TxStringView(name));
            struct stat info;
            // A link whose target is gone, or an item removed meanwhile, is skipped.
            if (stat(full.CStr(), &info) != 0) continue;
            directory = S_ISDIR(info.st_mode);
        } else {
            directory = item->d_type == DT_DIR;
        }
        int32_t wanted = directory ? kTxListDirectories : kTxListFiles;
        if ((flags_ & wanted) == 0) continue;
        TxDirectoryEntry entry;
        // The name is copied because the next readdir call may overwrite the item.
        entry.name = TxString(name);
        entry.name.NormalizeSlashes();
        entry.kind = directory ? kTxEntryDirectory : kTxEntryFile;
        entry.found = 1;
        return entry;
    }
    return TxDirectoryEntry();
}
