// What the options menu's events share: the page painting of its step, and
// the room and view sizes they read.
#pragma once

#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::options {

double room_width();
double room_height();
// Element 0 of view_hview: the height of what view 0 shows.
double view_height();
// The top of the first row: the top page's six rows centred in the view.
double first_row_top(gml::GMLInstance* self);
// Whether the resolution list holds no mode (no display mode is at least
// 1024 pixels wide): the resolution entry then shows and keeps the current
// window size.
bool no_resolutions(gml::GMLInstance* self);
// The current window size as "widthxheight".
std::string current_size_text();

// The current page into page_surface; raises the animation clock by 4.
void paint_page(gml::GMLInstance* self);

}  // namespace qwv2::options
