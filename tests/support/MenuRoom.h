// The menu room preset: a world for a screen object with its events as the
// game registers them (Tables, MoreTables): LevelRoom with the save-data store
// (HOME in a fresh temporary folder), surfaces on a fake graphics back-end,
// the runtime's audio manager on a test output, the file handles and the save
// manager, and a room table of the screen's rooms. Keys and clicks reach the
// screen through its key-press and mouse events (event_perform), as the input
// events deliver them.
#pragma once

#include "tests/support/LevelRoom.h"

#include <optional>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "tests/engine/render/RenderTestDoubles.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "tests/support/FmodTestOutputs.h"

namespace choicetest {

class MenuRoom : public LevelRoom {
protected:
    // The subsystem whose events are registered.
    virtual qwv2::SubsystemTables Tables() = 0;
    // Other subsystems whose objects the screen makes.
    virtual std::vector<qwv2::SubsystemTables> MoreTables() { return {}; }
    // The rooms of the room table, in play order, each of the room's size.
    virtual std::vector<int32_t> Rooms() = 0;
    virtual double Width() { return kRoomWidth; }
    virtual double Height() { return kRoomHeight; }

    std::vector<qwv2::SubsystemTables> Registrations() override
    {
        std::vector<qwv2::SubsystemTables> tables = {Tables()};
        for (const qwv2::SubsystemTables& more : MoreTables()) tables.push_back(more);
        return tables;
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = LevelRoom::Options();
        options.graphics = true;
        options.fileHandles = options.surfaces = options.audio = options.saves = true;
        options.roomWidth = Width();
        options.roomHeight = Height();
        options.tables = [objects = options.tables, order = Rooms(), width = Width(),
                          height = Height()](gml::ResourceDatabase& data) {
            objects(data);
            std::vector<gml::RoomRecord> rooms(order.size());
            for (size_t i = 0; i < rooms.size(); ++i) {
                rooms[i].roomIndex = static_cast<int16_t>(order[i]);
                rooms[i].width = static_cast<int32_t>(width);
                rooms[i].height = static_cast<int32_t>(height);
                rooms[i].speed = 60;
            }
            data.SetRoomTable(std::move(rooms), order);
        };
        return options;
    }

    void SetUp() override
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) roots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        audiotest::InstallTestOutputs(44100, 1, &pull_, [] { return 0.0; });
        LevelRoom::SetUp();
        if (HasFatalFailure()) return;
        TxFileSystem::Create<TxPCFileSystem>();
        store_ = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(store_ && store_->WaitUntilAvailable());
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        gml::value_set_string(Global(GlobalSlot::music_track), TxString(""));
    }

    // A world that made instances clears them before this. The world stops
    // first: its audio's stream thread may still be opening a track through
    // the file system, which therefore goes only after it.
    void TearDown() override
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        LevelRoom::TearDown();
        store_.Release();
        TxFileSystem::Destroy();
        FMOD::SetOutputFactory(nullptr);
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, roots_[kind], true);
    }

    static TxString StorePath(const std::string& name) { return TxString(("savedata:" + name).c_str()); }
    static std::optional<std::string> Read(const std::string& name)
    {
        TxPointer<TxFile> file = TxFile::Open(StorePath(name), kTxFileRead, true);
        if (!file || !file->IsReady()) return std::nullopt;
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
        return out;
    }
    static void Write(const std::string& name, const std::string& bytes)
    {
        TxPointer<TxFile> file = TxFile::Open(StorePath(name), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady()) << name;
        if (!bytes.empty()) file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        file->Close();
    }

    static double Own(gml::GMLInstance* instance, VariableId variable) { return VariableNumber(instance, variable); }
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }
    static double GlobalNumber(GlobalSlot slot) { return gml::value_number(Global(slot)); }
    static std::string GlobalText(GlobalSlot slot) { return Text(Global(slot)); }
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }
    static bool Live(double surface)
    {
        Value id(surface), exists;
        gml::surface_exists(exists.out(), id.get());
        return exists.Number() == 1.0;
    }
    static double Size(gml::GMLValue* (*builtin)(gml::GMLValue*, const gml::GMLValue*), double surface)
    {
        Value id(surface), size;
        builtin(size.out(), id.get());
        return size.Number();
    }
    static void Perform(gml::GMLInstance* instance, double type, double subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(instance, instance, t.get(), s.get());
    }
    static void Press(gml::GMLInstance* instance, double key) { Perform(instance, gml::kEventKeyPress, key); }
    static void Click(gml::GMLInstance* instance) { Perform(instance, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static std::string LastTrack()
    {
        const std::vector<gml::MusicTrack>& tracks = gml::AudioManager::Instance()->GetTracks();
        return tracks.empty() ? std::string() : std::string(tracks.back().name.CStr());
    }

    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    TxString roots_[kTxMountKindCount];
    TxPointer<TxMount> store_;
    rendertest::FakeBackEndScope backEnd_;
    FMOD::PullOutput* pull_ = nullptr;
};

}  // namespace choicetest
