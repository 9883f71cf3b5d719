// The figure that plays out and moves off while the player waits
// (objSceneDepartingFigure, object 1780): once no weapon choice screen is
// up it holds the player facing up for 40 steps and while its frames play
// from 0 to 12, then moves down and right a pixel a step on each axis,
// turning toward 90, until y 760, and releases the player once.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneDepartingFigure_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneDepartingFigure_Step(gml::GMLInstance* self, gml::GMLInstance* other);
