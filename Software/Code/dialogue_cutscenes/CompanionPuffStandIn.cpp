/*
 * Makes a puff just ahead of the instance and gives it the instance's angle as both heading and
 * rotation. created_id is stored before the check, so it holds the latest create result even when
 * there is no puff.
 */
#include "Software/Code/dialogue_cutscenes/CompanionPuffStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

}  // namespace

void companion_puff_alarm(GMLInstance* self, GMLInstance*)
{
    const double angle = get(self, Builtin::image_angle);
    // At angle 90 the offset is (0, -4), 4 pixels up.
    const double puff = create(get(self, Builtin::x) + gml::lengthdir_x(4, angle),
                               get(self, Builtin::y) + gml::lengthdir_y(4, angle), ObjectId::objDriftingPuff);
    set(self, VariableId::created_id, puff);
    // A full instance pool makes no puff: nothing is written then.
    if (instance_of(puff) == nullptr) return;
    set_direction(puff, angle);
    set_speed(puff, 0.25);
    set_image_angle(puff, angle);
}
