// The set pieces' tables: the first fight (controller, actors, debris,
// walk-in and flybys), the second fight (talker, walker, gunman, downed
// actor, markers) and the chase (controller, rewinding barriers, slices
// and glints, charging targets, curtains, wreck pieces).
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/downed_enemies/KnockedDownBody.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/EmptyHandler.h"
#include "Software/Code/scenes/set_pieces/BarrierSlices.h"
#include "Software/Code/scenes/set_pieces/ChargingTarget.h"
#include "Software/Code/scenes/set_pieces/ChaseController.h"
#include "Software/Code/scenes/set_pieces/CurtainAndWreck.h"
#include "Software/Code/scenes/set_pieces/RewindingBarrier.h"
#include "Software/Code/scenes/set_pieces/SecondSetPiece.h"
#include "Software/Code/scenes/set_pieces/SetPieceActors.h"
#include "Software/Code/scenes/set_pieces/SetPieceController.h"
#include "Software/Code/scenes/set_pieces/SetPieceWalkIn.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row gives an object, an event kind, a number that narrows the event, and the handler. The
// number's meaning depends on the kind: for an alarm it is the alarm's index, for a collision the
// other object, for a key press the key code, 32 being space. An alarm set in a handler needs its
// row here, as alarm 0 does for the controller's release of the player. In GameMaker a Draw event
// replaces default drawing, so a Draw row with empty_handler hides its object. Some events sit in
// the shared users' table instead, such as objWreckPiece's create.
constexpr EventEntry kSetPieceEvents[] = {
    {objSetPieceController, gml::kEventCreate, 0, objSetPieceController_Create},
    {objSetPieceController, gml::kEventAlarm, 0, objSetPieceController_Alarm0},
    {objSetPieceController, gml::kEventStep, gml::kStepNormal, objSetPieceController_Step},
    {objSetPieceController, gml::kEventDraw, 0, objSetPieceController_Draw},
    {objSetPieceRightActor, gml::kEventCreate, 0, objSetPieceRightActor_Create},
    {objSetPieceRightActor, gml::kEventStep, gml::kStepNormal, objSetPieceRightActor_Step},
    {objSetPieceRightActor, gml::kEventDraw, 0, set_piece_actor_draw},
    {objSetPieceRightActor, gml::kEventAlarm, 0, objSetPieceRightActor_Alarm0},
    {objSetPieceRightActor, gml::kEventOther, gml::kOtherAnimationEnd, empty_handler},
    {objSetPieceLeftActor, gml::kEventCreate, 0, objSetPieceLeftActor_Create},
    {objSetPieceLeftActor, gml::kEventStep, gml::kStepNormal, objSetPieceLeftActor_Step},
    {objSetPieceLeftActor, gml::kEventDraw, 0, set_piece_actor_draw},
    {objSetPieceLeftActor, gml::kEventAlarm, 0, objSetPieceLeftActor_Alarm0},
    {objSetPieceHitDebris, gml::kEventCreate, 0, set_piece_debris_create},
    {objSetPieceHitDebris, gml::kEventStep, gml::kStepNormal, set_piece_debris_step},
    {objSetPieceChainDebris, gml::kEventCreate, 0, set_piece_debris_create},
    {objSetPieceChainDebris, gml::kEventStep, gml::kStepNormal, set_piece_debris_step},
    {objSetPieceTouchTarget, gml::kEventCreate, 0, image_speed_quarter},
    {objSetPieceTouchTarget, gml::kEventDraw, 0, empty_handler},
    {objSetPieceWalkIn, gml::kEventCreate, 0, objSetPieceWalkIn_Create},
    {objSetPieceWalkIn, gml::kEventStep, gml::kStepNormal, objSetPieceWalkIn_Step},
    {objSetPieceWalkIn, gml::kEventAlarm, 0, objSetPieceWalkIn_Alarm0},
    {objSetPieceWalkIn, gml::kEventCollision, objSetPieceWalkIn, objSetPieceWalkIn_MeetsPiece},
    {objSetPieceFlyby, gml::kEventCreate, 0, objSetPieceFlyby_Create},
    {objSetPieceFlyby, gml::kEventStep, gml::kStepNormal, objSetPieceFlyby_Step},
    {objSetPieceTalker, gml::kEventCreate, 0, objSetPieceTalker_Create},
    {objSetPieceTalker, gml::kEventStep, gml::kStepNormal, objSetPieceTalker_Step},
    {objSetPieceTalker, gml::kEventDraw, 0, objSetPieceTalker_Draw},
    {objSetPieceWalker, gml::kEventCreate, 0, objSetPieceWalker_Create},
    {objSetPieceWalker, gml::kEventStep, gml::kStepNormal, objSetPieceWalker_Step},
    {objSetPieceWalker, gml::kEventDraw, 0, objSetPieceWalker_Draw},
    {objSetPieceWalker, gml::kEventCollision, objPlayerBullet, set_piece_armed_shot},
    {objSetPieceWalker, gml::kEventCollision, objSetPieceWaypoint, objSetPieceWalker_MeetsWaypoint},
    {objSetPieceGunman, gml::kEventCreate, 0, objSetPieceGunman_Create},
    {objSetPieceGunman, gml::kEventStep, gml::kStepNormal, objSetPieceGunman_Step},
    {objSetPieceGunman, gml::kEventDraw, 0, objSetPieceGunman_Draw},
    {objSetPieceGunman, gml::kEventCollision, objPlayerBullet, set_piece_armed_shot},
    {objSetPieceDowned, gml::kEventCreate, 0, objSetPieceDowned_Create},
    {objSetPieceDowned, gml::kEventAlarm, 0, image_speed_quarter},
    {objSetPieceDowned, gml::kEventStep, gml::kStepNormal, objSetPieceDowned_Step},
    {objSetPieceDowned, gml::kEventDraw, 0, downed_body_draw},
    {objSetPieceDowned, gml::kEventOther, gml::kOtherAnimationEnd, objSetPieceDowned_AnimationEnd},
    {objSetPieceDowned, gml::kEventKeyPress, 32, objSetPieceDowned_SpacePressed},
    {objSetPieceWaypoint, gml::kEventCreate, 0, empty_handler},
    {objChaseController, gml::kEventCreate, 0, objChaseController_Create},
    {objChaseController, gml::kEventStep, gml::kStepNormal, objChaseController_Step},
    {objChaseController, gml::kEventAlarm, 0, objChaseController_Alarm0},
    {objChaseController, gml::kEventAlarm, 1, objChaseController_Alarm1},
    {objChaseController, gml::kEventAlarm, 2, objChaseController_Alarm2},
    {objRewindingBarrier, gml::kEventCreate, 0, objRewindingBarrier_Create},
    {objRewindingBarrier, gml::kEventStep, gml::kStepNormal, objRewindingBarrier_Step},
    {objRewindingBarrier, gml::kEventAlarm, 0, objRewindingBarrier_Break},
    {objRewindingBarrier, gml::kEventCollision, objSetPieceTarget, objRewindingBarrier_MeetsTarget},
    {objBarrierSlice, gml::kEventCreate, 0, objBarrierSlice_Create},
    {objBarrierSlice, gml::kEventStep, gml::kStepNormal, objBarrierSlice_Step},
    {objBarrierSlice, gml::kEventDraw, 0, empty_handler},
    {objBarrierGlint, gml::kEventCreate, 0, glint_create},
    {objBarrierGlint, gml::kEventStep, gml::kStepNormal, glint_step},
    {objGlint, gml::kEventCreate, 0, glint_create},
    {objGlint, gml::kEventStep, gml::kStepNormal, glint_step},
    {objSetPieceTarget, gml::kEventCreate, 0, objSetPieceTarget_Create},
    {objSetPieceTarget, gml::kEventStep, gml::kStepNormal, objSetPieceTarget_Step},
    {objSetPieceTarget, gml::kEventCollision, objPlayerBullet, objSetPieceTarget_Shot},
    {objSideCurtain, gml::kEventDraw, 0, objSideCurtain_Draw},
    {objWreckPiece, gml::kEventStep, gml::kStepNormal, objWreckPiece_Step},
    {objWreckPiece, gml::kEventDraw, 0, objWreckPiece_Draw},
};

}  // namespace

// The table is in an unnamed namespace, so other source files reach it through this function. It
// has static storage and outlives the call, which matters if the result refers to the rows. The
// events shared with other folders are returned separately by
// set_pieces_shared_users_registrations under their own name, so both functions are needed for the
// full set.
SubsystemTables set_pieces_registrations() { return {.name = "set_pieces", .events = kSetPieceEvents}; }

}  // namespace qwv2
