// The user's locale name in the "language-REGION" form the game's language
// probe expects ("en-GB"), taken from the POSIX locale variables.
#pragma once

#include <string>

namespace platform {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, in
// the form of LocaleNameFromPosix; empty when none is set or the locale is
// the plain "C" / "POSIX" one, which names no language.
std::string UserLocaleName();

// "en_GB.UTF-8" -> "en-GB": the code set (after '.') and the modifier
// (after '@') are dropped and '_' becomes '-'. "C", "POSIX" and names that
// start with them followed by a code set ("C.UTF-8") give the empty name.
std::string LocaleNameFromPosix(const std::string& value);

}  // namespace platform
