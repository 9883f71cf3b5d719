// Fragments of a victim flung off its body when a finisher starts: which
// faction a knocked-down body's sprite throws a fragment of, and the two
// flings (at once in a random direction, or forward along the finisher's
// facing). Self is the knocked-down body (or the victim).
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// What victim_fragment_kind gives when no forward fragment is due.
constexpr double kNoFragment = -1234.0;

// The faction parent whose fragment the body sprite throws forward, or
// kNoFragment; sprites 1556 and 2684 fling a random fragment here instead.
double victim_fragment_kind(gml::GMLInstance* self, double bodySprite);

enum class FragmentFling { Random, Forward };
// An objFlungFragment at self, kept in self's fragment. Random: a random
// direction, and a sprite for factions 935 and 1535 only. Forward: along
// the image_angle of self's scratch (the finisher) give or take 10
// degrees, starting 22 pixels ahead, in the faction's sprite.
void fling_fragment(gml::GMLInstance* self, FragmentFling fling, double faction);

// The fragment sprite constant of a faction or kind, 0 for none.
int32_t fragment_sprite_of(double faction);

}  // namespace qwv2::player
