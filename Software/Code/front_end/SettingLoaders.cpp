#include "Software/Code/front_end/SettingLoaders.h"

#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "Software/Code/progress/LocalValue.h"
#include "Software/Code/progress/ProgressFile.h"

namespace qwv2::setting_loaders {
namespace {

using progress::LocalValue;

// The number on the file's first line into the global; nothing when the
// file is not there.
void load_number(const char* name, catalogue::GlobalSlot global)
{
    if (!progress::progress_file_exists(name)) return;
    LocalValue path(progress::progress_path(name)), handle, line, number, ignored;
    gml::file_text_open_read(handle.Get(), path.Get());
    gml::file_text_read_string(line.Get(), handle.Get());
    gml::value_to_real(number.Get(), line.Get());
    gml::file_text_close(ignored.Get(), handle.Get());
    gml::value_set_real(progress::progress_global(global), gml::value_number(number.Get()));
}

}  // namespace
}  // namespace qwv2::setting_loaders

gml::GMLValue* movement_setting_load(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    qwv2::setting_loaders::load_number("movement", qwv2::catalogue::GlobalSlot::movement_setting);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* autosync_setting_load(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    qwv2::setting_loaders::load_number("autosync", qwv2::catalogue::GlobalSlot::cloud_autosync);
    return gml::value_init_real(result, 0.0);
}
