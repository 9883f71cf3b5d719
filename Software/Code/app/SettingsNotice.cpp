/*
 * Formats the notice around the caller's file name and flushes stderr straight away.
 */
#include "Software/Code/app/SettingsNotice.h"

#include <cstdio>

void report_settings_replaced(const char* file)
{
    std::fprintf(stderr, "qwv2: the settings file \"%s\" is damaged: its defaults are used and it is written again\n",
                 file);
    std::fflush(stderr);
}
