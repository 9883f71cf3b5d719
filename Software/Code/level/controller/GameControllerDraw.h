// The game controller's draw event: the aim cursor in room coordinates,
// then in screen coordinates the HUD, the restart prompt, the place-name
// caption, film grain and vignette, the transition fade and the white
// flash; whatever else is on screen, the flicker and the pointer toward an
// aim point outside the view.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objGameController_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
