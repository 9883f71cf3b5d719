// The knocked-down bodies. Both lie still at frame 1 from their creation;
// objEnemyDowned sets its alarm 0 to 120 + random(100) steps, and on
// alarm 0 either body starts its get-up animation at 0.25 a step; at the
// animation's end it gets up as a standing enemy (enemy_get_up). The
// variant, knocked down by a swinging door, moves back against a wall it
// touches.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEnemyDowned_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objEnemyDownedVariant_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void downed_body_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void downed_body_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// Other the wall: up to 8 pixels along the body's angle.
void downed_variant_wall_contact(gml::GMLInstance* self, gml::GMLInstance* other);
