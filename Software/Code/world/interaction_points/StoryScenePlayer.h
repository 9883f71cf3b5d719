// The story-scene player (objStoryScenePlayer, object 1851) plays one
// story scene in the player's place: 60 steps of waiting, dialogue 0, the
// throw (its opening pose, sprite 3245, frames 0 to 5 at 0.15, an item
// tossed up as frame 2 is passed), then four confirm presses while markers
// bob over the press spots, each press playing the press pose (sprite 3207)
// once and starting a 100-step wait, dialogue 1 after the second. The
// fourth press's pose is the build-up: the view held where it was, the
// shake rising by 0.025 a step to 8, the music falling with it, sound 130.
// At its end a flash, sound 129, the props changed, the door pushers gone
// and the finale pose (sprite 3206); 100 steps later that pose plays to
// frame 6, sound 132 and a second flash, and the playable character 1347
// takes over at (352, 372) with the flash seat enabled. Its other events
// are the player parent's.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void story_scene_player_create(gml::GMLInstance* self, gml::GMLInstance* other);
void story_scene_player_step(gml::GMLInstance* self, gml::GMLInstance* other);
void story_scene_player_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void story_scene_player_press(gml::GMLInstance* self, gml::GMLInstance* other);
void story_scene_player_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
