// The tables of the decor props with events of their own: the colour-pulsing
// props, the shimmering props and the view test the rosettes share with them,
// the glowing props and the prop that stirs when brushed. Their shared creates and draws are in SharedPropUsers.cpp and the
// level objects' shared table.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/static_props/BrushedProp.h"
#include "Software/Code/world/static_props/GlowingProps.h"
#include "Software/Code/world/static_props/PulseGlowProps.h"
#include "Software/Code/world/static_props/ShimmerProps.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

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
    {objRosetteAqua, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objRosetteViolet, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objRosetteVioletAlt, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objRosetteOrange, gml::kEventStep, gml::kStepNormal, in_view_margin_step},
    {objGlowingPropA, gml::kEventCreate, 0, glowing_prop_create},
    {objGlowingPropA, gml::kEventDraw, 0, glowing_prop_a_draw},
    {objGlowingPropB, gml::kEventCreate, 0, glowing_prop_create},
    {objGlowingPropB, gml::kEventDraw, 0, glowing_prop_b_draw},
    {objBrushedProp, gml::kEventCollision, objPlayerParent, brushed_prop_player_brush},
    {objBrushedProp, gml::kEventCollision, objEnemyParent, brushed_prop_enemy_brush},
    {objBrushedProp, gml::kEventStep, gml::kStepNormal, brushed_prop_settle},
};

}  // namespace

SubsystemTables decor_props_registrations() { return {"static_props decor", kEvents, {}, {}, {}}; }

}  // namespace qwv2
