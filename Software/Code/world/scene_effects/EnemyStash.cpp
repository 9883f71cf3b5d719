/*
 * Swaps each enemy for a placeholder instance and destroys the original, then at a later room
 * start arms the placeholders' own alarms and removes itself. What remains of an enemy is what the
 * alarm handler copies into its placeholder. The handlers are linked by alarm 0, by the
 * placeholder instances and by the release_stashed_enemies global.
 */
#include "Software/Code/world/scene_effects/EnemyStash.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr ObjectId kArmedKinds[] = {ObjectId::objArmedEnemyA, ObjectId::objArmedEnemyC, ObjectId::objArmedEnemyB};

bool armed_kind(double object)
{
    for (ObjectId kind : kArmedKinds)
        if (object == ToIndex(kind)) return true;
    return false;
}

}  // namespace

void enemy_stash_create(GMLInstance* self, GMLInstance*)
{
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) { set(enemy, Builtin::visible, 0.0); });
    qwv2::props::set_alarm(self, 0, 1);
}

void enemy_stash_alarm(GMLInstance*, GMLInstance*)
{
    with_object(ObjectId::objEnemyParent, [](GMLInstance* enemy) {
        const double id = create(get(enemy, Builtin::x), get(enemy, Builtin::y), ObjectId::objStashedEnemy);
        set(enemy, VariableId::new_inst, id);
        GMLInstance* placeholder = instance_of(id);
        if (placeholder != nullptr) {
            const double object = get(enemy, Builtin::object_index);
            set(placeholder, VariableId::stored_object, object);
            set(placeholder, VariableId::base_angle, get(enemy, Builtin::direction));
            set(placeholder, VariableId::stored_sprite, get(enemy, Builtin::sprite_index));
            // The other kinds leave the placeholder's ammo untouched here, so stored_object tells
            // whether the value came from an enemy.
            if (armed_kind(object)) set(placeholder, VariableId::ammo, get(enemy, VariableId::ammo));
        }
        // Comes last because every copied value is read from this instance.
        gml::instance_destroy(enemy);
    });
}

void enemy_stash_room_start(GMLInstance* self, GMLInstance*)
{
    // Any other value leaves both the controller and its placeholders in place.
    if (global_number(GlobalSlot::release_stashed_enemies) != 1) return;
    with_object(ObjectId::objStashedEnemy, [](GMLInstance* placeholder) { qwv2::props::set_alarm(placeholder, 0, 1); });
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::clear_announced, 0.0);
    // The grid is built before the alarms set above have run.
    path_grid_build();
    gml::instance_destroy(self);
}
