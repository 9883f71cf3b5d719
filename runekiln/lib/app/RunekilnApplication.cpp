/*
 * Carries the program from service start-up through loading and the tick loop to shutdown. RunLoop
 * calls Init, then RunTicks, which adds measured time to an accumulator and runs Frame and Step
 * when a whole tick has built up, then Shutdown. Restart, end and load requests arrive as runtime
 * globals and are polled between the phases of a tick. Apart from that, file write events feed a
 * counter and two timers, which the overlay on presented frames reads to show the saving icon and
 * the cloud notice.
 */
#include "runekiln/lib/app/RunekilnApplication.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/TxMatrix.h"
#include "engine/files/TxFileSystem.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "engine/system/TxEngineServices.h"
#include "engine/system/TxSteamworks.h"
#include "platform/TickCount.h"
#include "platform/steam/SteamApi.h"
#include "runekiln/lib/app/ContentArchiveCheck.h"
#include "runekiln/lib/app/FrameReport.h"
#include "runekiln/lib/app/LoopReport.h"
#include "runekiln/lib/app/RunekilnLoader.h"
#include "runekiln/lib/app/SavingIcon.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawExecutors.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/graphics/TextDrawExecutors.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/ResourceRecords.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/state/GameStart.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/storage/SteamWorkshop.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

// Not owned. The destructor clears it only if it still points to the object being destroyed, so a
// newer instance stays registered.
RunekilnApplication* g_program = nullptr;

constexpr int32_t kViewCount = 8;
constexpr double kSleepThresholdMs = 1.5;
constexpr double kSleepEarlyMs = 1.0;
constexpr double kSaveDoneSeconds = 1.0;
constexpr double kCloudNoticeSeconds = 2.0;
constexpr float kBaseWidth = 1920.0f;
constexpr float kBaseHeight = 1080.0f;
constexpr float kNoticeShadowAlpha = 0.7f;
constexpr float kNoticeGap = 0.6f;
constexpr float kNoticeScale = 2.0f;
const char kCloudNoticeKey[] = "BRASSWING_CROSS_SAVE";

// Looks up the mount registered under kind and compares names, so a mount matches even when its
// own name differs from kind. A null mount, an unknown kind or a missing file system gives false.
bool MountIs(const TxPointer<TxMount>& mount, const char* kind)
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (!files || !mount) return false;
    TxPointer<TxMount> named = files->GetMount(TxStringView(kind));
    return named && TxString::Equals(named->GetName(), mount->GetName());
}

}  // namespace

// Members are initialised in declaration order, so clock_ must stay declared before timer_, which
// is built from it.
RunekilnApplication::RunekilnApplication(const TxString& name, int32_t drawOnRoomChange, LoopClock* clock)
    : clock_(clock ? clock : &systemClock_), timer_(-1.0, clock_), name_(name), drawOnRoomChange_(drawOnRoomChange)
{
    timer_.Reset();
    timer_.SetMaxDelta(kMaxTimerDelta);
}

RunekilnApplication::~RunekilnApplication()
{
    // After a Shutdown these members are already empty and the listeners gone, so the steps here
    // matter when the object is destroyed without one. The file system's events hold this pointer,
    // so the listeners must not outlive the object.
    savingIcon_.reset();
    UnregisterWriteListeners();
    loader_.reset();
    if (g_program == this) g_program = nullptr;
}

namespace {

// The overlay of every frame presented to the window: the program's saving
// indicator.
void DrawProgramOverlay()
{
    // The hook stays installed when the program is destroyed, so the instance is looked up for
    // each frame instead of being remembered.
    if (RunekilnApplication* program = RunekilnApplication::GetInstance()) program->DrawSaveIndicator();
}

}  // namespace

void RunekilnApplication::SetInstance(RunekilnApplication* program)
{
    g_program = program;
    RunekilnGraphics::SetPresentOverlay(program ? &DrawProgramOverlay : nullptr);
}

RunekilnApplication* RunekilnApplication::GetInstance() { return g_program; }

std::unique_ptr<RunekilnLoader> RunekilnApplication::MakeLoader() { return std::make_unique<RunekilnLoader>(name_); }

