// Event numbering and the function kinds of the event tables.
//
// Every event that reaches an instance is named by (type, subtype):
//   0 create, 1 destroy, 2 alarm (subtype = alarm index), 3 step (0 normal,
//   1 begin, 2 end), 4 collision (subtype = the other object or one of its
//   ancestors), 5 key held, 6 mouse (see the subtypes below), 7 other,
//   8 draw, 9 key pressed, 10 key released. Key subtypes are virtual-key
//   codes; subtype 1 is "any key".
#pragma once

#include <cstdint>

namespace gml {

class GMLInstance;

// A compiled event handler, called as handler(self, other). For every event
// the runtime sends, other is self, except collision, where other is the
// instance collided with.
using EventHandler = void (*)(GMLInstance* self, GMLInstance* other);

enum EventType : int32_t {
    kEventCreate = 0,
    kEventDestroy = 1,
    kEventAlarm = 2,
    kEventStep = 3,
    kEventCollision = 4,
    kEventKeyboard = 5,
    kEventMouse = 6,
    kEventOther = 7,
    kEventDraw = 8,
    kEventKeyPress = 9,
    kEventKeyRelease = 10,
};

// Highest event type; every type above it (also every negative type, seen
// as unsigned) has no handler.
constexpr uint32_t kLastEventType = 10;

// Step subtypes.
constexpr int32_t kStepNormal = 0;
constexpr int32_t kStepBegin = 1;
constexpr int32_t kStepEnd = 2;

// Key subtype that stands for any key.
constexpr int32_t kAnyKey = 1;

// Mouse subtypes: base + button (0 left, 1 right, 2 middle).
constexpr int32_t kMouseHeldOnInstance = 0;
constexpr int32_t kMousePressedOnInstance = 4;
constexpr int32_t kMouseReleasedOnInstance = 7;
constexpr int32_t kMouseHeldAnywhere = 50;
constexpr int32_t kMousePressedAnywhere = 53;
constexpr int32_t kMouseReleasedAnywhere = 56;
constexpr int32_t kMouseWheelUp = 60;
constexpr int32_t kMouseWheelDown = 61;

// Other-event subtypes.
constexpr int32_t kOtherOutsideRoom = 0;
constexpr int32_t kOtherGameStart = 2;
constexpr int32_t kOtherGameEnd = 3;
constexpr int32_t kOtherRoomStart = 4;
constexpr int32_t kOtherRoomEnd = 5;
constexpr int32_t kOtherAnimationEnd = 7;
constexpr int32_t kOtherOutsideView0 = 40;

}  // namespace gml
