// Wide characters are 16-bit UTF-16 code units, as on the original platform;
// Linux's wchar_t is 4 bytes and is never used for platform text.
#pragma once

#include <string>

namespace platform {

using WChar = char16_t;
using WString = std::u16string;

}  // namespace platform
