// The engine's text conversions. For any bytes, the UTF-16 text made from
// them is well formed (surrogates only in pairs) and never longer than the
// bytes; when the bytes are well-formed UTF-8 it is exactly their UTF-16
// form, and re-encoding it gives the bytes back. The Latin-1 narrowing takes
// exactly the texts whose units are all below 0x100, unit for unit. Case
// mapping changes ASCII letters as the C locale does and leaves the other
// ASCII bytes alone.
#include "FuzzSupport.h"
#include "engine/core/TxTextCase.h"
#include "engine/core/TxTextConvert.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The code points of well-formed UTF-8 (shortest forms, no surrogates, at
// most 0x10FFFF); nothing when the bytes are not.
std::optional<std::vector<uint32_t>> DecodeStrict(const uint8_t* data, size_t size)
{
    std::vector<uint32_t> points;
    for (size_t i = 0; i < size;) {
        const uint8_t lead = data[i];
        size_t length;
        uint32_t value;
        if (lead < 0x80) {
            length = 1, value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > size) return std::nullopt;
        for (size_t k = 1; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (data[i + k] & 0x3F);
        }
        static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
        points.push_back(value);
        i += length;
    }
    return points;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16) return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    const int32_t count = static_cast<int32_t>(size);

    const platform::WString wide = Utf8ToWide(bytes, count);
    FUZZ_CHECK(wide.size() <= size);
    for (size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            FUZZ_CHECK(i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF);
            ++i;
        } else {
            FUZZ_CHECK(!(unit >= 0xDC00 && unit <= 0xDFFF));
        }
    }

    if (const auto points = DecodeStrict(data, size)) {
        platform::WString expected;
        std::string encoded;
        for (uint32_t point : *points) {
            if (point > 0xFFFF) {
                expected.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
                expected.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
            } else {
                expected.push_back(static_cast<char16_t>(point));
            }
            AppendUtf8(point, encoded);
        }
        FUZZ_CHECK(wide == expected);
        FUZZ_CHECK(encoded == std::string(bytes, size));
    }

    std::string narrow = "left over";
    const bool narrowed = WideToNarrow(wide.data(), static_cast<int32_t>(wide.size()), narrow);
    bool latin1 = true;
    for (char16_t unit : wide) latin1 = latin1 && unit <= 0xFF;
    FUZZ_CHECK(narrowed == latin1);
    if (narrowed) {
        FUZZ_CHECK(narrow.size() == wide.size());
        for (size_t i = 0; i < wide.size(); ++i) FUZZ_CHECK(static_cast<uint8_t>(narrow[i]) == wide[i]);
    } else {
        FUZZ_CHECK(narrow.empty());
    }

    for (bool toUpper : {false, true}) {
        const std::string mapped = MapCaseUtf8(bytes, count, toUpper);
        bool ascii = true;
        for (size_t i = 0; i < size; ++i) ascii = ascii && data[i] < 0x80;
        if (!ascii) continue;
        FUZZ_CHECK(mapped.size() == size);
        for (size_t i = 0; i < size; ++i) {
            const int expected = toUpper ? std::toupper(data[i]) : std::tolower(data[i]);
            FUZZ_CHECK(static_cast<uint8_t>(mapped[i]) == expected);
        }
    }
    return 0;
}
