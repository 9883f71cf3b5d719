/*
 * Gives configuration and save data one shared folder, setting both roots before a file system is
 * created. A repeat call sets the roots again but keeps the existing file system.
 */
#include "Software/Code/base/ApplicationNames.h"

#include "engine/core/TxString.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"

namespace {

constexpr const char* kProductFolder = "Quillwave2";

}  // namespace

void init_application_names()
{
    TxString root(kProductFolder);
    root.NormalizeSlashes();
    TxFileSystem::SetRootPath(kTxMountSaveData, root, true);
    TxFileSystem::SetRootPath(kTxMountConfig, root, true);
    if (TxFileSystem::Instance() == nullptr) TxFileSystem::Create<TxPCFileSystem>();
}
