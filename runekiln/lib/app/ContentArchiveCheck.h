// The check of the content archive before anything starts: without an
// archive that can be read the game cannot load, so the program says why
// and ends before it opens a window or writes into the user's folders.
#pragma once

#include "engine/core/TxString.h"

namespace gml {

// The content archive's path in the content mount: "content:" + the
// application name + "_data_desktop.wad".
TxString content_archive_path(const TxString& applicationName);

// The working directory as the root of the content mount (made later).
void use_working_directory_as_content();

// Makes the working directory the content mount's root (the file system is
// made when there is none), then reads the archive's directory as the
// loader will. False, with the line that says which archive and why on
// standard error, when it is missing or cannot be read. Writes nothing.
bool content_archive_readable(const TxString& applicationName);

}  // namespace gml
