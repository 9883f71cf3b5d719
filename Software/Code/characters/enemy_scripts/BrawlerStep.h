// The unarmed brawler's behaviour script, run each step by its step handler
// while no dead body lies in the room and a player character exists. It
// tests its sight line to the player every step and follows a grid path
// (restarted at most every 15 steps) while an alerted brawler has lost
// sight. Once it has seen the player: unarmed (sprites 174 and 32) it runs
// for the first bat lying in the room and, within 22 pixels, takes it (every
// bat goes) and becomes an armed melee kind, alerted, that keeps the
// player's lock-on; with no bat it keeps 64 pixels from the player. In its
// fighting stance (sprite 40) it closes in on the player and, within 26
// pixels, punches, which kills the player. Self is the brawler.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void brawler_step(gml::GMLInstance* self, gml::GMLInstance* other);
