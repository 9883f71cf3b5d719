// Loose pieces that turn while they slide: three degrees per pixel of
// speed, one way while they move down the screen and the other while they
// move up, none while they move sideways or rest. The tumbling step of the
// pieces 1227, 1228, 1882, 1883, 2258 and the big pipe 2105 turns only
// while they move; the flung step of the
// pieces 151, 2256 and 1075 turns without that test (the same by the
// numbers). The flung create (151, 2256) holds frame 0 or 1 at random.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void tumbling_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flung_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flung_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The first-side tossed gun (1228): it keeps the frame its creator gives,
// base_angle and ammo 0, friction 0.1.
void tumbling_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
