// Props drawn in layers of their own frames or an overlay sprite: the deep
// shadow (1757-1760), the overlaid family (762, 843, 899), the two-frame
// props 1299, 1300 and 1291, and the darkening overlay 253, which draws
// nothing while a restart controller (1059) exists.
#pragma once

#include "Software/Code/kit/draw/PropLayers.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0.4 (1760).
void deep_shadow_anim_create(gml::GMLInstance* self, gml::GMLInstance* other);
void deep_shadow_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void overlaid_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void overlaid_prop_draw_b(gml::GMLInstance* self, gml::GMLInstance* other);
void overlaid_prop_draw_c(gml::GMLInstance* self, gml::GMLInstance* other);
void top_frame_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void translucent_top_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void faint_base_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Frames 1 and 0 through blend mode 2, then mode 0 and phase += 1.
void darken_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

PropLayers deep_shadow_layers(const gml::GMLInstance* self);
// The shadow, the sprite and the overlay (sprite, frame) at alpha 0.5.
PropLayers overlaid_layers(const gml::GMLInstance* self, double overlay, double overlayFrame);
PropLayers top_frame_layers(const gml::GMLInstance* self);
PropLayers translucent_top_layers(const gml::GMLInstance* self);
PropLayers faint_base_layers(const gml::GMLInstance* self);
// None while an instance of 1059 exists.
PropLayers darken_overlay_layers(const gml::GMLInstance* self);

}  // namespace qwv2::props
