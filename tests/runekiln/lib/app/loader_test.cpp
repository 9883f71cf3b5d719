/*
 * Checks how the loader runs its 27 stages and undoes them, using stages that only write their
 * number to a shared log. A test picks a failing or blocking stage through globals, starts the
 * loader thread and compares the log with the expected order. The last tests put the same stages
 * under the application's loading wait, with a clock that moves only when the wait sleeps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/threads/TxThread.h"
#include "platform/Sync.h"
#include "runekiln/lib/app/LoaderStages.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/app/RunekilnLoader.h"

namespace {

using gml::kLoaderStageCount;
using gml::LoaderStage;
using gml::LoaderStageTable;
using gml::RunekilnLoader;

// What the recording stages did, in order ("L3" loaded stage 3, "U3" undid
// it). Written by the loader thread and read by the test after a join.
platform::CriticalSection g_lock;
std::vector<std::string> g_log;
// Stages count from 1, so 0 means that no stage fails or blocks. Both numbers are plain ints and
// have to be set before the loader thread starts.
int g_failingStage = 0;
int g_blockingStage = 0;
std::atomic<bool> g_blocked{false};

void Record(const std::string& entry)
{
    platform::ScopedLock guard(g_lock);
    g_log.push_back(entry);
}

// Returns a copy made under the lock, so a test can compare it while the loader may still be
// adding entries.
std::vector<std::string> Log()
{
    platform::ScopedLock guard(g_lock);
    return g_log;
}

// A stage is a plain function pointer without room for its number, so each stage gets its own
// instance of the template. A failing stage returns before it records, so the log holds only
// completed loads; a blocked one released by a stop still completes and is logged.
template <int N>
bool LoadN(RunekilnLoader& loader)
{
    if (N == g_blockingStage) {
        // Holds the stage until the loader is asked to stop (5 s at most).
        g_blocked = true;
        for (int i = 0; i < 5000 && !loader.StopRequested(); ++i) TxThread::Sleep(1);
    }
    if (N == g_failingStage) return false;
    std::string entry = "L";
    entry += std::to_string(N);
    Record(entry);
    return true;
}

template <int N>
bool UnloadN(RunekilnLoader&)
{
    std::string entry = "U";
    entry += std::to_string(N);
    Record(entry);
    return true;
}

// Turns 0 to 26 into stages 1 to 27, with stage N in slot N - 1.
template <int... N>
LoaderStageTable MakeTable(std::integer_sequence<int, N...>)
{
    return LoaderStageTable{{LoaderStage{LoadN<N + 1>, UnloadN<N + 1>}...}};
}

const LoaderStageTable kRecording = MakeTable(std::make_integer_sequence<int, kLoaderStageCount>());

// Both ends are included and the direction follows from their order: ('U', 3, 1) gives U3, U2, U1.
// The end is tested after the push, so equal ends give one entry.
std::vector<std::string> Sequence(char kind, int from, int to)
{
    std::vector<std::string> out;
    int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        out.push_back(kind + std::to_string(n));
        if (n == to) break;
    }
    return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Polls for about five seconds at least before giving up. The ASSERT leaves only this function;
// the calling test goes on after a failure.
void WaitFinished(RunekilnLoader& loader)
{
    for (int i = 0; i < 5000 && !loader.IsFinished(); ++i) TxThread::Sleep(1);
    ASSERT_TRUE(loader.IsFinished());
}

class LoaderTest : public ::testing::Test {
protected:
    // The log and the switches are globals, so each test has to clear what the one before it left.
    void SetUp() override
    {
        platform::ScopedLock guard(g_lock);
        g_log.clear();
        g_failingStage = 0;
        g_blockingStage = 0;
        g_blocked = false;
    }
};

TEST_F(LoaderTest, LoadsInOrderOnItsThreadAndUndoesInReverse)
{
    {
        RunekilnLoader loader(TxString("qwv2"), &kRecording);
        EXPECT_EQ(loader.DataFileName("_config.bin").ToStdString(), "qwv2_config.bin");
        loader.StartThread();
        WaitFinished(loader);
        EXPECT_TRUE(loader.IsLoaded());
        EXPECT_TRUE(loader.Succeeded());
        EXPECT_EQ(Log(), Sequence('L', 1, 27));
    }
    // The undo entries appear only after the scope has ended: the loader's destructor undoes the
    // loaded stages.
    EXPECT_EQ(Log(), Join(Sequence('L', 1, 27), Sequence('U', 27, 1)));
}

TEST_F(LoaderTest, FailedStageKeepsTheLastLoadedStageAndUndoesOnlyThose)
{
    g_failingStage = 11;
    {
        RunekilnLoader loader(TxString("qwv2"), &kRecording);
        loader.StartThread();
        WaitFinished(loader);
        EXPECT_FALSE(loader.IsLoaded());
        EXPECT_FALSE(loader.Succeeded());
        EXPECT_TRUE(loader.HasError());
        EXPECT_EQ(loader.Stage(), 10);
    }
    // Stages 11 to 27 never ran, so nothing of theirs is undone.
    EXPECT_EQ(Log(), Join(Sequence('L', 1, 10), Sequence('U', 10, 1)));
}

TEST_F(LoaderTest, StopDuringLoadingUndoesOnTheLoaderThread)
{
    g_blockingStage = 5;
    RunekilnLoader loader(TxString("qwv2"), &kRecording);
    loader.StartThread();
    // Without this wait the stop could arrive before stage 5 began, and the log would be shorter.
    for (int i = 0; i < 5000 && !g_blocked; ++i) TxThread::Sleep(1);
    ASSERT_TRUE(g_blocked);
    // The join also asks the loader to stop, which releases stage 5. Stage 6 never starts, and the
    // undo from 5 to 1 is complete when the call returns.
    loader.JoinThread();
    EXPECT_EQ(loader.Stage(), 0);
    EXPECT_EQ(Log(), Join(Sequence('L', 1, 5), Sequence('U', 5, 1)));
    EXPECT_TRUE(loader.UnloadAll());  // nothing left: no further undo
    EXPECT_EQ(Log().size(), 10u);
}

TEST_F(LoaderTest, StageNumbersOutsideTheTableAreRefused)
{
    RunekilnLoader loader(TxString("qwv2"), &kRecording);
    ASSERT_TRUE(loader.LoadStage(1));
    ASSERT_TRUE(loader.LoadStage(2));
    EXPECT_FALSE(loader.LoadStage(28));
    EXPECT_FALSE(loader.UnloadStage(28));
    EXPECT_FALSE(loader.LoadStage(0));
    EXPECT_EQ(loader.Stage(), 2);
    // Undoing stage 0 succeeds and does nothing, while loading stage 0 is refused.
    EXPECT_TRUE(loader.UnloadStage(0));
    EXPECT_EQ(loader.Stage(), 2);
}

// The application's loading wait with a loader of recording stages and a
// clock that moves 16 ms per loading frame.
class WaitClock : public gml::LoopClock {
public:
    double now = 0.0;
    int frames = 0;
    // Frames are counted from 1, so -1 never matches and the clock never asks to quit.
    int quitAfter = -1;
    gml::RunekilnApplication* program = nullptr;
    double Now() override { return now; }
    void Sleep(uint32_t milliseconds) override
    {
        // Real time passes too, so that the loader thread gets to run.
        TxThread::Sleep(1);
        now += milliseconds / 1000.0;
        if (++frames == quitAfter && program) program->RequestQuit();
    }
};

class RecordingApplication : public gml::RunekilnApplication {
public:
    explicit RecordingApplication(WaitClock& clock) : RunekilnApplication(TxString("qwv2"), 1, &clock) {}

protected:
    std::unique_ptr<RunekilnLoader> MakeLoader() override
    {
        return std::make_unique<RunekilnLoader>(GetName(), &kRecording);
    }
};

TEST_F(LoaderTest, LoadingScreenStaysForItsMinimumTime)
{
    WaitClock clock;
    RecordingApplication app(clock);
    app.SetLoadingScreenSeconds(0.1);
    app.StartLoader();
    EXPECT_TRUE(app.WaitForLoader());
    // 0.1 / 0.016 is 6.25, so six frames do not quite fill the time. Only a lower bound is
    // checked, as the loader thread may need more frames than that.
    EXPECT_GE(clock.frames, 6);  // 0.1 s of 16 ms frames
    EXPECT_TRUE(app.GetLoader()->Succeeded());
}

TEST_F(LoaderTest, FailedLoadKeepsTheScreenUntilQuit)
{
    g_failingStage = 11;
    WaitClock clock;
    RecordingApplication app(clock);
    clock.program = &app;
    clock.quitAfter = 400;  // long after the loader has stopped at stage 10
    // With no minimum time left to wait for, only the failed load can keep the screen up until
    // frame 400.
    app.SetLoadingScreenSeconds(0.0);
    app.StartLoader();
    EXPECT_FALSE(app.WaitForLoader());
    EXPECT_EQ(clock.frames, 400);
    EXPECT_TRUE(app.GetLoader()->IsFinished());
    EXPECT_EQ(app.GetLoader()->Stage(), 10);
}

}  // namespace
