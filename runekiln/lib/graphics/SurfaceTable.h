// The render-target slots behind the scripts' surfaces, and the executors
// of the surface built-ins on the graphics command thread.
//
// The game thread keeps only a record (id, width, height) per surface in
// the surface pool; this table binds up to 64 live surfaces to render
// targets. Keyed pools hold spare targets the game reserves at start, so a
// keyed surface takes a ready target instead of making one. A freed
// surface's target is held for two ticks (commands recorded in its last
// frame may still draw with it) and then released or returned to its key's
// pool.
//
// A surface index (id minus the pool's id base) outside 0..63, or one that
// found no free slot, has no slot: every operation on it does nothing.
//
// Threads: ReleaseAllSurfaces, ReserveTarget and Housekeeping run on the
// game thread while the command thread is idle (end of tick, restart, room
// change); everything else runs on the graphics command thread.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/SurfaceDrawnAreas.h"

namespace gml {

class RunekilnShaderProgram;

class SurfaceTable : public TxSingleton<SurfaceTable> {
public:
    static constexpr int32_t kSlotCount = 64;
    // Ticks a freed surface's target is kept.
    static constexpr int32_t kReleaseTicks = 2;

    struct Slot {
        int32_t surfaceIndex = -1;
        uint8_t free = 1;
        int32_t key = -1;
        int32_t width = 0;
        int32_t height = 0;
        int32_t countdown = 0;
        TxPointer<TxTexture2d> target;
    };

    SurfaceTable();
    ~SurfaceTable() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // --- game thread ----------------------------------------------------------

    // Every surface in use starts its release; the surface pool's id base
    // moves past every id it gave, its records (and their texture records)
    // are deleted.
    virtual void ReleaseAllSurfaces();
    // Sets the key's pool size and queues one new render target of it
    // (none without a renderer). The count of reservations asked for is
    // kept.
    virtual void ReserveTarget(int32_t key, int32_t width, int32_t height);
    int32_t ReservedCount() const { return reserved_; }
    // Once per tick: slots being released count down; at zero the target
    // goes back to its key's pool (key >= 0) or is released, and the slot
    // is free.
    void Housekeeping();

    // --- graphics command thread -----------------------------------------------

    // Binds the surface to the first free slot and gives it a target; the
    // slot, or -1 when every slot is in use or the index has no entry.
    int32_t CreateSurfaceTarget(int32_t id, int32_t width, int32_t height, int32_t key);
    void FreeSurface(int32_t id);
    // Makes the surface's target current (pushed over the current one).
    void SetTarget(int32_t id);
    // Pops the surface target set last; the one beneath becomes current.
    // Without a surface target set it does nothing.
    void ResetTarget();
    // The draws of a surface record nothing while that surface's target is
    // the render target: a texture sampled while it is drawn into gives an
    // undefined picture on every back-end. Another target (a sprite being
    // made from the surface, say) takes the draw as usual.
    bool IsDrawnInto(int32_t slot) const;
    void DrawSurface(int32_t id, float x, float y);
    void DrawSurfaceExt(int32_t id, float x, float y, float xscale, float yscale, const GMLColor& colour, float alpha);
    void DrawSurfacePart(int32_t id, float left, float top, float width, float height, float x, float y, float xscale,
                         float yscale, const GMLColor& colour, float alpha);
    void SetFog(int32_t enable, float red, float green, float blue);
    // The sprite batch's open entry shows a part of the slot's surface from
    // its texel (left, top), scaled: when the surface is known to hold
    // pixels only in parts of it, the entry is drawn alone over only the
    // pixels of those parts (with the same corners, so the same samples);
    // it is dropped when the surface holds nothing that could show. False
    // (the entry left open) when neither can be told.
    bool DrawEntryOverDrawnParts(int32_t slot, float left, float top, float xscale, float yscale);

    // What each surface's target holds is followed (SurfaceDrawnAreas), so
    // that DrawSurface and DrawSurfaceExt draw only the part where
    // something was drawn when the rest could not change the picture.
    // SettleDrawing: the pixel commands recorded so far went into the
    // target bound now. NoteClear: after a clear of the bound target.
    // NoteDrawn: after a draw, settled before it, that stayed inside these
    // bounds in drawing coordinates; they count only while the bound
    // surface is drawn into with its own projection, no transform and its
    // whole viewport (coordinates are then its texels).
    void SettleDrawing();
    void NoteClear(float red, float green, float blue, float alpha);
    // With `opaque` the draw gave every pixel inside the bounds an opaque
    // colour (SurfaceDrawnAreas::Drew); the scissor rectangle, while the
    // test is on, cuts what counts as opaque.
    void NoteDrawn(float left, float top, float right, float bottom, bool opaque = false);
    const SurfaceDrawnAreas& DrawnAreas() const { return drawnAreas_; }

    // The render target of a surface's slot; empty when it has none.
    TxPointer<TxTexture2d> GetSlotTarget(int32_t id) const;
    // The slot of a surface id; -1 when it has none.
    int32_t SlotOf(int32_t id) const;
    const Slot& GetSlot(int32_t slot) const { return slots_[static_cast<size_t>(slot)]; }
    // The surface id made current last; -1 when no surface is the target.
    int32_t CurrentSurface() const { return targets_.empty() ? -1 : targets_.back().second; }
    int32_t TargetDepth() const { return static_cast<int32_t>(targets_.size()); }
    // Spare targets queued for a key.
    int32_t SpareCount(int32_t key) const;
    int32_t IdBase() const { return idBase_; }

private:
    struct TargetPool {
        int32_t width = 0;
        int32_t height = 0;
        std::deque<TxPointer<TxTexture2d>> spares;
    };