void RunekilnApplication::RunLoop()
{
    // The 1 ms timer resolution and the structured-exception translator of
    // the original platform have no counterpart here: sleeps are already
    // precise to the millisecond.
    runtime_globals_init();
    // When the loading wait fails, Init has already called Shutdown, so calling it again here
    // would shut the services down twice.
    if (Init() != 1) return;
    try {
        RunTicks();
    } catch (...) {
        // An exception ends the loop at once; Shutdown is then not called.
        return;
    }
    RunekilnGraphics::Get().FinishFrame();
    Shutdown();
}

void RunekilnApplication::RunTicks()
{
    bool reported = false;
    uint64_t tick = 0;
    // The report is built on the clock, so the clock is declared first and is destroyed last.
    std::unique_ptr<FrameReportClock> reportClock;
    std::unique_ptr<FrameReport> frameReport;
    if (FrameReport::Wanted()) {
        reportClock = std::make_unique<FrameReportClock>();
        frameReport = std::make_unique<FrameReport>(*reportClock);
    }
    std::string reportLine;
    while (!IsQuitRequested()) {
        // With 0.040 s accumulated, one tick runs and about 0.0067 s is carried over; the second
        // whole tick in that time is dropped.
        if (accumulator_ >= kTickSeconds) {
            // At most one tick per pass: whole extra ticks are dropped, a slow
            // machine runs the game slower rather than catching up.
            accumulator_ = std::fmod(accumulator_, kTickSeconds);
            UpdateServices();
            // A zero from Frame skips Step, but the rest of the tick still runs, so the command
            // frame is closed before the loop test sees the quit.
            if (Frame() == 0) RequestQuit();
            else if (Step() == 0) RequestQuit();
            EndFrame();
            AtlasManager::Get().ReleaseUnusedPages();
            SurfaceTable::Get().Housekeeping();
            if (!reported) {
                reported = true;
                report_loop_running();
            }
            report_room_entered(tick++);
            if (frameReport) frameReport->CountTick();
        }
        if (frameReport && frameReport->Sample(RunekilnGraphics::Get().PresentedFrames(), reportLine))
            write_frame_report(reportLine);
        timer_.Tick();
        accumulator_ += timer_.GetDelta();
        // Whole milliseconds would wake it 1 to 2 ms early, polling the clock
        // the while.
        const double remaining = (kTickSeconds - accumulator_) * 1000.0;
        // Right after a tick that left nothing over, 16.667 ms remain and the sleep is 15666
        // microseconds. At 1.5 ms or less, or when a tick is already overdue, the loop goes round
        // without sleeping.
        if (remaining > kSleepThresholdMs)
            clock_->SleepMicroseconds(static_cast<uint32_t>((remaining - kSleepEarlyMs) * 1000.0));
    }
}

void RunekilnApplication::RegisterWriteListeners()
{
    TxFileSystem* files = TxFileSystem::Instance();
    // The flag keeps a second call from adding the listeners twice, which would count each write
    // double. Without a file system nothing is recorded, so a later call can still register.
    if (!files || listening_) return;
    files->RegisterFailureListener();
    files->WriteBeginEvents().AddListener(this, &RunekilnApplication::OnWriteStarted);
    files->WriteEndEvents().AddListener(this, &RunekilnApplication::OnWriteFinished);
    listening_ = true;
}

void RunekilnApplication::UnregisterWriteListeners()
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (!files || !listening_) return;
    files->WriteBeginEvents().RemoveListener(this, &RunekilnApplication::OnWriteStarted);
    files->WriteEndEvents().RemoveListener(this, &RunekilnApplication::OnWriteFinished);
    listening_ = false;
}

