/*
 * Creates surface records on the game thread and answers size and texture queries from them, while
 * the render targets themselves are made later by queued commands. The record is filled in at
 * once, so a script can ask for the size before the graphics command thread has run. The copy
 * built-in is put together from other recorded commands and depends on their order.
 */
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/graphics/FrameCommands.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceRecord.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {

namespace {

// Blend-mode values one and zero.
constexpr int32_t kCopyBlendOne = 5;
constexpr int32_t kCopyBlendZero = 4;

GMLValue* CreateSurfaceRecord(GMLValue* result, int32_t width, int32_t height, int32_t key)
{
    HandleRegistry& registry = HandleRegistry::Get();
    SurfaceRecord* record = registry.Surfaces().Create();
    record->width = width;
    record->height = height;
    // The id goes along because the graphics command thread finds its slot by id and does not use
    // the record.
    command_push_4_ints(&surface_create_exec, record->id, width, height, key);
    return value_init_real(result, static_cast<double>(record->id));
}

SurfaceRecord* LiveSurfaceRecord(const GMLValue* surface)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry != nullptr ? registry->Surfaces().Get(arg_int(surface)) : nullptr;
}

}  // namespace

GMLValue* surface_create(GMLValue* result, const GMLValue* width, const GMLValue* height)
{
    // A negative key keeps the surface out of the target pools: its target is made to the exact
    // size.
    return CreateSurfaceRecord(result, arg_int(width), arg_int(height), -1);
}

GMLValue* surface_create_keyed(GMLValue* result, const GMLValue* width, const GMLValue* height, const GMLValue* key)
{
    return CreateSurfaceRecord(result, arg_int(width), arg_int(height), arg_int(key));
}

GMLValue* surface_get_width(GMLValue* result, const GMLValue* surface)
{
    const SurfaceRecord* record = LiveSurfaceRecord(surface);
    return value_init_real(result, record != nullptr ? static_cast<double>(record->width) : 0.0);
}

GMLValue* surface_get_height(GMLValue* result, const GMLValue* surface)
{
    const SurfaceRecord* record = LiveSurfaceRecord(surface);
    return value_init_real(result, record != nullptr ? static_cast<double>(record->height) : 0.0);
}

GMLValue* surface_get_texture(GMLValue* result, const GMLValue* surface)
{
    SurfaceRecord* record = LiveSurfaceRecord(surface);
    if (record == nullptr) return value_init_real(result, -1.0);
    HandlePool<TextureRecord>& textures = HandleRegistry::Get().Textures();
    // The first call finds no record under -1 and makes one; later calls return the same id. If
    // that texture record is no longer live, a new one is made and remembered.
    if (textures.Get(record->texture) == nullptr) {
        TextureRecord* texture = textures.Create();
        texture->kind = TextureRecord::kSurface;
        texture->source = record->id;
        record->texture = texture->id;
    }
    return value_init_real(result, static_cast<double>(record->texture));
}

void surface_copy(const GMLValue* destination, const GMLValue* x, const GMLValue* y, const GMLValue* source)
{
    // Without its set, the reset below would take off a target the script
    // set itself.
    if (LiveSurfaceRecord(destination) == nullptr) return;
    int32_t kept[4];
    // Read before the change below, as these are the values put back at the end.
    get_blend_factors(kept);
    // With one and zero, transparent texels of the source overwrite the destination as well, alpha
    // included.
    set_blend_factors(kCopyBlendOne, kCopyBlendZero, kCopyBlendOne, kCopyBlendZero);
    surface_set_target(destination);
    draw_surface(source, x, y);
    record_frame_command(&surface_reset_target_exec);
    // Restored after the draw is recorded, so that the draw runs under the copy factors.
    set_blend_factors(kept[0], kept[1], kept[2], kept[3]);
}

}  // namespace gml
