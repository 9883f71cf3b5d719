// The game's program class. Over the runtime's application it adds the
// game's one-time set-up once the runtime has loaded (input bindings,
// leaderboards, render targets, the rooms, sprites and fonts it treats by
// role, settings, the temporary save area), the game's work around each
// runtime step (level timer, controller rumble, pausing on focus events,
// level jumps) and the hooks the loader calls (splash image, patch archive,
// room sizes).
#pragma once

#include <cstdint>

#include "Software/Code/base/GameRoles.h"
#include "engine/system/TxSystemEvent.h"
#include "runekiln/lib/app/RunekilnApplication.h"
#include "runekiln/lib/resources/ResourceRecords.h"

class QWV2Application : public gml::RunekilnApplication {
public:
    // The application name: the prefix of the data files' names.
    static constexpr const char* kName = "qwv2";
    static constexpr int32_t kTempSaveBytes = 4194304;
    // How much of the shake strength reaches the pad's rumble motor.
    static constexpr double kRumbleScale = 0.125;

    // roles: the game's role table when null; clock: the system clock when
    // null.
    explicit QWV2Application(const QWV2GameRoles* roles = nullptr, gml::LoopClock* clock = nullptr);
    ~QWV2Application() override;

    // The running game application, or null.
    static QWV2Application* Game();

    int32_t Init() override;
    int32_t Step() override;
    int32_t Frame() override;
    int32_t Shutdown() override;
    // show_message: in the editor's room a box in the game's window, closed
    // by Enter, Esc or a click; elsewhere nothing.
    bool ShowMessage(const TxString& text) override;
    int32_t UpdateRate() override { return 1000; }

    // The game's part of Init, after the runtime has loaded.
    void InitGame();
    // The game's work before the runtime's step (level timer, action map,
    // rumble, pause).
    void StepBefore();
    // The game's work after it (level jump, room switch, leaderboard).
    void StepAfter();

    // Pause requests from focus events and the action map; acted on once
    // at the next step.
    void OnPauseRequest(TxSystemEvent* event);
    void RequestPause() { pauseRequest_ = 1; }
    bool PauseRequested() const { return pauseRequest_ != 0; }

    // The level timer (its built-ins start and stop it).
    void StartLevelTimer()
    {
        levelTime_ = 0.0;
        levelTimerRunning_ = 1;
    }
    void StopLevelTimer() { levelTimerRunning_ = 0; }
    double LevelTime() const { return levelTime_; }
    bool LevelTimerRunning() const { return levelTimerRunning_ == 1; }

    const QWV2GameRoles& Roles() const { return *roles_; }
    // The current room counts as a menu room (a flush room or the neutral
    // room).
    bool InMenuRoom() const;

private:
    void Rumble();
    void Pause();
    void Listen(bool on);

    const QWV2GameRoles* roles_;
    double levelTime_ = 0.0;
    int32_t levelTimerRunning_ = 0;
    int32_t pauseRequest_ = 0;
    bool listening_ = false;
};

// The loader's game hooks.
TxString splash_image_name();
void mount_patch_archive(const TxPointer<TxMount>& dataArchive, const TxString& dataArchivePath);
// Over the room records after the game start: 16:9 views for rooms outside
// the view-keeping list, the neutral room 270 high, the kept room (and,
// with the full-window global at 1, every room) window-sized.
void adjust_room_sizes(gml::RoomRecord* records, int32_t count);
// Registers the hooks (and the game's binders) with the runtime.
void register_qwv2_game_hooks();
