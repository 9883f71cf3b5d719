/*
 * Turns control names and bindings into what the player is shown, reading the action map at each
 * call, so a new binding shows as soon as the text or picture is asked for again. For the pad,
 * control_hint_text only writes a control's name into an "<img>" tag; LookupControlImage takes
 * such a name and finds its picture through ControlImageSlot. Keyboard and mouse prompts are plain
 * text from two name maps, filled at the first prompt. The remaining queries report the last input
 * and the pad in slot 0, and have an answer ready for a missing action map or input manager.
 */
#include "Software/Code/base/ControlPrompts.h"

#include <cstring>
#include <iterator>
#include <map>
#include <string>

#include "Software/Code/base/QWV2ActionMap.h"
#include "engine/input/TxInputManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

// The names of the rebindable controls (0-8) and three more; "<img>" tags
// name them.
constexpr const char* kControlNames[] = {
    "ctrl_move_up",     "ctrl_move_left",    "ctrl_move_down", "ctrl_move_right",     "ctrl_attack",
    "ctrl_finish_bash", "ctrl_story_pickup", "ctrl_pick_up",   "ctrl_finish_special", "ctrl_story_pickup",
    "ctrl_finish",      "ctrl_look_far",     "ctrl_lock_on",
};
constexpr int32_t kControlNameCount = static_cast<int32_t>(std::size(kControlNames));

// Names with a fixed picture slot, tested in this order.
struct FixedPicture {
    const char* name;
    int32_t slot;
};
constexpr FixedPicture kFixedPictures[] = {
    {"ctrl_move", 8},       {"ctrl_hard_mode", 4},         {"ctrl_leaderboards", 6},
    {"ctrl_menu_up", 2},    {"ctrl_menu_down", 3},         {"ctrl_menu_left", 0},
    {"ctrl_menu_right", 1}, {"ctrl_leaderboard_type", 12}, {"ctrl_leaderboard_sort", 13},
    {"ctrl_menu_back", 5},  {"ctrl_menu_accept", 7},
};

// Picture slot of each pad control 0-17.
constexpr int32_t kPadControlPicture[QWV2ActionMap::kPadControlCount] = {12, 13, 2,  3,  0,  1, 6, 7, 4,
                                                                         5,  10, 11, 14, 15, 8, 8, 9, 9};
// Also the answer for an unknown name and for a control with no pad control bound, so
// ControlImageSlot has no failure value.
constexpr int32_t kAcceptPicture = 7;

// The lengths must agree before memcmp runs: the compare is over the length of name, so a shorter
// view would be read past its end, and "ctrl_move_up" would match "ctrl_move".
bool equals(TxStringView view, const char* name)
{
    const size_t length = std::strlen(name);
    return static_cast<size_t>(view.Length()) == length && std::memcmp(view.Data(), name, length) == 0;
}

// Printable names of engine keys and mouse buttons; looking up a code
// without a name adds an empty one.
std::map<int32_t, std::string>& key_names()
{
    static std::map<int32_t, std::string> names;
    return names;
}

std::map<int32_t, std::string>& mouse_names()
{
    static std::map<int32_t, std::string> names;
    return names;
}

void fill_names()
{
    std::map<int32_t, std::string>& keys = key_names();
    std::map<int32_t, std::string>& mouse = mouse_names();
    // Calls after the first return here. The fill has to come before any lookup with [], because
    // the empty entry such a lookup adds would make its map count as filled.
    if (!keys.empty() && !mouse.empty()) return;
    struct Named {
        int32_t code;
        const char* name;
    };
    constexpr Named kKeys[] = {
        {7, "BACKSP"},    {8, "TAB"},        {13, "ENTER"},   {27, "ESC"},      {31, "SPACE"},    {32, "PAGEUP"},
        {33, "PAGEDN"},   {34, "END"},       {35, "HOME"},    {36, "<"},        {37, "^"},        {38, ">"},
        {39, "v"},        {45, "INSERT"},    {46, "DELETE"},  {106, "NUM_MUL"}, {107, "NUM_PLS"}, {108, "NUM_DEC"},
        {109, "NUM_SUB"}, {111, "NUM_SLSH"}, {124, "EQUAL"},  {125, "SUB"},     {126, "NUMENT"},  {160, "LSHIFT"},
        {161, "RSHIFT"},  {162, "LCTRL"},    {163, "RCTRL"},  {164, "LALT"},    {165, "RALT"},    {166, "LSUPER"},
        {167, "RSUPER"},  {186, "SEMICOL"},  {188, "COMMA"},  {190, "PERIOD"},  {191, "SLASH"},   {192, "GRAVE"},
        {219, "BRKLFT"},  {220, "BKSLSH"},   {221, "BRKRGT"}, {222, "APOST"},
    };
    for (const Named& key : kKeys) keys[key.code] = key.name;
    // Each name is appended to its prefix: GCC 12 takes a string inserted
    // in front of another at -O3 for an overflowing copy.
    for (int32_t d = 0; d < 10; ++d) {
        const char digit = static_cast<char>('0' + d);
        keys[48 + d] = std::string(1, digit);
        keys[96 + d] = std::string("NUM_") + digit;
    }
    for (int32_t l = 0; l < 26; ++l) keys[65 + l] = std::string(1, static_cast<char>('A' + l));
    // f = 0 gives code 112 "F1" and f = 11 gives code 123 "F12", just below the 124 of the table
    // above.
    for (int32_t f = 0; f < 12; ++f) keys[112 + f] = std::string("F") + std::to_string(f + 1);
    mouse[0] = "LMB";
    mouse[1] = "SCROLL";
    mouse[2] = "RMB";
}

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// Fixed names are settled without the action map. A rebindable name goes from its index to the
// bound pad control and on to the picture: "ctrl_attack" is index 4, and if pad control 8 is bound
// there, the slot is kPadControlPicture[8] = 4.
int32_t ControlImageSlot(TxStringView controlName)
{
    for (const FixedPicture& fixed : kFixedPictures)
        if (equals(controlName, fixed.name)) return fixed.slot;
    const QWV2ActionMap* actions = QWV2ActionMap::Instance();
    for (int32_t i = 0; i < kControlNameCount; ++i) {
        // The first match decides, so "ctrl_story_pickup", listed at 6 and 9, is read from index
        // 6.
        if (!equals(controlName, kControlNames[i])) continue;
        const int32_t control = actions ? actions->GetSlotPad(i) : -1;
        return control >= 0 && control < QWV2ActionMap::kPadControlCount ? kPadControlPicture[control] : kAcceptPicture;
    }
    return kAcceptPicture;
}

