// The level music and scene-start controllers' tables.
#include "Software/Code/app/Registration.h"
#include "Software/Code/gore_decals/SetFlagHandler.h"
#include "Software/Code/scene_start/TransitionScreen.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    // The scene transition screen (object 1722); its alarm raises
    // fading_out through the shared flag handler.
    {objTitleTransitionScreen, gml::kEventCreate, 0, objTitleTransitionScreen_Create},
    {objTitleTransitionScreen, gml::kEventStep, gml::kStepNormal, objTitleTransitionScreen_Step},
    {objTitleTransitionScreen, gml::kEventAlarm, 0, set_flag_handler},
    {objTitleTransitionScreen, gml::kEventDraw, 0, objTitleTransitionScreen_Draw},
    {objTitleTransitionScreen, gml::kEventOther, gml::kOtherRoomEnd, objTitleTransitionScreen_RoomEnd},
};

}  // namespace

SubsystemTables scene_start_registrations() { return {"scene_start", kEvents, {}, {}, {}}; }

}  // namespace qwv2
