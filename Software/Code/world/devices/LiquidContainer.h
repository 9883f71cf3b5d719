// The liquid container (object 905) and the pieces it throws, the shard
// (1175) and the drop (1176). A lone bullet punches a hole: every hole
// below the liquid's level sprays from under the body, drips and lowers the
// level by 0.1 a draw, and the contents fade with the level. Two or more
// bullets caught in one event shatter it: sounds 98 (above level 30) and
// 8, shards, drops and puddles in proportion to the level, 16 debris
// chunks, and the wreck (sprite 1975, not solid). The wreck lets player
// bullets through and stops enemy bullets. Its idle animation plays now and
// then while it shows sprite 1509. The pieces slide, stop, play their
// frames at 0.25 and then mark themselves settled for the floor decals.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void liquid_container_create(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_container_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_container_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_container_step(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_container_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_container_on_player_bullet(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_container_on_enemy_bullet(gml::GMLInstance* self, gml::GMLInstance* other);

void container_shard_create(gml::GMLInstance* self, gml::GMLInstance* other);
void liquid_drop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void container_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);
