// Executors of the colour, clear, line, rectangle, triangle, circle, ellipse
// and textured-primitive built-ins, and of the graphics reset request, on
// the graphics command thread. Colours arrive as GMLColor (rebuilt from the
// packed integer); unless a name says otherwise an executor draws them with
// the alpha of the primitive renderer's render-side colour.
#pragma once

#include <cstdint>

#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/TextureRecord.h"

namespace gml {

void draw_set_colour_exec(const GMLColor& colour);
void draw_set_alpha_exec(float alpha);
void draw_clear_exec(const GMLColor& colour);
void draw_clear_alpha_exec(const GMLColor& colour, float alpha);
void draw_line_exec(float x1, float y1, float x2, float y2);
void draw_line_width_exec(float x1, float y1, float x2, float y2, float width);
void draw_line_colour_exec(float x1, float y1, float x2, float y2, const GMLColor& c1, const GMLColor& c2);
void draw_line_width_colour_exec(float x1, float y1, float x2, float y2, float width, const GMLColor& c1,
                                 const GMLColor& c2);
// From the smaller corner, with the absolute width and height.
void draw_rectangle_exec(float x1, float y1, float x2, float y2, bool outline);
// c1 top-left, c2 top-right, c3 bottom-right, c4 bottom-left.
void draw_rectangle_colour_exec(float x1, float y1, float x2, float y2, const GMLColor& c1, const GMLColor& c2,
                                const GMLColor& c3, const GMLColor& c4, bool outline);
// Always filled.
void draw_triangle_colour_exec(float x1, float y1, float x2, float y2, float x3, float y3, const GMLColor& c1,
                               const GMLColor& c2, const GMLColor& c3, bool outline);
void draw_circle_colour_exec(float x, float y, float radius, const GMLColor& centre, const GMLColor& edge,
                             bool outline);
// Centred in the box, half its width and height as radii.
void draw_ellipse_colour_exec(float x1, float y1, float x2, float y2, const GMLColor& centre, const GMLColor& edge,
                              bool outline);
// The texture as it was when the built-in was recorded (a surface, or a
// sprite frame); kinds 3 fan, 4 list, 5 strip, any other kind begins none.
void draw_primitive_begin_texture_exec(int32_t kind, const TextureRecord& texture);
void draw_vertex_texture_exec(float x, float y, float u, float v);
void draw_vertex_texture_colour_exec(float x, float y, float u, float v, const GMLColor& colour, float alpha);
void draw_primitive_end_exec();
// The frame's drawing so far is handed over and the default target state
// starts again, unless a surface is the target (the argument is not used).
void graphics_reset_exec(int32_t unused);

// The primitive type of a textured-primitive kind, or -1.
int32_t textured_primitive_type(int32_t kind);

}  // namespace gml
