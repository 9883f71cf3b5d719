// The default draw: an instance whose object has no draw handler is drawn
// as its sprite with its image variables, as draw_sprite_ext would draw it
// (sprite_index, image_index, x, y, image_xscale, image_yscale,
// image_angle, image_blend, image_alpha).
//
// The recording of the sprite draw belongs to the draw built-ins; they
// install it with set_default_draw_recorder. Until one is installed the
// default draw records nothing.
#pragma once

#include <cstdint>

namespace gml {

class GMLInstance;

struct DefaultDrawArgs {
    double sprite;
    double subimage;
    double x;
    double y;
    double xscale;
    double yscale;
    double angle;
    double colour;  // packed 0x00BBGGRR
    double alpha;
};

using DefaultDrawRecorder = void (*)(const DefaultDrawArgs& args);
void set_default_draw_recorder(DefaultDrawRecorder recorder);

// Reads the instance's variables and records the sprite draw.
void instance_default_draw(GMLInstance* self);

}  // namespace gml
