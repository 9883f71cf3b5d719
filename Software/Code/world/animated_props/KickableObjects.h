// The shedding kickable (1054), which hops with a drop shadow and sheds a
// hit particle each time its hop phase rises past a landing point, seven in
// all; its bounces and kick are the kit's (kit/handlers/Kickables.h).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void kickable_shedding_create(gml::GMLInstance* self, gml::GMLInstance* other);
// A walking player sends it away from the player at speed 3.
void kickable_shedding_player_contact(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, the body lifted by the hop, then the hop phase advanced.
void kickable_shedding_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The look-ahead bounce, roll, friction, facing and the sheds.
void kickable_shedding_step(gml::GMLInstance* self, gml::GMLInstance* other);
