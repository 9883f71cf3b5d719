// The save-data store as the game has it (the PC file system's "savedata"
// mount over savedata.vfs, with HOME in a fresh temporary folder), the
// progress scripts' runtime (progress_runtime) with the native state as a
// new process has it, and a calling instance for the progress scripts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "tests/engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "tests/support/ProgressRuntime.h"
#include "tests/support/GameWorld.h"

namespace progresstest {

class ProgressRoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        ASSERT_TRUE(world_.Start({.name = "ProgressRoom", .options = Options()}));
        qwv2::progress::reset_native_state();
        StartStore();
        self_ = std::make_unique<gml::GMLInstance>();
    }

    void TearDown() override
    {
        self_.reset();
        // The world stops first: a world with audio may still be opening a
        // track through the file system on its stream thread.
        EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
        StopStore();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    // A world that stands on more of the runtime asks for it here.
    virtual gml::HeadlessOptions Options() { return progress_runtime(); }

    void StartStore()
    {
        TxFileSystem::Create<TxPCFileSystem>();
        mount_ = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(mount_ && mount_->WaitUntilAvailable());
    }
    void StopStore()
    {
        mount_.Release();
        TxFileSystem::Destroy();
    }
    // Writes the store to savedata.vfs and mounts it again from the disk.
    void ReloadStore()
    {
        auto* store = static_cast<TxDelayedSaveDataMount*>(mount_.Get());
        store->SetDirty(1);  // as a flush request leaves it
        ASSERT_TRUE(store->FinishWrites(60000));
        StopStore();
        StartStore();
    }

    std::string StoreFile() const { return home_.Path() + "/Documents/My Games/Quillwave2/savedata.vfs"; }

    // A file of the store by its progress name ("achievements\\achievement9").
    static std::optional<std::string> Read(const std::string& name)
    {
        TxPointer<TxFile> file = TxFile::Open(Path(name), kTxFileRead, true);
        if (!file || !file->IsReady()) return std::nullopt;
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
        return out;
    }
    static void Write(const std::string& name, const std::string& bytes)
    {
        TxPointer<TxFile> file = TxFile::Open(Path(name), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady()) << name;
        if (!bytes.empty()) file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        file->Close();
    }
    static TxString Path(std::string name)
    {
        for (char& c : name)
            if (c == '\\') c = '/';
        return TxString(("savedata:" + name).c_str());
    }

    static gml::GMLValue* Global(qwv2::catalogue::GlobalSlot slot) { return gml::script::global(slot); }
    static double Number(qwv2::catalogue::GlobalSlot slot, int32_t index = 0)
    {
        return qwv2::progress::progress_number(slot, index);
    }
    static void Set(qwv2::catalogue::GlobalSlot slot, double value) { gml::value_set_real(Global(slot), value); }
    static void SetAt(qwv2::catalogue::GlobalSlot slot, int32_t index, double value)
    {
        gml::value_set_real(qwv2::progress::progress_element(slot, index), value);
    }
    double SelfNumber(int32_t variable) { return gml::value_number(self_->UserSlot(variable)); }

    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    TxString saved_[kTxMountKindCount];
    TxPointer<TxMount> mount_;
    std::unique_ptr<gml::GMLInstance> self_;
    worldsupport::GameWorld world_;
};

// n lines of the same text, each with a line end.
inline std::string Lines(int n, const std::string& text)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text + "\n";
    return out;
}

}  // namespace progresstest
