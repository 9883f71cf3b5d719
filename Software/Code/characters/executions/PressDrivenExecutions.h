// The executions whose blows the player strikes one by one with the left
// button (the global left press, through the press input filter):
// objExecutionBlowsThenFinisher (189): a press at the ready frame 3 is a
// blow that replays the wind-up, after 1 to 4 blows the next press is the
// bleeding finishing strike, a pool 20 px across and 24 px along the facing,
// and the end; objExecutionPressStrikes (1361): a press at rest strikes at
// once and plays the swing, the third swing's end finishes;
// objExecutionPressSwings (81): a press at rest starts a swing whose frame
// 5 strikes, and the body climbing to frame 11 after three strikes ends it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExecutionBlowsThenFinisher_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBlowsThenFinisher_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBlowsThenFinisher_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionPressStrikes_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressStrikes_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressStrikes_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionPressSwings_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressSwings_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressSwings_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
