// The editor's object browser (items mode): the names of every sprite
// that carries the list marker ("ELis" as its fourth to seventh letters),
// sorted, each standing for the object "obj" + name; a search field that
// keeps the names holding its text (any case), a scroll bar, a preview of
// the chosen object's sprite and its frame counter. The handlers shared
// with the editor's other list widget (the auto-advance alarm, the end of
// a click, the wheel and the look-up of the chosen entry) are here too.
// Self is the widget.
#pragma once

#include <string>
#include <vector>

namespace gml {
class GMLInstance;
}  // namespace gml

void browser_list_create(gml::GMLInstance* self, gml::GMLInstance* other);
void browser_list_destroy(gml::GMLInstance* self, gml::GMLInstance* other);
void browser_list_step(gml::GMLInstance* self, gml::GMLInstance* other);
void browser_list_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void browser_list_hold(gml::GMLInstance* self, gml::GMLInstance* other);
void browser_list_press(gml::GMLInstance* self, gml::GMLInstance* other);
void browser_list_filter(gml::GMLInstance* self);

void list_auto_advance(gml::GMLInstance* self, gml::GMLInstance* other);
void list_release(gml::GMLInstance* self, gml::GMLInstance* other);
void list_wheel_down(gml::GMLInstance* self, gml::GMLInstance* other);
void list_wheel_up(gml::GMLInstance* self, gml::GMLInstance* other);
void list_selection_refresh(gml::GMLInstance* self);

namespace qwv2::editor {

// The entry a sprite name offers to the browser, empty for a name without
// the list marker.
std::string list_entry_of_sprite_name(const std::string& name);
// Whether the text holds the search text, letters compared in any case.
bool contains_any_case(const std::string& text, const std::string& search);

}  // namespace qwv2::editor
