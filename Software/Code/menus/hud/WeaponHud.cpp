/*
 * Runs one frame of the in-level HUD in a fixed order. weapon_state_from_sprite first fills the
 * ammunition globals, panel_text turns them into a line stored in hud_text, and weapon_hud_draw
 * then reads that line back from the instance. The score and combo globals move on just before the
 * drawing, the panel offsets and the wave just after it, so a slide shows one frame later. Both
 * public functions share weapon_hud and differ by the dual flag. A frame that leaves early reaches
 * none of these steps and does not run the combo window down.
 */
#include "Software/Code/menus/hud/WeaponHud.h"

#include <string>

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/menus/hud/ObjectiveText.h"
#include "Software/Code/menus/hud/WeaponHudDraw.h"
#include "Software/Code/menus/hud/WeaponState.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::ObjectId;
using enum qwv2::catalogue::RoomId;

// Rooms without the HUD (the character choice and scene rooms).
constexpr RoomSet kHudlessRooms = {room_9, rmFirstLevelEntryRoom, room_20};
constexpr RoomSet kHintRooms = {room_89, room_90, room_91, room_323, room_324, room_325};
constexpr RoomSet kKeyRooms = {room_75, room_320};
constexpr RoomSet kChangeRooms = {room_294, room_369};

// A panel travels 160 pixels in steps of 8, so 20 drawn frames take it from hidden to fully in.
constexpr double kPanelStep = 8;
constexpr double kPanelHidden = 160;
constexpr double kWaveStep = 4;
constexpr double kScoreStep = 100;
// Negative, so end_combo leaves at once until the timer is set to 0 or more again.
constexpr double kComboRest = -100;
constexpr double kPopupRise = 24;
// Achievements 25 to 28 for combos of 5, 10, 15 and 20.
constexpr int kComboAchievements[][2] = {{5, 25}, {10, 26}, {15, 27}, {20, 28}};

using Script = GMLValue* (*)(GMLValue*, GMLInstance*, GMLInstance*);

bool asks(Script script, GMLInstance* self, GMLInstance* other)
{
    Value answer;
    script(answer.out(), self, other);
    return answer.Number() > 0;
}

std::string text_of(double number)
{
    Value n(number), text;
    gml::string(text.out(), n.get());
    return text.Text();
}

std::string objective_now(GMLInstance* self, GMLInstance* other)
{
    Value text;
    objective_text(text.out(), self, other);
    return text.Text();
}

int instance_count(qwv2::catalogue::ObjectId object)
{
    int n = 0;
    with_object(object, [&n](GMLInstance*) { ++n; });
    return n;
}

struct PanelText {
    std::string text;
    bool icon = true;
};

// The ammunition panel's text: the count with a leading zero, or what
// stands in for it.
PanelText panel_text(GMLInstance* self, GMLInstance* other, bool dual)
{
    const double ammo = global_number(GlobalSlot::hud_ammo);
    const double stage = global_number(GlobalSlot::level_exit_open);
    PanelText panel;
    // Zero is where the forms differ: the main form says Empty, the dual form says Get Ammo for
    // objPlayerGunner with no second ammunition and otherwise goes on to print the 0.
    if (ammo > 0) panel.text = text_of(ammo);
    else if (!dual) panel.text = "Empty";
    else if (global_number(GlobalSlot::second_ammo) == 0 && exists(objPlayerGunner)) panel.text = "Get Ammo";
    else panel.text = text_of(ammo);
    // A count of 7 becomes 07 and the dual form's 0 becomes 00; 12 is left alone.
    if (panel.text.size() == 1) {
        panel.text = "0";
        panel.text += text_of(ammo);
    }
    if (ammo < 0) {
        panel.text = "No Gun";
        if (!dual) panel.icon = false;
    }
    // From here on later cases overwrite earlier ones: an open exit replaces any ammunition text.
    if (stage == 1) {
        panel.text = objective_now(self, other);
        panel.icon = false;
    }
    if (dual) return panel;
    const int32_t room = current_room();
    if (kHintRooms.Has(room) && global_number(GlobalSlot::exit_objective_enabled) == 1 && stage == 0) {
        panel.text = objective_now(self, other);
        panel.icon = false;
    }
    if (kKeyRooms.Has(room)) {
        const int enemies =
            instance_count(objEnemyParent) + instance_count(objEnemyDowned) + instance_count(objHostileParent);
        const bool noBodies = instance_count(objDeadBody) == 0;
        if (enemies == 0 && noBodies) panel.text = "GET HER";
        // This and the test above can both hold, and the keys must win, so this one comes second.
        if (enemies == 0 && exists(objKeysPickup) && noBodies) panel.text = "GET KEYS";
    }
    if (kChangeRooms.Has(room) && instance_count(objEnemyParent) + instance_count(objEnemyDowned) == 0 &&
        exists(objCharacterPickup) && instance_count(objDeadBody) == 0)
        panel.text = "GET CHANGED";
    return panel;
}

void count_score_up()
{
    const double shown = global_number(GlobalSlot::score_shown), score = global_number(GlobalSlot::score);
    if (!(shown < score)) return;
    // The last step is cut short: 950 shown of a score of 1000 goes to 1000, not 1050.
    set_global(GlobalSlot::score_shown, shown + kScoreStep < score ? shown + kScoreStep : score);
}

