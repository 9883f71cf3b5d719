// The tables of the decor props with events of their own: the colour-pulsing
// props, the shimmering props and the view test the rosettes share with them,
// the glowing props, the prop that stirs when brushed, and the props that
// pick their start frame. Their shared creates and draws are in StaticPropsSharedUsers.cpp.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/static_props/BrushedProp.h"
#include "Software/Code/world/static_props/GlowingProps.h"
#include "Software/Code/world/static_props/PulseGlowProps.h"
#include "Software/Code/kit/handlers/ShimmerProps.h"
#include "Software/Code/world/static_props/StartFrameProps.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties one event of one object to its handler: object, event kind, subtype, function. The
// subtype is 0 for create and draw, the step kind for a step, and the other object for a
// collision, which is why objBrushedProp has one row for each parent it reacts to. Handlers may
// serve several objects: the four shimmer props share their create and step, and the two blue ones
// their draw as well. A change to a shared handler therefore reaches every object whose row names
// it.
constexpr EventEntry kEvents[] = {
    {objPulseGlowProp, gml::kEventCreate, 0, pulse_prop_create},
    {objPulseGlowProp, gml::kEventDraw, 0, pulse_prop_two_layer_draw},
    {objPulseGlowPropAlt, gml::kEventCreate, 0, pulse_prop_alt_create},
    {objPulseGlowPropAlt, gml::kEventDraw, 0, pulse_prop_two_layer_draw},
    {objApproachPulseProp, gml::kEventCreate, 0, pulse_prop_create},
    {objApproachPulseProp, gml::kEventStep, gml::kStepNormal, approach_pulse_prop_step},
    {objApproachPulseProp, gml::kEventDraw, 0, approach_pulse_prop_draw},
    {objShimmerPropYellow, gml::kEventCreate, 0, shimmer_prop_create},
    {objShimmerPropYellow, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objShimmerPropYellow, gml::kEventDraw, 0, shimmer_draw_yellow},
    {objShimmerPropBlue, gml::kEventCreate, 0, shimmer_prop_create},
    {objShimmerPropBlue, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objShimmerPropBlue, gml::kEventDraw, 0, shimmer_draw_blue},
    {objShimmerPropBlueTwin, gml::kEventCreate, 0, shimmer_prop_create},
    {objShimmerPropBlueTwin, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objShimmerPropBlueTwin, gml::kEventDraw, 0, shimmer_draw_blue},
    {objShimmerPropOlive, gml::kEventCreate, 0, shimmer_prop_create},
    {objShimmerPropOlive, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objShimmerPropOlive, gml::kEventDraw, 0, shimmer_draw_olive},
    {objGlowingPropA, gml::kEventCreate, 0, glowing_prop_create},
    {objGlowingPropA, gml::kEventDraw, 0, glowing_prop_a_draw},
    {objGlowingPropB, gml::kEventCreate, 0, glowing_prop_create},
    {objGlowingPropB, gml::kEventDraw, 0, glowing_prop_b_draw},
    {objBrushedProp, gml::kEventCollision, objPlayerParent, brushed_prop_player_brush},
    {objBrushedProp, gml::kEventCollision, objEnemyParent, brushed_prop_enemy_brush},
    {objBrushedProp, gml::kEventStep, gml::kStepNormal, brushed_prop_settle},
    {object_96, gml::kEventCreate, 0, tilted_frame_below_5_create},
    {object_1557, gml::kEventCreate, 0, random_phase_10_create},
    {object_1553, gml::kEventCreate, 0, random_phase_1_create},
    {object_1387, gml::kEventCreate, 0, tilted_random_phase_create},
    {object_2046, gml::kEventCreate, 0, frame_four_raised_create},
    {objFoldingGateZone, gml::kEventCreate, 0, prop_frame_one_create},
    {object_1692, gml::kEventCreate, 0, prop_frame_eleven_create},
};

}  // namespace

// Only the name and the event table are filled in; the three empty braces supply nothing for the
// remaining members. kEvents has static storage, so it outlives the returned value even if that
// merely refers to it. A row added to kEvents needs no change here.
SubsystemTables static_props_decor_registrations() { return {"static_props decor", kEvents, {}, {}, {}}; }

}  // namespace qwv2
