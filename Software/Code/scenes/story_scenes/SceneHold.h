// Holding the game thread while an event draws and presents frames itself
// (the static-noise scenes): no tick runs meanwhile, so no other instance
// steps and no input event is delivered; a quit asked for in the meantime
// (a window close, SIGTERM) is carried out by the loop right after the
// event returns. Tests put their own present and sleep in place to count
// the frames and the sleeps.
#pragma once

namespace qwv2::story {

struct SceneHoldHooks {
    void (*present)();
    void (*sleep)(int milliseconds);
};

// Starts a hold (the loop report says so).
void scene_hold_begin();
// screen_refresh: the commands so far run, the services updated once, the
// frame presented.
void scene_hold_present();
// sleep: the game thread blocks for the whole milliseconds.
void scene_hold_sleep(int milliseconds);
// The hooks used from now on; null puts the real ones back.
void scene_hold_set_hooks(const SceneHoldHooks* hooks);

}  // namespace qwv2::story
