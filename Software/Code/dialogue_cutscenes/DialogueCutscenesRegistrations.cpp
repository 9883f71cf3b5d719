// The dialogue and cutscene subsystem's tables: the in-game film's credits.
#include "Software/Code/app/Registration.h"
#include "Software/Code/dialogue_cutscenes/FilmCreditsRoll.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objFilmCreditsRoll, gml::kEventDraw, 0, objFilmCreditsRoll_Draw},
    {objFilmCreditsRoll, gml::kEventStep, gml::kStepNormal, objFilmCreditsRoll_Step},
};

}  // namespace

SubsystemTables dialogue_cutscenes_registrations() { return {.name = "dialogue_cutscenes", .events = kEvents}; }

}  // namespace qwv2
