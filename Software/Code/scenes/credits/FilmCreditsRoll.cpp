#include "Software/Code/scenes/credits/FilmCreditsRoll.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kFilmCreditFont = 77;
constexpr double kCreditLength = 300;
constexpr double kFadeInEnd = 200;
constexpr double kFadeOutStart = 60;
// Credit 4's third line names the character its actor plays.
constexpr double kAsLineCredit = 4;
constexpr const char* kAsLine = "as VIC DELGADO";

double scene_players()
{
    Value count;
    gml::instance_number(count.out(), Value(ToIndex(ObjectId::objScenePlayer)));
    return count.Number();
}

// The line in its colour over a one-unit black outline on all four sides.
void outlined_line(double cx, double y, const gml::GMLValue* text, double colour)
{
    gml::draw_set_colour(Value(kBlack));
    gml::draw_text(Value(cx - 1), Value(y), text);
    gml::draw_text(Value(cx + 1), Value(y), text);
    gml::draw_text(Value(cx), Value(y + 1), text);
    gml::draw_text(Value(cx), Value(y - 1), text);
    gml::draw_set_colour(Value(colour));
    gml::draw_text(Value(cx), Value(y), text);
}

}  // namespace

gml::GMLValue* film_credits_roll(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::value_clear(result);
    const double index = get(self, VariableId::film_credit_index);
    if (!(index < get(self, VariableId::film_credit_count))) return result;
    const bool playerHere = exists(ObjectId::objScenePlayer);
    double timer = get(self, VariableId::film_credit_timer);
    if (playerHere && timer > kFadeOutStart && timer <= kFadeInEnd) {
        timer = kFadeOutStart;
        set(self, VariableId::film_credit_timer, timer);
    }
    double fade = get(self, VariableId::film_credit_alpha);
    if (timer > kFadeInEnd) fade = 1 - (timer - kFadeInEnd) * (1.0 / 40);
    if (timer < kFadeOutStart) fade = timer * (1.0 / kFadeOutStart);
    if (fade > 1) fade = 1;
    if (fade < 0) fade = 0;
    set(self, VariableId::film_credit_alpha, fade);

    gml::draw_set_blend_mode(Value(0));
    gml::draw_set_alpha(Value(fade));
    gml::draw_set_colour(Value(kBlack));
    gml::draw_set_font(Value(kFilmCreditFont));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(3));
    const double cx = gml::room_array_number(gml::kViewWView, 0) / 2;
    const double base = gml::room_array_number(gml::kViewHView, 0) * 0.65 - 8;
    const auto at = static_cast<uint32_t>(index < 0 ? 0 : index);
    outlined_line(cx, base - 6, gml::value_element(slot(self, VariableId::film_credit_role), at), kWhite);
    outlined_line(cx, base + 6, gml::value_element(slot(self, VariableId::credit_name), at), kRed);
    if (index == kAsLineCredit) outlined_line(cx, base + 16, Value(kAsLine), kWhite);
    gml::draw_set_alpha(Value(1));
    gml::draw_set_halign(Value(0));

    if (timer > 0) {
        set(self, VariableId::film_credit_timer, timer - (1 + scene_players()));
    } else if (!playerHere) {
        set(self, VariableId::film_credit_timer, kCreditLength);
        set(self, VariableId::film_credit_index, index + 1);
    }
    return result;
}

void objFilmCreditsRoll_Draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double w = gml::room_array_number(gml::kViewWView, 0);
    const double h = gml::room_array_number(gml::kViewHView, 0);
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    Value ignored;
    film_credits_roll(ignored.out(), self, other);
    gml::d3d_set_projection_ortho(Value(gml::room_array_number(gml::kViewXView, 0)),
                                  Value(gml::room_array_number(gml::kViewYView, 0)), Value(w), Value(h),
                                  Value(gml::room_array_number(gml::kViewAngle, 0)));
}

void objFilmCreditsRoll_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!(get(self, VariableId::film_credit_index) < get(self, VariableId::film_credit_count)))
        gml::instance_destroy(self);
}
