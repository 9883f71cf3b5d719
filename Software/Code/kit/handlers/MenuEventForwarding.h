// The menus' forwarding handlers: one event of an object performs another
// key-press event of the same instance, so that an alias key, a click or a
// second key reuses the object's own handler instead of repeating it. Each
// performs its event at once, inside the triggering one, with the same self
// and other; an object without a handler for the performed event does
// nothing. The same handlers serve every screen that binds them: a
// screen's Left, A or W bound to menu_forward_up, its Right, D or S to
// menu_forward_down, its click to menu_click_as_enter, its held W or S to
// menu_forward_held_up or menu_forward_held_down.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Performs key press Up (38).
void menu_forward_up(gml::GMLInstance* self, gml::GMLInstance* other);
// Performs key press Down (40).
void menu_forward_down(gml::GMLInstance* self, gml::GMLInstance* other);
// Performs key held Up (38) and key held Down (40): the achievement list's
// held W and S.
void menu_forward_held_up(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_forward_held_down(gml::GMLInstance* self, gml::GMLInstance* other);
// Performs key press W (87): the main menu's and the pause menu's Up.
void menu_forward_w(gml::GMLInstance* self, gml::GMLInstance* other);
// Performs key press S (83): the main menu's and the pause menu's Down.
void menu_forward_s(gml::GMLInstance* self, gml::GMLInstance* other);
// A global left press: performs key press Enter (13), so that a click
// anywhere does what Enter does.
void menu_click_as_enter(gml::GMLInstance* self, gml::GMLInstance* other);
// The other way round, for screens whose confirm is their left press: key
// press Enter performs the global left press (mouse event 53).
void skip_handler(gml::GMLInstance* self, gml::GMLInstance* other);
// And the pickups' left press: performs their own global right press
// (mouse event 54), where their confirm is handled.
void forward_to_right_press(gml::GMLInstance* self, gml::GMLInstance* other);
// A global right held that performs the object's own global left held
// (mouse event 50): the scene objects whose hold is their left one.
void forward_left_held(gml::GMLInstance* self, gml::GMLInstance* other);
// room_goto_next: the room after the current one becomes the pending room
// (the film intro's R, the next-room key's Right).
void goto_next_room_handler(gml::GMLInstance* self, gml::GMLInstance* other);
