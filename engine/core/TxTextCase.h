// Case mapping through two parallel letter tables of UTF-16 code units.
// Entry i of one table is the case partner of entry i of the other; both end
// with a 0 entry. Lookups take the first matching entry.
#pragma once

#include <cstdint>
#include <string>

#include "platform/WideChar.h"

// Number of letter pairs in the tables, not counting the closing 0 entry.
constexpr int32_t kTxCaseLetterCount = 625;

extern const platform::WChar TxUpperCaseLetters[kTxCaseLetterCount + 1];
extern const platform::WChar TxLowerCaseLetters[kTxCaseLetterCount + 1];

// The lower-case partner of an upper-case letter; any other unit unchanged.
platform::WChar ToLowerWideChar(platform::WChar unit);
// The upper-case partner of a lower-case letter; any other unit unchanged.
platform::WChar ToUpperWideChar(platform::WChar unit);

// Case-maps UTF-8 text: each well-formed character the tables cover becomes
// its partner, written as UTF-8; every other byte is copied unchanged.
std::string MapCaseUtf8(const char* bytes, int32_t count, bool toUpper);
