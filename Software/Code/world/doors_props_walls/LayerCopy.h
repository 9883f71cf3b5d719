// A surface drawn into itself while it is the render target: the runtime
// records nothing for such a draw, so the layer's content is first copied
// into the instance's own layer copy (layer_copy, made at the layer's size
// on first use and again when the layer's size changes) and the copy is
// drawn back. The copy goes with the instance: its room end and destroy
// free it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::props {

struct SurfaceDraw {
    double x = 0.0, y = 0.0;
    double xscale = 1.0, yscale = 1.0;
    double colour = 16777215.0, alpha = 1.0;
};

// draw_surface_ext of the layer (unrotated) into the current target, which
// is the layer itself; nothing when the layer is not live.
void redraw_layer_into_itself(gml::GMLInstance* self, double layer, const SurfaceDraw& draw);
// Frees the instance's layer copy (layer_copy is -1 afterwards).
void free_layer_copy(gml::GMLInstance* self);

}  // namespace qwv2::props

// The destroy event of the objects that keep a layer copy (and the room end
// of the overlay).
void layer_copy_free_handler(gml::GMLInstance* self, gml::GMLInstance* other);
