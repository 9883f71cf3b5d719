// The particle backdrops (objects 974, 975, 1191, 1283, 1498): a vertical
// gradient over the view and, added over it, a 192 x 128 canvas of sixteen
// drifting, turning specks that leave fading trails, magnified three times.
// Every kill makes them pulse (faster specks, a redder canvas); three of
// them flash, two now and then at random with a sound. Each member's colour
// rules are a row of data; lost canvases are made again at the next step.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void neon_backdrop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void plain_backdrop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void flashing_backdrop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void neon_backdrop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void plain_backdrop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void rolling_backdrop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void neon_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void maroon_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void placed_maroon_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void dark_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void red_particle_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Room end: the canvases freed and the backdrop gone; the dark one stays.
void particle_backdrop_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
void dark_backdrop_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
