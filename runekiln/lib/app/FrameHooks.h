// The entry points through which the application's tick reaches the
// graphics, sprite, font, room, atlas, surface, input, audio and save-state
// subsystems. Each phase of the tick calls one of these; a subsystem is
// wired in by filling in its entry point here.
#pragma once

#include <cstdint>

namespace gml {
namespace frame_hooks {

// Automatic drawing is on (the default when there is no graphics object).
bool draw_enabled();
void set_draw_enabled(bool on);
// Sprite frame start and pending releases, font update, stream recycling.
void begin_frame();
// Carries out a pending room change; whether one happened.
bool process_room_change();
void update_backgrounds();
// Sets the current-view global to the view and records the room frame.
void draw_view(int32_t view);
// Drains the graphics command list, next frame-allocator slice, submits the
// render list.
void end_frame();
// end_frame, then waits until the render context is idle.
void finish_frame();
void release_unused_atlas_pages();
void surface_housekeeping();
// Init after loading: the render context and the default projection.
void start_rendering();
// Init: the render context's window size, or false when there is none.
bool window_size(int32_t& width, int32_t& height);
// Shutdown of a completed load: graphics target state and render frame.
void end_rendering();
// Steam callbacks and the Workshop poll (only while Steam is initialised).
void platform_callbacks();
void input_repeat_timer(double dt);
void input_events();
void update_instances(double dt);
void collision_update(double dt);
void audio_update(double dt);
// Restart, after the global table's reset: the restart globals, the rooms
// (back to the first room), deactivated instances, run-time sprites,
// sounds and surfaces.
void restart_runtime();
// Loads the saved state named by the load-request global.
void load_game_state();

}  // namespace frame_hooks
}  // namespace gml
