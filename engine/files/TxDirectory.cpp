/*
 * Keeps the mount, path, pattern and flags of a directory, and forwards the static operations to
 * the TxFileSystem instance. Without an instance, Create and Exists return false and Open returns
 * its pointer as default-constructed.
 */
#include "engine/files/TxDirectory.h"

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"

TxDirectory::TxDirectory(const TxPointer<TxMount>& mount, const TxString& path, TxStringView pattern, int32_t flags)
    : pattern_(pattern), path_(path), mount_(mount), flags_(flags)
{
}

TxDirectory::~TxDirectory() = default;

TxPointer<TxMount> TxDirectory::GetMount() const { return mount_.Lock(); }

TxPointer<TxDirectory> TxDirectory::Open(const TxString& path, TxStringView pattern, int32_t flags)
{
    TxPointer<TxDirectory> directory;
    // The call's outcome is not reported separately; callers see only what OpenDirectory left in
    // the pointer.
    if (TxFileSystem* fileSystem = TxFileSystem::Instance()) fileSystem->OpenDirectory(directory, path, pattern, flags);
    return directory;
}

bool TxDirectory::Create(const TxString& path, bool recursive)
{
    TxFileSystem* fileSystem = TxFileSystem::Instance();
    return fileSystem != nullptr && fileSystem->CreateDirectory(path, recursive);
}

bool TxDirectory::Exists(const TxString& path)
{
    TxFileSystem* fileSystem = TxFileSystem::Instance();
    return fileSystem != nullptr && fileSystem->DirectoryExists(path);
}
