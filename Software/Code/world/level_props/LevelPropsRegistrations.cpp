// The tables of the small level props with events of their own (their
// shadowed draws are in the shared level-object table).
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/world/level_props/FlashProp.h"
#include "Software/Code/world/level_props/IntervalAnimProps.h"
#include "Software/Code/world/level_props/LayeredSpriteProp.h"
#include "Software/Code/world/level_props/PoseLinkProp.h"
#include "Software/Code/world/level_props/PropSetUpVariants.h"
#include "Software/Code/world/level_props/SmallLevelProps.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// A row ties an object and one of its events to a handler; the third value narrows the event, such
// as the alarm number or the kind of step. The rows of a prop depend on one another: the random,
// pausing and talker props stop themselves at the animation end and arm alarm 0, so without their
// alarm 0 row they would stay still after that. The flash prop's draw likewise reads a switch that
// its create row clears and its step row sets, and objSubimgProp draws the frame that its create
// row chose.
constexpr EventEntry kEvents[] = {
    {objGlowPulseProp, gml::kEventCreate, 0, glow_pulse_prop_create},
    {objGlowPulseProp, gml::kEventDraw, 0, glow_pulse_prop_draw},
    {objRandomFrameProp, gml::kEventCreate, 0, random_frame_prop_create},
    {objFlashProp, gml::kEventCreate, 0, flash_prop_create},
    {objFlashProp, gml::kEventStep, gml::kStepNormal, flash_prop_step},
    {objFlashProp, gml::kEventDraw, 0, flash_prop_draw},
    // The props animated at intervals and the puffing talker (the alarms
    // that restart 1652, 1704 and 2180 are the shared animation starts).
    {objIntervalAnimProp, gml::kEventCreate, 0, interval_anim_prop_create},
    {objIntervalAnimProp, gml::kEventAlarm, 0, interval_anim_prop_alarm},
    {objRandomAnimProp, gml::kEventCreate, 0, random_anim_prop_create},
    {objRandomAnimProp, gml::kEventOther, gml::kOtherAnimationEnd, random_anim_prop_animation_end},
    {objRandomAnimProp, gml::kEventAlarm, 0, animate_015},
    {objPausingAnimProp, gml::kEventCreate, 0, pausing_anim_prop_create},
    {objPausingAnimProp, gml::kEventOther, gml::kOtherAnimationEnd, pausing_anim_prop_animation_end},
    {objPausingAnimProp, gml::kEventAlarm, 0, start_anim_eighth_speed},
    {objPuffingTalker, gml::kEventCreate, 0, puffing_talker_create},
    {objPuffingTalker, gml::kEventOther, gml::kOtherAnimationEnd, puffing_talker_animation_end},
    {objPuffingTalker, gml::kEventStep, gml::kStepNormal, puffing_talker_step},
    {objPuffingTalker, gml::kEventAlarm, 0, start_anim_eighth_speed},
    // The pose-linked prop of room 63.
    {objPoseLinkProp, gml::kEventCreate, 0, pose_link_create},
    {objPoseLinkProp, gml::kEventStep, gml::kStepNormal, pose_link_step},
    // The props drawn from frames they fix.
    {objTwoFrameProp, gml::kEventDraw, 0, two_frame_draw},
    {objSubimgProp, gml::kEventCreate, 0, subimg_prop_create},
    {objSubimgProp, gml::kEventDraw, 0, subimg_prop_draw},
    // The prop set-up variants.
    {objHalfSpeedAnimProp, gml::kEventCreate, 0, half_speed_anim_prop_create},
    {objKnockedProp, gml::kEventCreate, 0, slight_tilt_prop_create},
    {objRoundedFrameProp, gml::kEventCreate, 0, rounded_frame_prop_create},
    {objFourFrameProp, gml::kEventCreate, 0, four_frame_prop_create},
    {objSkewedProp, gml::kEventCreate, 0, skewed_prop_create},
    {objSpunProp, gml::kEventCreate, 0, spun_any_frame_prop_create},
    {objSpunProp, gml::kEventDraw, 0, draw_self_handler},
    {objSlowAnimSpunProp, gml::kEventCreate, 0, slow_anim_spun_prop_create},
    {objOverlayProp, gml::kEventDraw, 0, overlay_prop_draw},
    {objLayeredFrameProp, gml::kEventDraw, 0, layered_frame_prop_draw},
};

}  // namespace

// Hands over the event rows under the name level_props; the three empty lists mean that this group
// adds nothing but events. The rows are a constant that lasts as long as the program, so they can
// still be read after this function has returned. A new handler for one of these props takes
// effect only when it has a row above.
SubsystemTables level_props_registrations() { return {"level_props", kEvents, {}, {}, {}}; }

}  // namespace qwv2
