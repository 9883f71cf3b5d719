// The gore and decals subsystem's tables: the floor-decal controller's
// events and the level-name card's passing light post.
#include "Software/Code/base/Registration.h"
#include "Software/Code/world/gore/CorpseStandIn.h"
#include "Software/Code/world/gore/CardPassingLight.h"
#include "Software/Code/world/gore/FloorDecals.h"
#include "Software/Code/world/gore/MouseGunShotStandIn.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objFloorDecals, gml::kEventCreate, 0, objFloorDecals_Create},
    {objFloorDecals, gml::kEventStep, gml::kStepNormal, objFloorDecals_Step},
    {objFloorDecals, gml::kEventAlarm, 1, objFloorDecals_Alarm1},
    {objFloorDecals, gml::kEventOther, gml::kOtherRoomStart, objFloorDecals_RoomStart},
    {objFloorDecals, gml::kEventOther, gml::kOtherRoomEnd, objFloorDecals_RoomEnd},
    {objFloorDecals, gml::kEventDraw, 0, objFloorDecals_Draw},
    // Least form of the enemy corpse.
    {objEnemyCorpse, gml::kEventCreate, 0, objEnemyCorpse_Create},
    {objEnemyCorpse, gml::kEventStep, gml::kStepNormal, objEnemyCorpse_Step},
    {objEnemyCorpse, gml::kEventDraw, 0, objEnemyCorpse_Draw},
    {objCardPassingLight, gml::kEventCreate, 0, objCardPassingLight_Create},
    {objCardPassingLight, gml::kEventStep, gml::kStepNormal, objCardPassingLight_Step},
    // Least form of the stream weapon's shot.
    {objMouseGunShot, gml::kEventCreate, 0, objMouseGunShot_Create},
    {objMouseGunShot, gml::kEventStep, gml::kStepNormal, objMouseGunShot_Step},
};

}  // namespace

SubsystemTables gore_decals_registrations() { return {"gore_decals", kEvents, {}, {}, {}}; }

}  // namespace qwv2
