// The boarding and departure scene (objBoardingDepartureScene): a player
// closer than 96 pixels is stopped and turned toward it for dialogue 0;
// then, on touching its sprite, the player walks into it and vanishes, and
// it drives off right while the level controller fades to the next room
// with "\Tenement.mp3". Its create is the props' shared still-state create.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objBoardingDepartureScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
