// The backdrops' tables: the stacked props' layer, the jittering-top prop, the
// props that swing when bumped, the skies drawn in code and the scenery band's
// pieces, the menu and film transition overlays, the creates that start a
// phase, the story scene's darkness overlays and colour wash, and the pieces
// drifting over the menus.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/DarkeningOverlays.h"
#include "Software/Code/kit/handlers/ReactingProps.h"
#include "Software/Code/world/backdrops/BackdropPieces.h"
#include "Software/Code/world/backdrops/BeamDarkness.h"
#include "Software/Code/kit/handlers/BumpPropLooks.h"
#include "Software/Code/world/backdrops/ColourWash.h"
#include "Software/Code/kit/handlers/CreateWaveZero.h"
#include "Software/Code/world/backdrops/DarknessOverlay.h"
#include "Software/Code/world/backdrops/FilmTransitionOverlay.h"
#include "Software/Code/world/backdrops/JitterTopProp.h"
#include "Software/Code/world/backdrops/MenuDriftPieces.h"
#include "Software/Code/world/backdrops/MenuTransitionOverlay.h"
#include "Software/Code/kit/handlers/SkyBackdrops.h"
#include "Software/Code/world/backdrops/RedPulseOverlay.h"
#include "Software/Code/world/backdrops/StackedPropLayer.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The stacked props' layer draws them at its own depth.
    {objStackedPropLayer, gml::kEventDraw, 0, stacked_prop_layer_draw},
    // The prop with a jittering top layer.
    {objJitterTopProp, gml::kEventCreate, 0, jitter_top_prop_create},
    {objJitterTopProp, gml::kEventStep, gml::kStepNormal, jitter_top_prop_step},
    {objJitterTopProp, gml::kEventDraw, 0, jitter_top_prop_draw},
    // The props that swing when bumped start still; they and the long solid
    // obstacle draw a two-pixel shadow under themselves.
    {objBumpProp, gml::kEventCreate, 0, bump_prop_create},
    {objBumpPropSided, gml::kEventCreate, 0, bump_prop_create},
    {objBumpProp, gml::kEventDraw, 0, bump_prop_draw},
    {objBumpProp, gml::kEventStep, gml::kStepNormal, bump_react_step},
    {objBumpPropSided, gml::kEventDraw, 0, bump_prop_draw},
    {objBumpPropSided, gml::kEventStep, gml::kStepNormal, bump_sided_step},
    // The skies drawn in code, and the create they share with the level
    // music controllers and the red pulse overlay.
    {objShimmerBackdrop, gml::kEventCreate, 0, create_phase_half_turn},
    {objDuskBackdrop, gml::kEventCreate, 0, create_phase_half_turn},
    {objSceneBackdropC, gml::kEventCreate, 0, create_phase_half_turn},
    {objRedPulseOverlay, gml::kEventCreate, 0, create_phase_half_turn},
    {objRedPulseOverlay, gml::kEventDraw, 0, objRedPulseOverlay_Draw},
    {objShimmerBackdrop, gml::kEventDraw, 0, shimmer_backdrop_draw},
    {objDuskBackdrop, gml::kEventDraw, 0, dusk_backdrop_draw},
    {objSceneBackdropC, gml::kEventDraw, 0, red_backdrop_draw},
    {objNightBackdrop, gml::kEventDraw, 0, night_backdrop_draw},
    // The scrolling scenery band's pieces.
    {objBackdropPieceTall, gml::kEventCreate, 0, backdrop_piece_tall_create},
    {objBackdropPieceTall, gml::kEventStep, gml::kStepNormal, backdrop_piece_step},
    {objBackdropPieceTall, gml::kEventDraw, 0, backdrop_piece_tall_draw},
    {objBackdropPieceLarge, gml::kEventCreate, 0, backdrop_piece_large_create},
    {objBackdropPieceLarge, gml::kEventStep, gml::kStepNormal, backdrop_piece_large_step},
    {objBackdropPieceLarge, gml::kEventDraw, 0, backdrop_piece_large_draw},
    {objBackdropPieceLow, gml::kEventCreate, 0, backdrop_piece_low_create},
    {objBackdropPieceLow, gml::kEventStep, gml::kStepNormal, backdrop_piece_step},
    {objBackdropPieceLow, gml::kEventDraw, 0, backdrop_piece_low_draw},
    // The menu screens' transition overlay and the film scenes' one.
    {objMenuTransitionOverlay, gml::kEventCreate, 0, menu_transition_create},
    {objMenuTransitionOverlay, gml::kEventDraw, 0, menu_transition_draw},
    {objFilmTransitionOverlay, gml::kEventCreate, 0, film_transition_create},
    {objFilmTransitionOverlay, gml::kEventDraw, 0, film_transition_draw},
    // The shared creates that start a phase: state and wave, or wave alone.
    {objNightBackdrop, gml::kEventCreate, 0, create_wave_zero},
    {objTintedDarkRect, gml::kEventCreate, 0, create_wave_zero},
    {objTintedDarkRect, gml::kEventDraw, 0, tinted_dark_rect_draw},
    // The story scene's darkness with lit circles; its surface is freed at
    // room end and destruction.
    {objDarknessOverlay, gml::kEventCreate, 0, objDarknessOverlay_Create},
    {objDarknessOverlay, gml::kEventStep, gml::kStepNormal, objDarknessOverlay_Step},
    {objDarknessOverlay, gml::kEventDraw, 0, objDarknessOverlay_Draw},
    {objDarknessOverlay, gml::kEventOther, gml::kOtherRoomEnd, objDarknessOverlay_Free},
    {objDarknessOverlay, gml::kEventDestroy, 0, objDarknessOverlay_Free},
    // The story scene's darkness with light beams, likewise.
    {objBeamDarkness, gml::kEventCreate, 0, objBeamDarkness_Create},
    {objBeamDarkness, gml::kEventStep, gml::kStepNormal, objBeamDarkness_Step},
    {objBeamDarkness, gml::kEventDraw, 0, objBeamDarkness_Draw},
    {objBeamDarkness, gml::kEventOther, gml::kOtherRoomEnd, objBeamDarkness_Free},
    {objBeamDarkness, gml::kEventDestroy, 0, objBeamDarkness_Free},
    // The warm colour wash over the view.
    {objColourWash, gml::kEventCreate, 0, objColourWash_Create},
    {objColourWash, gml::kEventDraw, 0, objColourWash_Draw},
    // The pieces drifting over the menus' backdrops.
    {objTitleDriftPiece, gml::kEventCreate, 0, title_drift_piece_create},
    {objTitleDriftPiece, gml::kEventStep, gml::kStepNormal, title_drift_piece_step},
    {objMenuDriftLayerNear, gml::kEventCreate, 0, menu_drift_layer_create},
    {objMenuDriftLayerNear, gml::kEventStep, gml::kStepNormal, menu_drift_layer_step},
    {objMenuDriftLayerMid, gml::kEventCreate, 0, menu_drift_layer_create},
    {objMenuDriftLayerMid, gml::kEventStep, gml::kStepNormal, menu_drift_layer_step},
    {objMenuDriftLayerFar, gml::kEventCreate, 0, menu_drift_layer_create},
    {objMenuDriftLayerFar, gml::kEventStep, gml::kStepNormal, menu_drift_layer_step},
    {objOptionsFlyerB, gml::kEventCreate, 0, menu_drift_piece_create},
    {objOptionsFlyerB, gml::kEventStep, gml::kStepNormal, menu_drift_piece_step},
};

}  // namespace

SubsystemTables backdrops_registrations() { return {"backdrops", kEvents, {}}; }

}  // namespace qwv2
