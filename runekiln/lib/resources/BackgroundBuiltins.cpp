/*
 * Answers size queries for scripts and turns background draws into sprite batch entries. The size
 * queries resolve a script value to a background index, while the draws look up a handle in the
 * registry and go on with the id stored there. The shorter draw forms all pass through
 * draw_background_general_exec, filling in fixed values for what they do not take.
 */
#include "runekiln/lib/resources/BackgroundBuiltins.h"

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/ResourceHandles.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

constexpr int32_t kBackgroundWhite = 0xFFFFFF;

// Turns away negative indices and a missing database, so callers have only null to test for.
const BackgroundRecord* background_record_of(int32_t index)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    return database && index >= 0 ? database->GetBackgroundRecord(index) : nullptr;
}

}  // namespace

GMLValue* background_get_width(GMLValue* result, const GMLValue* background)
{
    const BackgroundRecord* record = background_record_of(resolve_background(background));
    return value_init_real(result, record ? record->width : 0);
}

GMLValue* background_get_height(GMLValue* result, const GMLValue* background)
{
    const BackgroundRecord* record = background_record_of(resolve_background(background));
    return value_init_real(result, record ? record->height : 0);
}

void draw_background_general_exec(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                                  float y, float xscale, float yscale, float rotation, int32_t c1, int32_t c2,
                                  int32_t c3, int32_t c4, float alpha)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    IdRecord* entry = registry ? registry->GetBackground(background) : nullptr;
    // The handle and the background index are different numbers: from here on entry->id is used,
    // not `background`.
    const BackgroundRecord* record = entry ? background_record_of(entry->id) : nullptr;
    SpriteManager* sprites = SpriteManager::Instance();
    if (!record || !sprites) return;
    // Has to come before the size and the texture part are set, as both use the result. Only
    // negative values are replaced: -1 on a 64 pixel wide background gives 64, while 0 stays 0.
    if (width < 0) width = record->width;
    if (height < 0) height = record->height;
    // The setters below and CloseBatchEntry belong together and run only when this succeeds. A new
    // early return should go above this line, or the entry would be left without its close.
    if (!sprites->SetBatchBackgroundRect(entry->id)) return;
    sprites->SetBatchPosition(x, y);
    sprites->SetBatchRotation(rotation);
    // The scale changes only the drawn size; the texture part below takes the unscaled one. A 32
    // pixel wide part with xscale 2 is drawn 64 wide but still covers 32 pixels of the image.
    sprites->SetBatchSize(static_cast<float>(width) * xscale, static_cast<float>(height) * yscale);
    sprites->SetBatchBackgroundPartUV(entry->id, left, top, width, height);
    const int32_t colours[4] = {c1, c2, c3, c4};
    sprites->SetBatchCornerColours(colours, alpha);
    sprites->CloseBatchEntry();
}

void draw_background_exec(int32_t background, float x, float y)
{
    draw_background_general_exec(background, 0, 0, -1, -1, x, y, 1.0f, 1.0f, 0.0f, kBackgroundWhite, kBackgroundWhite,
                                 kBackgroundWhite, kBackgroundWhite, 1.0f);
}

void draw_background_ext_exec(int32_t background, float x, float y, float xscale, float yscale, float rotation,
                              int32_t colour, float alpha)
{
    // The -1 sizes ask for the background's own, and the one colour goes to all four corners.
    draw_background_general_exec(background, 0, 0, -1, -1, x, y, xscale, yscale, rotation, colour, colour, colour,
                                 colour, alpha);
}

void draw_background_part_exec(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                               float y)
{
    // Sizes are passed on as given, so a negative one means the background's own here too.
    draw_background_general_exec(background, left, top, width, height, x, y, 1.0f, 1.0f, 0.0f, kBackgroundWhite,
                                 kBackgroundWhite, kBackgroundWhite, kBackgroundWhite, 1.0f);
}

void draw_background_part_ext_exec(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height,
                                   float x, float y, float xscale, float yscale, int32_t colour, float alpha)
{
    // This form takes no rotation, so it is fixed at 0.
    draw_background_general_exec(background, left, top, width, height, x, y, xscale, yscale, 0.0f, colour, colour,
                                 colour, colour, alpha);
}

}  // namespace gml
