// The title cards subsystem's tables: the level-name card.
#include "Software/Code/app/Registration.h"
#include "Software/Code/gore_decals/SetFlagHandler.h"
#include "Software/Code/title_cards/LevelTitleCard.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objLevelTitleCard, gml::kEventCreate, 0, objLevelTitleCard_Create},
    {objLevelTitleCard, gml::kEventStep, gml::kStepNormal, objLevelTitleCard_Step},
    {objLevelTitleCard, gml::kEventDraw, 0, objLevelTitleCard_Draw},
    {objLevelTitleCard, gml::kEventAlarm, 0, set_flag_handler},
    {objLevelTitleCard, gml::kEventOther, gml::kOtherRoomEnd, objLevelTitleCard_RoomEnd},
};

}  // namespace

SubsystemTables title_cards_registrations() { return {"title_cards", kEvents, {}, {}, {}}; }

}  // namespace qwv2
