/*
 * Sets the damaged file aside before reporting it, because the report takes the copy's name; an
 * empty name means no copy and answers false.
 */
#include "Software/Code/base/SettingsNotice.h"

#include "engine/files/TxKeptFile.h"

#include <cstdio>

bool settings_file_damaged(const char* file, std::string* keptAs, const char* outcome)
{
    const std::string aside = TxSetDamagedFileAside(TxString(file));
    platform::ReportDamagedFile("settings file", file,
                                outcome != nullptr ? outcome : "its defaults are used and it is written again", aside);
    if (keptAs != nullptr) *keptAs = aside;
    return !aside.empty();
}
