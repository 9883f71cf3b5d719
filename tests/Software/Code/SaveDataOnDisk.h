// The save-data store as it stands on the disk, for tests that follow a
// save to savedata.vfs: the file once the store has written what the game
// asked to flush, and the record a file takes in it.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "engine/files/TxFileSystem.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"

namespace savedisk {

// savedata.vfs under the home folder once the store's writes are done;
// "<not written>" when there is no store or its writes do not finish.
inline std::string StoreOnDisk(const std::string& home)
{
    TxPointer<TxMount> mount = TxFileSystem::Instance()->GetMount(TxStringView("savedata"));
    auto* store = dynamic_cast<TxDelayedSaveDataMount*>(mount.Get());
    if (store == nullptr || !store->FinishWrites(60000)) return "<not written>";
    std::ifstream in(home + "/Documents/My Games/" + store->GetStorePath().CStr(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's record in the store: its name and its size, both after a 32-bit
// little-endian length, then its bytes.
inline std::string Record(const std::string& name, const std::string& data)
{
    auto le32 = [](size_t n) {
        return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                           static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    };
    return le32(name.size()) + name + le32(data.size()) + data;
}

}  // namespace savedisk
