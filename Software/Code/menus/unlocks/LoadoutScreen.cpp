/*
 * Lets the player pick one of three loadouts and puts the result on the player instance. Create
 * fills the entry lists, places the view and takes control from the character; LeftPress stores
 * the pick and puts the confirm sprite on the players. Step recognises that sprite, runs the
 * character's animation frame by frame, then applies the outfit and gives control back. The pick
 * travels from click to Step in the global loadout_choice, while a checkpoint restart reads it
 * from the player file and skips the animation.
 */
#include "Software/Code/menus/unlocks/LoadoutScreen.h"

#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::choice;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

constexpr int kLoadoutEntries = 3;
// Create puts this in wait_steps and Step takes off one per step, so clicks are refused until ten
// steps have run.
constexpr double kLoadoutCountdown = 10;
// Added to the entry before it is stored as the persistent number: entries 0, 1 and 2 become 6, 7
// and 8.
constexpr double kLoadoutCharacterBase = 6;
constexpr double kLoadoutNailAmmo = 20;
// At 0.25 a step, an animation starting at frame 0 reaches 3 after twelve steps, and the
// thirteenth puts on the outfit.
constexpr double kLoadoutConfirmFrames = 3;
constexpr double kLoadoutConfirmRate = 0.25;

// Names and perks are parallel arrays: the same entry index picks from both, so they must be
// reordered together.
constexpr const char* kLoadoutNames[kLoadoutEntries] = {"VIPER", "VIPER NAILER", "VIPER BARE"};
constexpr const char* kLoadoutPerks[kLoadoutEntries] = {"LETHAL THROWS", "NAIL GUN", "INNER WARRIOR, NO WEAPONS"};
constexpr int kLoadoutUnarmed = 2;

// Also serves as the state marker between LeftPress and Step: while the first player wears it, the
// confirmation is running.
constexpr double kLoadoutConfirmSprite = qwv2::catalogue::ToIndex(SpriteId::sprite_1525);
constexpr double kLoadoutPlainSprite = qwv2::catalogue::ToIndex(SpriteId::sprPreviewViper);
constexpr double kLoadoutNailSprite = qwv2::catalogue::ToIndex(SpriteId::sprite_3856);
constexpr double kLoadoutBareSprite = qwv2::catalogue::ToIndex(SpriteId::sprite_3869);

gml::GMLInstance* loadout_player() { return first_instance(ObjectId::objPlayerParent); }

// The outfit of loadouts 1 and 2 on the first player instance (loadout 0
// keeps what the character wears).
void loadout_outfit(double loadout)
{
    gml::GMLInstance* player = loadout_player();
    if (player == nullptr) return;
    if (loadout == 1) {
        set(player, Builtin::sprite_index, kLoadoutNailSprite);
        set(player, VariableId::ammo, kLoadoutNailAmmo);
    } else if (loadout == 2) {
        set(player, Builtin::sprite_index, kLoadoutBareSprite);
    }
}

}  // namespace

void objLoadoutScreen_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    choice_fill_available(self, kLoadoutEntries, 1, GlobalSlot::viper_unlocks);
    choice_fill_texts(self, VariableId::display_names, kLoadoutNames);
    choice_fill_texts(self, VariableId::perk_texts, kLoadoutPerks);
    choice_open(self, 1);
    if (gml::GMLInstance* start = choice_first(ObjectId::objSceneStart)) {
        const double W = choice_view_w(), H = choice_view_h();
        gml::room_array_set(gml::kViewXView, 0, get(start, Builtin::x) - W / 2);
        // The start lands in the middle of the view's width and 80 percent down its height. With a
        // 400 by 300 view and a start at (500, 500), the view begins at (300, 260). A start turned
        // by 180 degrees leaves the vertical position as it was.
        if (get(start, Builtin::image_angle) != 180)
            gml::room_array_set(gml::kViewYView, 0, get(start, Builtin::y) - 0.8 * H);
    }
    if (gml::GMLInstance* character = choice_first(ObjectId::objLoadoutCharacter))
        set(character, VariableId::control_enabled, 0);
    set_global(GlobalSlot::loadout_choice, 0);
    set(self, VariableId::checkpoint_pending, 0);
    set(self, VariableId::wait_steps, kLoadoutCountdown);
    choice_set_alarm(self, 0, 3);
}

void objLoadoutScreen_LeftPress(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The negated comparison also refuses a click when the progress value is not a number.
    if (get(self, VariableId::wait_steps) > 0 || !(choice_element(self, VariableId::bar_progress, 7) >= 1)) return;
    with_object(ObjectId::objPlayerParent,
                [](gml::GMLInstance* player) { set(player, Builtin::sprite_index, kLoadoutConfirmSprite); });
    const int k = choice_entry(self, kLoadoutEntries);
    set_global(GlobalSlot::loadout_choice, k);
    set(self, VariableId::trigger_mode, 0);
    // The saved entry is what Step loads again when checkpoint_pending is 1.
    choice_player_file_save(self, k);
    choice_character_index_set(self);
    choice_persistent_number(k + kLoadoutCharacterBase);
}

void objLoadoutScreen_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double countdown = get(self, VariableId::wait_steps);
    if (countdown > 0) set(self, VariableId::wait_steps, countdown - 1);
    if (get(self, VariableId::checkpoint_pending) == 1) {
        const double loadout = choice_player_file_load(self);
        set_global(GlobalSlot::loadout_choice, loadout);
        loadout_outfit(loadout);
        if (gml::GMLInstance* player = loadout_player()) set(player, VariableId::control_enabled, 1);
        set(self, VariableId::checkpoint_pending, 0);
        // The surface is let go before the instance that holds it is destroyed, and the return
        // keeps the painting below from making a new one.
        choice_surface_forget(self);
        gml::instance_destroy(self);
        return;
    }
    gml::GMLInstance* player = loadout_player();
    // Repeated every step while trigger_mode is 1. LeftPress sets it to 0, otherwise the control
    // given back after the confirmation would be taken away on the next step.
    if (get(self, VariableId::trigger_mode) == 1 && player != nullptr) set(player, VariableId::control_enabled, 0);
    choice_surface_ensure(self);
    const int k = choice_entry(self, kLoadoutEntries);
    choice_paint(self, {kLoadoutPerks[k], k == kLoadoutUnarmed, false, kLoadoutNames[k], VariableId::text_depth});

    if (player == nullptr || get(player, Builtin::sprite_index) != kLoadoutConfirmSprite) return;
    const double loadout = global_number(GlobalSlot::loadout_choice);
    with_object(ObjectId::objLoadoutCharacter, [loadout](gml::GMLInstance* character) {
        const double frame = get(character, Builtin::image_index);
        // The return leaves only the lambda, so other loadout characters still get their turn in
        // this step.
        if (frame < kLoadoutConfirmFrames) {
            set(character, Builtin::image_index, frame + kLoadoutConfirmRate);
            return;
        }
        set(character, Builtin::sprite_index, kLoadoutPlainSprite);
        // Must follow the plain sprite: if the character is the first player, loadouts 1 and 2
        // replace that sprite here, and loadout 0 keeps it.
        loadout_outfit(loadout);
        set(character, VariableId::control_enabled, 1);
    });
}
