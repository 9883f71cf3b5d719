/*
 * Starts a talk point's animation and clears its two state variables. At 0.15 frames a step, a
 * frame lasts between six and seven steps.
 */
#include "Software/Code/kit/handlers/TalkPointCreate.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kTalkPointFrameSpeed = 0.15;

}  // namespace

void talk_point_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    set(self, Builtin::image_speed, kTalkPointFrameSpeed);
    set(self, VariableId::scene_triggered, 0);
    set(self, VariableId::wave, 0);
}
