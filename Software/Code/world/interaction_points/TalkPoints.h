// The talk points: placed objects that start their dialogue once, on a
// confirm press close to them. The reach talk point (2022) freezes the
// player, plays its reach toward the point, changes the point's sprite at
// the reach's third frame, plays the reach back after the dialogue and marks
// the objective; the side talk point (1012) bobs while the player stands at
// its left and gives the player a pose; the near talk point (768) needs the
// player within 46 pixels; the unlock talk point (863) within 64, and once
// its dialogue is closed it enables the first burst pickup.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void reach_talk_point_create(gml::GMLInstance* self, gml::GMLInstance* other);
void reach_talk_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void reach_talk_point_press(gml::GMLInstance* self, gml::GMLInstance* other);
void reach_talk_point_step(gml::GMLInstance* self, gml::GMLInstance* other);

void side_talk_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);

void near_talk_point_create(gml::GMLInstance* self, gml::GMLInstance* other);

void unlock_talk_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void unlock_talk_point_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The press of the near, unlock, side and chain talk points (768, 863, 1012,
// 928), one row each: the player within the row's reach (46 or 64 pixels,
// or on the side point's mask moved 11 pixels left) and the point not used
// yet: used, the row's dialogue, and the side point's pose for the player.
// The chain talk point goes on from part 1 in its own step.
void one_shot_talk_point_press(gml::GMLInstance* self, gml::GMLInstance* other);
