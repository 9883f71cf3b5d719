// The draw built-ins of the scripts (game thread). Each converts its
// arguments (reals to the nearest float, indexes, sizes and colours
// truncated toward zero to 32 bits, flags as value > 0; arrays by their
// element 0; no argument kind is refused) and records the command its
// executor runs on the graphics command thread. None of them gives a result.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// Colour and alpha: the game side changes at once, then the render side is
// recorded.
void draw_set_colour(const GMLValue* colour);
void draw_set_alpha(const GMLValue* alpha);
void draw_clear(const GMLValue* colour);
void draw_clear_alpha(const GMLValue* colour, const GMLValue* alpha);

void draw_line(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2);
void draw_line_width(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                     const GMLValue* width);
void draw_line_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                      const GMLValue* colour1, const GMLValue* colour2);
void draw_line_width_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                            const GMLValue* width, const GMLValue* colour1, const GMLValue* colour2);
void draw_rectangle(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                    const GMLValue* outline);
void draw_rectangle_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                           const GMLValue* colour1, const GMLValue* colour2, const GMLValue* colour3,
                           const GMLValue* colour4, const GMLValue* outline);
void draw_triangle_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                          const GMLValue* x3, const GMLValue* y3, const GMLValue* colour1, const GMLValue* colour2,
                          const GMLValue* colour3, const GMLValue* outline);
void draw_circle_colour(const GMLValue* x, const GMLValue* y, const GMLValue* radius, const GMLValue* colour1,
                        const GMLValue* colour2, const GMLValue* outline);
void draw_ellipse_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                         const GMLValue* colour1, const GMLValue* colour2, const GMLValue* outline);

// Textured primitives. The texture is looked up in the texture pool when
// recorded, and the command keeps what the record says (a texture freed
// before the command runs cannot be read any more); an id that names no
// texture records a texture that names nothing.
void draw_primitive_begin_texture(const GMLValue* kind, const GMLValue* texture);
void draw_vertex_texture(const GMLValue* x, const GMLValue* y, const GMLValue* u, const GMLValue* v);
void draw_vertex_texture_colour(const GMLValue* x, const GMLValue* y, const GMLValue* u, const GMLValue* v,
                                const GMLValue* colour, const GMLValue* alpha);
void draw_primitive_end();

void texture_set_interpolation(const GMLValue* enable);
void texture_set_repeat(const GMLValue* enable);

}  // namespace gml