const gml::AtlasFrame* LookupControlImage(TxStringView controlName, int32_t font)
{
    const int32_t size = font == 13 || font == 69 || font == 89 ? 1 : 0;
    const gml::ButtonImages* images = gml::ButtonImages::Instance();
    return images ? images->GetImage(ControlImageSlot(controlName), size) : nullptr;
}

gml::GMLValue* control_hint_text(gml::GMLValue* result, const gml::GMLValue* n, const gml::GMLValue* device,
                                 gml::GMLValue* text)
{
    fill_names();
    std::string hint = "N/A";
    const int32_t control = gml::arg_int(n);
    const int32_t kind = gml::arg_int(device);
    const QWV2ActionMap* actions = QWV2ActionMap::Instance();
    // Keyboard and mouse are handled alike: the prompt names whatever is bound, whichever of the
    // two devices was asked for.
    if ((kind == QWV2ActionMap::kDeviceKeyboard || kind == QWV2ActionMap::kDeviceMouse) && actions) {
        if (control != 0) {
            const int32_t key = actions->GetSlotKey(control + 3);
            const int32_t button = actions->GetSlotMouse(control + 3);
            // A bound key wins over a bound mouse button; "N/A" stays only when both are negative.
            if (key >= 0) hint = key_names()[key];
            else if (button >= 0) hint = mouse_names()[button];
        } else {
            // Movement joins the keys of slots 0 to 3 without a separator, in the order up, left,
            // down, right: codes 87, 65, 83 and 68 give "WASD". Slots without a key are left out,
            // so with none bound the text is empty, not "N/A".
            hint.clear();
            for (int32_t slot = 0; slot < 4; ++slot) {
                const int32_t key = actions->GetSlotKey(slot);
                if (key >= 0) hint += key_names()[key];
            }
        }
        // Only this branch is upper-cased. The names in the pad's tags must stay in lower case,
        // since equals compares them byte for byte.
        hint = upper(hint);
    } else if (kind == QWV2ActionMap::kDeviceGamepad) {
        // Control 1 becomes index 4, "<img>ctrl_attack</img>". The tag carries the name and not
        // the bound button, so this branch needs no action map.
        if (control == 0) hint = "<img>ctrl_move</img>";
        else if (control + 3 >= 0 && control + 3 < kControlNameCount)
            hint = std::string("<img>") + kControlNames[control + 3] + "</img>";
    }
    if (text) gml::value_set_string(gml::value_element(text, 0), TxString(hint.c_str()));
    return gml::neutral_result(result);
}

gml::GMLValue* input_last_binding(gml::GMLValue* result, gml::GMLValue* device, gml::GMLValue* code)
{
    const QWV2ActionMap* actions = QWV2ActionMap::Instance();
    // Without an action map, device and code keep what they held.
    if (!actions) return gml::value_init_real(result, 0.0);
    const int32_t last = actions->GetLastDevice();
    if (last == QWV2ActionMap::kDeviceKeyboard) gml::script::set_out(code, actions->GetLastKey());
    if (last == QWV2ActionMap::kDeviceMouse) gml::script::set_out(code, actions->GetLastMouseButton());
    if (last == QWV2ActionMap::kDeviceGamepad) {
        const int32_t control = actions->GetLastPadControl();
        gml::script::set_out(code, control);
        const int32_t bound = actions->GetPadControlCode(control);
        // The comparison is by code and not by control number, so any control that shares its code
        // with one of the axes 14 to 17 is refused too. The code written above is then replaced by
        // -1.
        for (int32_t axis = 14; axis <= 17; ++axis) {
            if (bound != actions->GetPadControlCode(axis)) continue;
            gml::script::set_out(device, -1);
            gml::script::set_out(code, -1);
            return gml::value_init_real(result, 0.0);
        }
    }
    gml::script::set_out(device, last);
    return gml::value_init_real(result, actions->GetInputChanged() == 1 ? 1.0 : 0.0);
}

gml::GMLValue* input_last_device(gml::GMLValue* result)
{
    const QWV2ActionMap* actions = QWV2ActionMap::Instance();
    return gml::value_init_real(result, actions ? actions->GetLastDevice() : QWV2ActionMap::kDeviceKeyboard);
}

bool pad_present()
{
    TxInputManager* input = TxInputManager::Instance();
    return input != nullptr && static_cast<bool>(input->GetPlayerController(0));
}

bool pad_is_xinput()
{
    TxInputManager* input = TxInputManager::Instance();
    if (!input) return false;
    const TxPointer<TxController> pad = input->GetPlayerController(0);
    // The pointer is tested first because slot 0 may have no pad.
    return pad && pad->GetPadType() == kTxPadTypeXInput;
}
