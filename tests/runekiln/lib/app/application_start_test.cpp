// The application's start-up around the loading wait, with the engine
// services replaced by stand-ins and loaders of stages that do nothing (or
// fail): where the content mount is rooted when the services make it, and
// whether a failed load is told apart from a quit during a good one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/files/TxFileSystem.h"
#include "engine/system/TxEngineServices.h"
#include "engine/threads/TxThread.h"
#include "runekiln/lib/app/LoaderStages.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/app/RunekilnLoader.h"

namespace {

using gml::LoaderStage;
using gml::LoaderStageTable;
using gml::RunekilnLoader;

// The content root at the moment the services' start made the file system.
std::string g_contentRootAtStart;

bool RecordContentRoot()
{
    g_contentRootAtStart = TxFileSystem::GetRootPath(kTxMountContent).CStr();
    return true;
}
bool Present() { return true; }
void Idle() {}

const TxEngineServiceOps kFileSystemStandin{&RecordContentRoot, &Present, &Idle};
const TxEngineServiceOps kStandin{&Present, &Present, &Idle};

bool Fails(RunekilnLoader&) { return false; }

LoaderStageTable Stages(int failingStage)
{
    LoaderStageTable table{};
    for (LoaderStage& stage : table) stage = LoaderStage{nullptr, nullptr};
    if (failingStage > 0) table[static_cast<size_t>(failingStage - 1)].load = &Fails;
    return table;
}

// Quits at the first loading frame after the loader thread has finished.
class QuitWhenLoaded : public gml::LoopClock {
public:
    gml::RunekilnApplication* program = nullptr;
    double Now() override { return 0.0; }
    void Sleep(uint32_t) override
    {
        if (program->GetLoader()->IsFinished()) program->RequestQuit();
        else TxThread::Sleep(1);  // the loader thread gets to run
    }
};

class StubbedApplication : public gml::RunekilnApplication {
public:
    StubbedApplication(QuitWhenLoaded& clock, const LoaderStageTable& stages)
        : RunekilnApplication(TxString("qwv2"), 1, &clock), stages_(stages)
    {
        clock.program = this;
    }

protected:
    std::unique_ptr<RunekilnLoader> MakeLoader() override
    {
        return std::make_unique<RunekilnLoader>(GetName(), &stages_);
    }

private:
    const LoaderStageTable& stages_;
};

class ApplicationStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedRoot_ = TxFileSystem::GetRootPath(kTxMountContent);
        TxFileSystem::SetRootPath(kTxMountContent, TxString("Content"), true);
        for (int i = 0; i < static_cast<int>(TxEngineService::kCount); ++i)
            TxSetEngineServiceOps(static_cast<TxEngineService>(i), &kStandin);
        TxSetEngineServiceOps(TxEngineService::kFileSystem, &kFileSystemStandin);
        g_contentRootAtStart.clear();
    }
    void TearDown() override
    {
        for (int i = 0; i < static_cast<int>(TxEngineService::kCount); ++i)
            TxSetEngineServiceOps(static_cast<TxEngineService>(i), nullptr);
        TxFileSystem::SetRootPath(kTxMountContent, savedRoot_, true);
    }

private:
    TxString savedRoot_;
};

// The content archive lies in the working directory: the content mount that
// the services make must be rooted there, not in a "Content" folder.
TEST_F(ApplicationStart, ServicesMakeTheContentMountInTheWorkingDirectory)
{
    const LoaderStageTable stages = Stages(0);
    QuitWhenLoaded clock;
    StubbedApplication app(clock, stages);
    app.Init();
    EXPECT_EQ(g_contentRootAtStart, "./");
}

TEST_F(ApplicationStart, AFailedLoadIsToldApartFromAQuit)
{
    const struct {
        const char* name;
        int failingStage;
        bool failed;
    } cases[] = {
        {"the configuration stage fails", 11, true},
        {"every stage loads, then the user quits", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoaderStageTable stages = Stages(c.failingStage);
        QuitWhenLoaded clock;
        StubbedApplication app(clock, stages);
        app.SetLoadingScreenSeconds(1.0e9);  // only the quit ends the wait
        EXPECT_EQ(app.Init(), 0);
        EXPECT_EQ(app.LoadFailed(), c.failed);
    }
}

}  // namespace
