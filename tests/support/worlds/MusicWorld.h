// The music natives' world: the engine audio manager on the sound library's
// pull output, an archive mounted as "archive" whose music folder holds
// three short tracks, the save-data store (for the flag file
// "restartmusic"), and the progress scripts' runtime with the runtime's
// audio manager on a hand-moved clock and a calling instance.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "tests/support/ProgressRoom.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "engine/audio/TxAudioSourceFMOD.h"
#include "tests/engine/files/archive/ArchiveBytes.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "tests/support/GameWorld.h"

namespace musictest {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

// A stream's first update waits (60 s at most) until this sound has opened.
inline FMOD::Sound*& opening()
{
    static FMOD::Sound* sound = nullptr;
    return sound;
}

inline void wait_for_open(uint32_t)
{
    if (opening() != nullptr) audiotest::WaitUntilOpened(opening());
}

class MusicClock : public TxClock {
public:
    double Now() override { return now; }
    double now = 0.0;
};

using gml::script::Value;

inline std::string Text(const gml::GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text ? std::string(text->CStr()) : std::string("<not a string>");
}

class MusicWorld : public audiotest::AudioManagerTest {
protected:
    // The tracks of the archive: two seconds of a sine at half level.
    static constexpr const char* kTracks[] = {"Ashfall", "Sensor", "malice"};

    void SetUp() override
    {
        StartAudio();
        std::vector<std::pair<std::string, std::string>> entries;
        for (const char* track : kTracks)
            entries.emplace_back(std::string("Music/") + track + ".ogg",
                                 audiotest::Ogg(audiotest::Sine(441.0, 44100, 88200, 2), 44100, 2));
        Put("data.wad", archivetest::Archive(entries));
        TxFileSystem* files = TxFileSystem::Instance();
        TxPointer<TxMount> archive =
            files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:data.wad"));
        ASSERT_TRUE(archive);
        if (!files->GetMount(TxStringView("archive"))) files->RegisterMount(archive);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
        saveData_ = files->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(saveData_ && saveData_->WaitUntilAvailable());

        ASSERT_TRUE(world_.Start({.name = "MusicWorld", .options = Options()}));
        qwv2::progress::reset_native_state();
        gml::value_set_string(Global(GlobalSlot::music_track), TxString(""));
        gml::value_set_real(Global(GlobalSlot::music_volume), 1.0);
        self_ = std::make_unique<gml::GMLInstance>();

        manager_ = gml::AudioManager::Instance();
        manager_->SetClock(clock_);
        TxAudioManagerFMOD::SetRetrySleep(&wait_for_open);
    }

    // The progress scripts' runtime with audio; a world that stands on more
    // of the runtime adds to it.
    virtual gml::HeadlessOptions Options()
    {
        gml::HeadlessOptions options = progresstest::progress_runtime();
        options.audio = true;
        return options;
    }

    void TearDown() override
    {
        opening() = nullptr;
        self_.reset();
        EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
        saveData_.Release();
    }

    // One game tick: the engine's update (which starts a stream once it has
    // opened), then the runtime's.
    void Tick(double seconds = 0.0)
    {
        clock_.now += seconds;
        const std::vector<gml::MusicTrack>& tracks = manager_->GetTracks();
        if (!tracks.empty())
            if (TxPointer<TxAudioSource> source = tracks.back().source.Lock())
                opening() = static_cast<TxAudioSourceFMOD*>(source.Get())->GetSound();
        audio_->Update();
        manager_->Update(1.0 / 60.0);
    }

    // The archive path of the last track played; empty when none was.
    std::string LastTrack() const
    {
        const std::vector<gml::MusicTrack>& tracks = manager_->GetTracks();
        return tracks.empty() ? std::string() : std::string(tracks.back().name.CStr());
    }
    TxPointer<TxAudioChannel> Channel() const
    {
        const std::vector<gml::MusicTrack>& tracks = manager_->GetTracks();
        return tracks.empty() ? TxPointer<TxAudioChannel>() : tracks.back().channel.Lock();
    }
    bool Playing() const
    {
        TxPointer<TxAudioChannel> channel = Channel();
        return channel && channel->IsPlaying() && !channel->IsPaused();
    }
    // The loudest sample of the next frames, after a few that let a change
    // of volume settle.
    float PeakOfNext(uint32_t frames = 4410)
    {
        Pull(512);
        float peak = 0.0f;
        for (float s : Pull(frames)) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    static gml::GMLValue* Global(GlobalSlot slot) { return gml::script::global(slot); }
    gml::GMLValue* Own(VariableId variable)
    {
        return gml::script::own_slot(self_.get(), qwv2::catalogue::ToIndex(variable));
    }

    // A file of the save data, or nothing when it does not exist.
    static std::optional<std::string> ReadSave(const std::string& name)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString(("savedata:" + name).c_str()), kTxFileRead, true);
        if (!file || !file->IsReady()) return std::nullopt;
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) out.resize(file->Read(out.data(), static_cast<uint32_t>(out.size())));
        return out;
    }
    static void WriteSave(const std::string& name, const std::string& bytes)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString(("savedata:" + name).c_str()), kTxFileWrite, true);
        ASSERT_TRUE(file && file->IsReady()) << name;
        if (!bytes.empty()) file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        file->Close();
    }

    filetest::TempFolder home_;
    filetest::EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    filetest::EnvOverride homeVariable_{"HOME", home_.Path()};
    TxPointer<TxMount> saveData_;
    MusicClock clock_;
    gml::AudioManager* manager_ = nullptr;
    std::unique_ptr<gml::GMLInstance> self_;
    worldsupport::GameWorld world_;
};

}  // namespace musictest