// Counts the combo window down; when it runs out after two pop-ups or more,
// the combo's pop-up, its points and (in the main form) its achievements.
void end_combo(GMLInstance* self, GMLInstance* other, bool dual)
{
    const double timer = global_number(GlobalSlot::combo_timer);
    if (timer > 0) {
        set_global(GlobalSlot::combo_timer, timer - 1);
        return;
    }
    // Below 0 the window is at rest. The combo ends in the one frame where the timer is exactly 0,
    // which needs it to count down in whole numbers.
    if (timer != 0) return;
    if (global_number(GlobalSlot::combo) > 1) {
        // Sizes are tested one by one, so a combo of 12 unlocks both 25 and 26. This has to come
        // before the pop-up, whose creation raises the count.
        if (!dual)
            for (const auto& [size, achievement] : kComboAchievements)
                if (global_number(GlobalSlot::combo) >= size) {
                    Value number(achievement), ignored;
                    achievement_unlock(ignored.out(), self, other, number.get());
                }
        // The pop-up rises from the player, or from the controller when no
        // player is left.
        GMLInstance* at = first_instance(objPlayerParent);
        if (at == nullptr) at = self;
        const double popup = create(get(at, Builtin::x), get(at, Builtin::y) - kPopupRise, objComboScorePopup);
        set(self, VariableId::last_created, popup);
        // The pop-up's creation has counted itself into the combo.
        const double combo = global_number(GlobalSlot::combo);
        if (GMLInstance* shown = instance_of(popup))
            gml::value_set_string(slot(shown, VariableId::popup_text),
                                  TxString((text_of(combo - 1) + "xCOMBO").c_str()));
        // With four counted and the pop-up's own added, combo is 5: 4 x 1.25 x 1000 gives 5000
        // points. For whole combos the product is a multiple of 500, so rounding to 50 only clears
        // away floating-point error.
        const double bonus = gml::round_real((combo - 1) * (combo * 0.25) * 1000 * (1.0 / 50)) * 50;
        set_global(GlobalSlot::score_combo, global_number(GlobalSlot::score_combo) + bonus);
    }
    // Also reached with a combo of 0 or 1, which earns nothing but still has to be closed; the
    // reset drops the pop-up's own count too.
    set_global(GlobalSlot::combo_timer, kComboRest);
    set_global(GlobalSlot::combo, 0);
}

// Offsets run from -160, hidden, to 0, fully in. Nothing clamps them, so they must sit on
// multiples of 8 to stop exactly at either end.
void slide(GMLInstance* self, VariableId panel, bool in)
{
    const double x = get(self, panel);
    if (in && x < 0) set(self, panel, x + kPanelStep);
    if (!in && x > -kPanelHidden) set(self, panel, x - kPanelStep);
}

void slide_panels(GMLInstance* self, const PanelText& panel, bool dual)
{
    set(self, VariableId::wave, get(self, VariableId::wave) + kWaveStep);
    bool wanted = global_number(GlobalSlot::hud_ammo) > -1 || global_number(GlobalSlot::level_exit_open) == 1;
    // Without a gun the main form still brings the panel in for a line such as GET KEYS.
    if (!dual) wanted = wanted || (panel.text != "Empty" && panel.text != "No Gun");
    slide(self, VariableId::ammo_panel_x, wanted);
    const double score = get(self, VariableId::score_panel_x);
    // This panel hides to the right, so its offset falls to 0; nothing here slides it out again.
    if (score > 0) set(self, VariableId::score_panel_x, score - kPanelStep);
    slide(self, VariableId::combo_panel_x, global_number(GlobalSlot::combo) > 1);
}

GMLValue* weapon_hud(GMLValue* result, GMLInstance* self, GMLInstance* other, bool dual)
{
    if (kHudlessRooms.Has(current_room()) || exists(objCharacterSelect) || exists(objDialogueController)) {
        set(self, VariableId::level_clear, 1);
        return gml::value_init_real(result, 0.0);
    }
    if (!asks(hud_weapon_shown, self, other)) return gml::value_init_real(result, 0.0);
    Value ignored;
    weapon_state_from_sprite(ignored.out(), self, other);
    // Needs the weapon_icon set just above: 2 selects 5, any other value 4.
    if (dual) set_global(GlobalSlot::second_weapon_icon, global_number(GlobalSlot::weapon_icon) == 2 ? 5 : 4);
    const PanelText panel = panel_text(self, other, dual);
    gml::value_set_string(slot(self, VariableId::hud_text), TxString(panel.text.c_str()));
    count_score_up();
    end_combo(self, other, dual);
    qwv2::hud::weapon_hud_draw(self, {dual, dual || asks(hud_score_shown, self, other), panel.icon});
    slide_panels(self, panel, dual);
    return gml::value_init_real(result, 0.0);
}

}  // namespace

gml::GMLValue* hud_weapon_and_objectives(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    return weapon_hud(result, self, other, false);
}

gml::GMLValue* hud_weapon_alt(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    return weapon_hud(result, self, other, true);
}
