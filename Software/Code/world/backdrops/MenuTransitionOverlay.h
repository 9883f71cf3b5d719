// The transition over the chapter select and leaderboard screens (object
// 1335): an additive white disc and a darkening sweep over the room uncover
// the screen when the room starts and cover it again once a screen sets
// `closing`, fading the music with them and then leaving the room; a white
// flash on request; the
// film grain and a flickering vignette every frame. Blend modes are put back
// to normal after each shape.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void menu_transition_create(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_transition_draw(gml::GMLInstance* self, gml::GMLInstance* other);
