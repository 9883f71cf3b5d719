// The game's Steam leaderboard object as the application drives it: made
// and started at start-up, updated once per step, shut down at the end.
// Submitting scores belongs to the progress subsystem.
#pragma once

#include <cstdint>

class SteamLeaderboard {
public:
    virtual ~SteamLeaderboard() = default;
    virtual void Start() { started_ = true; }
    virtual void Shutdown() { started_ = false; }
    virtual void Update() { ++updates_; }

    bool Started() const { return started_; }
    int32_t Updates() const { return updates_; }

    // The process-wide leaderboard object, null when none exists.
    static SteamLeaderboard* Instance();
    static void SetInstance(SteamLeaderboard* leaderboard);

private:
    bool started_ = false;
    int32_t updates_ = 0;
};
