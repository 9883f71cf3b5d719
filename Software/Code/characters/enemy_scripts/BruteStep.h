// The brute's behaviour script: the melee kinds' states and timers, but it
// steers by acceleration toward a target point, tests its sight line to the
// player on every 9th step, and a player within 22 pixels of an approaching
// brute dies by the brute's own reaction. Calm, it walks back to its start
// point; a dead body calms it and keeps only the sign of its speed. The
// target is used only while it approaches (alert_state 1); the sight tests
// and the reach test aim at the player (the first instance of
// objPlayerParent). Self is the brute; the walls end passable.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_step_brute(gml::GMLInstance* self, double targetX, double targetY);
