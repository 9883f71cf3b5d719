/*
 * Turns script draw calls into frame commands: the arguments become plain numbers, colours and
 * texts through the recorded_ helpers, and record_frame_command takes them together with the
 * executor that is to run later. Since conversion happens at the call, a script that changes its
 * variables afterwards does not change what was recorded. Calls that take a surface id first ask
 * the handle registry whether it is live, and record nothing for a dead one. Font settings,
 * surface freeing and sprite creation also change game-side state at once, because the script goes
 * on before the command runs; in those the order of the steps matters.
 */
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"

#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/graphics/RecordedArgs.h"
#include "runekiln/lib/graphics/SpriteDrawExecutors.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceRecord.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/graphics/TextDrawExecutors.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/BackgroundBuiltins.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/resources/SpriteCopyExecutors.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/resources/FontManager.h"

namespace gml {

namespace {

// Index handed to colour_constant by draw_sprite_tiled; it has to stay in step with that table.
constexpr int32_t kWhiteConstant = 18;

// The surface id when it is live in the surface pool.
bool LiveSurface(const GMLValue* surface, int32_t& id)
{
    // Written even when the answer is false, so callers use id only after a true result. The value
    // truncates toward zero before the lookup: 3.9 tests surface 3, and -0.5 tests surface 0.
    id = arg_int(surface);
    // Without a registry no surface counts as live, so the surface calls below quietly do nothing
    // instead of dereferencing null.
    HandleRegistry* registry = HandleRegistry::Instance();
    // The answer holds for the moment of recording; a surface_free recorded later in the frame
    // does not undo commands already recorded with this id.
    return registry != nullptr && registry->Surfaces().Get(id) != nullptr;
}

// Expects an id that LiveSurface has accepted. The position comes in as doubles, not script
// values, so that draw_surface_outlined can add its offsets at full precision and the sum is
// rounded to float just once.
void RecordSurfaceExt(int32_t surface, double x, double y, const GMLValue* xscale, const GMLValue* yscale,
                      const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha)
{
    record_frame_command(&draw_surface_ext_exec, surface, static_cast<float>(x), static_cast<float>(y),
                         recorded_float(xscale), recorded_float(yscale), recorded_float(angle), recorded_colour(colour),
                         recorded_float(alpha));
}

}  // namespace

// --- sprites -------------------------------------------------------------------------

void draw_sprite(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y)
{
    // The sprite index truncates but the subimage stays a float: 2.7 as a sprite is 2, while as a
    // subimage it reaches the executor with its fraction.
    record_frame_command(&draw_sprite_exec, recorded_int(sprite), recorded_float(subimage), recorded_float(x),
                         recorded_float(y));
}

// record_default_draw comes through here too, so a changed conversion alters the default draw as
// well as the script call.
void draw_sprite_ext(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y,
                     const GMLValue* xscale, const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour,
                     const GMLValue* alpha)
{
    record_frame_command(&draw_sprite_ext_exec, recorded_int(sprite), recorded_float(subimage), recorded_float(x),
                         recorded_float(y), recorded_float(xscale), recorded_float(yscale), recorded_float(angle),
                         recorded_colour(colour), recorded_float(alpha));
}

// Wraps the plain numbers as script Reals and takes the script's own path, so a default draw and a
// draw_sprite_ext call with the same numbers record the same command.
void record_default_draw(const DefaultDrawArgs& args)
{
    GMLValue sprite, subimage, x, y, xscale, yscale, angle, colour, alpha;
    value_init_real(&sprite, args.sprite);
    value_init_real(&subimage, args.subimage);
    value_init_real(&x, args.x);
    value_init_real(&y, args.y);
    value_init_real(&xscale, args.xscale);
    value_init_real(&yscale, args.yscale);
    value_init_real(&angle, args.angle);
    value_init_real(&colour, args.colour);
    value_init_real(&alpha, args.alpha);
    // Passing addresses of locals works because the recorded_ helpers return converted values; the
    // command keeps no pointer to these Reals once the call is over.
    draw_sprite_ext(&sprite, &subimage, &x, &y, &xscale, &yscale, &angle, &colour, &alpha);
}

void draw_sprite_general(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* left, const GMLValue* top,
                         const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                         const GMLValue* xscale, const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour1,
                         const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4,
                         const GMLValue* alpha)
{
    // The source rectangle (left, top, width, height) keeps its fractions here, whereas
    // draw_background_general and draw_surface_general truncate it to whole numbers. Four colours
    // are recorded but a single alpha serves them all.
    record_frame_command(&draw_sprite_general_exec, recorded_int(sprite), recorded_float(subimage),
                         recorded_float(left), recorded_float(top), recorded_float(width), recorded_float(height),
                         recorded_float(x), recorded_float(y), recorded_float(xscale), recorded_float(yscale),
                         recorded_float(angle), recorded_colour(colour1), recorded_colour(colour2),
                         recorded_colour(colour3), recorded_colour(colour4), recorded_float(alpha));
}

void draw_sprite_part_ext(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* left, const GMLValue* top,
                          const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                          const GMLValue* xscale, const GMLValue* yscale, const GMLValue* colour, const GMLValue* alpha)
{
    record_frame_command(&draw_sprite_part_ext_exec, recorded_int(sprite), recorded_float(subimage),
                         recorded_float(left), recorded_float(top), recorded_float(width), recorded_float(height),
                         recorded_float(x), recorded_float(y), recorded_float(xscale), recorded_float(yscale),
                         recorded_colour(colour), recorded_float(alpha));
}

void draw_sprite_tiled(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y)
{
    // The plain form has no colour argument, so white is looked up in the constants and passed to
    // the same executor that draw_sprite_tiled_ext uses, with scales and alpha of 1.
    const GMLColor white(arg_int(&colour_constant(kWhiteConstant)));
    // The room size is read now and travels in the command, so a room change made after this call
    // does not affect tiling already recorded. The argument order must match the one in
    // draw_sprite_tiled_ext, as both feed one executor.
    record_frame_command(&draw_sprite_tiled_exec, recorded_int(sprite), recorded_float(subimage), recorded_float(x),
                         recorded_float(y), 1.0f, 1.0f, white, 1.0f, recorded_float(&room_width_global()),
                         recorded_float(&room_height_global()));
}

void draw_sprite_tiled_ext(const GMLValue* sprite, const GMLValue* subimage, const GMLValue* x, const GMLValue* y,
                           const GMLValue* xscale, const GMLValue* yscale, const GMLValue* colour,
                           const GMLValue* alpha)
{
    record_frame_command(&draw_sprite_tiled_exec, recorded_int(sprite), recorded_float(subimage), recorded_float(x),
                         recorded_float(y), recorded_float(xscale), recorded_float(yscale), recorded_colour(colour),
                         recorded_float(alpha), recorded_float(&room_width_global()),
                         recorded_float(&room_height_global()));
}

// --- backgrounds ------------------------------------------------------------------------

void draw_background(const GMLValue* background, const GMLValue* x, const GMLValue* y)
{
    record_frame_command(&draw_background_exec, recorded_int(background), recorded_float(x), recorded_float(y));
}

void draw_background_ext(const GMLValue* background, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                         const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha)
{
    // The colour goes in as a bare int32_t, not as the StoredColour the sprite calls record. Both
    // start from arg_int, so the number is the same, but the type has to suit the executor's
    // parameter.
    record_frame_command(&draw_background_ext_exec, recorded_int(background), recorded_float(x), recorded_float(y),
                         recorded_float(xscale), recorded_float(yscale), recorded_float(angle), recorded_int(colour),
                         recorded_float(alpha));
}

void draw_background_part(const GMLValue* background, const GMLValue* left, const GMLValue* top, const GMLValue* width,
                          const GMLValue* height, const GMLValue* x, const GMLValue* y)
{
    // The source rectangle is cut to whole numbers while the position keeps its fraction: a left
    // of 10.9 is recorded as 10, an x of 10.9 stays about 10.9.
    record_frame_command(&draw_background_part_exec, recorded_int(background), recorded_int(left), recorded_int(top),
                         recorded_int(width), recorded_int(height), recorded_float(x), recorded_float(y));
}

void draw_background_part_ext(const GMLValue* background, const GMLValue* left, const GMLValue* top,
                              const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                              const GMLValue* xscale, const GMLValue* yscale, const GMLValue* colour,
                              const GMLValue* alpha)
{
    record_frame_command(&draw_background_part_ext_exec, recorded_int(background), recorded_int(left),
                         recorded_int(top), recorded_int(width), recorded_int(height), recorded_float(x),
                         recorded_float(y), recorded_float(xscale), recorded_float(yscale), recorded_int(colour),
                         recorded_float(alpha));
}

void draw_background_general(const GMLValue* background, const GMLValue* left, const GMLValue* top,
                             const GMLValue* width, const GMLValue* height, const GMLValue* x, const GMLValue* y,
                             const GMLValue* xscale, const GMLValue* yscale, const GMLValue* angle,
                             const GMLValue* colour1, const GMLValue* colour2, const GMLValue* colour3,
                             const GMLValue* colour4, const GMLValue* alpha)
{
    // The order is source rectangle, position, scales, angle, four colours, alpha. Many neighbours
    // share a type, so two swapped arguments would still compile.
    record_frame_command(&draw_background_general_exec, recorded_int(background), recorded_int(left), recorded_int(top),
                         recorded_int(width), recorded_int(height), recorded_float(x), recorded_float(y),
                         recorded_float(xscale), recorded_float(yscale), recorded_float(angle), recorded_int(colour1),
                         recorded_int(colour2), recorded_int(colour3), recorded_int(colour4), recorded_float(alpha));
}

// --- surfaces ------------------------------------------------------------------------------

void draw_surface(const GMLValue* surface, const GMLValue* x, const GMLValue* y)
{
    int32_t id = 0;
    if (!LiveSurface(surface, id)) return;
    // Records the id that was checked, not a second conversion of the script value, so the test
    // and the command cannot disagree.
    record_frame_command(&draw_surface_exec, id, recorded_float(x), recorded_float(y));
}

void draw_surface_ext(const GMLValue* surface, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                      const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha)
{
    int32_t id = 0;
    if (!LiveSurface(surface, id)) return;
    // Position is read as doubles to suit RecordSurfaceExt; the other values stay script values
    // and are converted there.
    RecordSurfaceExt(id, arg_real(x), arg_real(y), xscale, yscale, angle, colour, alpha);
}

void draw_surface_general(const GMLValue* surface, const GMLValue* left, const GMLValue* top, const GMLValue* width,
                          const GMLValue* height, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                          const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour1,
                          const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4,
                          const GMLValue* alpha)
{
    int32_t id = 0;
    if (!LiveSurface(surface, id)) return;
    // Truncates the source rectangle as the background calls do, but records its colours as
    // StoredColour as the sprite calls do.
    record_frame_command(&draw_surface_general_exec, id, recorded_int(left), recorded_int(top), recorded_int(width),
                         recorded_int(height), recorded_float(x), recorded_float(y), recorded_float(xscale),
                         recorded_float(yscale), recorded_float(angle), recorded_colour(colour1),
                         recorded_colour(colour2), recorded_colour(colour3), recorded_colour(colour4),
                         recorded_float(alpha));
}

// Builds an outline from five draws of the same surface: four copies in the outline colour,
// shifted right, down, up and left, then the surface itself in its own colour. The unnamed
// parameter is accepted and ignored. One alpha applies to all five draws.
void draw_surface_outlined(const GMLValue* surface, const GMLValue* x, const GMLValue* y, const GMLValue* xscale,
                           const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour, const GMLValue* alpha,
                           const GMLValue* outlineColour, const GMLValue*, const GMLValue* width)
{
    int32_t id = 0;
    if (!LiveSurface(surface, id)) return;
    const double px = arg_real(x);
    const double py = arg_real(y);
    // The shift grows with the scale, so the outline keeps its proportion to the surface. With
    // width 2, xscale 3 and yscale 1, dx is 6 and dy is 2; at (100, 50) the copies land on (106,
    // 50), (100, 52), (100, 48) and (94, 50). The angle does not turn these offsets, and a
    // negative scale merely swaps the two opposite copies.
    const double dx = arg_real(width) * arg_real(xscale);
    const double dy = arg_real(width) * arg_real(yscale);
    RecordSurfaceExt(id, px + dx, py, xscale, yscale, angle, outlineColour, alpha);
    RecordSurfaceExt(id, px, py + dy, xscale, yscale, angle, outlineColour, alpha);
    RecordSurfaceExt(id, px, py - dy, xscale, yscale, angle, outlineColour, alpha);
    RecordSurfaceExt(id, px - dx, py, xscale, yscale, angle, outlineColour, alpha);
    // Recorded last so that it is drawn over the four shifted copies; placed earlier, it would be
    // covered by them.
    RecordSurfaceExt(id, px, py, xscale, yscale, angle, colour, alpha);
}

// Answers straight from the game-side pool and records nothing, so the script gets its 1 or 0
// without waiting for queued commands.
GMLValue* surface_exists(GMLValue* result, const GMLValue* surface)
{
    int32_t id = 0;
    return value_init_real(result, LiveSurface(surface, id) ? 1.0 : 0.0);
}

void surface_set_target(const GMLValue* surface)
{
    int32_t id = 0;
    // A dead id leaves the current target alone, so the draws that follow go wherever they were
    // going before.
    if (!LiveSurface(surface, id)) return;
    record_frame_command(&surface_set_target_exec, id);
}

// Has no id to test and is always recorded, even when the surface_set_target before it was dropped
// for a dead id; the executor can therefore run without a matching set.
void surface_reset_target() { record_frame_command(&surface_reset_target_exec); }

// Takes the script's variable itself, not a copy of its value, because the variable is overwritten
// at the end.
void surface_free(GMLValue* variable)
{
    int32_t id = 0;
    if (LiveSurface(variable, id)) {
        // The command carries the id by value, so it does not depend on the pool entry released
        // just below. Draws recorded earlier with this id stay ahead of it.
        record_frame_command(&surface_free_exec, id);
        // Needs no null test: LiveSurface returns true only when the registry exists.
        HandleRegistry* registry = HandleRegistry::Instance();
        // The texture record naming the surface goes with it.
        const int32_t texture = registry->Surfaces().Get(id)->texture;
        // A negative number means the surface has no texture record to release.
        if (texture >= 0) registry->Textures().Free(texture);
        // Comes last because the texture number is read from this entry; freeing the surface first
        // would lose the way to its texture record.
        registry->Surfaces().Free(id);
    }
    // Runs whether or not a live surface was found, so the variable stops naming the id in either
    // case. Another variable holding the same id keeps its number.
    if (variable != nullptr) value_set_real(variable, -1.0);
}

// --- texts -------------------------------------------------------------------------------------

void draw_text(const GMLValue* x, const GMLValue* y, const GMLValue* text)
{
    // Colour, font and alignment are not part of this command. Font and alignment travel as
    // commands of their own from the draw_set_ calls, so their order relative to the text matters.
    record_frame_command(&draw_text_exec, recorded_float(x), recorded_float(y), recorded_text(text));
}

void draw_text_colour(const GMLValue* x, const GMLValue* y, const GMLValue* text, const GMLValue* colour1,
                      const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4, const GMLValue* alpha)
{
    // Four colours share one alpha. They are passed on in script order; which corner each belongs
    // to is left to the executor.
    record_frame_command(&draw_text_colour_exec, recorded_float(x), recorded_float(y), recorded_text(text),
                         recorded_colour(colour1), recorded_colour(colour2), recorded_colour(colour3),
                         recorded_colour(colour4), recorded_float(alpha));
}

void draw_text_transformed(const GMLValue* x, const GMLValue* y, const GMLValue* text, const GMLValue* xscale,
                           const GMLValue* yscale, const GMLValue* angle)
{
    record_frame_command(&draw_text_transformed_exec, recorded_float(x), recorded_float(y), recorded_text(text),
                         recorded_float(xscale), recorded_float(yscale), recorded_float(angle));
}

void draw_text_transformed_colour(const GMLValue* x, const GMLValue* y, const GMLValue* text, const GMLValue* xscale,
                                  const GMLValue* yscale, const GMLValue* angle, const GMLValue* colour1,
                                  const GMLValue* colour2, const GMLValue* colour3, const GMLValue* colour4,
                                  const GMLValue* alpha)
{
    record_frame_command(&draw_text_transformed_colour_exec, recorded_float(x), recorded_float(y), recorded_text(text),
                         recorded_float(xscale), recorded_float(yscale), recorded_float(angle),
                         recorded_colour(colour1), recorded_colour(colour2), recorded_colour(colour3),
                         recorded_colour(colour4), recorded_float(alpha));
}

void draw_set_font(const GMLValue* font)
{
    // Converted once, so the FontManager and the command receive the same index. The manager
    // changes during this call, while the recorded command changes the font later, in its place
    // among the draws.
    const int32_t index = recorded_int(font);
    // A headless runtime may run without fonts: only the draw is recorded.
    if (FontManager* fonts = FontManager::Instance()) fonts->SetFont(index);
    record_frame_command(&draw_set_font_exec, index);
}

void draw_set_halign(const GMLValue* value)
{
    // Works as draw_set_font does: the game side is updated immediately and the command follows
    // with the same truncated number, still recorded when there is no FontManager.
    const int32_t halign = recorded_int(value);
    if (FontManager* fonts = FontManager::Instance()) fonts->SetHalign(halign);
    record_frame_command(&draw_set_halign_exec, halign);
}

void draw_set_valign(const GMLValue* value)
{
    const int32_t valign = recorded_int(value);
    if (FontManager* fonts = FontManager::Instance()) fonts->SetValign(valign);
    record_frame_command(&draw_set_valign_exec, valign);
}

// --- fog and projection -----------------------------------------------------------------------

void d3d_set_fog(const GMLValue* enable, const GMLValue* colour, const GMLValue* start, const GMLValue* end)
{
    // The enable argument is a flag, true above zero: 0.5 switches fog on, 0 and -1 switch it off.
    // Colour and distances are recorded in both cases.
    record_frame_command(&d3d_set_fog_exec, recorded_flag(enable), recorded_colour(colour), recorded_float(start),
                         recorded_float(end));
}

void d3d_set_projection_ortho(const GMLValue* x, const GMLValue* y, const GMLValue* width, const GMLValue* height,
                              const GMLValue* angle)
{
    record_frame_command(&d3d_set_projection_ortho_exec, recorded_float(x), recorded_float(y), recorded_float(width),
                         recorded_float(height), recorded_float(angle));
}

// --- sprites made and freed -------------------------------------------------------------------------

void sprite_delete(const GMLValue* sprite) { record_frame_command(&sprite_delete_exec, recorded_int(sprite)); }

// Splits the work in two: the sprite index is reserved now, because the script needs a number to
// return, and the copy from the surface is left to the command. The result is -1 when no sprite
// could be made or the surface is not live.
GMLValue* sprite_create_from_surface(GMLValue* result, const GMLValue* surface, const GMLValue* x, const GMLValue* y,
                                     const GMLValue* width, const GMLValue* height, const GMLValue* flag1,
                                     const GMLValue* flag2, const GMLValue* flag3, const GMLValue* flag4,
                                     const GMLValue* originX, const GMLValue* originY, const GMLValue* frames)
{
    // Size is truncated once and used both for the new sprite and for the command, so the two
    // agree: a width of 64.9 gives 64 in both.
    const int32_t w = recorded_int(width);
    const int32_t h = recorded_int(height);
    SpriteManager* sprites = SpriteManager::Instance();
    // A missing SpriteManager is folded into the same -1 as a failed creation, leaving one test
    // below. The second flag is needed here as 1 or 0 and is recorded again with the command.
    const int32_t sprite = sprites ? sprites->CreateDynamicSprite(w, h, recorded_flag(flag2) ? 1 : 0) : -1;
    int32_t id = 0;
    // A negative sprite ends the test before the surface is looked up; past this line both the
    // sprite index and the surface id are usable.
    if (sprite < 0 || !LiveSurface(surface, id)) return value_init_real(result, -1.0);
    record_frame_command(&sprite_create_from_surface_exec, id, sprite, recorded_float(x), recorded_float(y), w, h,
                         recorded_flag(flag1), recorded_flag(flag2), recorded_flag(flag3), recorded_flag(flag4),
                         recorded_float(originX), recorded_float(originY), recorded_int(frames));
    // Registers the handle under the very number the sprite manager gave, so the number returned
    // to the script serves both tables. The registry is known to exist here, since LiveSurface has
    // just succeeded.
    HandleRegistry::Get().Sprites().CreateAt(sprite);
    return value_init_real(result, static_cast<double>(sprite));
}

}  // namespace gml