// The order matters: the listeners need the file system, which the services bring up, and the icon
// and rendering wait until the loader has finished. When the wait ends in failure or a quit, this
// cleans up after itself through Shutdown before returning 0.
int32_t RunekilnApplication::Init()
{
    // The content mount, made by the services' start, is the working
    // directory.
    use_working_directory_as_content();
    TxStartServices(TxString(), TxString(), kTxServiceAll, 0);
    RegisterWriteListeners();
    TxUpdateServices();

    StartLoader();

    if (!WaitForLoader()) {
        // Must be read before Shutdown, which destroys the loader. An unfinished loader means that
        // the quit came first, which is not a load failure.
        loadFailed_ = loader_->IsFinished() && !loader_->Succeeded();
        Shutdown();
        return 0;
    }

    CreateSavingIcon();
    RunekilnGraphics& graphics = RunekilnGraphics::Get();
    const TxPointer<TxGraphicsContext> window = graphics.GetGraphicsContext();
    if (window && window->GetWidth() > 0 && window->GetHeight() > 0) {
        float w = static_cast<float>(window->GetWidth());
        float h = static_cast<float>(window->GetHeight());
        // Fits the 1920 x 1080 base into the window by the tighter side. A 1280 x 1024 window is
        // narrower in shape, so the scale is 1280 / 1920 = 0.667 and the indicator moves from 96
        // to 64; at 2560 x 1080 the height decides and the scale is 1. The position is multiplied
        // in place, so this must run only once.
        float scale = (w / h > kBaseWidth / kBaseHeight) ? h / kBaseHeight : w / kBaseWidth;
        indicatorX_ *= scale;
        indicatorY_ *= scale;
    }
    // The icon and its position are set before rendering starts, because the overlay uses them
    // from the graphics command thread.
    graphics.StartRendering();
    TxUpdateServices();
    return loader_->Succeeded() ? 1 : 0;
}

void RunekilnApplication::StartLoader()
{
    loader_ = MakeLoader();
    loader_->StartThread();
}

bool RunekilnApplication::WaitForLoader()
{
    // When loading failed the program keeps its window (and this screen)
    // until the user quits; nothing that needs the stages that never ran is
    // touched.
    while (!IsQuitRequested()) {
        // With the default 5 s minimum, a loader done after 2 s still leaves the screen up, while
        // one that takes 9 s ends the wait at the next check.
        if (loader_->IsFinished() && loader_->Succeeded() && timer_.GetTotal() >= loadingSeconds_) return true;
        TxUpdateServices();
        loader_->DrawLoadingScreen();
        clock_->Sleep(kLoadingFrameMs);
        timer_.Tick();
    }
    return false;
}

void RunekilnApplication::UpdateServices()
{
    // Start-up calls TxUpdateServices directly instead, since the graphics object asked here is
    // made by the loader's stages.
    if (RunekilnGraphics::Get().DrawEnabled()) TxUpdateServices();
}

void RunekilnApplication::EndFrame() { RunekilnGraphics::Get().EndCommandFrame(); }

int32_t RunekilnApplication::Frame()
{
    SpriteManager& sprites = SpriteManager::Get();
    sprites.ProcessPendingReleases();
    sprites.BeginFrame();
    PrimitiveRenderer::Get().RecycleStreams();
    RoomManager& rooms = RoomManager::Get();
    bool changed = rooms.ProcessRoomChange();
    rooms.UpdateBackgrounds();
    HandleGameRequests();
    RunekilnGraphics& graphics = RunekilnGraphics::Get();
    // With drawOnRoomChange_ at 0, the frame in which the room changed is not drawn. The flag was
    // taken before the requests were handled, so a restart carried out just above does not alter
    // it.
    if (graphics.DrawEnabled() && (drawOnRoomChange_ != 0 || !changed)) {
        for (int32_t view = 0; view < kViewCount; ++view) {
            // Set before each view so that code run while drawing can tell which view it is in;
            // after the loop the global is left at 7.
            value_set_real(&view_current_global(), view);
            graphics.DrawView(view);
        }
    }
    return 1;
}

