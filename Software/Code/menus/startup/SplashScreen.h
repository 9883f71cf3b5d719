// The timed splash screen (objSplashScreen): a picture built up from sprite
// parts that slide, shake, fan out and turn into place to five sounds, over
// a changing gradient between letterbox bars, with film grain and a
// flickering vignette; after 300 steps it fades to black and goes on to the
// next room. It takes no input. The whole animation advances in its draw
// event, once per frame; its alarm 0 is the shared flag handler, which asks
// for the fade out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSplashScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSplashScreen_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
