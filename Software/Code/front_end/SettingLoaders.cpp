/*
 * Reads a one-number text file into a global, once for each of two settings. Both entry points go
 * through load_number and give back 0 whether or not a file was found.
 */
#include "Software/Code/front_end/SettingLoaders.h"

#include "Software/Code/progress/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;

// The number on the file's first line into the global; nothing when the
// file is not there.
void load_number(const char* name, qwv2::catalogue::GlobalSlot global)
{
    // Leaving before the open keeps the global's present value, so a value set earlier stands when
    // there is no file.
    if (!qwv2::progress::progress_file_exists(name)) return;
    Value path(qwv2::progress::progress_path(name)), handle, line, number, ignored;
    gml::file_text_open_read(handle.get(), path.get());
    gml::file_text_read_string(line.get(), handle.get());
    gml::value_to_real(number.get(), line.get());
    // The text is already in line and converted, so the handle can be closed before the global is
    // written.
    gml::file_text_close(ignored.get(), handle.get());
    gml::script::set_global(global, gml::value_number(number.get()));
}

}  // namespace

gml::GMLValue* movement_setting_load(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    load_number("movement", qwv2::catalogue::GlobalSlot::movement_setting);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* autosync_setting_load(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    load_number("autosync", qwv2::catalogue::GlobalSlot::cloud_autosync);
    return gml::value_init_real(result, 0.0);
}