int32_t RunekilnApplication::Step()
{
    double dt = static_cast<float>(timer_.GetDelta());
    // The call results of Steam calls (the leaderboards', the Workshop's)
    // arrive here, on the game thread, once per step; the Workshop mirror
    // then frees its finished requests.
    if (TxSteamworks::IsInitialized()) {
        SteamAPI_RunCallbacks();
        if (SteamWorkshop* workshop = SteamWorkshop::Instance()) workshop->Poll();
    }
    InputManager& input = InputManager::Get();
    input.UpdateRepeatTimer(dt);
    // Requests are checked again after each phase below, so one raised by an input or instance
    // event takes effect before the next phase runs. The result is ignored: the step goes on after
    // a restart or a load.
    HandleGameRequests();
    input.UpdateEvents();
    // Placed between the input update and the instances, so it reports the same input that the
    // instances are about to see.
    report_input();
    HandleGameRequests();
    InstanceManager::Get().UpdateInstances(dt);
    HandleGameRequests();
    CollisionManager::Get().StepPass();
    HandleGameRequests();
    AudioManager::Get().Update(dt);
    value_set_real(&current_time_global(), static_cast<double>(platform::TickCountMilliseconds()));
    return 1;
}

// Restart comes before end, and end before load. One call handles at most one request; a lower one
// that is still set waits for the next call.
bool RunekilnApplication::HandleGameRequests()
{
    if (value_number(&restart_request_global()) > 0.0) {
        RunekilnGraphics& graphics = RunekilnGraphics::Get();
        graphics.FinishFrame();
        // Automatic drawing may have been switched off by the game. Left off, it would keep Frame
        // from drawing and UpdateServices from running after the restart.
        graphics.SetDrawEnabled(true);
        value_set_real(&restart_request_global(), 0.0);
        // The reset must come before RestartRuntime, which sets up the restart globals; the other
        // way round it could wipe them.
        reset_global_variables();
        RestartRuntime();
        return true;
    }
    if (value_number(&end_request_global()) > 0.0) {
        RunekilnGraphics::Get().FinishFrame();
        value_set_real(&end_request_global(), 0.0);
        RequestQuit();
        return true;
    }
    if (value_tag(value_scalar(&load_request_global())) == ValueTag::String) {
        RunekilnGraphics::Get().FinishFrame();
        LoadGameState();
        return true;
    }
    return false;
}

void RunekilnApplication::RestartRuntime()
{
    RestartGameGlobals();
    RoomManager::Get().Reset(-1);
    InstanceManager::Get().DestroyDeactivated();
    SpriteManager& sprites = SpriteManager::Get();
    sprites.ReleaseAllDynamicSprites();
    // Carries out queued sprite releases now instead of leaving them to the next Frame.
    sprites.ProcessPendingReleases();
    sprites.ReleaseLevelAtlasSprites();
    AudioManager::Get().StopAllSounds();
    SurfaceTable::Get().ReleaseAllSurfaces();
}

int32_t RunekilnApplication::Shutdown()
{
    if (loader_ && loader_->IsLoaded()) {
        // Also after a loader whose stages made no graphics object.
        if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->EndRendering();
    } else if (loader_) {
        // The loader may still be running its stages, for example after a quit during loading, so
        // its thread is joined before the object is destroyed below.
        loader_->JoinThread();
    }
    // The icon's page texture goes while the render context it was made
    // for still exists (the loader's unload takes the graphics down).
    savingIcon_.reset();
    loader_.reset();
    // Has to come before the services go down, because removing the listeners needs the file
    // system.
    UnregisterWriteListeners();
    TxShutdownServices();
    return 1;
}

void RunekilnApplication::CreateSavingIcon(TxClock* clock) { savingIcon_ = std::make_unique<SavingIcon>(clock); }

void RunekilnApplication::DrawSaveIndicator()
{
    if (!savingIcon_) return;
    // Updated even while hidden, so that the animation keeps moving and LastDelta below is fresh
    // for the timers.
    savingIcon_->Update();
    // saveDoneTimer_ plays no part here: the icon disappears once no write is pending and the
    // cloud notice has run out.
    if (pendingWrites_ > 0 || cloudNoticeTimer_ > 0.0) {
        if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) {
            renderer->SetBlendEnable(1);
            renderer->SetShaderProgram(renderer->GetShaderProgram(kProgramDefault));
            savingIcon_->Draw(renderer->List(), indicatorX_, indicatorY_);
        }
        if (cloudNoticeTimer_ > 0.0) DrawCloudNotice();
    }
    const double delta = savingIcon_->LastDelta();
    // A timer may end slightly below zero, for example 0.010 - 0.016 = -0.006, which the tests
    // above zero treat as finished.
    if (saveDoneTimer_ > 0.0) saveDoneTimer_ -= delta;
    if (cloudNoticeTimer_ > 0.0) cloudNoticeTimer_ -= delta;
}

