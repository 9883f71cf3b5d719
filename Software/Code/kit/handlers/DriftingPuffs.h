// The drifting smoke puff (1161): it plays its frames once at frame_step a
// step, grows by 0.005 a step in both axes (keeping its vertical mirroring)
// and is gone at its last frame; it draws pale and half transparent with
// two fainter copies of earlier frames trailing its horizontal motion. The
// impact puff (1159) shares the step.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void drifting_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
void drifting_puff_draw(gml::GMLInstance* self, gml::GMLInstance* other);
