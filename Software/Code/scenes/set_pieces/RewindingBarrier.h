// objRewindingBarrier (1825), the chase's barrier: it breaks into a column
// of 32 slices flying off in its break direction, records the slices'
// places step by step while any of them moves, and when the chase
// controller tells it to rewind plays the recording backwards one step per
// game step. Whole again, it removes the slices and sends a charging
// target from 85 px outside itself toward the middle of the room, which
// bursts through it and breaks it once more.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRewindingBarrier_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The break (its alarm 0).
void objRewindingBarrier_Break(gml::GMLInstance* self, gml::GMLInstance* other);
void objRewindingBarrier_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// A charging target reaching it: breaks it when whole, toward the first
// target's direction.
void objRewindingBarrier_MeetsTarget(gml::GMLInstance* self, gml::GMLInstance* other);
