// objCreditsRoll, the credits roll controller: while it exists the game
// plays on underneath, but the controller presents every frame itself: each
// step it renders the room into a screen-size surface, lets the credits
// effect scripts draw that surface to the screen with the rolling texts
// over it, and presents. The effect's strength follows how fast the player
// character moves. While a dead body lies in the room, R reloads the
// checkpoint, or restarts the whole game when there is none.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The effect and text set-up, the frame surface, automatic drawing off.
void objCreditsRoll_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Presents one plain black frame and has the first step clear to black too.
void objCreditsRoll_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// Renders, draws the effect and texts, presents.
void objCreditsRoll_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The restart after the player's death.
void objCreditsRoll_KeyPressR(gml::GMLInstance* self, gml::GMLInstance* other);
// Gives the frames back to the application (unless the player carries on
// into the next room) and frees the surface.
void objCreditsRoll_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
