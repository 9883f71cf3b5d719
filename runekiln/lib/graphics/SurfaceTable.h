// The render-target slots behind the scripts' surfaces, and the executors
// of the surface built-ins on the graphics command thread. Room changes,
// restarts and game loads release every surface before the frame's memory
// is replaced. Surfaces come with their own table; until then no slot
// exists, every surface executor changes nothing and a surface names no
// texture.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/system/TxSingleton.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/builtins/GMLColor.h"


namespace gml {

class SurfaceTable : public TxSingleton<SurfaceTable> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // The render target of a surface's slot; empty when it has none.
    TxPointer<TxTexture2d> GetSlotTarget(int32_t surface) const;
    // Creates or reuses a render-target slot for the id (kind -1: a new one).
    void CreateSurfaceTarget(int32_t id, int32_t width, int32_t height, int32_t kind);

    // Releases every surface's render target.
    virtual void ReleaseAllSurfaces() { ++releases_; }
    int32_t ReleaseCount() const { return releases_; }
    // Reserves a render target of the size in the pool of the key, made at
    // once and queued there.
    virtual void ReserveTarget(int32_t key, int32_t width, int32_t height) { ++reserved_; }
    int32_t ReservedCount() const { return reserved_; }

private:
    int32_t releases_ = 0;
    int32_t reserved_ = 0;
};

void surface_create_exec(int32_t id, int32_t width, int32_t height, int32_t kind);
void surface_free_exec(int32_t surface);
void surface_set_target_exec(int32_t surface);
void surface_reset_target_exec();
void draw_surface_exec(int32_t surface, float x, float y);
void draw_surface_ext_exec(int32_t surface, float x, float y, float xscale, float yscale, float angle,
                           const GMLColor& colour, float alpha);
void draw_surface_general_exec(int32_t surface, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                               float y, float xscale, float yscale, float angle, const GMLColor& c1,
                               const GMLColor& c2, const GMLColor& c3, const GMLColor& c4, float alpha);

}  // namespace gml
