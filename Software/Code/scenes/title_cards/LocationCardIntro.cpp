/*
 * Puts the card straight into its finished state by setting the slide and copying the final date
 * and time globals to the instance, without drawing or waiting.
 */
#include "Software/Code/scenes/title_cards/LocationCardIntro.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kSlideSteps = 20;
constexpr double kSlideStep = 0.05;

struct FinalField {
    VariableId shown;
    GlobalSlot final;
};

// These are the scene_*_final globals; the rolling card loop reads its targets from the card_to_*
// ones instead.
constexpr FinalField kFinalFields[] = {
    {VariableId::card_hour, GlobalSlot::scene_hour_final},   {VariableId::card_minute, GlobalSlot::scene_minute_final},
    {VariableId::card_month, GlobalSlot::scene_month_final}, {VariableId::card_day, GlobalSlot::scene_day_final},
    {VariableId::card_year, GlobalSlot::scene_year_final},
};

}  // namespace

gml::GMLValue* location_card_intro(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    double slide = 0;
    // Summed step by step because 0.05 has no exact binary form, so the total need not equal a
    // literal 1.
    for (int step = 0; step < kSlideSteps; ++step) slide += kSlideStep;
    set(self, VariableId::slide_factor, slide);
    for (const FinalField& field : kFinalFields) gml::value_set(slot(self, field.shown), global(field.final));
    gml::value_clear(result);
    return result;
}
