// Switches one locale category of the process to a locale whose decimal
// separator is a comma (German or French) for the life of the object, and
// back to what it was afterwards. scripts/setup generates these locales; a
// test that finds none installed skips with Missing() as its reason instead
// of testing the C locale twice.
#pragma once

#include <clocale>
#include <cstring>
#include <string>

namespace rk_test {

class DecimalCommaLocale {
public:
    explicit DecimalCommaLocale(int category) : category_(category)
    {
        const char* previous = std::setlocale(category_, nullptr);
        previous_ = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
            if (std::setlocale(category_, name) == nullptr) continue;
            if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                name_ = name;
                return;
            }
            std::setlocale(category_, previous_.c_str());
        }
    }
    ~DecimalCommaLocale() { std::setlocale(category_, previous_.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Active() const { return !name_.empty(); }
    const std::string& Name() const { return name_; }
    static const char* Missing()
    {
        return "no locale with a decimal comma (de_DE.UTF-8 or fr_FR.UTF-8) is installed; "
               "scripts/setup generates them";
    }

private:
    int category_;
    std::string previous_;
    std::string name_;
};

}  // namespace rk_test
