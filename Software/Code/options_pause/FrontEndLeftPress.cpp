#include "Software/Code/options_pause/FrontEndLeftPress.h"

#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/value/GMLValue.h"

void front_end_left_press(gml::GMLInstance* self, gml::GMLInstance* other)
{
    constexpr double kEnter = 13;
    gml::GMLValue type, subtype;
    gml::value_init_real(&type, gml::kEventKeyPress);
    gml::value_init_real(&subtype, kEnter);
    gml::event_perform(self, other, &type, &subtype);
}
