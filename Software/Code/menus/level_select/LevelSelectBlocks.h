// The text blocks the level select's step renders into its surface: the
// chapter block with the hard-mode prompt, the scene panel or film card with
// the scene heading and title, the intro prompt and the track line; and the
// texts they choose, which the tests read.
#pragma once

#include <string>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_select {

// Headings, titles and prompts.
void chapter_block(gml::GMLInstance* self);
void scene_heading_block(gml::GMLInstance* self);
void intro_prompt_block(gml::GMLInstance* self);

// The scene panel (records, leaderboards hint, icon and grade) or a film
// card, which also chooses scene_title_text and scene_ordinal_text.
void scene_panel_block(gml::GMLInstance* self);
void track_line_block(gml::GMLInstance* self);

// The hard-mode prompt for a mode and the device of the last input.
std::string hard_mode_prompt(double hardMode, double device);
// The heading's centre and the title's left end while the titles slide.
double heading_anchor_x(double progress, double roomWidth);
double title_anchor_x(double progress, double roomWidth);
// True when the row's chapter title is the feature film's.
bool is_feature_row(gml::GMLInstance* self, double row);

}  // namespace qwv2::level_select
