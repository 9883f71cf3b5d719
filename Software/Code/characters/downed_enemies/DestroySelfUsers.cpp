// The objects that simply go away through the shared destroy handler: short
// effects at the end of their animation, timed objects at alarm 0, moving
// objects once outside the room or the first view.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/DestroySelf.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objTitleOneShotShape, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objBloodSpurt, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objShotImpactEffect, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objShotSpark, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objGlintEffect, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objDarkFadingMark, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objSparkFlash, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objBodyOneShotEffect, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objBurstPuff, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {objMouseGunShot, gml::kEventAlarm, 0, destroy_self_handler},
    {objSlideAwayPickup, gml::kEventAlarm, 0, destroy_self_handler},
    {objResultsDrifter, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
    {objSpeedStreak, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
    {objSetPieceTouchTarget, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
    {objSetPieceTarget, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
};

}  // namespace

SubsystemTables destroy_self_registrations() { return {"downed_enemies destroy", kEvents, {}, {}, {}}; }

}  // namespace qwv2
