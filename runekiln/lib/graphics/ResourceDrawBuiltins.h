// The draw built-ins of sprites, backgrounds, surfaces and texts, the fog
// and projection built-ins, and the surface and sprite built-ins whose
// recording does more than convert and push (game thread).
//
// Built-ins that take a surface record nothing when the id is not live in
// the surface pool. Sprite, background and font indexes are not checked
// here; their executors check them. A text argument that is not a string is
// taken by its string form.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

void draw_sprite(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y);
struct DefaultDrawArgs;
// The default draw of an instance without a draw handler: draw_sprite_ext
// with its sprite and image variables.
void record_default_draw(const DefaultDrawArgs& args);
void draw_sprite_ext(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y,
                     const GMLValue* xscale, const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour,
                     const GMLValue* alpha);
void draw_sprite_general(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* left, const GMLValue* top,
                         const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                         const GMLValue* xscale, const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour1,
                         const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4,
                         const GMLValue* alpha);
void draw_sprite_part_ext(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* left, const GMLValue* top,
                          const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                          const GMLValue* xscale, const GMLValue* yscale, const GMLValue* colour,
                          const GMLValue* alpha);
// Over the room: unit scales, white, alpha 1, the room size globals.
void draw_sprite_tiled(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y);
void draw_sprite_tiled_ext(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y,
                           const GMLValue* xscale, const GMLValue* yscale, const GMLValue* colour,
                           const GMLValue* alpha);

void draw_background(const GMLValue* background, const GMLValue* x, const GMLValue* y);
void draw_background_ext(const GMLValue* background, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                         const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha);
void draw_background_part(const GMLValue* background, const GMLValue* left, const GMLValue* top, const GMLValue* width,
                          const GMLValue* height, const GMLValue* x, const GMLValue* y);
void draw_background_part_ext(const GMLValue* background, const GMLValue* left, const GMLValue* top,
                              const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                              const GMLValue* xscale, const GMLValue* yscale, const GMLValue* colour,
                              const GMLValue* alpha);
// width or height < 0: the whole background.
void draw_background_general(const GMLValue* background, const GMLValue* left, const GMLValue* top,
                             const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                             const GMLValue* xscale, const GMLValue* yscale, const GMLValue* angle,
                             const GMLValue* colour1, const GMLValue* colour2, const GMLValue* colour3,
                             const GMLValue* colour4, const GMLValue* alpha);

void draw_surface(const GMLValue* surface, const GMLValue* x, const GMLValue* y);
void draw_surface_ext(const GMLValue* surface, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                      const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha);
void draw_surface_general(const GMLValue* surface, const GMLValue* left, const GMLValue* top, const GMLValue* width,
                          const GMLValue* height, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                          const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour1,
                          const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4,
                          const GMLValue* alpha);
// Four copies in the outline colour, offset by width (scaled) right, down,
// up and left, then the surface itself in its colour.
void draw_surface_outlined(const GMLValue* surface, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                           const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha,
                           const GMLValue* outlineColour, const GMLValue* unused, const GMLValue* width);
// 1 when the id is live in the surface pool, else 0.
GMLValue* surface_exists(GMLValue* result, const GMLValue* surface);
void surface_set_target(const GMLValue* surface);
void surface_reset_target();
// Records the render-side free of a live surface and frees its pool entry
// and its texture record; the variable becomes -1 in every case.
void surface_free(GMLValue* variable);

void draw_text(const GMLValue* x, const GMLValue* y, const GMLValue* text);
void draw_text_colour(const GMLValue* x, const GMLValue* y, const GMLValue* text, const GMLValue* colour1,
                      const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4, const GMLValue* alpha);
void draw_text_transformed(const GMLValue* x, const GMLValue* y, const GMLValue* text, const GMLValue* xscale,
                           const GMLValue* yscale, const GMLValue* angle);
void draw_text_transformed_colour(const GMLValue* x, const GMLValue* y, const GMLValue* text, const GMLValue* xscale,
                                  const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour1,
                                  const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4,
                                  const GMLValue* alpha);
// The game side's font and alignment change at once; the render side is
// recorded.
void draw_set_font(const GMLValue* font);
void draw_set_halign(const GMLValue* value);
void draw_set_valign(const GMLValue* value);

void d3d_set_fog(const GMLValue* enable, const GMLValue* colour, const GMLValue* start, const GMLValue* end);
void d3d_set_projection_ortho(const GMLValue* x, const GMLValue* y, const GMLValue* width, const GMLValue* height,
                              const GMLValue* angle);

void sprite_delete(const GMLValue* sprite);
// Reserves a run-time sprite of the size, then (for a live surface) records
// the copy of the surface's area into it and gives its id; -1 for a surface
// that is not live or when no run-time sprite is free.
GMLValue* sprite_create_from_surface(GMLValue* result, const GMLValue* surface, const GMLValue* x, const GMLValue* y,
                                     const GMLValue* width, const GMLValue* height, const GMLValue* flag1,
                                     const GMLValue* flag2, const GMLValue* flag3, const GMLValue* flag4,
                                     const GMLValue* originX, const GMLValue* originY, const GMLValue* frames);

}  // namespace gml
