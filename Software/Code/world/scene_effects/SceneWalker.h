// The scene walker (objSceneWalker, object 2172): a scene character that
// walks toward (328, 320), then down toward (328, 640) until it is past the
// bottom of the room, speeding up by 0.5 per step to 3.5 and facing where it
// goes, drawn over a second sprite (3600) that runs at twice its frame rate.
// The scene shooters' bullets kill it as an enemy dies: a flung corpse,
// red impacts for the player bullets over it, a shake, hit particles and
// the weapon drop. Its wall and door contacts bounce (BounceOffSolid).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_walker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_walker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_walker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Other: the enemy bullet that struck it.
void scene_walker_shot(gml::GMLInstance* self, gml::GMLInstance* other);
