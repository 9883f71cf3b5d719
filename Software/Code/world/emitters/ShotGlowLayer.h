// The shot glow layer (objShotGlowLayer, object 2326), one of the draw-only
// layers the floor decal controller makes: at its own depth it draws the
// mouse-gun shots (326), their chips (327) and the ember sparks (775),
// whose own draws are empty: first every glow, additive (dimmed yellow
// discs round the shots and chips, orange to red round the young embers),
// then, in normal blending, every sprite: the shot with a flickering hot
// copy and a tip flare, the chips fading by their frame, the embers in
// their colour. With none of them it only sets the blend mode and resets
// it; it leaves the blend mode normal.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shot_glow_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
