// A mount that stands for a directory of the local disk: the content,
// config, system and cloud mounts, the disk mount under the save-data store
// and the per-user mounts. The disk path of a mount path is the rest after
// the mount prefix joined under the root; a rest that would leave the root
// (a ".." component) is refused.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/files/TxMount.h"

#include <cstdint>

class TxPCStorageMount : public TxMount {
public:
    // root is relative to the working directory unless it begins with "/".
    TxPCStorageMount(const TxString& name, const TxString& root, const TxPointer<TxUser>& owner);
    ~TxPCStorageMount() override;

    // Marks the mount available.
    void Mount() override;
    // A disk stream over the disk path; returned even when the open failed
    // (its `failed` flag says so).
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override;
    // The disk path names something that is not a directory.
    bool FileExists(const TxString& path) override;
    // A listing of the disk directory.
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t flags) override;
    // Recursive: makes every missing directory; true only when the last one
    // was made by this call (an existing directory answers false). Not
    // recursive: makes the last component only; true when it was made.
    bool CreateDirectory(const TxString& path, bool recursive) override;
    // Removes the empty directory; true when it was removed.
    bool RemoveDirectory(const TxString& path) override;
    // The disk path names a directory.
    bool DirectoryExists(const TxString& path) override;

    const TxString& GetRoot() const { return root_; }

private:
    TxString root_;
};
