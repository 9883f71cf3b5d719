// The remaining level objects subsystem's tables: the opening-scene
// controller's step.
#include "Software/Code/app/Registration.h"
#include "Software/Code/level_objects/OpeningSceneController.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objOpeningSceneController, gml::kEventStep, gml::kStepNormal, objOpeningSceneController_Step},
};

}  // namespace

SubsystemTables level_objects_registrations() { return {"level_objects", kEvents, {}, {}, {}}; }

}  // namespace qwv2
