/*
 * Redirects one input event to another on the same instance through two small helpers, so the real
 * reaction lives in a single handler. forward_event wraps the event numbers as runtime values and
 * performs the event; forward_key fixes the type to key press. The room handler stands apart and
 * uses neither instance.
 */
#include "Software/Code/kit/handlers/MenuEventForwarding.h"

#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace {

void forward_event(gml::GMLInstance* self, gml::GMLInstance* other, double type, double subtype)
{
    using gml::script::Value;
    gml::event_perform(self, other, Value(type), Value(subtype));
}

void forward_key(gml::GMLInstance* self, gml::GMLInstance* other, double key)
{
    forward_event(self, other, gml::kEventKeyPress, key);
}

}  // namespace

void menu_forward_up(gml::GMLInstance* self, gml::GMLInstance* other) { forward_key(self, other, gml::script::kVkUp); }

void menu_forward_down(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_key(self, other, gml::script::kVkDown);
}

// Held events repeat each step while the key is down, so they go to the keyboard type and not
// through forward_key, which would run the press handler.
void menu_forward_held_up(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_event(self, other, gml::kEventKeyboard, gml::script::kVkUp);
}

void menu_forward_held_down(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_event(self, other, gml::kEventKeyboard, gml::script::kVkDown);
}

void menu_forward_w(gml::GMLInstance* self, gml::GMLInstance* other) { forward_key(self, other, gml::script::kVkW); }

void menu_forward_s(gml::GMLInstance* self, gml::GMLInstance* other) { forward_key(self, other, gml::script::kVkS); }

// Do not bind this together with skip_handler on one object: each would perform the other's event
// at once, and the calls would never end.
void menu_click_as_enter(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_key(self, other, gml::script::kVkEnter);
}

void skip_handler(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_event(self, other, gml::kEventMouse, gml::kMousePressedAnywhere);
}

void forward_to_right_press(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_event(self, other, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight);
}

void forward_left_held(gml::GMLInstance* self, gml::GMLInstance* other)
{
    forward_event(self, other, gml::kEventMouse, gml::kMouseHeldAnywhere);
}

void goto_next_room_handler(gml::GMLInstance*, gml::GMLInstance*)
{
    // The call needs somewhere to write its result, which nothing here reads.
    gml::script::Value ignored;
    gml::room_goto_next(ignored.out());
}
