// The flame puff (objFlamePuff, 1162) and the smoke puff (objImpactPuff,
// 1159), twins in their create and draw: each stops the built-in animation
// and plays its sprite once by hand at its own random `frame_step` a step,
// and is drawn as its current frame over its one or two previous frames
// (fractional like the current one), in colours drawn anew every frame so
// that the fire flickers: white, yellow and orange on top, fire or smoke
// colours underneath. The flame puff's step ends it on its last frame; the
// smoke puff's step is the drifting puffs' (it also grows), and it ends,
// hidden first, at its animation's end.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flame_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void flame_puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flame_puff_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void smoke_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void smoke_puff_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void smoke_puff_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
