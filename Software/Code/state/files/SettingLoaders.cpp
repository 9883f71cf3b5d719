/*
 * Moves two settings between script globals and one-number progress files. Both loaders go through
 * load_number and both savers through save_number, so the pairs differ only in the file name and
 * the global they pass. Loading keeps its file handle in a local value, while saving keeps it in
 * the calling instance's `file` variable.
 */
#include "Software/Code/state/files/SettingLoaders.h"

#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using gml::script::Value;
using qwv2::catalogue::GlobalSlot;

constexpr const char* kMovementFile = "movement";
constexpr const char* kAutosyncFile = "autosync";

// The number on the file's first line into the global; false, and nothing
// changed, when the file is not there.
bool load_number(const char* name, GlobalSlot global)
{
    if (!qwv2::progress::progress_file_exists(name)) return false;
    Value path(qwv2::progress::progress_path(name)), handle, line, number, ignored;
    gml::file_text_open_read(handle.get(), path.get());
    gml::file_text_read_string(line.get(), handle.get());
    gml::value_to_real(number.get(), line.get());
    gml::file_text_close(ignored.get(), handle.get());
    // The text was turned into a number from the local copy of the line, so the global is written
    // only after the file is closed.
    gml::script::set_global(global, gml::value_number(number.get()));
    return true;
}

// The file anew, holding the global's number and nothing else.
void save_number(gml::GMLInstance* self, const char* name, GlobalSlot global)
{
    Value path(qwv2::progress::progress_path(name)), opened, ignored;
    if (qwv2::progress::progress_file_exists(name)) gml::file_delete(ignored.out(), path.get());
    gml::file_text_open_write(opened.out(), path.get());
    // The handle lives in the instance's `file` slot for the write and the close, so whatever
    // `file` held before is overwritten.
    gml::GMLValue* handle = gml::script::slot(self, qwv2::catalogue::VariableId::file);
    gml::value_set(handle, opened.get());
    Value text(qwv2::progress::progress_number_text(gml::script::global_number(global)));
    gml::file_text_write_string(ignored.out(), handle, text.get());
    gml::file_text_close(ignored.out(), handle);
}

}  // namespace

// The result tells only whether the file was there: a stored 0 still answers 1, and that 0 goes
// into the global.
gml::GMLValue* movement_setting_load(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, load_number(kMovementFile, GlobalSlot::movement_mode) ? 1.0 : 0.0);
}

gml::GMLValue* autosync_setting_load(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, load_number(kAutosyncFile, GlobalSlot::cloud_auto_sync) ? 1.0 : 0.0);
}

void movement_save(gml::GMLInstance* self, gml::GMLInstance*)
{
    save_number(self, kMovementFile, GlobalSlot::movement_mode);
}

void autosync_save(gml::GMLInstance* self, gml::GMLInstance*)
{
    save_number(self, kAutosyncFile, GlobalSlot::cloud_auto_sync);
}
