// The create event of the in-game film's credits (objFilmCreditsRoll): the
// nine credits (a role caption over a name) and the roll's start values.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// credit_name and film_credit_role by credit, film_credit_index 0,
// film_credit_alpha 0, film_credit_timer 300, film_credit_count 9.
void film_credits_fill(gml::GMLInstance* self, gml::GMLInstance* other);
