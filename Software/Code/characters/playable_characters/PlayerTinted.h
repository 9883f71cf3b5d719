// objPlayerTinted (object 1199): a walking character with every action that
// draws nothing itself (colour-effect objects draw it from its tint_phase,
// tint_hue_a and tint_hue_b), dies in a gore burst on touching the set
// piece's touch target, and in room 215, once no enemy and no room-end
// blocker is left, takes sprite 2059 and lights the controller's white
// overlay once.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create; tint_phase 0, tint_hue_a 0, tint_hue_b 128.
void objPlayerTinted_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerTinted_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Nothing.
void objPlayerTinted_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Collision with objSetPieceTouchTarget (other): the touched instance goes,
// gore flies, a dead body stays and the character is destroyed.
void objPlayerTinted_TouchTarget(gml::GMLInstance* self, gml::GMLInstance* other);
