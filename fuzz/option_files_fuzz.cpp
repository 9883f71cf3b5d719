// The option files of the save-data store, in a store of its own: the first
// input byte chooses the file, the rest is its bytes.
//   0 "/volume.dat" (two int32 percents), 1 "gamepad" (one int32, 0 or 1),
//   2 "sensitivity" (one int32 in hundredths, 0 to 100), 3 "movement" and
//   4 "autosync" (a number on a line).
// A binary file whose values are all there and in range gives them and
// stays as it is; any other is set aside byte for byte as NAME.damaged and
// written again with its fallbacks, which are used. The text files take
// whatever number their first line holds and are never written by a read.
// Saving what was read writes back the values used, percent for percent,
// and reading it again gives the same values.
#include "SaveStoreWorld.h"
#include "Software/Code/base/ControlNatives.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/SettingLoaders.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using fuzzsupport::le32;
using fuzzsupport::le32_at;
using fuzzsupport::store_read;
using qwv2::catalogue::GlobalSlot;

// One int32 field of a binary option file.
struct Field {
    GlobalSlot global;
    int32_t lowest;
    int32_t highest;
    int32_t fallback;
    double scale;  // the global is the field times this
};

struct BinaryFile {
    const char* path;
    std::vector<Field> fields;
    void (*load)();
    void (*save)();
};

double number(GlobalSlot slot) { return gml::script::global_number(slot); }

const BinaryFile kBinaryFiles[] = {
    {"savedata:/volume.dat",
     {{GlobalSlot::sound_volume, 0, 100, 100, 0.01}, {GlobalSlot::music_volume, 0, 100, 100, 0.01}},
     [] { volume_settings_load(); },
     [] {
         gml::script::Value ignored;
         volume_settings_save(ignored.get());
     }},
    {"savedata:gamepad",
     {{GlobalSlot::gamepad_enabled, 0, 1, 1, 1.0}},
     [] {
         gml::script::Value ignored;
         gamepad_option_load(ignored.get());
     },
     [] {
         gml::script::Value ignored;
         gamepad_option_save(ignored.get());
     }},
    {"savedata:sensitivity",
     {{GlobalSlot::mouse_sensitivity, 0, 100, 50, 0.01}},
     [] {
         gml::script::Value ignored;
         sensitivity_load(ignored.get());
     },
     [] {
         gml::script::Value ignored;
         sensitivity_save(ignored.get());
     }},
};

void check_binary(const BinaryFile& file, const std::string& input)
{
    const std::string kept = std::string(file.path) + ".damaged";
    fuzzsupport::store_remove(kept);
    fuzzsupport::store_write(file.path, input);
    for (const Field& field : file.fields) gml::script::set_global(field.global, -7.0);
    file.load();

    bool whole = true;
    std::string rewritten;
    for (size_t i = 0; i < file.fields.size(); ++i) {
        const Field& field = file.fields[i];
        const bool there = input.size() >= 4 * (i + 1);
        const int32_t value = there ? le32_at(input, 4 * i) : 0;
        const bool usable = there && value >= field.lowest && value <= field.highest;
        whole = whole && usable;
        const int32_t used = usable ? value : field.fallback;
        rewritten += le32(used);
        FUZZ_CHECK(number(field.global) == used * field.scale);
    }
    if (whole) {
        FUZZ_CHECK(store_read(file.path) == input);
        FUZZ_CHECK(!store_read(kept));
    } else {
        FUZZ_CHECK(store_read(kept) == input);
        FUZZ_CHECK(store_read(file.path) == rewritten);
        fuzzsupport::store_remove(kept);
    }

    // Saved, read again and saved once more: a save that changed nothing
    // writes what was used (a setting read as 0.29, just short of 29
    // hundredths, is saved as 29), every time.
    file.save();
    const std::optional<std::string> saved = store_read(file.path);
    FUZZ_CHECK(saved == rewritten);
    file.load();
    for (size_t i = 0; i < file.fields.size(); ++i) {
        const Field& field = file.fields[i];
        FUZZ_CHECK(number(field.global) == le32_at(rewritten, 4 * i) * field.scale);
    }
    file.save();
    FUZZ_CHECK(store_read(file.path) == saved);
    FUZZ_CHECK(!store_read(kept));
}

struct TextFile {
    const char* path;
    GlobalSlot global;
    gml::GMLValue* (*load)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);
    void (*save)(gml::GMLInstance*, gml::GMLInstance*);
};

const TextFile kTextFiles[] = {
    {"savedata:movement", GlobalSlot::movement_mode, movement_setting_load, movement_save},
    {"savedata:autosync", GlobalSlot::cloud_auto_sync, autosync_setting_load, autosync_save},
};

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

double load_text(const TextFile& file, gml::GMLInstance* self)
{
    gml::script::Value found;
    gml::script::set_global(file.global, -7.0);
    file.load(found.get(), self, self);
    FUZZ_CHECK(found.Number() == 1.0);
    return number(file.global);
}

void check_text(const TextFile& file, const std::string& input, gml::GMLInstance* self)
{
    fuzzsupport::store_write(file.path, input);
    const double read = load_text(file, self);
    FUZZ_CHECK(store_read(file.path) == input);
    file.save(self, self);
    const std::optional<std::string> saved = store_read(file.path);
    FUZZ_CHECK(saved && saved->find('\n') == std::string::npos);
    const double again = load_text(file, self);
    if (!std::isnan(read)) FUZZ_CHECK(same(again, read));
    file.save(self, self);
    FUZZ_CHECK(store_read(file.path) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzsupport::SaveStoreWorld world;
    if (size == 0) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t choice = data[0] % (std::size(kBinaryFiles) + std::size(kTextFiles));
    if (choice < std::size(kBinaryFiles)) check_binary(kBinaryFiles[choice], input);
    else check_text(kTextFiles[choice - std::size(kBinaryFiles)], input, world.self.get());
    return 0;
}
