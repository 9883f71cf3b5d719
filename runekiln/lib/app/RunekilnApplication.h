// The runtime's program object: starts the engine services and the staged
// loader, shows the loading screen until loading is done, then runs the
// fixed 1/60 s loop on the game thread. Each tick: engine service update,
// Frame (room change and drawing), Step (input, instances, collision,
// audio), end of frame. The game's program class derives from it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/files/TxMount.h"
#include "engine/system/TxProgram.h"
#include "runekiln/lib/app/LoopClock.h"

namespace gml {

class RunekilnLoader;
class SavingIcon;
struct FontRecord;

class RunekilnApplication : public TxProgram {
public:
    static constexpr double kTickSeconds = 1.0 / 60.0;
    static constexpr double kMaxTimerDelta = 0.5;
    // Shortest time the loading screen stays up.
    static constexpr double kLoadingScreenSeconds = 5.0;
    static constexpr uint32_t kLoadingFrameMs = 16;

    // clock: the loop's time source; the system clock when null.
    RunekilnApplication(const TxString& name, int32_t drawOnRoomChange, LoopClock* clock = nullptr);
    ~RunekilnApplication() override;

    static void SetInstance(RunekilnApplication* program);
    static RunekilnApplication* GetInstance();

    const TxString& GetName() const { return name_; }
    RunekilnLoader* GetLoader() const { return loader_.get(); }

    // The main loop (the program's run operation).
    void RunLoop();

    // Message hook: show_message hands its text here; shows nothing.
    // Whether a box showed it and waited for the user to close it.
    virtual bool ShowMessage(const TxString& text) { return false; }
    // Frame hook, called after Frame by the game class.
    virtual void OnFrame() {}
    // Start-up; 1 on success, 0 when loading failed or a quit came first.
    virtual int32_t Init();
    // Init found the loading failed (and waited for the quit).
    bool LoadFailed() const { return loadFailed_; }
    virtual int32_t Step();
    virtual int32_t Frame();
    virtual int32_t Shutdown();
    virtual int32_t UpdateRate() { return 1; }

    // The engine service update, only while automatic drawing is on.
    void UpdateServices();
    // The loading wait: engine service updates and loading-screen frames
    // until the loader has succeeded and the loading screen's minimum time
    // has passed (true), or until a quit was requested (false). A failed
    // load keeps the screen up until the quit.
    bool WaitForLoader();
    // Makes the loader and starts its thread.
    void StartLoader();
    void EndFrame();
    // Acts on the first pending restart, end or load request; whether one
    // was handled.
    bool HandleGameRequests();

    // The overlay drawn over each frame presented to the window (graphics
    // command thread): steps the saving icon, shows it while writes are
    // pending or the cloud notice is up, with the notice's text, and counts
    // the two timers down by the icon's last step.
    void DrawSaveIndicator();
    // Init: the saving icon, made once loading is done.
    void CreateSavingIcon(TxClock* clock = nullptr);
    SavingIcon* GetSavingIcon() const { return savingIcon_.get(); }
    float LoadingIconOffset() const { return loadingIconOffset_; }
    double SaveDoneTimer() const { return saveDoneTimer_; }
    double CloudNoticeTimer() const { return cloudNoticeTimer_; }

    // Write listeners of the file system ("cloud" and "savedata" mounts).
    void OnWriteStarted(TxPointer<TxMount>* mount);
    void OnWriteFinished(TxPointer<TxMount>* mount);

    double Accumulator() const { return accumulator_; }
    int32_t PendingWrites() const { return pendingWrites_; }
    float IndicatorX() const { return indicatorX_; }
    // The font of the saving indicator's notice (set by the game's start-up).
    const FontRecord* IndicatorFont() const { return indicatorFont_; }
    void SetIndicatorFont(const FontRecord* font) { indicatorFont_ = font; }
    float IndicatorY() const { return indicatorY_; }
    // Lets tests shorten the loading screen's minimum time.
    void SetLoadingScreenSeconds(double seconds) { loadingSeconds_ = seconds; }

protected:
    void MainLoop() override { RunLoop(); }
    // Makes the loader; tests give it their own stages.
    virtual std::unique_ptr<RunekilnLoader> MakeLoader();
    TxTimer& Timer() { return timer_; }

private:
    void RunTicks();
    // A restart request, after the global table's reset: the restart
    // globals, the rooms (back to the first room), deactivated instances,
    // run-time sprites, sounds and surfaces.
    void RestartRuntime();
    void DrawCloudNotice();
    void RegisterWriteListeners();
    void UnregisterWriteListeners();

    LoopClock systemClock_;
    LoopClock* clock_;
    TxTimer timer_;
    float loadingIconOffset_ = 328.0f;
    TxString name_;
    std::unique_ptr<RunekilnLoader> loader_;
    double accumulator_ = 0.0;
    int32_t pendingWrites_ = 0;
    double saveDoneTimer_ = 0.0;
    double cloudNoticeTimer_ = 0.0;
    const FontRecord* indicatorFont_ = nullptr;
    std::unique_ptr<SavingIcon> savingIcon_;
    float indicatorX_ = 96.0f;
    float indicatorY_ = 96.0f;
    int32_t drawOnRoomChange_;
    double loadingSeconds_ = kLoadingScreenSeconds;
    bool listening_ = false;
    bool loadFailed_ = false;
};

}  // namespace gml
