// The aiming and moving natives of the scripts: the left stick as a move
// vector, the aim cursor from the mouse or the right stick, the lock-on
// flick of the aim stick, and the touch surface (which no controller of this
// platform has). Game thread only; the aim state lives for the whole run.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// 1 into element 0 of result when player slot 0's controller has a touch
// surface reporting 1, else 0.
gml::GMLValue* touch_surface_flag(gml::GMLValue* result, gml::GMLValue* out);
// Whether a touch pan is under way, into element 0 of out.
gml::GMLValue* touch_pan_active(gml::GMLValue* result, gml::GMLValue* out);
// The same as the result: 1 while the pad of player slot 0 has pointer
// contacts down (the pan the playable characters' step keeps), else 0.
gml::GMLValue* pad_pointer_active(gml::GMLValue* result);
// The left stick of pad 0 (y down, squared, small components snapped away)
// times speed into element 0 of x and y, negated when mirrored (outside
// the rooms that are never mirrored); 1 when it moved them, else 0.
gml::GMLValue* stick_move_vector(gml::GMLValue* result, gml::GMLValue* x, gml::GMLValue* y, const gml::GMLValue* speed,
                                 const gml::GMLValue* mirrored);
// A flick of the aim stick (actions 25 and 26) switches the lock-on target
// (lock_on_switch_target) once until the stick comes back.
gml::GMLValue* aim_stick_flick(gml::GMLValue* result);
// The aim cursor (globals 170 and 164) from the mouse or the aim stick,
// whichever moved last, and the stick-aim global 1044. The first update
// after aim_cursor_hold puts the mouse back under the pointer first. Each
// update asks the input for the aim (InputManager::RequestAim): the pointer
// is hidden and held, and the mouse moves by the device's motion times the
// sensitivity, for as long as the updates go on.
gml::GMLValue* aim_cursor_update(gml::GMLValue* result);
// While the player cannot aim, the mouse waits at (x, y) of the screen
// (window_mouse_set), and the pointer, no longer asked for the aim, shows
// where the aim was and moves freely. The mouse follows the pointer's motion
// from wherever it is, so the mouse left there would keep the cursor off the
// pointer by as much once the player aims again; the next aim_cursor_update
// therefore puts it back under the pointer.
gml::GMLValue* aim_cursor_hold(gml::GMLValue* result, const gml::GMLValue* x, const gml::GMLValue* y);
// Pans view 0 with the touch surface, keeping the instance in a box; 1 into
// element 0 of out when it panned, else 0.
gml::GMLValue* touch_camera_pan(gml::GMLValue* result, gml::GMLValue* out, const gml::GMLValue* instance);

// The aim state, for tests.
struct AimState {
    double directionX = 0.0;
    double directionY = 0.0;
    bool stickLatched = true;
    double lastMouseX = 0.0;
    double lastMouseY = 0.0;
    // The lock-on stick latch: the flick switches the lock only while it is
    // clear, and a lock-on pick sets it too (lock_on_pick_nearest).
    bool lockOnStickLatch = false;
    // The mouse waits where aim_cursor_hold left it, off the pointer.
    bool mouseHeld = false;
    bool touchPanActive = false;
    float panSumX = 0.0f;
    float panSumY = 0.0f;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
};
AimState& aim_state();
