// The scripts and services the creation-code bodies call (form 10), each as
// the body's statement reads: scripts take the body's self and other, the
// services only their arguments; results are not used.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"

namespace qwv2::creation_code {

// The per-level globals back to their entry values.
void reset_level_state(gml::GMLInstance* self, gml::GMLInstance* other);
// The level time to 0, running.
void start_level_timer();
// The current level (global #142) becomes the pending level jump that a
// restart from the pause menu carries out; cancel_level_jump sets none.
void request_level_jump();
void cancel_level_jump();
// The checkpoint save of the game state as it is now.
void write_checkpoint(gml::GMLInstance* self, gml::GMLInstance* other);
// The room's motion-planning grid.
void build_path_grid();
// The native number that outlives the globals' resets.
void set_persistent_number(double value);
// The unlock hub for achievement n.
void unlock_achievement(gml::GMLInstance* self, gml::GMLInstance* other, double n);
// Element index of the ending flags, and their file rewritten.
void set_ending_flag(gml::GMLInstance* self, gml::GMLInstance* other, double index, double value);
// View 0 centred on (x, y), turned for the mode and the room.
void centre_camera(gml::GMLInstance* self, gml::GMLInstance* other, double x, double y);
// The floor revisit check of the rooms built from several floors.
void revisit_floor(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::creation_code
