// The PC file system: decides the disk roots of the mounts, including the
// user's "My Games" folder under the Documents folder
// ($XDG_DOCUMENTS_DIR, else $HOME/Documents).
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxFileSystem.h"

class TxPCFileSystem : public TxFileSystem {
public:
    // Sets the content root to "Content" and the save-data root to
    // "SaveData" unless they were set before.
    TxPCFileSystem();
    ~TxPCFileSystem() override;

    // The "My Games" folder under the Documents folder; the relative path
    // "My Games" when no Documents folder is known.
    static TxString GetMyGamesPath();

    // Kind 2: a disk mount "config" at My Games joined with the config root.
    // Kind 3: the save-data store "savedata" over a hidden disk mount at My
    // Games, its store file the save-data root joined with "savedata.vfs".
    // Kind 5 without a root of its own: a disk mount at My Games joined with
    // the save-data root and "cloud".
    // Kinds 1, 4, 5, 6: a disk mount at the kind's root. Every mount that
    // may be written (all but content) has its root folder made here, so the
    // first write on a fresh profile succeeds. The mount is registered and
    // returned; an unknown kind gives an empty handle.
    TxPointer<TxMount> CreateMount(int32_t kind) override;
    // A disk mount named after the user at the user's root, owned by the
    // user; registered and returned.
    TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>& user) override;
};
