/*
 * Gives player-side objects plain numbers and strings in place of runtime values. A room change
 * travels as variables on the first objGameController: request_room_change writes them and
 * room_change_pending reads the flag back. Nothing is stored here, so every call sees the current
 * state.
 */
#include "Software/Code/player_objects/PlayerObjectSupport.h"

#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace qwv2::player {

double persistent_of(gml::GMLInstance* self) { return gml::value_number(self->Slot(gml::kVarPersistent)); }

void set_persistent(gml::GMLInstance* self, double value)
{
    gml::VariableRef ref;
    gml::script::Value number(value);
    gml::set_persistent_via_ref(gml::ref_persistent(&ref, self), number);
}

double instance_count(catalogue::ObjectId object)
{
    gml::script::Value index(catalogue::ToIndex(object)), count;
    gml::instance_number(count.out(), index);
    return count.Number();
}

double room_change_pending()
{
    gml::GMLInstance* controller = gml::script::first_instance(catalogue::ObjectId::objGameController);
    // Without a controller the answer equals that of a controller with no change pending, so
    // callers need no separate test.
    return controller ? gml::script::get(controller, catalogue::VariableId::room_change_pending) : 0.0;
}

void request_room_change(double room, const char* track)
{
    using catalogue::VariableId;
    gml::GMLInstance* controller = gml::script::first_instance(catalogue::ObjectId::objGameController);
    if (controller == nullptr) return;
    gml::script::set(controller, VariableId::room_change_pending, 1.0);
    gml::script::set(controller, VariableId::room_change_to_room, 1.0);
    gml::script::set(controller, VariableId::target_room, room);
    // Written in both cases, so a 1 left by an earlier request cannot outlive a request without a
    // track; exit_track then keeps its old text.
    gml::script::set(controller, VariableId::change_music_on_exit, track != nullptr ? 1.0 : 0.0);
    if (track != nullptr)
        gml::value_set_string(gml::script::slot(controller, VariableId::exit_track),
                              TxString(working_directory_path(track).c_str()));
}

std::string working_directory_path(const char* name)
{
    const TxString* directory = gml::value_text(&gml::working_directory_global());
    // No separator is added, so "data/" and "a.ogg" give "data/a.ogg". The name must not be null.
    return std::string(directory != nullptr ? directory->CStr() : "") + name;
}

}  // namespace qwv2::player
