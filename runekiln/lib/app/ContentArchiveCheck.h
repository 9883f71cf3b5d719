// The check of the content archive before anything starts: without an
// archive that can be read, and the configuration table in it, the game
// cannot load, so the program says why and ends before it opens a window or
// writes into the user's folders.
#pragma once

#include "engine/core/TxString.h"

namespace gml {

// The content archive's path in the content mount: "content:" + the
// application name + "_data_desktop.wad".
TxString content_archive_path(const TxString& applicationName);

// The configuration table's path inside the archive: "GL/" + the
// application name + "_config.bin".
TxString config_table_path(const TxString& applicationName);

// The working directory as the root of the content mount (made later).
void use_working_directory_as_content();

// Makes the working directory the content mount's root (the file system is
// made when there is none), then reads the archive's directory and its
// configuration table as the loader will. False, with the line that says
// which archive (or which table in it) and why on standard error, when the
// archive is missing or cannot be read, or the table is missing or cannot
// be read. Writes nothing.
bool content_archive_readable(const TxString& applicationName);

}  // namespace gml
