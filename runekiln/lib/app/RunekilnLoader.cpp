/*
 * Runs a table of numbered load and undo functions, forwards on a loader thread and backwards on
 * teardown. LoaderThread::Run calls LoadStage until the counter reaches the last stage, a stage
 * fails or a stop is requested; the destructor joins the thread before it undoes what remains.
 * stage_ and error_ are shared between threads under lock_, while the finished and stop flags go
 * through interlocked calls.
 */
#include "runekiln/lib/app/RunekilnLoader.h"

#include "engine/services/TxDialogManager.h"
#include "platform/Atomic.h"
#include "runekiln/lib/app/LoadingScreen.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {

namespace {
constexpr uint32_t kDialogWaitMs = 10;

bool DialogInProgress()
{
    TxDialogManager* dialogs = TxDialogManager::Instance();
    return dialogs && dialogs->HasCurrentDialog();
}
}  // namespace

RunekilnLoader::RunekilnLoader(const TxString& name, const LoaderStageTable* stages)
    : name_(name), stages_(stages ? stages : &standard_loader_stages())
{
}

RunekilnLoader::~RunekilnLoader()
{
    // The thread works on this object, so it is joined before anything is undone. host_ is deleted
    // last because StopRequested still reads it, and an undo function can ask for that.
    JoinThread();
    UnloadAll();
    HandleRegistry::Destroy();
    loadingScreen_.reset();
    delete host_;
}

void RunekilnLoader::StartThread()
{
    // host_ stays set after a join, so a loader starts one thread at most.
    if (host_) return;
    host_ = new LoaderThread(*this);
    thread_ =
        TxPointer<TxThread>(new TxThread(host_, kThreadStackBytes, TxThread::kKeepPriority, TxString("TxThread")));
}

void RunekilnLoader::JoinThread()
{
    if (thread_) thread_->Join();
    thread_ = TxPointer<TxThread>();
}

bool RunekilnLoader::IsLoaded() { return Stage() == kLoaderStageCount; }

bool RunekilnLoader::Succeeded()
{
    // Both fields are read under one lock so that they belong to the same moment.
    platform::ScopedLock guard(lock_);
    return stage_ == kLoaderStageCount && error_ == 0;
}

bool RunekilnLoader::IsFinished() { return platform::InterlockedLoad(&finished_) != 0; }

bool RunekilnLoader::HasError()
{
    platform::ScopedLock guard(lock_);
    return error_ != 0;
}

int32_t RunekilnLoader::Stage()
{
    platform::ScopedLock guard(lock_);
    return stage_;
}

void RunekilnLoader::SetStage(int32_t stage)
{
    platform::ScopedLock guard(lock_);
    stage_ = stage;
}

void RunekilnLoader::SetError()
{
    platform::ScopedLock guard(lock_);
    error_ = 1;
}

void RunekilnLoader::DrawLoadingScreen()
{
    if (Stage() > 7 && loadingScreen_) loadingScreen_->Draw();
}

void RunekilnLoader::CreateLoadingScreen(const TxString& splashName)
{
    RunekilnApplication* program = RunekilnApplication::GetInstance();
    const float offset = program ? program->LoadingIconOffset() : LoadingScreen::kIconOffset;
    loadingScreen_ = std::make_unique<LoadingScreen>(splashName, offset);
}

void RunekilnLoader::DestroyLoadingScreen() { loadingScreen_.reset(); }

TxString RunekilnLoader::DataFileName(const char* suffix) const { return TxString::ConcatCStr(name_, suffix); }

bool RunekilnLoader::LoadStage(int32_t stage)
{
    if (stage < 1 || stage > kLoaderStageCount) return false;
    const LoaderStage& entry = (*stages_)[static_cast<size_t>(stage - 1)];
    // A stage without a load function counts as loaded. The function runs outside the lock, so
    // Stage() does not wait for a long stage. Stage 8 uses table entry 7.
    bool ok = entry.load == nullptr || entry.load(*this);
    // The counter names the last stage that really loaded, so that an undo
    // never runs for a stage that did not.
    if (ok) SetStage(stage);
    return ok;
}

bool RunekilnLoader::UnloadStage(int32_t stage)
{
    if (stage < 0 || stage > kLoaderStageCount) return false;
    if (stage == 0) return true;
    const LoaderStage& entry = (*stages_)[static_cast<size_t>(stage - 1)];
    bool ok = entry.unload == nullptr || entry.unload(*this);
    // The counter drops even when the undo failed; UnloadAll reads it again each round and would
    // otherwise repeat the same stage forever.
    SetStage(stage - 1);
    return ok;
}

bool RunekilnLoader::UnloadAll()
{
    bool ok = true;
    for (int32_t stage = Stage(); stage > 0; stage = Stage()) {
        if (!UnloadStage(stage)) {
            SetError();
            ok = false;
        }
    }
    return ok;
}

void RunekilnLoader::LoaderThread::Run()
{
    RunekilnLoader& loader = loader_;
    {
        platform::ScopedLock guard(loader.lock_);
        loader.error_ = 0;
    }
    bool stopped = false;
    while (true) {
        // The stop flag is tested before the dialog, so a stop also ends the wait for an open
        // dialog.
        if (platform::InterlockedLoad(&stopRequested_) != 0) {
            stopped = true;
            break;
        }
        if (DialogInProgress()) {
            TxThread::Sleep(kDialogWaitMs);
            continue;
        }
        int32_t stage = loader.Stage();
        if (stage >= kLoaderStageCount) break;
        if (!loader.LoadStage(stage + 1)) {
            // Earlier stages stay loaded after a failure: if stage 5 fails, the counter stays at 4
            // and the destructor undoes 4 down to 1.
            loader.SetError();
            break;
        }
    }
    if (stopped) loader.UnloadAll();
    // Set after the undo, so whoever sees IsFinished() turn true after a stop finds UnloadAll
    // already done.
    platform::InterlockedStore(&loader.finished_, 1);
    platform::InterlockedStore(&finished_, 1);
}

void RunekilnLoader::LoaderThread::RequestStop() { platform::InterlockedStore(&stopRequested_, 1); }

bool RunekilnLoader::LoaderThread::StopRequested() const { return platform::InterlockedLoad(&stopRequested_) != 0; }

bool RunekilnLoader::StopRequested() { return host_ && host_->StopRequested(); }

bool RunekilnLoader::LoaderThread::IsRunning() { return platform::InterlockedLoad(&finished_) == 0; }

}  // namespace gml
