#include "platform/locale/LocaleName.h"

#include <cstdlib>

namespace platform {

std::string LocaleNameFromPosix(const std::string& value)
{
    std::string name = value.substr(0, value.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return std::string();
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}

std::string UserLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return LocaleNameFromPosix(value);
    }
    return std::string();
}

}  // namespace platform
