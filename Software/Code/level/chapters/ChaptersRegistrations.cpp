// The tables of level/chapters/: its scripts are called; its
// objects are the level-clear banner, the studio cards and the enemy hold
// controllers.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/kit/handlers/SkyBackdrops.h"
#include "Software/Code/level/chapters/ClearBanner.h"
#include "Software/Code/level/chapters/EnemyHold.h"
#include "Software/Code/level/chapters/FilmIntro.h"
#include "Software/Code/kit/draw/FilmLook.h"
#include "Software/Code/level/chapters/StudioCards.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/level/chapters/SweepColumn.h"
#include "Software/Code/level/chapters/TimedBackdrop.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// Each row ties an object and an event to a handler; the third column narrows the event: the
// alarm's number, the kind of step, the kind of other event or the key. Some handlers serve
// several objects, so a change to one reaches all its rows: stop_staying is alarm 0 of
// objClearBanner but alarm 1 of objFilmIntro, sweep_column_create and sweep_column_step run both
// sweep objects, and room_end_free_surface ends the room for those two and the intro. The enemy
// hold rows use the end step, which runs after the normal step events, so they see what those
// left.
constexpr EventEntry kEvents[] = {
    {objClearBanner, gml::kEventCreate, 0, clear_banner_create},
    {objClearBanner, gml::kEventStep, gml::kStepNormal, clear_banner_step},
    {objClearBanner, gml::kEventAlarm, 0, stop_staying},
    {objClearBanner, gml::kEventOther, gml::kOtherRoomEnd, clear_banner_room_end},
    // The studio cards.
    {objStudioCardsFade, gml::kEventCreate, 0, objStudioCardsFade_Create},
    {objStudioCardsFade, gml::kEventAlarm, 0, objStudioCardsFade_Alarm0},
    {objStudioCardsFade, gml::kEventDraw, 0, objStudioCardsFade_Draw},
    {objStudioCardsSlide, gml::kEventCreate, 0, objStudioCardsSlide_Create},
    {objStudioCardsSlide, gml::kEventAlarm, 0, objStudioCardsSlide_Alarm0},
    {objStudioCardsSlide, gml::kEventDraw, 0, objStudioCardsSlide_Draw},
    // The film-style intro.
    {objFilmIntro, gml::kEventCreate, 0, film_intro_create},
    {objFilmIntro, gml::kEventStep, gml::kStepNormal, film_intro_step},
    {objFilmIntro, gml::kEventDraw, 0, film_intro_draw},
    {objFilmIntro, gml::kEventAlarm, 0, film_intro_alarm0},
    {objFilmIntro, gml::kEventAlarm, 1, stop_staying},
    {objFilmIntro, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    {objFilmIntro, gml::kEventKeyPress, gml::script::kVkR, goto_next_room_handler},
    // The timed backdrop scene and the sweeping column backdrops.
    {objTimedBackdropScene, gml::kEventCreate, 0, timed_backdrop_create},
    {objTimedBackdropScene, gml::kEventAlarm, 0, timed_backdrop_alarm0},
    {objRedBackdropAlt, gml::kEventDraw, 0, red_backdrop_draw},
    {objSweepColumnBackdrop, gml::kEventCreate, 0, sweep_column_create},
    {objSweepColumnBackdrop, gml::kEventStep, gml::kStepNormal, sweep_column_step},
    {objSweepColumnBackdrop, gml::kEventDraw, 0, objSweepColumnBackdrop_Draw},
    {objSweepColumnBackdrop, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    {objSweepColumn, gml::kEventCreate, 0, sweep_column_create},
    {objSweepColumn, gml::kEventStep, gml::kStepNormal, sweep_column_step},
    {objSweepColumn, gml::kEventDraw, 0, objSweepColumn_Draw},
    {objSweepColumn, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_surface},
    // The enemy hold controllers objEnemyHoldA and objEnemyHoldB.
    {objEnemyHoldA, gml::kEventCreate, 0, enemy_hold_create},
    {objEnemyHoldA, gml::kEventStep, gml::kStepEnd, enemy_hold_end_step},
    {objAlertSuppressorB, gml::kEventCreate, 0, enemy_hold_create},
    {objAlertSuppressorB, gml::kEventStep, gml::kStepEnd, enemy_hold_end_step},
};

}  // namespace

// Only the name and the events are given here; any other member of the result keeps its default.
// kEvents sits at namespace scope and lives as long as the program, so the result stays valid even
// if it just refers to the rows. An event added to an object of this folder takes effect through a
// new row there, with no change here.
SubsystemTables chapters_registrations() { return {.name = "chapters", .events = kEvents}; }

}  // namespace qwv2
