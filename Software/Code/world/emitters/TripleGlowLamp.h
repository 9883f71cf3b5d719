// The lamp prop with three flickering glows (objTripleGlowLamp): frame 0
// of its sprite with its shadow, three warm discs added over it in a row 52
// pixels apart on the lamp's height (their colour and radius drawn afresh in
// every frame), then frame 1 with its shadow over the glows.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void triple_glow_lamp_draw(gml::GMLInstance* self, gml::GMLInstance* other);
