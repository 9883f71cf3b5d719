// The two probes of the user's environment that choose the game's defaults:
// the language of the user's locale, as a system-language code, and whether
// the keyboard layout is French.
//
// System-language codes: 0 unknown, 1 English (United Kingdom), 2 English,
// 3 French, 4 Italian, 5 German, 6 Spanish, 8 Portuguese, 9 Brazilian
// Portuguese, 10 Polish, 11 Russian, 12 Japanese, 13 Korean, 14 Chinese,
// 16 Finnish, 17 Swedish, 18 Danish, 19 Norwegian, 20 Turkish, 21 Dutch.
#pragma once

#include "engine/core/TxStringView.h"

#include <cstdint>

// The system-language code of the user's default locale; 0 when the locale
// is unknown or its language has no code.
int32_t GetSystemLanguage();

// The code of a locale name "ll-RR...": the language part is its first two
// characters, the region part everything from position 3 on (empty for
// names shorter than four characters); both compare exactly.
int32_t SystemLanguageFromLocaleName(TxStringView name);

// 2 when the active keyboard layout is French (AZERTY), else 1.
int32_t GetKeyboardLayoutKind();
