// The set pieces objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objWreckPiece, objWreckPiece},  // 1831
};

// Gone once outside the room.
constexpr ObjectRun kGoneOutsideRoom[] = {
    {objSetPieceTouchTarget, objSetPieceTouchTarget},  // 1812
    {objSetPieceTarget, objSetPieceTarget},            // 1828
};

constexpr SharedHandlerUse kSharedUses[] = {
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kGoneOutsideRoom, gml::kEventOther, gml::kOtherOutsideRoom, destroy_self_handler},
};

constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

SubsystemTables set_pieces_shared_users_registrations()
{
    return {.name = "set_pieces shared users", .events = kSharedEntries};
}

}  // namespace qwv2
