// Which character the active keyboard layout puts on the key in the Q
// position of a US keyboard, as SDL reports it. An AZERTY (French) layout
// puts 'a' there.
#pragma once

#include <cstdint>

namespace platform {

// Answers the key code (SDL's, which is the character for letters) of the
// Q-position key, or 0 when no layout is known.
using KeyAtQProbe = int32_t (*)();

// The key code of the Q-position key through the current probe. The
// standard probe asks SDL, and only while SDL's video subsystem runs in this
// process (SDL knows no layout before that); otherwise it answers 0.
int32_t KeyAtQPosition();

// True when the Q-position key gives 'a'.
bool IsAzertyLayout();

// Replaces the probe (tests); null restores the standard one. Answers the
// probe that was in place.
KeyAtQProbe SetKeyAtQProbe(KeyAtQProbe probe);

}  // namespace platform
