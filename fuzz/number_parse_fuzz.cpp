// Number parsing, as script strings become numbers. The process runs with a
// decimal-comma locale (when one is installed), so a parser that followed
// the process locale would read "1.5" as 1. The input, cut at its first NUL,
// is parsed by the C-locale parser and must give what the locale-free
// std::from_chars gives for decimal text: the same value bit for bit and
// the same end. A string value converts to that same number, and every
// finite result printed with 17 digits reads back to itself.
#include "FuzzRuntime.h"
#include "FuzzSupport.h"
#include "platform/CLocale.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/value/GMLValue.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool SameNumber(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_CHECK(fuzzsupport::start_runtime_once({}));  // the value pools
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const char* begin = text.c_str();
    char* end = nullptr;
    const double parsed = platform::ParseDoubleC(begin, &end);
    FUZZ_CHECK(end >= begin && end <= begin + text.size());

    // The reference for decimal text: after C-locale spaces and an optional
    // sign, digits with a dot, an optional exponent.
    const char* p = begin;
    while (IsCSpace(*p)) ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const bool decimal = (*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9');
    const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (decimal && !hex) {
        double reference = 0.0;
        const auto result = std::from_chars(p, begin + text.size(), reference, std::chars_format::general);
        FUZZ_CHECK(result.ec != std::errc::invalid_argument);
        FUZZ_CHECK(result.ptr == end);
        if (result.ec == std::errc()) FUZZ_CHECK(SameNumber(parsed, negative ? -reference : reference));
    } else if (!hex) {
        // Neither a number nor one of the words (inf, nan): nothing is read.
        const char c = static_cast<char>(*p | 0x20);
        if (c != 'i' && c != 'n') {
            FUZZ_CHECK(end == begin);
            FUZZ_CHECK(parsed == 0.0);
        }
    }

    gml::GMLValue value, number;
    gml::value_init_string(&value, TxString(text.c_str(), static_cast<int32_t>(text.size())));
    gml::value_clear(&number);
    gml::value_to_real(&number, &value);
    FUZZ_CHECK(SameNumber(gml::value_number(&number), parsed));
    gml::value_destroy(&value);
    gml::value_destroy(&number);

    if (std::isfinite(parsed)) {
        const std::string printed = platform::FormatCString("%.17g", parsed);
        FUZZ_CHECK(printed.find(',') == std::string::npos);
        FUZZ_CHECK(SameNumber(platform::ParseDoubleC(printed.c_str(), nullptr), parsed));
    }
    return 0;
}
