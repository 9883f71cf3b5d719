/*
 * Draws the talker with its shadow, and above it a bobbing marker for as long as talker_talk_next
 * is 0, the value objInteractTalker_Create gives it.
 */
#include "Software/Code/scenes/cutscenes/InteractTalkerTouch.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kInteractTouchMarkerAbove = 24;
constexpr double kInteractTouchMarkerBob = 2;
constexpr double kInteractTouchMarkerFrame = 3;

}  // namespace

void interact_talker_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::dialogue::draw_shadowed(self);
    if (get(self, VariableId::talker_talk_next) != 0) return;
    // y grows downward, so subtracting the distance lifts the marker: for a talker at y 200 it
    // moves between 174 and 178.
    const double bob = qwv2::dialogue::marker_bob(self, kInteractTouchMarkerBob);
    draw_marker_sprite(kInteractTouchMarkerFrame, get(self, Builtin::x),
                       get(self, Builtin::y) - kInteractTouchMarkerAbove + bob, 0);
}
