/*
 * Shows a text at the instance's position for a limited time: Create starts alarm 0, its handler
 * destroys the instance, and Draw prints popup_text until then. Create does not set popup_text, so
 * it must be filled in before the first draw.
 */
#include "Software/Code/results/ScorePopupStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

namespace {

constexpr int32_t kPopupSteps = 40;

}  // namespace

void objComboScorePopup_Create(GMLInstance* self, GMLInstance*)
{
    // Without an alarm block no countdown starts, and the instance stays until something else
    // destroys it.
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 0, kPopupSteps);
}

void objComboScorePopup_Alarm0(GMLInstance* self, GMLInstance*) { gml::instance_destroy(self); }

void objComboScorePopup_Draw(GMLInstance* self, GMLInstance*)
{
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y));
    gml::draw_text(x, y, slot(self, qwv2::catalogue::VariableId::popup_text));
}
