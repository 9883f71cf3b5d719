// What the devices of this folder share besides the catch: the melee reach
// of the player character, the sparks of a broken device, the fan of debris
// chips thrown out of one side and the fan of shards around the facing.
#pragma once

#include <span>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::devices {

// The first player instance when a player character exists, shows a sprite
// of a kind above 0 (its strikes) and, moved 12 px along its facing, would
// overlap the device; null otherwise.
gml::GMLInstance* striking_player(gml::GMLInstance* device);
// The same with the player's sprite compared with one sprite instead.
gml::GMLInstance* player_in_sprite_facing(gml::GMLInstance* device, double sprite);

// One sparking step: while spark_timer is above 0 it is lowered by 1, a
// flash comes one step in three and a streak one step in two, the streak
// within `half_spread` px of the origin on both axes and flying away from
// it. False once the timer has run out (nothing made).
bool spark_step(gml::GMLInstance* device, double half_spread);

// A row of chips for one exact facing: chip k at (x + start + k * step),
// flying from the origin point at 2 + random(2), frame floor(random(12)).
struct ChipRow {
    double angle;
    double startX, startY;
    double stepX, stepY;
    double originX, originY;
};
// The row whose angle equals image_angle exactly (none at any other angle)
// gets `count` chips; the loop counter `i` ends at `count`.
void throw_chip_row(gml::GMLInstance* device, std::span<const ChipRow> rows, int count);

// `count` shards from image_angle - 45 on, 90 / count degrees apart,
// `radius` px out, each flying along its angle at 1 + random(3).
void throw_shard_fan(gml::GMLInstance* device, int count, double radius);

}  // namespace qwv2::devices
