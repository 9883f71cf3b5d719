/*
 * Two handlers share the work through alarm 0: create arms it, and its expiry asks the fade
 * overlay to close.
 */
#include "Software/Code/level/chapters/TimedBackdrop.h"

#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int32_t kBackdropSteps = 240;
constexpr double kMidCycle = 180;

}  // namespace

void timed_backdrop_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::wave_angle, kMidCycle);
    // The red sky this scene shows turns with the shared phase.
    set(self, VariableId::base_angle, kMidCycle);
    // The count starts at creation, so the scene's length does not depend on any later event here.
    gml::instance_alarm_set_steps(self->alarms, 0, kBackdropSteps);
    Value ignored;
    savedata_flush(ignored.out());
    level_jump_cancel(ignored.out());
}

void timed_backdrop_alarm0(gml::GMLInstance*, gml::GMLInstance*)
{
    // Looked up when the alarm fires, so the overlay may be created after this scene.
    gml::GMLInstance* overlay = first_instance(ObjectId::objFadeTransitionOverlay);
    if (overlay != nullptr) set(overlay, VariableId::closing, 1);
}
