// The events of the common enemy kind (object 1064, under the common kind
// parent 1066, whose family handles its bullets and end step). Create and
// step wrap the kind's own scripts (characters/enemies/CommonKind.h): the
// step adds its alert to the level's sum, animates at 0.3 or more along a
// path (a tenth of its speed without one), calms a searching enemy at the
// path's end and, above speed 1, runs the character reaction on contact and
// goes, without running its behaviour again in that step (which would
// leave a second body for the same death). The draw picks the running or walking sprite (the effect screens'
// variants win) and turns a calm enemy's drawn angle by at most 10 degrees a
// step toward its direction rounded to 45; an alerted one is drawn at its
// direction.
#pragma once

#include "Software/Code/base/InstanceEffects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::level_objects {

// The drawn angle a step turns to.
double common_kind_draw_angle(double drawAngle, double direction, double alertState);
// The animation speed a step leaves: 0.3 at least along a path, a tenth of
// the speed without one.
double common_kind_animation(bool onPath, double imageSpeed, double speed);
// The sprite for the speed, with the effect screens present or not.
double common_kind_sprite(double speed, bool restartScreen, bool overlayScreen);

}  // namespace qwv2::level_objects

void enemy_common_kind_create(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_common_kind_step(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_common_kind_draw(gml::GMLInstance* self, gml::GMLInstance* other);
