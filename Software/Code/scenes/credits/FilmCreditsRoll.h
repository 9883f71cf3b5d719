// The in-game film's opening credits (objFilmCreditsRoll): one credit at a
// time, a white role line over a red name with black outlines, faded in and
// out at two thirds of the view's height; a scene character of object 143
// hurries them out of the way.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Draws the current credit and advances the fades, the timer and the move
// to the next credit. No result.
gml::GMLValue* film_credits_roll(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The roll in view 0's own screen coordinates, then the view's projection.
void objFilmCreditsRoll_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Removes the roll once every credit has been shown.
void objFilmCreditsRoll_Step(gml::GMLInstance* self, gml::GMLInstance* other);
