// The save-data store a settings reader stands on: the runtime, started
// once, and the PC file system's "savedata" mount under a home folder of its
// own (a temporary folder), with the plain file helpers the targets check
// the store's files through.
#pragma once

#include "FuzzRuntime.h"
#include "FuzzSupport.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "runekiln/lib/instance/GMLInstance.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace fuzzsupport {

// Members are destroyed in reverse order, so the instance and the mount handle go before the
// temporary folder that backs them.
struct SaveStoreWorld {
    SaveStoreWorld()
    {
        // The environment is changed before the root path is set and the mount made, so a lookup
        // of these variables there finds the temporary home.
        setenv("HOME", home.Path().c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        // Only the first world in a process starts the runtime; a later one gets the first start's
        // answer, and its options are ignored.
        FUZZ_CHECK(start_runtime_once({.variableCount = 2100,
                                       .globalCount = 1100,
                                       .fileHandles = true,
                                       .saves = true,
                                       .handles = true,
                                       .globals = true}));
        // Done for each world, because the runtime outlives the world that started it.
        qwv2::progress::reset_native_state();
        TxFileSystem::Create<TxPCFileSystem>();
        mount = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        FUZZ_CHECK(mount && mount->WaitUntilAvailable());
        self = std::make_unique<gml::GMLInstance>();
    }
    filetest::TempFolder home;
    TxPointer<TxMount> mount;
    std::unique_ptr<gml::GMLInstance> self;
};

// The file's bytes, or nothing when it is not there.
inline std::optional<std::string> store_read(const std::string& path)
{
    // A missing file gives nullopt, while an empty one gives an empty string, so callers can tell
    // them apart.
    if (!TxFile::Exists(TxString(path.c_str()))) return std::nullopt;
    TxPointer<TxFile> in = TxFile::Open(TxString(path.c_str()), kTxFileRead, true);
    FUZZ_CHECK(in && in->IsReady());
    std::string bytes(static_cast<size_t>(in->GetSize()), '\0');
    // Cut to the count Read returns, so a short read leaves no zero padding at the end.
    if (!bytes.empty()) bytes.resize(in->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    in->Close();
    return bytes;
}

inline void store_write(const std::string& path, const std::string& bytes)
{
    TxPointer<TxFile> out = TxFile::Open(TxString(path.c_str()), kTxFileWrite, true);
    FUZZ_CHECK(out && out->IsReady());
    if (!bytes.empty()) out->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    out->Close();
}

// A file that is not there is left as is.
inline void store_remove(const std::string& path)
{
    if (TxFile::Exists(TxString(path.c_str()))) TxFile::Delete(TxString(path.c_str()));
}

// Lowest byte first: 258 (0x102) becomes 02 01 00 00, and -1 becomes four FF bytes.
inline std::string le32(int32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(static_cast<uint32_t>(value) >> (8 * i)));
    return out;
}

// Inverse of le32. The caller must make sure that at + 4 does not exceed bytes.size(), as nothing
// is checked here.
inline int32_t le32_at(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    // The cast to uint8_t stops sign extension: where char is signed, a byte 80 would otherwise
    // widen to FFFFFF80 and set the bits of the higher bytes.
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace fuzzsupport
