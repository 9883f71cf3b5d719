/*
 * Keeps enemies calm by clearing their alert state at each end step while a controller's flag is
 * above 0, and lowers that flag around a checkpoint save.
 */
#include "Software/Code/level/chapters/EnemyHold.h"

#include "Software/Code/state/files/TempSave.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

void enemy_hold_create(gml::GMLInstance* self, gml::GMLInstance*) { set(self, VariableId::hold_enemies, 1); }

void enemy_hold_end_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!(get(self, VariableId::hold_enemies) > 0)) return;
    with_object(ObjectId::objEnemyParent, [](gml::GMLInstance* enemy) { set(enemy, VariableId::alert_state, 0); });
}

namespace qwv2::chapters {

double enemy_hold_checkpoint(gml::GMLInstance* self, catalogue::ObjectId hold)
{
    gml::GMLInstance* first = first_instance(hold);
    // With several controllers the first one's value goes back to them all: flags of 1 and 0
    // return as 1 and 1.
    const double kept = first != nullptr ? get(first, VariableId::hold_enemies) : 0;
    with_object(hold, [](gml::GMLInstance* controller) { set(controller, VariableId::hold_enemies, 0); });
    Value saved;
    // The write must sit between the two loops, otherwise it would run with the hold still on.
    tempsave_write(saved.out(), self, self);
    with_object(hold, [kept](gml::GMLInstance* controller) { set(controller, VariableId::hold_enemies, kept); });
    return saved.Number();
}

}  // namespace qwv2::chapters
