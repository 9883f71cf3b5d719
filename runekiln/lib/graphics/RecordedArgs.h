// How the draw built-ins convert a script argument into the type their
// command stores: reals round to the nearest float, integers (indexes,
// sizes, colours) truncate toward zero to 32 bits, flags are value > 0,
// texts are their string form (a number's text when the value is not a
// string), copied into the command.
#pragma once

#include <cstdint>

#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/graphics/FrameCommands.h"

namespace gml {

inline float recorded_float(const GMLValue* value) { return static_cast<float>(arg_real(value)); }
inline int32_t recorded_int(const GMLValue* value) { return arg_int(value); }
inline bool recorded_flag(const GMLValue* value) { return arg_real(value) > 0.0; }
inline StoredColour recorded_colour(const GMLValue* value) { return StoredColour{arg_int(value)}; }
inline TxString recorded_text(const GMLValue* value) { return TxString(ArgText(value).View()); }

}  // namespace gml