// Draws in base-size coordinates under its own projection, transform and viewport. Without a
// localization manager the text stays empty.
void RunekilnApplication::DrawCloudNotice()
{
    RunekilnGraphics& graphics = RunekilnGraphics::Get();
    const float w = static_cast<float>(graphics.BaseWidth());
    const float h = static_cast<float>(graphics.BaseHeight());
    d3d_set_projection_ortho_exec(0.0f, 0.0f, w, h, 0.0f);
    const TxMatrix4 projection = TxMatrix4::Orthographic(0.0f, 0.0f, w, h, -100.0f, 100.0f);
    float matrix[16];
    std::memcpy(matrix, projection.rows, sizeof matrix);
    graphics.PushProjection(matrix);
    graphics.PushTransform(kIdentityMatrix);
    graphics.PushViewport(0, 0, static_cast<int32_t>(graphics.BaseWidth()),
                          static_cast<int32_t>(graphics.BaseHeight()));

    TxString text;
    if (TxLocalizationManager* texts = TxLocalizationManager::Instance())
        text = TxString(texts->GetText(TxStringView(kCloudNoticeKey), -1));
    const AtlasFrame* frame = savingIcon_->CurrentFrame();
    const float frameWidth = frame ? static_cast<float>(frame->width) : 0.0f;
    // The text starts 0.6 of the icon's drawn width to the right of the indicator: a drawn width
    // of 80 at indicator 96 gives 80 * 0.6 + 96 = 144. Without a current frame it starts at the
    // indicator itself. Truncation keeps the text on whole coordinates.
    const float x = std::trunc(frameWidth * SavingIcon::kIconScale * savingIcon_->UiScale() * kNoticeGap + indicatorX_);
    const float y = std::trunc(indicatorY_);
    const float scale = kNoticeScale * savingIcon_->UiScale();
    draw_set_font_exec(indicatorFont_ ? indicatorFont_->fontIndex : -1);
    draw_set_halign_exec(0);
    draw_set_valign_exec(1);
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    // The black shadow goes first, one unit right and down, so that the white text covers it.
    // Colour and alpha are left at white and 1 afterwards, not at their earlier values.
    if (primitives) primitives->SetRenderColour(0.0f, 0.0f, 0.0f);
    draw_set_alpha_exec(kNoticeShadowAlpha);
    draw_text_transformed_exec(x + 1.0f, y + 1.0f, text, scale, scale, 0.0f);
    if (primitives) primitives->SetRenderColour(1.0f, 1.0f, 1.0f);
    draw_set_alpha_exec(1.0f);
    draw_text_transformed_exec(x, y, text, scale, scale, 0.0f);

    // Pops mirror the pushes above in reverse; this runs for every presented frame with a notice,
    // so a missing pop would pile up state.
    graphics.PopViewport();
    graphics.PopTransform();
    graphics.PopProjection();
}

void RunekilnApplication::OnWriteStarted(TxPointer<TxMount>* mount)
{
    // Counts the same two mounts that OnWriteFinished counts down; the two conditions must stay in
    // step or the icon would stick or vanish early.
    if (mount && (MountIs(*mount, "cloud") || MountIs(*mount, "savedata"))) ++pendingWrites_;
}

void RunekilnApplication::OnWriteFinished(TxPointer<TxMount>* mount)
{
    if (!mount) return;
    // Cloud is tested first, so it wins if both kinds lead to the same mount. With one write
    // pending on each, a cloud finish lowers the count from 2 to 1 and starts the 2 s notice; the
    // savedata finish then brings it to 0 and starts the 1 s timer.
    if (MountIs(*mount, "cloud")) cloudNoticeTimer_ = kCloudNoticeSeconds;
    else if (MountIs(*mount, "savedata")) saveDoneTimer_ = kSaveDoneSeconds;
    else return;
    // A finish without its start (a write begun before the listeners were
    // registered) must not leave the count below zero for good.
    if (pendingWrites_ > 0) --pendingWrites_;
}

}  // namespace gml
