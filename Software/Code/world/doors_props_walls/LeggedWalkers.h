// Characters drawn as a body over a legs sprite: the follower 1329, which
// walks after the player while its state is 1 and walks off down the screen
// below y 320; the legged figure 1656, moved by the object that makes it;
// and the path walker 1693, which turns and animates along the path another
// object gives it and rests facing up at its end.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void follower_create(gml::GMLInstance* self, gml::GMLInstance* other);
void follower_step(gml::GMLInstance* self, gml::GMLInstance* other);
void follower_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void legged_figure_create(gml::GMLInstance* self, gml::GMLInstance* other);
void legged_figure_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void path_walker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void path_walker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
