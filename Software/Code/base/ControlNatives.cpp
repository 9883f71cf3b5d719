/*
 * Gives scripts their controls natives: slot bindings, the gamepad option and the mouse
 * sensitivity. Loading an option reads its file into a script global and then passes the value to
 * the action map or input manager; saving writes the global back. The set natives leave the global
 * alone, so a save stores what the global holds, not what was last set. Each option file is a
 * single int32, and a manager that does not exist is skipped.
 */
#include "Software/Code/base/ControlNatives.h"

#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/SettingsNotice.h"
#include "Software/Code/base/StoredPercent.h"
#include "catalogue/Globals.h"
#include "engine/files/TxFile.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr int32_t kGamepadGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::gamepad_enabled);
constexpr int32_t kSensitivityGlobal = qwv2::catalogue::ToIndex(qwv2::catalogue::GlobalSlot::mouse_sensitivity);

TxString option_path(const char* text)
{
    TxString path(text);
    path.NormalizeSlashes();
    return path;
}

void write_option(const char* name, int32_t value)
{
    TxPointer<TxFile> file = TxFile::Open(option_path(name), kTxFileWrite, true);
    // A file that cannot be opened leaves the option unsaved, and the caller is not told.
    if (!file || !file->WaitUntilReady()) return;
    uint8_t bytes[4];
    platform::ByteWriter out(bytes, sizeof bytes);
    out.WriteI32(value);
    file->Write(bytes, sizeof bytes);
    file->Close();
}

// The file's one int32 when it lies within lowest..highest; the fallback
// when the file cannot be opened. A file too short for the value, or one
// holding a value out of that range, gives the fallback, written over it.
int32_t read_option(const char* name, int32_t lowest, int32_t highest, int32_t fallback)
{
    TxPointer<TxFile> file = TxFile::Open(option_path(name), kTxFileRead, true);
    // A missing file is not treated as damaged: the fallback is returned and nothing is written.
    if (!file || !file->WaitUntilReady()) return fallback;
    uint8_t bytes[4] = {};
    // The buffer starts as zeros, so a short read still decodes to a number; the count is what
    // rejects it. Two bytes read give the fallback even if the decoded value is in range.
    const uint32_t got = file->Read(bytes, sizeof bytes);
    file->Close();
    platform::ByteReader in(bytes, sizeof bytes);
    const int32_t value = in.ReadI32();
    if (got == sizeof bytes && value >= lowest && value <= highest) return value;
    // The rewrite depends on the answer of settings_file_damaged; the fallback is returned either
    // way.
    if (settings_file_damaged(name)) write_option(name, fallback);
    return fallback;
}

// The pointer can be null, so callers test it before use.
QWV2ActionMap* action_map() { return QWV2ActionMap::Instance(); }

}  // namespace

gml::GMLValue* slot_pad_set(gml::GMLValue* result, const gml::GMLValue* slot, const gml::GMLValue* control)
{
    // Of the three slot setters only this one also updates the font manager, and it does so before
    // the binding changes.
    if (gml::FontManager* fonts = gml::FontManager::Instance()) fonts->Update();
    if (QWV2ActionMap* actions = action_map()) actions->SetSlotPad(gml::arg_int(slot), gml::arg_int(control));
    return gml::neutral_result(result);
}

gml::GMLValue* slot_key_set(gml::GMLValue* result, const gml::GMLValue* slot, const gml::GMLValue* key)
{
    if (QWV2ActionMap* actions = action_map()) actions->SetSlotKey(gml::arg_int(slot), gml::arg_int(key));
    return gml::neutral_result(result);
}

gml::GMLValue* slot_mouse_set(gml::GMLValue* result, const gml::GMLValue* slot, const gml::GMLValue* button)
{
    if (QWV2ActionMap* actions = action_map()) actions->SetSlotMouse(gml::arg_int(slot), gml::arg_int(button));
    return gml::neutral_result(result);
}

gml::GMLValue* controls_save(gml::GMLValue* result)
{
    if (QWV2ActionMap* actions = action_map()) actions->SaveBindings();
    return gml::neutral_result(result);
}

gml::GMLValue* gamepad_option_load(gml::GMLValue* result)
{
    // Without a file the value is 1, and a stored 2 also becomes 1.
    const int32_t value = read_option("savedata:gamepad", 0, 1, 1);
    gml::script::set_global(kGamepadGlobal, value);
    if (QWV2ActionMap* actions = action_map()) actions->SetGamepadSetting(value);
    return gml::neutral_result(result);
}

gml::GMLValue* gamepad_option_save(gml::GMLValue* result)
{
    write_option("savedata:gamepad", gml::arg_int(gml::script::global_slot(kGamepadGlobal)));
    return gml::neutral_result(result);
}

gml::GMLValue* gamepad_option_set(gml::GMLValue* result, const gml::GMLValue* value)
{
    if (QWV2ActionMap* actions = action_map()) actions->SetGamepadSetting(gml::arg_int(value));
    return gml::neutral_result(result);
}

gml::GMLValue* sensitivity_load(gml::GMLValue* result)
{
    // The file holds whole percent and the global a fraction: 50 becomes 0.5, and the range 0 to
    // 100 becomes 0 to 1.
    const double s = read_option("savedata:sensitivity", 0, 100, 50) * 0.01;
    gml::script::set_global(kSensitivityGlobal, s);
    // The global is already set by now, so it holds the loaded value even when there is no input
    // manager.
    if (gml::InputManager* input = gml::InputManager::Instance()) input->SetSensitivity(static_cast<float>(s));
    return gml::neutral_result(result);
}

gml::GMLValue* sensitivity_save(gml::GMLValue* result)
{
    const double s = gml::script::global_number(kSensitivityGlobal);
    // The file takes an integer, so the fraction goes through stored_percent first; passing 0.5
    // directly would be cut to 0.
    write_option("savedata:sensitivity", stored_percent(s));
    return gml::neutral_result(result);
}

gml::GMLValue* sensitivity_set(gml::GMLValue* result, const gml::GMLValue* value)
{
    // Expects the scale that sensitivity_load passes on, 0.5 for half, not the file's 50.
    if (gml::InputManager* input = gml::InputManager::Instance())
        input->SetSensitivity(static_cast<float>(gml::arg_real(value)));
    return gml::neutral_result(result);
}
