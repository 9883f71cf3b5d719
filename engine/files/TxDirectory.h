// A listing of one directory of a mount, walked entry by entry with First
// and Next. A listing belongs to the thread that walks it.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReference.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"

#include <cstdint>

class TxMount;

// Listing flags: which items a listing gives.
constexpr int32_t kTxListFiles = 1;
constexpr int32_t kTxListDirectories = 2;

// Entry kinds.
constexpr int32_t kTxEntryFile = 0;
constexpr int32_t kTxEntryDirectory = 1;
constexpr int32_t kTxEntryNothing = 2;

// One item of a listing. The empty entry {"", kTxEntryNothing, 0} means there
// are no more items.
struct TxDirectoryEntry {
    TxString name;                   // the item's name alone
    int32_t kind = kTxEntryNothing;  // file, directory or nothing
    int32_t found = 0;               // 1 for an item, 0 when none is left
};

class TxDirectory : public TxReferencedObject {
public:
    // `mount` is kept as a weak handle: a listing does not keep its mount
    // alive. `path` is the directory as the caller gave it.
    TxDirectory(const TxPointer<TxMount>& mount, const TxString& path, TxStringView pattern, int32_t flags);
    ~TxDirectory() override;

    // The next matching entry, or the empty entry when none is left.
    virtual TxDirectoryEntry Next() = 0;
    // Starts over and returns the first matching entry, or the empty entry.
    virtual TxDirectoryEntry First() = 0;

    const TxString& GetPattern() const { return pattern_; }
    const TxString& GetPath() const { return path_; }
    int32_t GetFlags() const { return flags_; }
    // The mount, empty when it is gone.
    TxPointer<TxMount> GetMount() const;

    // Through the file-system singleton; empty or false without one, and for
    // a path whose mount is not registered.
    static TxPointer<TxDirectory> Open(const TxString& path, TxStringView pattern, int32_t flags);
    static bool Create(const TxString& path, bool recursive);
    static bool Exists(const TxString& path);

protected:
    TxString pattern_;
    TxString path_;
    TxReference<TxMount> mount_;
    int32_t flags_;
};
