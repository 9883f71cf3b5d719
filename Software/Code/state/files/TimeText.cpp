#include "Software/Code/state/files/TimeText.h"

#include <cstdio>

#include "runekiln/lib/builtins/BuiltinArgs.h"

std::string format_time_ms(int32_t milliseconds)
{
    // Integer division toward zero throughout; the widths are the least a
    // part is written with (a negative time keeps its minus signs).
    const int32_t ms = milliseconds % 1000;
    const int32_t s = milliseconds / 1000;
    const int32_t seconds = s % 60;
    const int32_t t = s / 60;
    const int32_t minutes = t % 60;
    const int32_t hours = t / 60;
    char text[64];
    if (hours > 0) std::snprintf(text, sizeof text, "%d:%02d:%02d.%03d", hours, minutes, seconds, ms);
    else std::snprintf(text, sizeof text, "%02d:%02d.%03d", minutes, seconds, ms);
    return text;
}

gml::GMLValue* time_text_from_ms(gml::GMLValue* result, const gml::GMLValue* milliseconds)
{
    return gml::value_init_string(result, TxString(format_time_ms(gml::arg_int(milliseconds)).c_str()));
}
