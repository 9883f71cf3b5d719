// What the options menu's events share: the page painting of its step, and
// the room and view sizes they read.
#pragma once

#include <optional>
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

// What an entry of a page shows beside its label: a single value's text,
// or the word of "ON" / "OFF" that stands out ("" when the setting is
// neither); or a slider's setting, 0 to 1, with the frame of its knob. An
// entry without a value shows neither. The step paints the texts and the
// draw event the sliders from it.
struct EntryValue {
    std::string text;
    std::optional<double> slider;
    double knob = 0;
};
EntryValue entry_value(gml::GMLInstance* self, double page, double entry);

// The current page into page_surface; raises the animation clock by 4.
void paint_page(gml::GMLInstance* self);

}  // namespace qwv2::options
