// The click-burst puff (objClickBurstPuff, 2262): four copies of its own
// sprite drawn additively round the instance, each with its own offset,
// angle, scale and turning rate; every drawn frame the copies turn, drift
// by a random half pixel at most and grow by 0.005, so the puff churns. It
// fades in over its first 20 drawn frames, darkens to black over its
// 300-step life and then goes; its draw leaves the blend mode normal.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void click_burst_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void click_burst_puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
void click_burst_puff_draw(gml::GMLInstance* self, gml::GMLInstance* other);
