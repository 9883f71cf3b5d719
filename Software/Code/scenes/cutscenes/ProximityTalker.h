// The proximity talker (objProximityTalker, object 1949): while at frame 0
// and not talking it looks for the player with its mask enlarged three
// times; found, it turns toward the player, freezes the player facing it
// and runs dialogues 0 to talk_count - 1 one after another, then gives the
// controls back, sets objective_stage to 1 and turns back to the angle it
// was placed at. A bobbing marker shows above it while it waits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0, talk_next 0, talk_state 0, pointer_phase 0, rest_angle the
// placed image_angle.
void objProximityTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objProximityTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The shadow, the talker, and while waiting at frame 0 frame 3 of the
// marker 24 px above it, bobbing 2 px.
void objProximityTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
