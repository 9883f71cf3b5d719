#include "Software/Code/editor/level_editor/TestPlayLoader.h"

#include <string>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kTestPlaySaveDelay = 5;
// The characters whose levels start on a choice screen: no checkpoint.
constexpr double kTestPlayNoCheckpoint[] = {0, 4, 6};

std::string testplay_loader_tiles_name()
{
    const TxString* text = gml::value_text(global(GlobalSlot::testplay_tiles_file));
    return text ? std::string(text->Data(), static_cast<size_t>(text->Length())) : std::string();
}

// The playable character once it has control; the stand-in bodies, which
// belong to the player family too, never have it.
bool testplay_loader_player_in_control()
{
    bool found = false;
    with_object(ObjectId::objPlayerParent, [&found](GMLInstance* player) {
        if (get(player, Builtin::object_index) != qwv2::catalogue::ToIndex(ObjectId::objDeadBody) &&
            get(player, VariableId::has_control) == 1)
            found = true;
    });
    return found;
}

// The controller's level-cleared flag: while it is not 0 its level-clear
// check passes the test play over, as it does in the rooms that start
// cleared.
void testplay_loader_hold_clear(double held)
{
    with_object(ObjectId::objGameController,
                [held](GMLInstance* controller) { set(controller, VariableId::enemies_cleared, held); });
}

}  // namespace

void testplay_loader_create(GMLInstance* self, GMLInstance* other)
{
    set(self, VariableId::hold_enemies, 1);
    set(self, VariableId::proxy_body, -1);
    testplay_read_instances(self, other);
    testplay_read_tiles(self, other, testplay_loader_tiles_name());
    const double character = global_number(GlobalSlot::level_character);
    for (double none : kTestPlayNoCheckpoint)
        if (character == none) return;
    qwv2::props::set_alarm(self, 0, kTestPlaySaveDelay);
}

void testplay_loader_alarm(GMLInstance* self, GMLInstance* other)
{
    Value saved;
    tempsave_write(saved.out(), self, other);
}

void testplay_loader_begin_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::hold_enemies) != 1) return;
    // The stand-in laid last, while it lies there (the id may name another
    // instance once it has gone).
    GMLInstance* body = instance_of(get(self, VariableId::proxy_body));
    if (body != nullptr &&
        (body->queuedForDestroy || get(body, Builtin::object_index) != qwv2::catalogue::ToIndex(ObjectId::objDeadBody)))
        body = nullptr;
    if (testplay_loader_player_in_control()) {
        if (body != nullptr) gml::instance_destroy(body);
        set(self, VariableId::hold_enemies, 0);
        testplay_loader_hold_clear(0);
        return;
    }
    // The car clears every body when its door opens, in its step, before
    // the controller's end step counts what is left: the flag keeps a level
    // without enemies from clearing while the player is still in the car.
    testplay_loader_hold_clear(1);
    if (body != nullptr) return;
    // Beside the player's place: the car's stand-in or the character that
    // walks out of the car. Like the cars' own stand-ins it is no death
    // (its variable 108 at 0): the restart prompt stays down for it.
    GMLInstance* anchor = first_instance(ObjectId::objPlayerParent);
    set(self, VariableId::proxy_body, qwv2::cars::car_substitute_body(anchor != nullptr ? anchor : self, true));
}
