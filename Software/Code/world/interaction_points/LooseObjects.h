// The loose objects the player moves by passing: the kickables
// (objKickable 790 and its twin 1573), knocked away from the player at
// speed 3 by a walking player, hopping over their shadow, turning back
// before a solid and braking to rest; and the touch-animated props
// (objTouchAnimated 731 and its fainter twin 1301), which play their swing
// once when the player's own body, turned the way it faces, passes through
// them at rest, held on frame 5 while the player stays inside.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void kickable_create(gml::GMLInstance* self, gml::GMLInstance* other);
void kickable_player_contact(gml::GMLInstance* self, gml::GMLInstance* other);
void kickable_step(gml::GMLInstance* self, gml::GMLInstance* other);
void kickable_draw(gml::GMLInstance* self, gml::GMLInstance* other);

void touch_animated_create(gml::GMLInstance* self, gml::GMLInstance* other);
void touch_animated_twin_create(gml::GMLInstance* self, gml::GMLInstance* other);
void touch_animated_step(gml::GMLInstance* self, gml::GMLInstance* other);
void touch_animated_twin_step(gml::GMLInstance* self, gml::GMLInstance* other);
void touch_animated_end(gml::GMLInstance* self, gml::GMLInstance* other);
// The contact with the player is present but does nothing: the overlap is
// tested in the step with the player's own shape.
void touch_animated_contact(gml::GMLInstance* self, gml::GMLInstance* other);
