// The instances' key and mouse events of one step. Objects without an input
// filter get the events of every key and button the devices moved; objects
// with one get events for the keys and buttons their mapping lists, when
// the filter says so. A handler that makes a room change pending ends the
// pass for every instance.
//
// The pass walks the update-order list, where an object's instances lie
// together. When it reaches an object it works out once what the object's
// instances get this step; an object that gets nothing (no filter and no
// handler for any event of the step's keys and buttons, or a filter without
// mapped codes) has the rest of its instances passed over unread. In a step
// without device events only instances of filtered objects are visited.
// The events, their order and which instances get them are those of a walk
// over every instance: the objects passed over run no code, and only a
// handler can make a room change pending, so the check after a send that
// ran nothing is left out.
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/events/EventLookup.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/events/HandlerScope.h"
#include "runekiln/lib/events/InputFilterMap.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace gml {

namespace {

// True when the mouse (the room position of the previous step) lies on the
// instance's shape.
bool mouse_on_instance(const GMLInstanceCore* core, double mouseX, double mouseY)
{
    GMLValue x;
    GMLValue y;
    GMLValue id;
    value_init_real(&x, mouseX);
    value_init_real(&y, mouseY);
    value_init_real(&id, core->id);
    GMLValue meeting;
    position_meeting(&meeting, &x, &y, &id);
    return value_number(&meeting) != 0.0;
}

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
        return mouse_on_instance(core_, mouseX_, mouseY_);
    }

    InstanceManager& instances_;
    GMLInstanceCore* core_;
    double mouseX_;
    double mouseY_;
};

}  // namespace

void InputManager::PlanObject(int32_t object)
{
    plannedObject_ = object;
    plannedFilter_ = input_event_table_get(object);
    plannedMapping_ = nullptr;
    planned_.clear();
    if (plannedFilter_) {
        const ObjectMapping* mapping = Mapping(object);
        if (mapping && (!mapping->keys.empty() || !mapping->buttons.empty())) plannedMapping_ = mapping;
        return;
    }
    // Each key code: its own event and the any-key event of the kind, sent
    // together. Each button: the global event, then the one on the instance.
    auto keys = [&](uint32_t type, const std::vector<int32_t>& codes) {
        for (int32_t code : codes) {
            const EventHandler own = event_lookup(object, type, code);
            const EventHandler any = event_lookup(object, type, kAnyKey);
            if (own || any) planned_.push_back({own, any, false});
        }
    };
    auto buttons = [&](const std::vector<int32_t>& codes, int32_t anywhere, int32_t onInstance) {
        for (int32_t b : codes) {
            if (const EventHandler global = event_lookup(object, kEventMouse, anywhere + b))
                planned_.push_back({global, nullptr, false});
            if (const EventHandler local = event_lookup(object, kEventMouse, onInstance + b))
                planned_.push_back({local, nullptr, true});
        }
    };
    keys(kEventKeyPress, pressedKeys_);
    keys(kEventKeyboard, heldKeys_);
    keys(kEventKeyRelease, releasedKeys_);
    buttons(pressedButtons_, kMousePressedAnywhere, kMousePressedOnInstance);
    buttons(heldButtons_, kMouseHeldAnywhere, kMouseHeldOnInstance);
    buttons(releasedButtons_, kMouseReleasedAnywhere, kMouseReleasedOnInstance);
}

bool InputManager::SendPlanned(InstanceManager& instances, GMLInstanceCore* core)
{
    for (const PlannedEvent& event : planned_) {
        if (event.onInstance && !mouse_on_instance(core, mouseX_, mouseY_)) continue;
        bool ran = false;
        if (event.own) {
            if (GMLInstance* self = core->instance) {
                run_event_handler(event.own, self, self);
                ran = true;
            }
        }
        if (event.anyKey) {
            if (GMLInstance* self = core->instance) {
                run_event_handler(event.anyKey, self, self);
                ran = true;
            }
        }
        if (ran && instances.IsRoomChangePending()) {
            instances.FlushDestroyQueue();
            return true;
        }
    }
    return false;
}

bool InputManager::SendFiltered(InstanceManager& instances, GMLInstanceCore* core, InputFilter filter,
                                const ObjectMapping& mapping)
{
    InstanceInputSender send(instances, core, mouseX_, mouseY_);
    for (int32_t code : mapping.keys) {
        if (filter(kInputKeyHeld, code)) {
            if (filter(kInputKeyPressed, code) && send.KeyPress(code)) return true;
            if (send.Keyboard(code)) return true;
        } else if (filter(kInputKeyReleased, code)) {
            if (send.KeyRelease(code)) return true;
        }
    }
    for (int32_t b : mapping.buttons) {
        if (filter(kInputButtonHeld, b)) {
            if (filter(kInputButtonPressed, b) && (send.GlobalPress(b) || send.LocalPress(b))) return true;
            if (send.LocalHeld(b) || send.GlobalHeld(b)) return true;
        } else if (filter(kInputButtonReleased, b)) {
            if (send.GlobalRelease(b) || send.LocalRelease(b)) return true;
        }
    }
    return false;
}

bool InputManager::SendEveryEvent(InstanceManager& instances, GMLInstanceCore* core)
{
    const InputFilter filter = input_event_table_get(core->objectIndex);
    if (filter) {
        const ObjectMapping* mapping = Mapping(core->objectIndex);
        return mapping && SendFiltered(instances, core, filter, *mapping);
    }
    InstanceInputSender send(instances, core, mouseX_, mouseY_);
    for (int32_t code : pressedKeys_)
        if (send.KeyPress(code)) return true;
    for (int32_t code : heldKeys_)
        if (send.Keyboard(code)) return true;
    for (int32_t code : releasedKeys_)
        if (send.KeyRelease(code)) return true;
    for (int32_t b : pressedButtons_)
        if (send.GlobalPress(b) || send.LocalPress(b)) return true;
    for (int32_t b : heldButtons_)
        if (send.GlobalHeld(b) || send.LocalHeld(b)) return true;
    for (int32_t b : releasedButtons_)
        if (send.GlobalRelease(b) || send.LocalRelease(b)) return true;
    return false;
}

void InputManager::SendInstanceInputEvents()
{
    // A headless runtime may run input without instances.
    InstanceManager* instances = InstanceManager::Instance();
    if (!instances) return;
    CoreWalk walk(instances->ByObject());
    // With a room change pending already, the first send ends the pass
    // whether or not a handler runs: every instance is visited and checked
    // after every send.
    if (instances->IsRoomChangePending()) {
        while (GMLInstanceCore* core = walk.Next())
            if (core->IsLive() && SendEveryEvent(*instances, core)) return;
        return;
    }
    plannedObject_ = -1;
    while (GMLInstanceCore* core = walk.Next()) {
        if (core->objectIndex != plannedObject_) PlanObject(core->objectIndex);
        if (plannedFilter_ ? !plannedMapping_ : planned_.empty()) {
            walk.PassRestOfRow(core);
            continue;
        }
        // The next record is read after this one's events: start loading the
        // parts the walk reads (its object, and its flags beside its links).
        if (const GMLInstanceCore* next = core->nextByObject) {
            __builtin_prefetch(next);
            __builtin_prefetch(&next->destroyed);
        }
        if (!core->IsLive()) continue;
        const bool ended = plannedFilter_ ? SendFiltered(*instances, core, plannedFilter_, *plannedMapping_)
                                          : SendPlanned(*instances, core);
        if (ended) return;
    }
}

}  // namespace gml
