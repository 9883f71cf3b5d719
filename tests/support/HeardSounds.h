// Real sounds for the scripts' play calls: one short wave file in a temporary
// content folder, loaded under the given sound indexes by the audio manager
// over a pulled test output that nobody pulls, so a played sound stays
// playing until a test asks about it and stops it. The content folder is
// mounted on a file system of its own, or on the test's when it has one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/audio/TxAudioManager.h"
#include "tests/engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/FmodTestOutputs.h"

namespace shared_test {

class HeardSounds {
public:
    // Loads the wave under every index; the resource database must exist.
    // Fails the calling test when a sound does not load.
    void Load(std::initializer_list<int32_t> sounds)
    {
        sounds_.assign(sounds.begin(), sounds.end());
        for (int kind = 0; kind < kTxMountKindCount; ++kind) savedRoots_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path()), true);
        ownFileSystem_ = TxFileSystem::Instance() == nullptr;
        if (ownFileSystem_) TxFileSystem::Create<TxPCFileSystem>();
        content_ = TxFileSystem::Instance()->CreateMount(kTxMountContent);
        filetest::WriteFile(folder_ / "sound.wav", audiotest::Wav(audiotest::Level(0.5f, 2205, 1), 22050, 1));
        audiotest::InstallTestOutputs(44100, 1, &pull_, [] { return 0.0; });
        const int32_t highest = sounds_.empty() ? -1 : *std::max_element(sounds_.begin(), sounds_.end());
        gml::ResourceDatabase::Instance()->SetSounds(std::vector<bool>(static_cast<size_t>(highest + 1), true));
        gml::AudioManager::Create();
        loaded_ = true;
        for (int32_t sound : sounds_) {
            ASSERT_TRUE(gml::AudioManager::Instance()->LoadSound(sound, TxString("content:sound.wav"))) << sound;
            gml::HandleRegistry::Instance()->Sounds().CreateAt(sound);
        }
    }
    void Unload()
    {
        if (!loaded_) return;
        loaded_ = false;
        gml::AudioManager::Destroy();
        FMOD::SetOutputFactory(nullptr);
        content_.Release();
        if (ownFileSystem_) TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, savedRoots_[kind], true);
    }

    // 1 while the sound plays, else 0, as the game's own query answers.
    static double Playing(int32_t sound)
    {
        gml::GMLValue index, result;
        gml::value_init_real(&index, sound);
        gml::sound_isplaying(&result, &index);
        return gml::value_number(&result);
    }
    // The loaded sounds playing now, in load order.
    std::vector<int32_t> Heard() const
    {
        std::vector<int32_t> heard;
        for (int32_t sound : sounds_)
            if (Playing(sound) == 1.0) heard.push_back(sound);
        return heard;
    }
    void StopAll() const
    {
        for (int32_t sound : sounds_) {
            gml::GMLValue index, result;
            gml::value_init_real(&index, sound);
            gml::sound_stop(&result, &index);
        }
    }
    // What played since the last call; stops it, so the next call hears
    // only newer plays.
    std::vector<int32_t> TakeHeard() const
    {
        std::vector<int32_t> heard = Heard();
        StopAll();
        return heard;
    }

private:
    std::vector<int32_t> sounds_;
    bool loaded_ = false;
    bool ownFileSystem_ = true;
    TxPointer<TxMount> content_;
    filetest::TempFolder folder_;
    TxString savedRoots_[kTxMountKindCount];
    FMOD::PullOutput* pull_ = nullptr;
};

}  // namespace shared_test
