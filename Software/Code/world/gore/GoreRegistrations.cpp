// The gore and decals tables: the floor-decal controller, the enemy corpse,
// the stream weapon's shot and its sparks, and the level-name card's
// passing light post.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/gore/CardPassingLight.h"
#include "Software/Code/world/gore/EnemyCorpse.h"
#include "Software/Code/world/gore/FloorDecals.h"
#include "Software/Code/world/gore/MouseGunShot.h"
#include "Software/Code/world/gore/SmallFloorObjects.h"
#include "Software/Code/kit/handlers/ImpactEffects.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// A row ties an object and an event, given by kind and number, to its handler. The number's
// meaning follows the kind: for an alarm it is the alarm's index, for a collision the object being
// hit, so objMouseGunShot_HitWall takes three rows to answer three obstacles. The draw_nothing
// rows matter: without a Draw event the engine would draw a visible instance's sprite itself. Some
// of these objects get their end from GoreSharedUsers.cpp, where the shot's alarm 0 and the
// animation end of the spark and the dark mark destroy them; pairs listed there must not be
// repeated here.
constexpr EventEntry kEvents[] = {
    {objFloorDecals, gml::kEventCreate, 0, objFloorDecals_Create},
    {objFloorDecals, gml::kEventStep, gml::kStepNormal, objFloorDecals_Step},
    {objFloorDecals, gml::kEventAlarm, 1, objFloorDecals_Alarm1},
    {objFloorDecals, gml::kEventOther, gml::kOtherRoomStart, objFloorDecals_RoomStart},
    {objFloorDecals, gml::kEventOther, gml::kOtherRoomEnd, objFloorDecals_RoomEnd},
    {objFloorDecals, gml::kEventDraw, 0, objFloorDecals_Draw},
    {objEnemyCorpse, gml::kEventCreate, 0, objEnemyCorpse_Create},
    {objEnemyCorpse, gml::kEventStep, gml::kStepNormal, objEnemyCorpse_Step},
    {objEnemyCorpse, gml::kEventAlarm, 0, objEnemyCorpse_Alarm0},
    {objEnemyCorpse, gml::kEventAlarm, 1, objEnemyCorpse_Alarm1},
    {objEnemyCorpse, gml::kEventDraw, 0, objEnemyCorpse_Draw},
    {objCardPassingLight, gml::kEventCreate, 0, objCardPassingLight_Create},
    {objCardPassingLight, gml::kEventStep, gml::kStepNormal, objCardPassingLight_Step},
    {objMouseGunShot, gml::kEventCreate, 0, objMouseGunShot_Create},
    {objMouseGunShot, gml::kEventStep, gml::kStepNormal, objMouseGunShot_Step},
    {objMouseGunShot, gml::kEventCollision, objSwingDoorB, objMouseGunShot_HitWall},
    {objMouseGunShot, gml::kEventCollision, objWallSecondary, objMouseGunShot_HitWall},
    {objMouseGunShot, gml::kEventCollision, objSolidObstacle, objMouseGunShot_HitWall},
    {objMouseGunShot, gml::kEventDraw, 0, draw_nothing},
    {objShotSpark, gml::kEventCreate, 0, objShotSpark_Create},
    {objShotSpark, gml::kEventStep, gml::kStepNormal, objShotSpark_Step},
    {objShotSpark, gml::kEventDraw, 0, draw_nothing},
    // The small objects of the level floor.
    {objPlacedFloorPiece, gml::kEventCreate, 0, placed_floor_piece_create},
    {objDarkFadingMark, gml::kEventCreate, 0, dark_fading_mark_create},
    {objDarkFadingMark, gml::kEventStep, gml::kStepNormal, dark_fading_mark_step},
    {objSpinningDebris, gml::kEventCreate, 0, spinning_debris_create},
    {objSpinningDebris, gml::kEventStep, gml::kStepNormal, spinning_debris_step},
    {objSpinningDebris, gml::kEventDraw, 0, spinning_debris_draw},
    {objMaroonBackdropSpawner, gml::kEventCreate, 0, maroon_backdrop_spawner_create},
};

}  // namespace

// kEvents has static storage, so it outlives this call. The result carries events only: the three
// empty braces leave the remaining tables empty, and another event for these objects needs a
// handler and a row above.
SubsystemTables gore_registrations() { return {"gore", kEvents, {}, {}, {}}; }

}  // namespace qwv2
