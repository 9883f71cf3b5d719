// The instances' key and mouse events of one step. Objects without an input
// filter get the events of every key and button the devices moved; objects
// with one get events for the keys and buttons their mapping lists, when
// the filter says so. A handler that makes a room change pending ends the
// pass for every instance.
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/events/InputFilterMap.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

namespace {

// Sends one instance its events; each send answers whether a room change
// ended the pass (the destroy queue is then flushed).
class InstanceInputSender {
public:
    InstanceInputSender(InstanceManager& instances, GMLInstanceCore* core, double mouseX, double mouseY)
        : instances_(instances), core_(core), mouseX_(mouseX), mouseY_(mouseY)
    {
    }

    bool KeyPress(int32_t code)
    {
        core_->SendKeyPress(code);
        return After();
    }
    bool Keyboard(int32_t code)
    {
        core_->SendKeyboard(code);
        return After();
    }
    bool KeyRelease(int32_t code)
    {
        core_->SendKeyRelease(code);
        return After();
    }
    bool GlobalPress(int32_t b)
    {
        core_->SendGlobalMousePressed(b);
        return After();
    }
    bool GlobalHeld(int32_t b)
    {
        core_->SendGlobalMouseHeld(b);
        return After();
    }
    bool GlobalRelease(int32_t b)
    {
        core_->SendGlobalMouseReleased(b);
        return After();
    }
    bool LocalPress(int32_t b)
    {
        if (!OnInstance(kMousePressedOnInstance + b)) return false;
        core_->SendMousePressed(b);
        return After();
    }
    bool LocalHeld(int32_t b)
    {
        if (!OnInstance(kMouseHeldOnInstance + b)) return false;
        core_->SendMouseHeld(b);
        return After();
    }
    bool LocalRelease(int32_t b)
    {
        if (!OnInstance(kMouseReleasedOnInstance + b)) return false;
        core_->SendMouseReleased(b);
        return After();
    }

private:
    // True when the pass must end.
    bool After()
    {
        if (!instances_.IsRoomChangePending()) return false;
        instances_.FlushDestroyQueue();
        return true;
    }
    // The object handles the on-instance event and the mouse is on the
    // instance's shape. (False means "not sent", which never ends the pass.)
    bool OnInstance(int32_t subtype)
    {
        if (!event_lookup(core_->objectIndex, kEventMouse, subtype)) return false;
        GMLValue x;
        GMLValue y;
        GMLValue id;
        value_init_real(&x, mouseX_);
        value_init_real(&y, mouseY_);
        value_init_real(&id, core_->id);
        GMLValue meeting;
        position_meeting(&meeting, &x, &y, &id);
        return value_number(&meeting) != 0.0;
    }

    InstanceManager& instances_;
    GMLInstanceCore* core_;
    double mouseX_;
    double mouseY_;
};

}  // namespace

void InputManager::SendInstanceInputEvents()
{
    InstanceManager* instances = InstanceManager::Instance();
    if (!instances) return;
    CoreWalk walk(instances->ByObject());
    while (GMLInstanceCore* core = walk.Next()) {
        if (!core->IsLive()) continue;
        InstanceInputSender send(*instances, core, mouseX_, mouseY_);
        const InputFilter filter = input_event_table_get(core->objectIndex);
        if (!filter) {
            for (int32_t code : pressedKeys_)
                if (send.KeyPress(code)) return;
            for (int32_t code : heldKeys_)
                if (send.Keyboard(code)) return;
            for (int32_t code : releasedKeys_)
                if (send.KeyRelease(code)) return;
            for (int32_t b : pressedButtons_)
                if (send.GlobalPress(b) || send.LocalPress(b)) return;
            for (int32_t b : heldButtons_)
                if (send.GlobalHeld(b) || send.LocalHeld(b)) return;
            for (int32_t b : releasedButtons_)
                if (send.GlobalRelease(b) || send.LocalRelease(b)) return;
            continue;
        }
        const ObjectMapping* mapping = Mapping(core->objectIndex);
        if (!mapping) continue;
        for (int32_t code : mapping->keys) {
            if (filter(kInputKeyHeld, code)) {
                if (filter(kInputKeyPressed, code) && send.KeyPress(code)) return;
                if (send.Keyboard(code)) return;
            } else if (filter(kInputKeyReleased, code)) {
                if (send.KeyRelease(code)) return;
            }
        }
        for (int32_t b : mapping->buttons) {
            if (filter(kInputButtonHeld, b)) {
                if (filter(kInputButtonPressed, b) && (send.GlobalPress(b) || send.LocalPress(b))) return;
                if (send.LocalHeld(b) || send.GlobalHeld(b)) return;
            } else if (filter(kInputButtonReleased, b)) {
                if (send.GlobalRelease(b) || send.LocalRelease(b)) return;
            }
        }
    }
}

}  // namespace gml
