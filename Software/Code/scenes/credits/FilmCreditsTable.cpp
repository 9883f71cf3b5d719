#include "Software/Code/scenes/credits/FilmCreditsTable.h"

#include <iterator>

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

struct FilmCredit {
    const char* role;
    const char* name;
};

// Credits 1 to 3 go on with the cast under credit 0's caption.
constexpr FilmCredit kFilmCredits[] = {
    {"Starring", "DANTE MORRELL"},
    {"", "VERONICA SALT"},
    {"", "CLIFF BRANNOCK"},
    {"", "LUPE ESCOBEDO"},
    {"And", "RAYMOND KEEL"},
    {"Director of Photography", "ANTON WEISS"},
    {"Music by", "SERENA MOTT"},
    {"Screenplay", "JULES PEMBERTON"},
    {"Executive Producer", "HOWARD GANT"},
};

}  // namespace

void film_credits_fill(gml::GMLInstance* self, gml::GMLInstance*)
{
    for (uint32_t credit = 0; credit < std::size(kFilmCredits); ++credit) {
        gml::value_set(gml::value_element(slot(self, VariableId::credit_name), credit),
                       Value(kFilmCredits[credit].name));
        gml::value_set(gml::value_element(slot(self, VariableId::film_credit_role), credit),
                       Value(kFilmCredits[credit].role));
    }
    set(self, VariableId::film_credit_index, 0);
    set(self, VariableId::film_credit_alpha, 0);
    set(self, VariableId::film_credit_timer, 300);
    set(self, VariableId::film_credit_count, static_cast<double>(std::size(kFilmCredits)));
}
