// The title cards subsystem's tables: the level-name card, the chapter card
// and the location card.
#include "Software/Code/app/Registration.h"
#include "Software/Code/chapter_tables/SurfaceRoomEnd.h"
#include "Software/Code/gore_decals/SetFlagHandler.h"
#include "Software/Code/title_cards/ChapterTitleCard.h"
#include "Software/Code/title_cards/LevelTitleCard.h"
#include "Software/Code/title_cards/LocationTitleCard.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row gives an object, an event, the event's number and the handler. Alarm 0 of the level
// card uses the shared flag handler, which its Create sets to run after 240 steps. Two of the
// three cards have a Room End row: the level card frees its surface through a handler of its own,
// the chapter card through the shared one. A new handler in this subsystem needs a row here to be
// bound by this table.
constexpr EventEntry kEvents[] = {
    {objLevelTitleCard, gml::kEventCreate, 0, objLevelTitleCard_Create},
    {objLevelTitleCard, gml::kEventStep, gml::kStepNormal, objLevelTitleCard_Step},
    {objLevelTitleCard, gml::kEventDraw, 0, objLevelTitleCard_Draw},
    {objLevelTitleCard, gml::kEventAlarm, 0, set_flag_handler},
    {objLevelTitleCard, gml::kEventOther, gml::kOtherRoomEnd, objLevelTitleCard_RoomEnd},
    // The chapter card and the location card.
    {objChapterTitleCard, gml::kEventCreate, 0, objChapterTitleCard_Create},
    {objChapterTitleCard, gml::kEventStep, gml::kStepNormal, objChapterTitleCard_Step},
    {objChapterTitleCard, gml::kEventDraw, 0, objChapterTitleCard_Draw},
    {objChapterTitleCard, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    {objLocationTitleCard, gml::kEventCreate, 0, objLocationTitleCard_Create},
    {objLocationTitleCard, gml::kEventStep, gml::kStepNormal, objLocationTitleCard_Step},
    {objLocationTitleCard, gml::kEventDraw, 0, objLocationTitleCard_Draw},
};

}  // namespace

// Hands over the subsystem's name and its event rows and leaves the other three tables empty. The
// rows have static storage, so they outlive the call.
SubsystemTables title_cards_registrations() { return {"title_cards", kEvents, {}, {}, {}}; }

}  // namespace qwv2
