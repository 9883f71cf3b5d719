// A file system whose "savedata" and "system" mounts are folders of a fresh
// temporary directory, and a headless runtime of the file-handle table, the
// save manager and the handle pools.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/GMLValue.h"

namespace storagetest {

// Both factories answer with an empty pointer, so no mount exists until RegisterMount() is given
// one.
class FolderFileSystem : public TxFileSystem {
public:
    TxPointer<TxMount> CreateMount(int32_t) override { return TxPointer<TxMount>(); }
    TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>&) override { return TxPointer<TxMount>(); }
};

// The file system is reached through a process-wide Instance(), so only one world may live at a
// time. Copying is deleted because the destructor removes the folder that a copy would still name.
class StorageWorld {
public:
    StorageWorld()
    {
        const char* base = std::getenv("TMPDIR");
        // mkdtemp() needs the name to end in six X's and overwrites them in place, hence the
        // writable copy with its own ending zero. An unset or empty TMPDIR falls back to /tmp.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/rkstore.XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = buffer.data();
        mkdir((root_ + "/save").c_str(), 0777);
        mkdir((root_ + "/system").c_str(), 0777);

        // The mounts are registered before the runtime starts, and the destructor undoes this
        // backwards: runtime, file system, then the folder itself.
        TxFileSystem::Create<FolderFileSystem>();
        Mount("savedata", root_ + "/save");
        Mount("system", root_ + "/system");
        runtime_.Start({.fileHandles = true, .saves = true, .handles = true});
    }
    ~StorageWorld()
    {
        runtime_.Stop();
        TxFileSystem::Destroy();
        std::string command = "rm -rf '" + root_ + "'";
        (void)std::system(command.c_str());
    }
    StorageWorld(const StorageWorld&) = delete;
    StorageWorld& operator=(const StorageWorld&) = delete;

    std::string Save(const std::string& name) const { return root_ + "/save/" + name; }
    std::string System(const std::string& name) const { return root_ + "/system/" + name; }
    const std::string& Root() const { return root_; }

    // Goes straight to the disk, past the mounts, so a test can plant files independently of the
    // code it checks. The parent folder must already exist.
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A file that cannot be opened reads as "", the same as an empty one; Exists() tells the two
    // apart.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool Exists(const std::string& path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }

private:
    // TxFileSystem::Create() has to come first, because the mount is registered with Instance().
    void Mount(const char* name, const std::string& folder)
    {
        auto* mount = new TxPCStorageMount(TxString(name), TxString(folder), TxPointer<TxUser>());
        TxFileSystem::Instance()->RegisterMount(TxPointer<TxMount>(mount));
    }

    std::string root_;
    gml::HeadlessRuntime runtime_;
};

}  // namespace storagetest
