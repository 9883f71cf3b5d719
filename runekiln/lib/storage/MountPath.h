// How the file built-ins turn a script's file name into an engine path, and
// the check that keeps such a name inside the mount it is meant for.
#pragma once

#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"

namespace gml {

// True when the part of a path after its mount prefix stays inside that
// mount: the engine's check (TxPath::StaysInside), which the disk mounts
// apply too: no ".." component (backslashes count as separators); a
// leading separator means the mount's root, and a ":" in the rest is part
// of a file name there.
bool mount_rest_is_contained(TxStringView rest);

// "savedata:" + name, separators normalised. False (path left empty) when
// the name would leave the save folder.
bool savedata_path(TxStringView name, TxString& path);

// The path a text file or whole file is opened at: the name itself when it
// is at least 8 bytes long and begins with "system:", else "savedata:" +
// name; separators normalised. False (path left empty) when the name would
// leave its mount.
bool file_slot_path(TxStringView name, TxString& path);

// The name without one leading backslash (the game joins an empty working
// directory and a backslash before every file name).
TxStringView drop_leading_backslash(TxStringView name);

}  // namespace gml
