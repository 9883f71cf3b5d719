// The gore objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objPlacedFloorPiece, objPlacedFloorPiece},  // 132
};

// Still again at alarm 2 (the enemy corpse).
constexpr ObjectRun kStopAnimationAlarm2[] = {
    {objEnemyCorpse, objEnemyCorpse},  // 51
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objShotSpark, objShotSpark},            // 327
    {objDarkFadingMark, objDarkFadingMark},  // 1116
};

// Gone at alarm 0.
constexpr ObjectRun kGoneAtAlarm0[] = {
    {objMouseGunShot, objMouseGunShot},  // 326
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationAlarm2, gml::kEventAlarm, 2, prop_stop_animation},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
    {kGoneAtAlarm0, gml::kEventAlarm, 0, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables gore_shared_users_registrations() { return {.name = "gore shared users", .events = kSharedEntries}; }

}  // namespace qwv2
