/*
 * Waits in its step until three conditions hold together, then replaces the talker and the
 * character touching it with one execution instance. Everything the execution needs is copied from
 * the two before they are destroyed, so the order of reading, creating and destroying matters.
 */
#include "Software/Code/world/level_objects/SwapTalkerStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSwapTalkerDown = ToIndex(SpriteId::sprite_1455);
constexpr double kSwapTalkerBody = ToIndex(SpriteId::sprite_2105);

}  // namespace

void swap_talker_stand_in_step(GMLInstance* self, GMLInstance*)
{
    // The cheap tests come first: while the talker stands or still slides, no collision test is
    // made.
    if (get(self, Builtin::sprite_index) != kSwapTalkerDown || get(self, Builtin::speed) != 0.0) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (!place_meeting_at(self, x, y, ObjectId::objPlayerGunDiscarder)) return;
    GMLInstance* character = first_instance(ObjectId::objPlayerGunDiscarder);
    const double made = create(x, y, ObjectId::objPummelExecution);
    // The fields are written only if the new instance can be found from its id.
    if (GMLInstance* execution = instance_of(made)) {
        set(self, VariableId::new_instance, made);
        set(execution, Builtin::image_angle, get(self, Builtin::image_angle) - 180.0);
        set(execution, VariableId::body_sprite, kSwapTalkerBody);
        set(execution, VariableId::scripted_stage, 1.0);
        set(execution, VariableId::ammo, 0.0);
        set(execution, VariableId::kill_count, 0.0);
        set(execution, VariableId::victim_x, get(character, Builtin::x));
        set(execution, VariableId::victim_y, get(character, Builtin::y));
    }
    // Comes after victim_x and victim_y are read, because the character's position is taken from
    // the instance destroyed here.
    with_object(ObjectId::objPlayerGunDiscarder,
                [](GMLInstance* gunDiscarder) { gml::instance_destroy(gunDiscarder); });
    gml::instance_destroy(self);
}
