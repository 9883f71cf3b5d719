// The main menu's step: spawns the drifting backdrop figures at random
// moments, keeps its two room-sized surfaces alive and repaints both (the
// title artwork and the rows into the title surface, the sky and horizon
// figures into the backdrop surface), advances the animation angle and two
// scroll offsets, and pulses the room's background colour (and the
// keyboard's lighting) in dark red. It handles no input and changes no
// room. A surface found lost is made again and painted from the next step.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMainMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other);