    // The surface index of an id when it lies inside the table.
    bool IndexOf(int32_t id, int32_t& index) const;
    TxPointer<TxTexture2d> AcquireTarget(int32_t key, int32_t width, int32_t height);
    // A pixel box of the current target (x, y, width, height, rows counted
    // as the viewport's).
    struct PixelBox {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
    };
    // The quad; with a box, only the pixels inside it are drawn (scissor).
    void DrawSurfaceQuad(int32_t slot, float x, float y, float w, float h, float uL, float vT, float uW, float vH,
                         float red, float green, float blue, float alpha, const PixelBox* only = nullptr);
    // After a quad of the slot's surface was recorded, showing the part
    // (left, top, width, height in shares of the surface): the surface's
    // opaque boxes in it hide what was drawn under them (CoveredDraws), and
    // the quad itself may be hidden by a later draw.
    void NoteSurfaceQuad(int32_t slot, float x, float y, float w, float h, const float shown[4], float alpha);
    // The quad buffers and programs, made on first use once a renderer
    // exists.
    bool EnsureDrawResources();
    // The whole surface of the slot at (x, y), scaled and tinted; only its
    // drawn parts when DrawnParts tells them.
    void DrawWholeSurface(int32_t found, float x, float y, float xscale, float yscale, float red, float green,
                          float blue, float alpha);
    // The slot whose target is the renderer's bound target; -1 for none.
    int32_t BoundSlot() const;
    // The bound slot when it is the top target, drawn into with its own
    // projection, no transform and its whole viewport; -1 otherwise.
    int32_t PlainlyBoundSlot() const;
    // The parts of the slot's surface (texels) that a draw of all of it
    // needs, apart, their count; 0 when they cover the whole surface or
    // cannot be told.
    int32_t DrawnParts(int32_t slot, SurfaceDrawnAreas::Area parts[SurfaceDrawnAreas::kParts]);
    // True when a draw of the slot's surface cannot change the target: it
    // holds nothing but transparent black since its clear, and the
    // renderer's state keeps the target under such texels.
    bool DrawsNothing(int32_t slot);
    // The renderer's state keeps the target under a transparent black
    // texel: the blend, no depth writes, clamped sampling, no fog.
    bool TransparentTexelsKeepTarget() const;
    // True when a quad at (x, y) of the size given, showing that many
    // texels across and down, lands each texel on one whole pixel of the
    // current target (no scaling, turning or fraction of a pixel): then the
    // pixels of a part of it sample the texels the whole quad's pixels do,
    // however its corners round.
    bool TexelsMeetPixels(float x, float y, float width, float height, int32_t texelsAcross, int32_t texelsDown) const;
    // The pixels of the current target, within its viewport, that the
    // rectangle (drawing coordinates) covers through the transform and the
    // projection, widened by a pixel on each side; false when the mapping
    // is not flat (a perspective) or the point cannot be placed. An empty
    // box means no pixel of the viewport is covered.
    bool PixelsCovered(float left, float top, float right, float bottom, PixelBox& box) const;
    // The pixels each of the parts (texels of a surface drawn at (x, y),
    // scaled) covers, as PixelsCovered tells them; false when there are
    // fewer than two, one cannot be told, or two of the boxes share a pixel.
    bool PartBoxes(float x, float y, float xscale, float yscale, const SurfaceDrawnAreas::Area parts[], int32_t count,
                   PixelBox boxes[]) const;

    Slot slots_[kSlotCount];
    std::map<int32_t, TargetPool> pools_;
    int32_t slotOfSurface_[kSlotCount];
    // The surface targets set and not yet reset: (slot, surface id).
    std::vector<std::pair<int32_t, int32_t>> targets_;
    TxPointer<TxVertexBuffer> quadVertices_;
    TxPointer<TxIndexBuffer> quadIndices_;
    TxPointer<RunekilnShaderProgram> program_;
    TxPointer<RunekilnShaderProgram> fogProgram_;
    SurfaceDrawnAreas drawnAreas_;
    float fog_[3] = {0.0f, 0.0f, 0.0f};
    int32_t fogEnabled_ = 0;
    // The surface pool's id base as the command thread sees it; it changes
    // only while that thread is idle.
    int32_t idBase_ = 0;
    int32_t reserved_ = 0;
};

void surface_create_exec(int32_t id, int32_t width, int32_t height, int32_t key);
void surface_free_exec(int32_t surface);
void surface_set_target_exec(int32_t surface);
void surface_reset_target_exec();
void draw_surface_exec(int32_t surface, float x, float y);
// The angle is not applied.
void draw_surface_ext_exec(int32_t surface, float x, float y, float xscale, float yscale, float angle,
                           const GMLColor& colour, float alpha);
// Draws the surface's part through the sprite batch, turned by the angle,
// with the four corner colours (top-left, top-right, bottom-right,
// bottom-left) at the alpha.
void draw_surface_general_exec(int32_t surface, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                               float y, float xscale, float yscale, float angle, const GMLColor& c1, const GMLColor& c2,
                               const GMLColor& c3, const GMLColor& c4, float alpha);

}  // namespace gml
