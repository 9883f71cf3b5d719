/*
 * Turns script draw calls into frame commands: each function converts its GMLValue arguments on
 * the calling thread and passes plain values, with the matching _exec function, to
 * record_frame_command. Nothing is drawn here, so the effect of a call depends on its place among
 * the recorded commands. The colour and alpha setters also update PrimitiveRenderer directly, and
 * the textured begin copies a texture record out of the handle registry; the rest only convert and
 * record.
 */
#include "runekiln/lib/graphics/DrawBuiltins.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/DrawExecutors.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RecordedArgs.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {

// The draw colour lives twice: game code reads the new one at once, while draws recorded earlier
// still run before the command that changes the render side.
void draw_set_colour(const GMLValue* colour)
{
    // Both sides are fed from this one converted value, so they cannot disagree about the colour.
    const GMLColor c(arg_int(colour));
    // Components go over in their own scale, with no division by 255. Without a renderer only this
    // half is skipped; the command is still recorded.
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance())
        primitives->SetDrawColour(static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue));
    record_frame_command(&draw_set_colour_exec, StoredUnsignedColour{static_cast<uint32_t>(c.Pack())});
}

void draw_set_alpha(const GMLValue* alpha)
{
    // Converted once and used for both sides. The value is not clamped here, so 1.5 is passed on
    // as 1.5.
    const float a = recorded_float(alpha);
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) primitives->SetDrawAlpha(a);
    record_frame_command(&draw_set_alpha_exec, a);
}

// Unlike the setters, the clears leave the game side's draw colour and alpha alone, so a later
// draw that uses them is not affected by the clear's arguments.
void draw_clear(const GMLValue* colour) { record_frame_command(&draw_clear_exec, recorded_colour(colour)); }

void draw_clear_alpha(const GMLValue* colour, const GMLValue* alpha)
{
    record_frame_command(&draw_clear_alpha_exec, recorded_colour(colour), recorded_float(alpha));
}

void draw_line(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2)
{
    // The values must stand in the order of the executor's parameters. The coordinates are all
    // floats, so two swapped ones would still compile and only show as a wrong line.
    record_frame_command(&draw_line_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2));
}

void draw_line_width(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                     const GMLValue* width)
{
    record_frame_command(&draw_line_width_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_float(width));
}

void draw_line_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                      const GMLValue* colour1, const GMLValue* colour2)
{
    record_frame_command(&draw_line_colour_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_colour(colour1), recorded_colour(colour2));
}

void draw_line_width_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                            const GMLValue* width, const GMLValue* colour1, const GMLValue* colour2)
{
    // The width goes between the coordinates and the colours here, as in the script call; a new
    // argument has to be added at the same position in the executor.
    record_frame_command(&draw_line_width_colour_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_float(width), recorded_colour(colour1), recorded_colour(colour2));
}

void draw_rectangle(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                    const GMLValue* outline)
{
    // The flag is settled now, by value > 0: 0.5 records an outline, while 0 and -1 record a
    // filled rectangle.
    record_frame_command(&draw_rectangle_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_flag(outline));
}

void draw_rectangle_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                           const GMLValue* colour1, const GMLValue* colour2, const GMLValue* colour3,
                           const GMLValue* colour4, const GMLValue* outline)
{
    // The four colours are passed in the script's order; which corner each one belongs to is
    // settled by the executor, so reordering them here would turn the gradient.
    record_frame_command(&draw_rectangle_colour_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_colour(colour1), recorded_colour(colour2),
                         recorded_colour(colour3), recorded_colour(colour4), recorded_flag(outline));
}

void draw_triangle_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                          const GMLValue* x3, const GMLValue* y3, const GMLValue* colour1, const GMLValue* colour2,
                          const GMLValue* colour3, const GMLValue* outline)
{
    record_frame_command(&draw_triangle_colour_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_float(x3), recorded_float(y3), recorded_colour(colour1),
                         recorded_colour(colour2), recorded_colour(colour3), recorded_flag(outline));
}

void draw_circle_colour(const GMLValue* x, const GMLValue* y, const GMLValue* radius, const GMLValue* colour1,
                        const GMLValue* colour2, const GMLValue* outline)
{
    // The shape is passed as centre and radius, unlike the ellipse below, which passes two points
    // and leaves any centre and radii to its executor.
    record_frame_command(&draw_circle_colour_exec, recorded_float(x), recorded_float(y), recorded_float(radius),
                         recorded_colour(colour1), recorded_colour(colour2), recorded_flag(outline));
}

void draw_ellipse_colour(const GMLValue* x1, const GMLValue* y1, const GMLValue* x2, const GMLValue* y2,
                         const GMLValue* colour1, const GMLValue* colour2, const GMLValue* outline)
{
    record_frame_command(&draw_ellipse_colour_exec, recorded_float(x1), recorded_float(y1), recorded_float(x2),
                         recorded_float(y2), recorded_colour(colour1), recorded_colour(colour2),
                         recorded_flag(outline));
}

void draw_primitive_begin_texture(const GMLValue* kind, const GMLValue* texture)
{
    // Stays in its default state when there is no registry or the id finds no record. The begin is
    // recorded even then, so the vertices and the end that follow still have their begin.
    TextureRecord contents;
    if (HandleRegistry* registry = HandleRegistry::Instance()) {
        // The record is copied out, not kept by pointer, because the pool's entry may be changed
        // or freed before the command runs.
        if (const TextureRecord* record = registry->Textures().Get(arg_int(texture))) contents = *record;
    }
    // The kind is passed on as a plain integer without a range check, so the executor receives
    // whatever number the script gave.
    record_frame_command(&draw_primitive_begin_texture_exec, arg_int(kind), contents);
}

void draw_vertex_texture(const GMLValue* x, const GMLValue* y, const GMLValue* u, const GMLValue* v)
{
    // The texture coordinates are recorded as given, with no mapping to the texture's place; the
    // vertex carries no colour or alpha of its own.
    record_frame_command(&draw_vertex_texture_exec, recorded_float(x), recorded_float(y), recorded_float(u),
                         recorded_float(v));
}

void draw_vertex_texture_colour(const GMLValue* x, const GMLValue* y, const GMLValue* u, const GMLValue* v,
                                const GMLValue* colour, const GMLValue* alpha)
{
    // Colour and alpha travel with this vertex alone, so the draw colour and alpha set by the
    // setters stay unchanged.
    record_frame_command(&draw_vertex_texture_colour_exec, recorded_float(x), recorded_float(y), recorded_float(u),
                         recorded_float(v), recorded_colour(colour), recorded_float(alpha));
}

// Carries no values: its meaning is its position after the begin and the vertices. No open
// primitive is tracked here, so pairing begin and end is up to the script.
void draw_primitive_end() { record_frame_command(&draw_primitive_end_exec); }

void texture_set_interpolation(const GMLValue* enable)
{
    // Recorded in line with the draws, so the switch applies from this point of the command order
    // and not to draws recorded before it. No game-side copy is kept.
    record_frame_command(&texture_set_interpolation_exec, recorded_flag(enable));
}

void texture_set_repeat(const GMLValue* enable)
{
    record_frame_command(&texture_set_repeat_exec, recorded_flag(enable));
}

}  // namespace gml
