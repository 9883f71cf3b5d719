// The walking victim of the red-pulse scene (objSceneWalkerVictim, object
// 1791): the director moves, stops and flings it; fifteen steps after the
// strike its alarm 0 bursts it into two sprays of particles and ten gore
// pieces flying straight away from it. Its draw adds the legs layer (sprite
// 1119 at frame step_cycle) while it shows its walking sprite, each layer
// over a black copy at half alpha. Its create (image_speed 0.125,
// step_cycle 0) is shared with object 2129 (SceneWalkerStandIns).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneWalkerVictim_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneWalkerVictim_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
