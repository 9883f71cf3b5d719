// Conversions between the engine's UTF-8 byte text and the platform's UTF-16
// text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/WideChar.h"

// UTF-8 bytes to UTF-16. A lead byte starts a value (low 5, 4 or 3 bits);
// each continuation byte shifts it left by 6 and adds its low 6 bits; a byte
// below 0x80 is its own value. A character ends where the next byte is not a
// continuation byte. Values above 0x10FFFF and surrogate values are dropped;
// values above 0xFFFF become a surrogate pair. Incomplete sequences yield
// their partial value and over-long forms are accepted.
platform::WString Utf8ToWide(const char* bytes, int32_t count);

// UTF-16 to bytes: each unit up to 0xFF becomes the byte of the same value
// (Latin-1, not UTF-8). Returns false, leaving out empty, when any unit is
// above 0xFF. A negative count converts up to the first NUL unit.
bool WideToNarrow(const platform::WChar* units, int32_t count, std::string& out);

// Appends the UTF-8 encoding of one code point (at most 0x10FFFF) to out.
void AppendUtf8(uint32_t codePoint, std::string& out);
