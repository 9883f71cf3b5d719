// The victim body sprite lookups: the sprite of the body that replaces a
// killed or knocked-down enemy, by the enemy's object and its faction (the
// object's parent) and by the kind of kill. Each is a chain of tests in a
// fixed order, the first hit giving the sprite; some rows also throw a
// fragment of the victim off the body (spawn_victim_fragment with the
// faction). Self is the victim and other the player character throughout.
// Results are sprites, or qwv2::player::kUndefined where no row matches.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// 1 for objects 40, 42, 41, 126, 125, 233 and 2308, else 0.
double is_special_enemy_kind(double object);

double corpse_sprite_class0(gml::GMLInstance* self, gml::GMLInstance* other, double object);
// Objects 40, 42, 41 and 126 read their own special_corpse_sprite_a to _d
// here; unset, that is the kind's class-0 corpse sprite (42, 47, 52, 57).
double corpse_sprite_class1(gml::GMLInstance* self, gml::GMLInstance* other, double object);
double corpse_sprite_class2(gml::GMLInstance* self, gml::GMLInstance* other, double object);
double cut_piece_sprite(gml::GMLInstance* self, gml::GMLInstance* other, double object);
double corpse_sprite_class5(gml::GMLInstance* self, gml::GMLInstance* other, double object);
double corpse_sprite_class6(gml::GMLInstance* self, gml::GMLInstance* other, double object);
double corpse_sprite_class7(gml::GMLInstance* self, gml::GMLInstance* other, double object);
// These two read self's own object_index.
double downed_body_sprite(gml::GMLInstance* self);
double faction_body_sprite(gml::GMLInstance* self);

}  // namespace qwv2::player
