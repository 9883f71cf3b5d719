// Senders of key, mouse-button and wheel events. Whether an event fires and
// whether the mouse is on the instance is decided by the input pass before
// it calls them.
#include "runekiln/lib/events/EventSend.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace gml {

namespace {

// The key's own event, then the any-key event of the same kind; the second
// lookup happens even when the first found nothing, and is skipped only
// when the instance lost its script record.
void send_key(GMLInstanceCore* core, uint32_t type, int32_t key)
{
    send_event(core, type, key);
    if (core->instance) send_event(core, type, kAnyKey);
}

}  // namespace

void GMLInstanceCore::SendKeyboard(int32_t key) { send_key(this, kEventKeyboard, key); }

void GMLInstanceCore::SendKeyPress(int32_t key) { send_key(this, kEventKeyPress, key); }

void GMLInstanceCore::SendKeyRelease(int32_t key) { send_key(this, kEventKeyRelease, key); }

void GMLInstanceCore::SendMouseHeld(int32_t button) { send_event(this, kEventMouse, kMouseHeldOnInstance + button); }

void GMLInstanceCore::SendMousePressed(int32_t button)
{
    send_event(this, kEventMouse, kMousePressedOnInstance + button);
}

void GMLInstanceCore::SendMouseReleased(int32_t button)
{
    send_event(this, kEventMouse, kMouseReleasedOnInstance + button);
}

void GMLInstanceCore::SendGlobalMouseHeld(int32_t button)
{
    send_event(this, kEventMouse, kMouseHeldAnywhere + button);
}

void GMLInstanceCore::SendGlobalMousePressed(int32_t button)
{
    send_event(this, kEventMouse, kMousePressedAnywhere + button);
}

void GMLInstanceCore::SendGlobalMouseReleased(int32_t button)
{
    send_event(this, kEventMouse, kMouseReleasedAnywhere + button);
}

void GMLInstanceCore::SendMouseWheelUp() { send_event(this, kEventMouse, kMouseWheelUp); }

void GMLInstanceCore::SendMouseWheelDown() { send_event(this, kEventMouse, kMouseWheelDown); }

}  // namespace gml
