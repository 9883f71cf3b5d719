// The checkpoint: the whole game state saved into the save manager's
// in-memory area "tempsave", which the restart key loads back. The state
// is written aside and replaces the previous checkpoint only once it is
// complete, so a state that does not fit keeps the last checkpoint whole.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Saves the state into "tempsave" with global.saving at 1 and the level
// controller's fade_level and has_location_name at 0 (so the loaded level
// fades in without its place-name caption); the running game keeps its own
// values. Result 1 when the checkpoint was replaced, else 0.
gml::GMLValue* tempsave_write(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// global.level_list_saved_size := the size of global.level_list.
gml::GMLValue* tempsave_prepare(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// When a checkpoint exists: resets the floor-decal surfaces and requests
// its load at the application's next request check. Result 1 when the load
// was requested, else 0 (nothing changes then).
gml::GMLValue* tempsave_load(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Gives every floor-decal controller a new, transparent floor surface of
// twice the room's size in place of its old one.
gml::GMLValue* floor_decals_surface_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// Whether "tempsave" holds a saved state.
bool tempsave_exists();
// Drops the checkpoint: until the next one is written there is none to load.
void tempsave_discard();
