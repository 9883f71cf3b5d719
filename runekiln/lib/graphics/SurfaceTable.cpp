#include "runekiln/lib/graphics/SurfaceTable.h"

#include "engine/render/TxTexture2d.h"

namespace gml {

TxPointer<TxTexture2d> SurfaceTable::GetSlotTarget(int32_t) const { return TxPointer<TxTexture2d>(); }

void SurfaceTable::CreateSurfaceTarget(int32_t, int32_t, int32_t, int32_t) {}

void surface_create_exec(int32_t id, int32_t width, int32_t height, int32_t kind)
{
    if (SurfaceTable* table = SurfaceTable::Instance()) table->CreateSurfaceTarget(id, width, height, kind);
}

void surface_free_exec(int32_t) {}
void surface_set_target_exec(int32_t) {}
void surface_reset_target_exec() {}
void draw_surface_exec(int32_t, float, float) {}
void draw_surface_ext_exec(int32_t, float, float, float, float, float, const GMLColor&, float) {}
void draw_surface_general_exec(int32_t, int32_t, int32_t, int32_t, int32_t, float, float, float, float, float,
                               const GMLColor&, const GMLColor&, const GMLColor&, const GMLColor&, float)
{
}

}  // namespace gml
