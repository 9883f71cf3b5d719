// The credits' tables: the credits roll, the in-game film's credits, the
// credit cards of the film's end and the credits scroll.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/draw/FilmLook.h"
#include "Software/Code/scenes/credits/CreditCards.h"
#include "Software/Code/scenes/credits/CreditsRoll.h"
#include "Software/Code/scenes/credits/CreditsScroll.h"
#include "Software/Code/scenes/credits/FilmCreditsRoll.h"
#include "Software/Code/scenes/credits/FilmCreditsTable.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

constexpr EventEntry kEvents[] = {
    // The credits roll controller.
    {objCreditsRoll, gml::kEventCreate, 0, objCreditsRoll_Create},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomStart, objCreditsRoll_RoomStart},
    {objCreditsRoll, gml::kEventStep, 0, objCreditsRoll_Step},
    {objCreditsRoll, gml::kEventKeyPress, kVkR, objCreditsRoll_KeyPressR},
    {objCreditsRoll, gml::kEventOther, gml::kOtherRoomEnd, objCreditsRoll_RoomEnd},
    // The in-game film's credits: the table filled at its create, its step
    // and draw.
    {objFilmCreditsRoll, gml::kEventCreate, 0, film_credits_fill},
    {objFilmCreditsRoll, gml::kEventDraw, 0, objFilmCreditsRoll_Draw},
    {objFilmCreditsRoll, gml::kEventStep, gml::kStepNormal, objFilmCreditsRoll_Step},
    // The credit cards, each stepping on to the next, the last closing the
    // film by its alarm.
    {objCreditsCardEngine, gml::kEventCreate, 0, objCreditsCardEngine_Create},
    {objCreditsCardEngine, gml::kEventDraw, 0, objCreditsCardEngine_Draw},
    {objCreditsCardEngine, gml::kEventStep, gml::kStepNormal, credit_card_step_next},
    {objCreditsCardAuthors, gml::kEventCreate, 0, objCreditsCardAuthors_Create},
    {objCreditsCardAuthors, gml::kEventDraw, 0, objCreditsCardAuthors_Draw},
    {objCreditsCardAuthors, gml::kEventStep, gml::kStepNormal, objCreditsCardAuthors_Step},
    {objCreditsCardPublisher, gml::kEventCreate, 0, objCreditsCardPublisher_Create},
    {objCreditsCardPublisher, gml::kEventDraw, 0, objCreditsCardPublisher_Draw},
    {objCreditsCardPublisher, gml::kEventStep, gml::kStepNormal, credit_card_step_next},
    {objCreditsCardMusic, gml::kEventCreate, 0, objCreditsCardMusic_Create},
    {objCreditsCardMusic, gml::kEventDraw, 0, objCreditsCardMusic_Draw},
    {objCreditsCardMusic, gml::kEventStep, gml::kStepNormal, credit_card_step_next},
    {objCreditsCardExtra, gml::kEventCreate, 0, objCreditsCardExtra_Create},
    {objCreditsCardExtra, gml::kEventDraw, 0, objCreditsCardExtra_Draw},
    {objCreditsCardExtra, gml::kEventStep, gml::kStepNormal, credit_card_step_next},
    {objCreditsCardThanks, gml::kEventCreate, 0, objCreditsCardThanks_Create},
    {objCreditsCardThanks, gml::kEventDraw, 0, objCreditsCardThanks_Draw},
    {objCreditsCardThanks, gml::kEventAlarm, 0, credits_closing_alarm},
    // The credits scroll, closed like the last card.
    {objCreditsScroll, gml::kEventCreate, 0, objCreditsScroll_Create},
    {objCreditsScroll, gml::kEventDraw, 0, objCreditsScroll_Draw},
    {objCreditsScroll, gml::kEventKeyPress, kVkEscape, objCreditsScroll_KeyPressEscape},
    {objCreditsScroll, gml::kEventAlarm, 0, credits_closing_alarm},
};

}  // namespace

SubsystemTables credits_registrations() { return {.name = "credits", .events = kEvents}; }

}  // namespace qwv2
