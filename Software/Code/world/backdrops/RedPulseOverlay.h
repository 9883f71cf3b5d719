// objRedPulseOverlay (2169): tints the whole screen in a slow red throb.
// Its draw covers the view in screen coordinates with a rectangle drawn
// subtractively in a colour between black and cyan, so green and blue go
// out of everything under it and come back about every three seconds, with
// a slight random flicker; the pulse's phase advances 2 degrees a draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRedPulseOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
