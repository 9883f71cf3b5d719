// The text-file built-ins over the file-handle table, and the open and save
// file dialogs. A text-file handle is an id of the text-file handle pool
// whose entry stores the table slot; the id equals the slot.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// Open the name (one leading backslash dropped) for reading or writing.
// The handle, also when the file did not open (reads then give nothing and
// the handle is at its end); Undefined when all 16 slots are open.
GMLValue* file_text_open_read(GMLValue* result, const GMLValue* name);
GMLValue* file_text_open_write(GMLValue* result, const GMLValue* name);
// Closes the slot and frees the handle id; invalid handles are ignored.
GMLValue* file_text_close(GMLValue* result, const GMLValue* handle);
// 1 at the end of the file, and for a handle whose file did not open; 0 for
// an id without a handle.
GMLValue* file_text_eof(GMLValue* result, const GMLValue* handle);
// The rest of the line without its end (at most 1023 bytes).
GMLValue* file_text_read_string(GMLValue* result, const GMLValue* handle);
// Skips the rest of the line and its end.
GMLValue* file_text_readln(GMLValue* result, const GMLValue* handle);
GMLValue* file_text_write_string(GMLValue* result, const GMLValue* handle, const GMLValue* value);
// Writes a single LF.
GMLValue* file_text_writeln(GMLValue* result, const GMLValue* handle);

// Show the open or save dialog with one filter entry ("description|pattern")
// and the default name; the chosen name, or the empty string when the
// dialog was cancelled. The working directory is kept across the dialog.
GMLValue* get_open_filename(GMLValue* result, const GMLValue* filter, const GMLValue* name);
GMLValue* get_save_filename(GMLValue* result, const GMLValue* filter, const GMLValue* name);

}  // namespace gml
