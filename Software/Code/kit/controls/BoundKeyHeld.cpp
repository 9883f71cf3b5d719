/*
 * Turns the letter stored in the global into a key code with ord, then polls that code; the global
 * is read on each call, so a rebinding takes effect at once.
 */
#include "Software/Code/kit/controls/BoundKeyHeld.h"

#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::shared {

bool bound_key_held(gml::GMLInstance* self, gml::GMLInstance* other, catalogue::GlobalSlot key)
{
    gml::script::Value code, held;
    gml::ord(code.out(), gml::script::global(key));
    gml::keyboard_check_direct(held.out(), self, other, code);
    return held.Number() > 0.0;
}

}  // namespace qwv2::shared
