// Brings the runtime up in 27 numbered stages on a thread of its own while
// the game thread shows the loading screen, and takes it down again stage by
// stage in reverse. The stage counter (the last stage loaded) is the state
// shared with the game thread; it is read and written under the loader lock.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/threads/TxIThreadHost.h"
#include "engine/threads/TxThread.h"
#include "platform/Sync.h"
#include "runekiln/lib/app/LoaderStages.h"

namespace gml {

class LoadingScreen;

class RunekilnLoader {
public:
    static constexpr size_t kThreadStackBytes = 0x10000;

    // Stage 0, no thread. Without a table the standard stages are used.
    explicit RunekilnLoader(const TxString& name, const LoaderStageTable* stages = nullptr);
    // Stops and joins a thread still running, then undoes every stage still
    // loaded, last first, on the calling thread, and frees the script handle
    // pools.
    ~RunekilnLoader();
    RunekilnLoader(const RunekilnLoader&) = delete;
    RunekilnLoader& operator=(const RunekilnLoader&) = delete;

    // Starts the loader thread, which loads stage after stage.
    void StartThread();
    // Asks the thread to stop and waits for it; a stop during loading makes
    // the thread undo what it loaded.
    void JoinThread();

    // All 27 stages are loaded.
    bool IsLoaded();
    // All 27 stages loaded and no stage failed.
    bool Succeeded();
    // The loader thread has finished loading: all stages, or up to a stage
    // that failed. The game thread's loading wait ends on this.
    bool IsFinished();
    bool HasError();
    int32_t Stage();
    // A stop of the loader thread was asked for (long stages end early).
    bool StopRequested();

    // Draws the loading screen once stage 8 has made it.
    void DrawLoadingScreen();
    // Stage 8 and its undo: the loading screen with the splash image of
    // that name, and its end.
    void CreateLoadingScreen(const TxString& splashName);
    void DestroyLoadingScreen();
    LoadingScreen* GetLoadingScreen() const { return loadingScreen_.get(); }

    // Performs one stage; a number outside 1..27 is refused (false) without
    // touching the counter. On success the counter becomes the stage; on
    // failure it stays at the last stage actually loaded.
    bool LoadStage(int32_t stage);
    // Undoes one stage and sets the counter to the stage below it. A number
    // outside 0..27 is refused; 0 does nothing.
    bool UnloadStage(int32_t stage);
    // Undoes every loaded stage, last first; false when an undo failed (the
    // others still run).
    bool UnloadAll();

    const TxString& Name() const { return name_; }
    // "N" + suffix: the name of one of the application's data files.
    TxString DataFileName(const char* suffix) const;

private:
    class LoaderThread : public TxIThreadHost {
    public:
        explicit LoaderThread(RunekilnLoader& loader) : loader_(loader) {}
        void Run() override;
        void RequestStop() override;
        bool IsRunning() override;
        bool StopRequested() const;

    private:
        RunekilnLoader& loader_;
        int32_t finished_ = 0;
        int32_t stopRequested_ = 0;
    };

    void SetStage(int32_t stage);
    void SetError();

    int32_t stage_ = 0;
    int32_t error_ = 0;
    int32_t finished_ = 0;
    TxString name_;
    platform::CriticalSection lock_;
    const LoaderStageTable* stages_;
    // Made on the loader thread before the counter reaches 8, so the game
    // thread, which draws it only from stage 8 on, sees it whole.
    std::unique_ptr<LoadingScreen> loadingScreen_;
    LoaderThread* host_ = nullptr;
    TxPointer<TxThread> thread_;
};

}  // namespace gml
