/*
 * Turns a left press into the calling instance's own Enter key-press event, so click and key run
 * the same code.
 */
#include "Software/Code/options_pause/FrontEndLeftPress.h"

#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

void front_end_left_press(gml::GMLInstance* self, gml::GMLInstance* other)
{
    using gml::script::Value;
    gml::event_perform(self, other, Value(gml::kEventKeyPress), Value(gml::script::kVkEnter));
}
