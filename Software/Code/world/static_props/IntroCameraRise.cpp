/*
 * Runs a short opening in three stages, view rise, wait and hand-over, with early returns so that
 * a step works on one stage only. The stage is not stored as such but follows from the view's top,
 * rise_wait and intro_done.
 */
#include "Software/Code/world/static_props/IntroCameraRise.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kRiseEnd = -40;
constexpr double kRiseWait = 180;
constexpr double kSequenceStart = 2;

}  // namespace

void intro_camera_rise_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::intro_done, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::rise_wait, kRiseWait);
}

void intro_camera_rise_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::intro_done) != 0) return;
    const double top = gml::room_array_number(gml::kViewYView, 0);
    // From a top of 0 the rise takes 40 steps; the wait is not touched until it ends.
    if (top > kRiseEnd) {
        gml::room_array_set(gml::kViewYView, 0, top - 1);
        return;
    }
    const double wait = get(self, VariableId::rise_wait);
    // The step that brings the wait to 0 still returns, so the hand-over comes one step later.
    if (wait > 0) {
        set(self, VariableId::rise_wait, wait - 1);
        return;
    }
    // The sequence object is started by the hand-over only; a room without
    // one keeps the rise waiting rather than marking it done for nothing.
    gml::GMLInstance* sequence = first_instance(ObjectId::objSceneFilmBurn);
    if (sequence == nullptr) return;
    set(sequence, VariableId::sequence_step, kSequenceStart);
    set(self, VariableId::intro_done, 1);
}
