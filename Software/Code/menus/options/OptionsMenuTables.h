// The options menu's tables, on the calling options menu: the labels of its
// five pages and how many rows each offers, the value texts of the movement
// and display-mode settings, the resolutions (the display modes at least
// 1024 pixels wide, as "widthxheight"), the languages, and the page's row
// map (every row shows the entry of its own number).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Every table; page 0, the display-mode and resolution choices 0. The
// selected row is left as it is.
void options_menu_entries(gml::GMLInstance* self, gml::GMLInstance* other);
// The row maps of the controls, graphics, audio and cross-save pages; the
// graphics page then reads the window settings into the menu.
void options_page_controls(gml::GMLInstance* self, gml::GMLInstance* other);
void options_page_graphics(gml::GMLInstance* self, gml::GMLInstance* other);
void options_page_audio(gml::GMLInstance* self, gml::GMLInstance* other);
void options_page_cross_save(gml::GMLInstance* self, gml::GMLInstance* other);
// "config:window.dat" into the menu: the resolution choice (the first listed
// mode of the stored width; unchanged when none is), the display-mode choice
// (0 fullscreen, 1 windowed, 2 borderless) and global.vsync.
void options_load_window_settings(gml::GMLInstance* self, gml::GMLInstance* other);
