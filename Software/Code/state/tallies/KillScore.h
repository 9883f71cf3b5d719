// The kill scoring that every kill repeats, the weapons', the enemies' and
// the restored character's finishing kill: the kill's position recorded at
// global kill_count (which then grows by one), points added to kill_score
// and level_score, a multiple of combo_multiplier added to combo_bonus, the
// player character's sprite appended to the kill sprite list, and the score
// pop-up.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::kills {

void record_kill_position(double x, double y);
void add_kill_points(double points);
void add_combo_bonus(double multiple);
// Appends the sprite of the first player character to the list in
// global kill_sprites; nothing without a player character or a list.
void record_kill_sprite();
// While the restart controller is present: its echo of a body or corpse at
// (x, y), kept in self's body_effect, sliding along the direction at the
// speed with friction 0.15 and turned to the angle.
void make_body_echo(gml::GMLInstance* self, double x, double y, double direction, double angle, double speed);
// An objComboScorePopup at (x, y) showing the text; its id (noone when the
// pool is full, and then no text is written).
double create_score_popup(double x, double y, const char* text);

}  // namespace qwv2::kills
