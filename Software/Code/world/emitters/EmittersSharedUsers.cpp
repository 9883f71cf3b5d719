// The emitters objects that share a handler with objects of other folders, by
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
    {objGlintSpot, objGlintSpot},        // 1561
    {objSparkEmitter, objSparkEmitter},  // 2206
};

// Still on a random whole frame.
constexpr ObjectRun kRandomFrameCreates[] = {
    {objTripleGlowLamp, objTripleGlowLamp},  // 247
};

// Still on a frame below 5, turned.
constexpr ObjectRun kFrameBelow5AngleCreates[] = {
    {objGlintSpot, objGlintSpot},  // 1561
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objSparkFlash, objSparkFlash},  // 1164
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kRandomFrameCreates, gml::kEventCreate, 0, prop_freeze_random_frame},
    {kFrameBelow5AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_5_and_angle},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables emitters_shared_users_registrations()
{
    return {.name = "emitters shared users", .events = kSharedEntries};
}

}  // namespace qwv2
