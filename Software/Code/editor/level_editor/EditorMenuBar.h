// The editor's drop-down menu bar: hidden until the pointer comes to the
// top 16 pixels, then a strip slides down with the five menu titles. A
// release on a title opens its list, a release on an entry closes the list
// and runs the entry's command; any other release closes the list. While a
// modal window is open the bar slides away and takes no releases. The draw
// works out what lies under the pointer; the release acts on it.
#pragma once

#include <span>

namespace gml {
class GMLInstance;
}  // namespace gml

void objEditorMenuBar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorMenuBar_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objEditorMenuBar_LeftRelease(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

struct MenuTable {
    const char* title;
    std::span<const char* const> entries;
};
std::span<const MenuTable> editor_menus();

// The title under the point for titles of the widths laid out from x 16,
// 12 apart: x strictly inside the title's highlight, y at most 16; -1 none.
double menu_title_under(double x, double y, std::span<const double> widths);
// The entry of an open list from x0 to x1 with n rows under the point; -1
// none.
double menu_entry_under(double x, double y, double x0, double x1, double n);

}  // namespace qwv2::editor
