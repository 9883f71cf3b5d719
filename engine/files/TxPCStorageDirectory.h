// A listing of one directory of the local disk, made by a disk mount. The
// search is the directory path of the listing under the mount's root, then
// "/" and the pattern; "." and ".." never appear; items come in the
// platform's order.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxDirectory.h"

#include <cstdint>
#include <dirent.h>

class TxPCStorageDirectory : public TxDirectory {
public:
    TxPCStorageDirectory(const TxPointer<TxMount>& mount, const TxString& path, const TxString& root,
                         TxStringView pattern, int32_t flags);
    // Closes the search.
    ~TxPCStorageDirectory() override;

    // The next matching entry; the empty entry when none is left (the search
    // stays open until First or destruction) or no search is open.
    TxDirectoryEntry Next() override;
    // Starts the search over; the first matching entry or the empty entry.
    TxDirectoryEntry First() override;

private:
    void CloseSearch();

    DIR* search_ = nullptr;
    TxString root_;
    // The directory searched and the name pattern, from the last "/" of the
    // search text.
    TxString searchDirectory_;
    TxString namePattern_;
};
