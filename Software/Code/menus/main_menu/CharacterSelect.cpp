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

constexpr int kCharacterEntries = 4;
constexpr double kCharacterAcceptDelay = 20;

constexpr ObjectId kCharacterObjects[kCharacterEntries] = {ObjectId::objPlayerRoller, ObjectId::objPlayerSleeper,
                                                           ObjectId::objPlayerWithPartner, ObjectId::objAkimboPlayer};
constexpr const char* kCharacterNames[kCharacterEntries] = {"GNU", "LYN", "IBI", "ELK"};
constexpr const char* kCharacterLines[kCharacterEntries] = {"ROLL DODGE", "KILLING PUNCHES, NO WEAPONS",
                                                            "CHAINSAW AND GUNS", "TWO MACHINE GUNS"};
// The entry whose ability line ends in "NO WEAPONS".
constexpr int kCharacterUnarmed = 1;

bool character_choice_room()
{
    const int32_t room = current_room();
    return room == qwv2::catalogue::ToIndex(RoomId::rmCharacterChoiceA) ||
           room == qwv2::catalogue::ToIndex(RoomId::rmCharacterChoiceB);
}

}  // namespace

namespace qwv2::front_end {

std::span<const catalogue::ObjectId> character_select_characters() { return kCharacterObjects; }

int character_select_entry_of(double object)
{
    for (int k = 0; k < kCharacterEntries; ++k)
        if (object == catalogue::ToIndex(kCharacterObjects[k])) return k;
    return -1;
}

}  // namespace qwv2::front_end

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
    with_object(ObjectId::objSceneOpeningActor,
                [](gml::GMLInstance* actor) { set(actor, VariableId::trigger_mode, 1); });
    const double chosen = qwv2::catalogue::ToIndex(kCharacterObjects[choice_entry(self, kCharacterEntries)]);
    // Without an actor the choice is still saved, so a restart keeps it; the
    // screen closes all the same.
    if (gml::GMLInstance* actor = choice_first(ObjectId::objSceneOpeningActor))
        set(actor, VariableId::character_ref, chosen);
    choice_player_file_save(self, chosen);
    choice_persistent_number(choice_entry(self, kCharacterEntries) + 1);
}

void objCharacterSelect_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double delay = get(self, VariableId::accept_delay);
    if (delay > 0) set(self, VariableId::accept_delay, delay - 1);
    choice_surface_ensure(self);
    const int k = choice_entry(self, kCharacterEntries);
    choice_paint(self, {kCharacterLines[k], k == kCharacterUnarmed, true, kCharacterNames[k], VariableId::text_layers});
}
