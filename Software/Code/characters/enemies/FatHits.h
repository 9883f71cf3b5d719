// The bullet hits of the kinds that take bullets their own way. The fat
// kinds lose health by the bullets their sweep meets and, out of health,
// freeze in their dying sprite for their step to play the fall; three of
// them also fall at once to a bullet faster than 30, turned toward the
// shooter. The fat kind on a path falls only to more than three bullets at
// once, in a spray of gore. The stationary gunners are hit only with their
// gun raised, and the idle figure over a body always dies and leaves the
// body.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the enemy, other the bullet of the collision.
void fat_hit_by_bullet_fast_fall(gml::GMLInstance* self, gml::GMLInstance* other);
void fat_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void fat_on_path_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void stationary_gunner_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void idle_over_body_hit_by_bullet(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::enemy_hits {

// The dying sprite of a fat kind's object; 0 for any other object.
double fat_dying_sprite(double object);

}  // namespace qwv2::enemy_hits
