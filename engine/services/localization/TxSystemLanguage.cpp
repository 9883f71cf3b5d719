#include "engine/services/localization/TxSystemLanguage.h"

#include "platform/locale/KeyboardLayout.h"
#include "platform/locale/LocaleName.h"

namespace {

constexpr int32_t kKeyboardStandard = 1;
constexpr int32_t kKeyboardFrench = 2;

struct LanguageRow {
    const char* language;
    const char* region;  // null: any region
    int32_t code;
};

// Tested in order; the first match wins, so a row with a region comes
// before the row of its language alone. Languages go by their ISO 639-1
// codes; Norwegian has three (Bokmål, Nynorsk and the macro-language).
constexpr LanguageRow kLanguageRows[] = {
    {"en", "GB", 1},     {"en", nullptr, 2},  {"fr", nullptr, 3},  {"it", nullptr, 4},  {"de", nullptr, 5},
    {"es", nullptr, 6},  {"pt", "BR", 9},     {"pt", nullptr, 8},  {"pl", nullptr, 10}, {"ru", nullptr, 11},
    {"ja", nullptr, 12}, {"ko", nullptr, 13}, {"zh", nullptr, 14}, {"fi", nullptr, 16}, {"sv", nullptr, 17},
    {"da", nullptr, 18}, {"nb", nullptr, 19}, {"nn", nullptr, 19}, {"no", nullptr, 19}, {"tr", nullptr, 20},
    {"nl", nullptr, 21},
};

}  // namespace

int32_t SystemLanguageFromLocaleName(TxStringView name)
{
    TxStringView language = name.Substr(0, 2);
    TxStringView region = name.Length() >= 4 ? name.Substr(3) : TxStringView();
    for (const LanguageRow& row : kLanguageRows) {
        if (language != TxStringView(row.language)) continue;
        if (row.region != nullptr && region != TxStringView(row.region)) continue;
        return row.code;
    }
    return 0;
}

int32_t GetSystemLanguage()
{
    std::string name = platform::UserLocaleName();
    if (name.empty()) return 0;
    return SystemLanguageFromLocaleName(TxStringView(name.data(), static_cast<int32_t>(name.size())));
}

int32_t GetKeyboardLayoutKind() { return platform::IsAzertyLayout() ? kKeyboardFrench : kKeyboardStandard; }
