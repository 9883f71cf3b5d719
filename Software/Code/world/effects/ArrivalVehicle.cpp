/*
 * Waits for a vehicle to stand still, counts steps and then replaces it with two other instances.
 * The create zeroes the counter that the step adds to. Steps spent moving are neither counted nor
 * reset the count, so the standing steps need not be consecutive.
 */
#include "Software/Code/world/effects/ArrivalVehicle.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::VariableId;

constexpr double kArrivalWaitSteps = 20;

bool arrival_room()
{
    const int32_t room = current_room();
    return room == qwv2::catalogue::ToIndex(RoomId::rmCharacterChoiceA) ||
           room == qwv2::catalogue::ToIndex(RoomId::rmCharacterChoiceB);
}

}  // namespace

void objArrivalVehicle_Create(gml::GMLInstance* self, gml::GMLInstance*) { set(self, VariableId::wait_steps, 0); }

void objArrivalVehicle_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!arrival_room() || get(self, Builtin::speed) > 0) return;
    const double waited = get(self, VariableId::wait_steps) + 1;
    set(self, VariableId::wait_steps, waited);
    // The 20th counted step passes this test and makes the swap in that same step.
    if (waited < kArrivalWaitSteps) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    set_image_angle(create(x, y, ObjectId::objSceneOpeningActor), get(self, Builtin::image_angle));
    create(x, y, ObjectId::objCharacterSelect);
    // Comes last, after position and angle have been used, and stops the swap from repeating.
    gml::instance_destroy(self);
}
