// What the line on standard error and the notice in the window say of a
// damaged controls file: which of its three lists (the keys, the mouse
// buttons, the pad controls) were kept whole, kept in part or reset to
// their defaults.
#pragma once

#include <string>

#include "Software/Code/base/QWV2ActionMap.h"

// The line's outcome, "its keys are kept, its mouse buttons and pad
// controls are reset to their defaults, and it is written again"; with
// nothing kept "its defaults are used and it is written again".
std::string controls_damage_outcome(const QWV2ActionMap::BindingsKept& kept);
// The notice's sentence, "Its keys were kept; its mouse buttons and pad
// controls were reset to their defaults."; with nothing kept "The bindings
// were reset to their defaults."
std::string controls_damage_notice(const QWV2ActionMap::BindingsKept& kept);
