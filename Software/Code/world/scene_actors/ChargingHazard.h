// The charging-hazard set piece. The herald (object 1192) waits until the
// player is within 300 pixels to its right, takes the player's control,
// slides into view, plays its frames with screen shake, flashes and a sound,
// grows to 1.25 and hands control back as it sends the hazard (object 1195)
// in from the room's left edge. The hazard waits 120 steps, fades in and
// charges right until it reaches the player; on contact every member of the
// player family becomes an invisible dead body and the hazard bursts into
// gore once. A global left click while it is more than nine-tenths visible
// stops the charge: it brakes and goes, taking every object 711 with it.
// Without a player the herald waits and the hazard holds where it is.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void hazard_herald_create(gml::GMLInstance* self, gml::GMLInstance* other);
void hazard_herald_step(gml::GMLInstance* self, gml::GMLInstance* other);
void charging_hazard_create(gml::GMLInstance* self, gml::GMLInstance* other);
void charging_hazard_step(gml::GMLInstance* self, gml::GMLInstance* other);
void charging_hazard_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void charging_hazard_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void charging_hazard_left_press(gml::GMLInstance* self, gml::GMLInstance* other);
