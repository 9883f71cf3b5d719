// The attack script of the two smoke guns and their swing (the chain's
// first): the scatter gun (held sprite 2046) fires eight pellets and blows
// eight puffs tinted by the character's tint_mix, the single-shot gun (3192)
// one bullet and three untinted puffs, both with bullet sprite 2061; held
// sprite 3165 swings. Other poses: only facing copies direction while ammo
// is left.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// self: the attacking character; other is handed on to the alert.
void attack_guns_with_smoke(gml::GMLInstance* self, gml::GMLInstance* other);
