// The checks and counters that decide achievements 4, 9 to 17 and 22 (the
// all-set checks of 5 to 8 come with the unlock screens). Game
// objects call them at the moments that matter; each keeps the progress of
// its achievement (a flag array mirrored in "\achievements\achievementN", or
// for the counters a one-line file only) and awards the achievement through
// achievement_unlock when its goal is met. They run with the caller's self
// and other, keep their counter in the caller's `i` and their results in its
// `check_flag`, and return nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// In rooms 58, 313, 62 and 314: one more bullet-reactive prop knocked back
// (global reactive_hits); the fifth of the level awards 4, a later one not.
void achievement4_count(gml::GMLInstance* self, gml::GMLInstance* other);

// In the rooms of their achievement only: mark the entry the situation
// selects (9: the playable character; 10: the style chosen; 11: the loadout
// chosen; 12: the pair of rooms, only while the player has not killed),
// award the achievement once every entry is set and rewrite its flag file.
// 9 and 12 read the first player instance: without one they change nothing.
// 13 has no rooms: its caller has marked the picture found.
void achievement9_check(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement10_check(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement11_check(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement12_check(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement13_check(gml::GMLInstance* self, gml::GMLInstance* other);

// A kill toward achievement 14: marks the weapon the first player instance
// shows (by its sprite) when it is new. A new weapon, or a caller that is a
// thrown weapon or one of the player's two special shots, rewrites the
// 33-line flag file and awards 14 when every weapon is marked; any other
// caller only awards 14 when all are marked. Without a player instance
// nothing changes.
void achievement14_check(gml::GMLInstance* self, gml::GMLInstance* other);

// The counters: read, delete and rewrite "\achievements\achievement15" (a
// device broken, threshold 100, only while 15 is not held), "...16" (a
// character reaction, threshold 1000) and "...17" (a kill, threshold 50000);
// a missing or unreadable file counts from 1 (an unreadable one is first
// copied whole to "<name>.damaged"). Self and other are not read.
void achievement15_count(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement16_count(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement17_count(gml::GMLInstance* self);

// In rooms 58 and 313 while global no_shot_fired is 1 (the room's creation
// code sets it, a player bullet in the pair's rooms clears it): awards 22.
void achievement22_check(gml::GMLInstance* self, gml::GMLInstance* other);
