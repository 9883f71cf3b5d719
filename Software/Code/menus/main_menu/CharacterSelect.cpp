/*
 * Lets the player step through four entries and commits one on a press. One entry index ties
 * everything together: it selects the name, the ability line and the character object, so those
 * tables must share one order. Create fills the lists and starts a delay, the A and D keys move
 * the entry, the step counts the delay down and repaints, and the press saves the choice.
 */
#include "Software/Code/menus/main_menu/CharacterSelect.h"

#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::choice;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::VariableId;

constexpr int kCharacterEntries = 4;  // the selectable characters (kit/choices/SelectableCharacters)
// Steps during which a press is ignored after opening, so the click that led here cannot also
// accept an entry.
constexpr double kCharacterAcceptDelay = 20;

constexpr const char* kCharacterNames[kCharacterEntries] = {"GNU", "LYN", "IBI", "ELK"};
constexpr const char* kCharacterLines[kCharacterEntries] = {"ROLL DODGE", "KILLING PUNCHES, NO WEAPONS",
                                                            "CHAINSAW AND GUNS", "TWO MACHINE GUNS"};
// The entry whose ability line ends in "NO WEAPONS".
constexpr int kCharacterUnarmed = 1;

// Tells the two dedicated choice rooms from the other rooms, where the view may follow an actor.
bool character_choice_room()
{
    const int32_t room = current_room();
    return room == qwv2::catalogue::ToIndex(RoomId::rmCharacterChoiceA) ||
           room == qwv2::catalogue::ToIndex(RoomId::rmCharacterChoiceB);
}

}  // namespace

void objCharacterSelect_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    choice_fill_available(self, kCharacterEntries, 1, GlobalSlot::crew_unlocks);
    choice_fill_texts(self, VariableId::item_names, kCharacterNames);
    choice_fill_texts(self, VariableId::ability_lines, kCharacterLines);
    choice_open(self, 0);
    // In the two choice rooms the view stays where the room put it; elsewhere
    // it follows the actor the choice starts beside, when there is one.
    if (!character_choice_room()) choice_view_on(choice_first(ObjectId::objSceneOpeningActor));
    set(self, VariableId::accept_delay, kCharacterAcceptDelay);
}

void objCharacterSelect_KeyA(gml::GMLInstance* self, gml::GMLInstance*) { choice_move(self, kCharacterEntries, -1); }
void objCharacterSelect_KeyD(gml::GMLInstance* self, gml::GMLInstance*) { choice_move(self, kCharacterEntries, +1); }

void objCharacterSelect_LeftPress(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::accept_delay) > 0) return;
    set(self, VariableId::trigger_mode, 0);
    // This goes to the actors of that object as a group, while the chosen character below is
    // stored in a single one.
    with_object(ObjectId::objSceneOpeningActor,
                [](gml::GMLInstance* actor) { set(actor, VariableId::trigger_mode, 1); });
    const double chosen = qwv2::catalogue::ToIndex(
        qwv2::front_end::character_select_characters()[static_cast<size_t>(choice_entry(self, kCharacterEntries))]);
    // Without an actor the choice is still saved, so a restart keeps it; the
    // screen closes all the same.
    if (gml::GMLInstance* actor = choice_first(ObjectId::objSceneOpeningActor))
        set(actor, VariableId::character_ref, chosen);
    choice_player_file_save(self, chosen);
    // Stored counting from 1: entry 0, GNU, is saved as 1 and entry 3, ELK, as 4.
    choice_persistent_number(choice_entry(self, kCharacterEntries) + 1);
}

void objCharacterSelect_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double delay = get(self, VariableId::accept_delay);
    // Stops at 0, the value at which the press handler begins to accept.
    if (delay > 0) set(self, VariableId::accept_delay, delay - 1);
    // The surface has to exist before choice_paint draws into it.
    choice_surface_ensure(self);
    // Read once so that the line, the name and the unarmed mark belong to the same entry; entry 1
    // gives LYN with the mark set.
    const int k = choice_entry(self, kCharacterEntries);
    choice_paint(self, {kCharacterLines[k], k == kCharacterUnarmed, true, kCharacterNames[k], VariableId::text_layers});
}
