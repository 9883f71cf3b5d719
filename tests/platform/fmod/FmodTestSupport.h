// A system of the sound library over a pull output (44100 Hz unless asked
// otherwise) and an in-memory file table, with a clock for the no-sound
// output that the test moves by hand.
#pragma once

#include "platform/fmod/Fmod.h"
#include "platform/fmod/FmodNoSoundOutput.h"
#include "platform/fmod/FmodPullOutput.h"
#include "support/FmodTestOutputs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fmodtest {

// Files the callbacks below serve, by name; an open may be held at a gate.
struct MemoryFiles {
    std::mutex lock;
    std::condition_variable changed;
    std::map<std::string, std::string> files;
    bool holdOpens = false;
    int opensWaiting = 0;
    int opens = 0;
    int closes = 0;

    static MemoryFiles& Get()
    {
        static MemoryFiles files;
        return files;
    }

    void Reset()
    {
        std::lock_guard<std::mutex> guard(lock);
        files.clear();
        holdOpens = false;
        opensWaiting = 0;
        opens = 0;
        closes = 0;
    }

    void Put(const std::string& name, const std::string& bytes)
    {
        std::lock_guard<std::mutex> guard(lock);
        files[name] = bytes;
    }

    void HoldOpens(bool hold)
    {
        std::lock_guard<std::mutex> guard(lock);
        holdOpens = hold;
        changed.notify_all();
    }

    // Waits (60 s at most) until an open is held at the gate.
    bool WaitForHeldOpen()
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(60), [this] { return opensWaiting > 0; });
    }
};

struct OpenFile {
    std::string bytes;
    size_t position = 0;
};

inline FMOD::Result OpenMemory(const char* name, uint32_t* size, void** handle)
{
    MemoryFiles& files = MemoryFiles::Get();
    std::unique_lock<std::mutex> guard(files.lock);
    ++files.opensWaiting;
    files.changed.notify_all();
    files.changed.wait(guard, [&] { return !files.holdOpens; });
    --files.opensWaiting;
    auto found = files.files.find(name);
    if (found == files.files.end()) return FMOD::kErrFileNotFound;
    ++files.opens;
    auto* file = new OpenFile{found->second, 0};
    *size = static_cast<uint32_t>(file->bytes.size());
    *handle = file;
    return FMOD::kOk;
}

inline FMOD::Result CloseMemory(void* handle)
{
    MemoryFiles& files = MemoryFiles::Get();
    {
        std::lock_guard<std::mutex> guard(files.lock);
        ++files.closes;
    }
    delete static_cast<OpenFile*>(handle);
    return FMOD::kOk;
}

inline FMOD::Result ReadMemory(void* handle, void* buffer, uint32_t size, uint32_t* read)
{
    auto* file = static_cast<OpenFile*>(handle);
    size_t left = file->bytes.size() - file->position;
    size_t count = size < left ? size : left;
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    *read = static_cast<uint32_t>(count);
    return count < size ? FMOD::kErrFileEof : FMOD::kOk;
}

inline FMOD::Result SeekMemory(void* handle, uint32_t position)
{
    auto* file = static_cast<OpenFile*>(handle);
    if (position > file->bytes.size()) return FMOD::kErrFileBad;
    file->position = position;
    return FMOD::kOk;
}

// Seconds of the no-sound output's clock.
inline double& FakeSeconds()
{
    static double seconds = 0.0;
    return seconds;
}

class FmodTest : public ::testing::Test {
protected:
    // Outputs: a pull output of the given rate and driver count for the
    // devices, the no-sound output on the fake clock.
    void MakeSystem(int32_t rate = 44100, int32_t drivers = 1)
    {
        FakeSeconds() = 0.0;
        audiotest::InstallTestOutputs(rate, drivers, &pull_, [] { return FakeSeconds(); });
        ASSERT_EQ(FMOD_System_Create(&system_), FMOD::kOk);
        ASSERT_EQ(system_->setFileSystem(&OpenMemory, &CloseMemory, &ReadMemory, &SeekMemory, nullptr, nullptr, 0),
                  FMOD::kOk);
    }

    void SetUp() override { MemoryFiles::Get().Reset(); }

    void TearDown() override
    {
        MemoryFiles::Get().HoldOpens(false);
        if (system_ != nullptr) system_->release();
        system_ = nullptr;
        FMOD::SetOutputFactory(nullptr);
    }

    void Init(int32_t voices = 100) { ASSERT_EQ(system_->init(voices, 0, nullptr), FMOD::kOk); }

    FMOD::Sound* Sample(const std::string& wav, uint32_t mode = FMOD::kModeLoopOff)
    {
        FMOD::CreateSoundExInfo info{static_cast<int32_t>(sizeof(FMOD::CreateSoundExInfo)),
                                     static_cast<uint32_t>(wav.size())};
        FMOD::Sound* sound = nullptr;
        EXPECT_EQ(
            system_->createSound(wav.data(), FMOD::kModeOpenMemory | FMOD::kModeCreateSample | mode, &info, &sound),
            FMOD::kOk);
        return sound;
    }

    FMOD::Channel* Play(FMOD::Sound* sound, bool paused = false)
    {
        FMOD::Channel* channel = nullptr;
        EXPECT_EQ(system_->playSound(FMOD::kChannelFree, sound, paused, &channel), FMOD::kOk);
        return channel;
    }

    // Waits (60 s at most) until the stream has finished opening.
    static FMOD::OpenState WaitOpened(FMOD::Sound* sound) { return audiotest::WaitUntilOpened(sound); }

    std::vector<float> Pull(uint32_t frames) { return pull_->Pull(frames); }

    FMOD::System* system_ = nullptr;
    FMOD::PullOutput* pull_ = nullptr;
};

}  // namespace fmodtest
