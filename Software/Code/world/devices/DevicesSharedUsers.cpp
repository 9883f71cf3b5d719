// The devices objects that share a handler with objects of other folders, by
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
    {objElectronicDevice, objElectronicDevice},                    // 215
    {object_260, object_260},                                      // 260
    {object_270, object_270},                                      // 270
    {object_272, object_273},                                      // 272-273
    {objKnockablePropA, objKnockablePropE},                        // 793-797
    {object_1475, object_1475},                                    // 1475
    {objBreakableBarrierHorizontal, objBreakableBarrierVertical},  // 1511-1512
    {object_1730, object_1730},                                    // 1730
    {object_1761, object_1761},                                    // 1761
    {objUncountedDevice, objUncountedDevice},                      // 1784
    {object_1867, object_1867},                                    // 1867
    {objSmallDevice, object_1932},                                 // 1929-1932
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objFixtureBreakOverlay, objFixtureBreakOverlay},              // 1181
    {objBreakableBarrierHorizontal, objBreakableBarrierVertical},  // 1511-1512
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objBodyOneShotEffect, objBodyOneShotEffect},  // 1878
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables devices_shared_users_registrations()
{
    return {.name = "devices shared users", .events = kSharedEntries};
}

}  // namespace qwv2
