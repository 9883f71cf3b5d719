// The saved game state: the scripts save the whole run-time state under a
// name and load it back later. The state is one byte stream, in order:
//
//   1 the global variable table        5 the restart and end requests
//   2 the room and view globals        6 the handle pools: paths, backgrounds,
//   3 the room global                    sprites, motion grids, text files,
//   4 the room-persistent global         rooms, sounds, lists
//                                      7 the next run-time instance id
//                                      8 the resident rooms and their instances
//
// It goes into the save manager's memory file of that name when there is
// one (the game's temporary save area), else into a file of that name.
//
// A save is written whole into the target or not at all: a state that does
// not fit leaves the previous save as it was. A load reads and checks the
// whole state before anything is torn down: a missing or damaged state
// changes nothing.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class MemoryReader;
class MemoryWriter;

// The space a save to a file may take.
constexpr int32_t kGameStateBytes = 2097152;

// Writes the state under the name (a leading backslash is dropped). True
// when it was written.
bool SaveGameState(const TxString& name);
// Loads the state named by the load-request global (the global becomes 0).
// True when a state was loaded.
bool LoadGameState();

// The seed the C library's generator takes when a state has been loaded:
// by default the wall clock's seconds, so that a loaded state does not
// replay the same chances. A test that replays a run gives its own source
// (nullptr restores the clock).
using LoadSeedSource = uint32_t (*)();
void set_load_seed_source(LoadSeedSource source);

// The state's parts 1 to 8.
bool write_game_state(MemoryWriter& writer);
// Reads past a whole state, checking it; false when it is truncated or
// damaged.
bool check_game_state(MemoryReader& reader);

// Script built-ins.
GMLValue* game_save(GMLValue* result, const GMLValue* name);
// Records the load request; the application loads at its next check.
GMLValue* game_load(GMLValue* result, const GMLValue* name);

}  // namespace gml
