#include "Software/Code/scenes/credits/CreditsSetup.h"

#include <iterator>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kRingPoints = 30;
constexpr double kRingRadius = 360;
constexpr double kRingStep = 12;

struct OpeningCredit {
    const char* role;
    const char* name;
};

constexpr OpeningCredit kOpeningCredits[] = {
    {"A Game By", "HALF PAST HOLLOW"},
    {"Game Design By", "SILAS EVERDENE#& GRETA VANTHORNE"},
    {"Story By", "SILAS EVERDENE#& GRETA VANTHORNE"},
    {"Programming By", "SILAS EVERDENE"},
    {"Graphics By", "GRETA VANTHORNE"},
    {"Additional Graphics by", "SILAS EVERDENE"},
    {"Sound Effects by", "MORTEN ASHGROVE"},
};

double camera_size(GlobalSlot size) { return gml::value_number(gml::value_element(global(size), 0)); }

void set_element_real(gml::GMLInstance* self, VariableId array, uint32_t index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), index), value);
}

}  // namespace

gml::GMLValue* effect_ring_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::ring_cx, camera_size(GlobalSlot::camera_width) * 0.45);
    set(self, VariableId::ring_cy, camera_size(GlobalSlot::camera_height) * 0.45);
    const double cx = get(self, VariableId::ring_cx);
    const double cy = get(self, VariableId::ring_cy);
    set(self, VariableId::ring_index, 0);
    for (int point = 0; point < kRingPoints; ++point) {
        const auto at = static_cast<uint32_t>(point);
        set_element_real(self, VariableId::ring_x, at, cx + gml::lengthdir_x(kRingRadius, point * kRingStep));
        set_element_real(self, VariableId::ring_y, at, cy + gml::lengthdir_y(kRingRadius, point * kRingStep));
        set(self, VariableId::ring_index, point + 1);
    }
    set(self, VariableId::offset_x, 0);
    set(self, VariableId::offset_y, 0);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* opening_credits_fill(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::wobble_phase, 0);
    for (uint32_t entry = 0; entry < std::size(kOpeningCredits); ++entry)
        gml::value_set(gml::value_element(slot(self, VariableId::credit_name), entry),
                       Value(kOpeningCredits[entry].name));
    for (uint32_t entry = 0; entry < std::size(kOpeningCredits); ++entry)
        gml::value_set(gml::value_element(slot(self, VariableId::credit_role), entry),
                       Value(kOpeningCredits[entry].role));
    set(self, VariableId::credit_index, 0);
    set(self, VariableId::credit_x, camera_size(GlobalSlot::camera_width) * 0.75);
    set(self, VariableId::credit_switch, 0);
    set(self, VariableId::credit_fade, 0);
    set(self, VariableId::credits_active, 0);
    set(self, VariableId::credit_timer, 480);
    set(self, VariableId::credit_delay, 0);
    set(self, VariableId::credits_done, 0);
    return gml::value_init_real(result, 0.0);
}
