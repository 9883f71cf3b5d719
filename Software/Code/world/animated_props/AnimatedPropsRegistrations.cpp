// The animated decor props subsystem's tables: the level-name card's
// scenery, the finish on the host and the passage's cover, the pause handlers of the decor props
// and the staged thrower; the light spot.
#include "Software/Code/world/animated_props/SpinningFragment.h"
#include "Software/Code/world/animated_props/HostFinish.h"
#include "Software/Code/world/animated_props/LightSpotStandIn.h"
#include "Software/Code/world/animated_props/PassageCover.h"
#include "Software/Code/world/animated_props/PropPauses.h"
#include "Software/Code/world/animated_props/StagedThrower.h"
#include "Software/Code/world/animated_props/TitleCardScenery.h"
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The spinning fragment (its draw is the speed flash layer's).
    {objSpinningFragment, gml::kEventCreate, 0, spinning_fragment_create},
    {objSpinningFragment, gml::kEventStep, gml::kStepNormal, fragment_spin_step},
    {objCardSkylineFar, gml::kEventCreate, 0, title_skyline_create},
    {objCardSkylineFar, gml::kEventDraw, 0, title_skyline_draw},
    {objCardSkylineNear, gml::kEventCreate, 0, title_skyline_create},
    {objCardSkylineNear, gml::kEventDraw, 0, title_skyline_draw},
    {objCardGroundTileWide, gml::kEventCreate, 0, objCardGroundTileWide_Create},
    {objCardGroundTileWide, gml::kEventStep, gml::kStepNormal, objCardGroundTileWide_Step},
    {objCardGroundTileNarrow, gml::kEventCreate, 0, objCardGroundTileNarrow_Create},
    {objCardGroundTileNarrow, gml::kEventStep, gml::kStepNormal, objCardGroundTileNarrow_Step},
    {objCardSpark, gml::kEventCreate, 0, objCardSpark_Create},
    // The finish on the host of the host conversation, in its least form.
    {objScriptedKillIntro, gml::kEventCreate, 0, objScriptedKillIntro_Create},
    {objScriptedKillIntro, gml::kEventStep, gml::kStepNormal, objScriptedKillIntro_Step},
    // The passage's cover, in its least form.
    {objPassageCover, gml::kEventCreate, 0, objPassageCover_Create},
    {objPassageCover, gml::kEventStep, gml::kStepNormal, objPassageCover_Step},
    // The pause handlers, in their least forms, for the decor props of
    // doors_props_walls: the pausing props 1650, 1651, 1653 and 2285, the
    // delayed prop 1745, the chance-pause prop 2115 and the resting family.
    {object_1650, gml::kEventCreate, 0, random_pause_create},
    {object_1651, gml::kEventCreate, 0, random_pause_create},
    {object_1653, gml::kEventCreate, 0, random_pause_create},
    {objLongPauseAnimProp, gml::kEventCreate, 0, random_pause_create},
    {objDelayedAnimProp, gml::kEventAlarm, 0, delayed_anim_alarm},
    {objChancePauseAnimProp, gml::kEventOther, gml::kOtherAnimationEnd, chance_pause_animation_end},
    {object_1425, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    {object_1428, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    {object_1429, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    {object_1430, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    {object_1431, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    {object_1432, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    {object_2209, gml::kEventOther, gml::kOtherAnimationEnd, rest_after_play_animation_end},
    // The staged thrower's throw (its create is the decor's random phase).
    {objStagedThrower, gml::kEventStep, gml::kStepNormal, staged_thrower_step},
    {objStagedThrower, gml::kEventOther, gml::kOtherAnimationEnd, staged_thrower_animation_end},
    // The light spot objLightSpot (321) that the lighting overlay scatters,
    // in its least form.
    {objLightSpot, gml::kEventStep, gml::kStepNormal, objLightSpot_Step},
};

}  // namespace

SubsystemTables animated_props_registrations() { return {"animated_props", kEvents, {}, {}, {}}; }

}  // namespace qwv2
