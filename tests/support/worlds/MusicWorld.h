// The music natives' world, on the progress room preset (the save-data
// store, for the flag file "restartmusic", the progress scripts' runtime and
// a calling instance) with audio: the engine audio manager on the sound
// library's pull output, an archive mounted as "archive" whose music folder
// holds three short tracks, and the runtime's audio manager on a hand-moved
// clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/audio/TxAudioManagerFMOD.h"
#include "engine/audio/TxAudioSourceFMOD.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/files/archive/ArchiveBytes.h"
#include "tests/support/ProgressRoom.h"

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

class MusicWorld : public progresstest::ProgressRoom {
protected:
    // The tracks of the archive: two seconds of a sine at half level.
    static constexpr const char* kTracks[] = {"Ashfall", "Sensor", "malice"};

    void SetUp() override
    {
        // The engine's manager first, so that the runtime's plays through it.
        audiotest::ClockSeconds() = 0.0;
        audiotest::InstallTestOutputs(44100, 1, &pull_, [] { return audiotest::ClockSeconds(); });
        ASSERT_TRUE(TxSingleton<TxAudioManager>::Create<TxAudioManagerFMOD>());
        audio_ = static_cast<TxAudioManagerFMOD*>(TxAudioManager::Instance());
        ProgressRoom::SetUp();
        if (HasFatalFailure()) return;

        TxFileSystem* files = TxFileSystem::Instance();
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path()), true);
        ASSERT_TRUE(files->CreateMount(kTxMountContent));
        std::vector<std::pair<std::string, std::string>> entries;
        for (const char* track : kTracks)
            entries.emplace_back(std::string("Music/") + track + ".ogg",
                                 audiotest::Ogg(audiotest::Sine(441.0, 44100, 88200, 2), 44100, 2));
        Put("data.wad", archivetest::Archive(entries));
        TxPointer<TxMount> archive =
            files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString("content:data.wad"));
        ASSERT_TRUE(archive);
        if (!files->GetMount(TxStringView("archive"))) files->RegisterMount(archive);

        gml::value_set_string(Global(GlobalSlot::music_track), TxString(""));
        gml::value_set_real(Global(GlobalSlot::music_volume), 1.0);
        manager_ = gml::AudioManager::Instance();
        manager_->SetClock(clock_);
        TxAudioManagerFMOD::SetRetrySleep(&wait_for_open);
    }

    // The progress scripts' runtime with audio; a world that stands on more
    // of the runtime adds to it.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ProgressRoom::Options();
        options.audio = true;
        return options;
    }

    // The runtime goes first, while the archive is still mounted; then the
    // engine's manager, then the store and the file system.
    void TearDown() override
    {
        opening() = nullptr;
        self_.reset();
        EXPECT_TRUE(world_.Stop()) << "instance records or cores leaked or freed twice";
        TxSingleton<TxAudioManager>::Destroy();
        FMOD::SetOutputFactory(nullptr);
        TxAudioManagerFMOD::SetRetrySleep(nullptr);
        ProgressRoom::TearDown();
    }

    // A file of the content folder.
    void Put(const std::string& name, const std::string& bytes)
    {
        std::string path = folder_ / name;
        std::filesystem::create_directories(path.substr(0, path.rfind('/')));
        filetest::WriteFile(path, bytes);
    }
    std::vector<float> Pull(uint32_t frames) { return pull_->Pull(frames); }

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

    gml::GMLValue* Own(VariableId variable)
    {
        return gml::script::own_slot(self_.get(), qwv2::catalogue::ToIndex(variable));
    }

    // A file of the save data, or nothing when it does not exist.
    static std::optional<std::string> ReadSave(const std::string& name) { return Read(name); }
    static void WriteSave(const std::string& name, const std::string& bytes) { Write(name, bytes); }

    filetest::TempFolder folder_;
    TxAudioManagerFMOD* audio_ = nullptr;
    FMOD::PullOutput* pull_ = nullptr;
    MusicClock clock_;
    gml::AudioManager* manager_ = nullptr;
};

}  // namespace musictest
