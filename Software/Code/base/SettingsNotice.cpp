#include "Software/Code/base/SettingsNotice.h"

#include "engine/files/TxKeptFile.h"

#include <cstdio>

void report_settings_replaced(const char* file)
{
    std::fprintf(stderr, "qwv2: the settings file \"%s\" is damaged: its defaults are used and it is written again\n",
                 file);
    std::fflush(stderr);
}

bool settings_file_damaged(const char* file)
{
    const std::string aside = TxSetDamagedFileAside(TxString(file));
    platform::ReportDamagedFile("settings file", file, "its defaults are used and it is written again", aside);
    return !aside.empty();
}
