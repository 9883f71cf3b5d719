// Built-ins on the save folder: file existence and deletion (which also see
// the save manager's in-memory buffers), directories, and the process-wide
// file-name iterator.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// A buffer of exactly that name only loses its present flag; otherwise the
// file "savedata:" + name (one leading backslash dropped) is deleted.
GMLValue* file_delete(GMLValue* result, const GMLValue* name);
// A buffer's present flag, else whether "savedata:" + name (one leading
// backslash dropped) is a file; 1 or 0.
GMLValue* file_exists(GMLValue* result, const GMLValue* name);
// Makes "savedata:" + name (and every missing parent) when it is missing.
GMLValue* directory_create(GMLValue* result, const GMLValue* name);
GMLValue* directory_exists(GMLValue* result, const GMLValue* name);
// Lists the directory before the mask's last separator with the pattern
// after it; the first name, or the empty string. The attributes are ignored.
GMLValue* file_find_first(GMLValue* result, const GMLValue* mask, const GMLValue* attributes);
// The next name of the listing, or the empty string.
GMLValue* file_find_next(GMLValue* result);
// Drops the listing (at shutdown).
void file_find_reset();

}  // namespace gml
