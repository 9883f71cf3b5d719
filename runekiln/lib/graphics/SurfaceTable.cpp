/*
 * Gives surface ids slots that own render targets, switches drawing into those targets, and draws
 * surfaces as textured quads or as sprite batch entries. An id maps to a slot through an index
 * relative to the id base; freeing unmaps the id at once, but the target lasts until Housekeeping
 * has counted it down. Drawing first settles the drawn-area records, then uses them to shade only
 * where a surface holds something, and falls back to the whole quad when that cannot be shown to
 * look the same. The executors at the end pass queued commands on to the table and skip them when
 * it does not exist.
 */
#include "runekiln/lib/graphics/SurfaceTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/TxMatrix.h"
#include "engine/core/TxVector.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/VertexFormat.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/RunekilnShaderProgram.h"
#include "runekiln/lib/graphics/SurfaceRecord.h"
#include "runekiln/lib/graphics/TargetPixels.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// The unit quad: position (x, y) and texture coordinate (u, v), drawn as a
// fan 0, 1, 2, 3.
constexpr float kSurfaceQuadVertices[16] = {
    0.0f, 1.0f, 0.0f, 1.0f,  //
    1.0f, 1.0f, 1.0f, 1.0f,  //
    1.0f, 0.0f, 1.0f, 0.0f,  //
    0.0f, 0.0f, 0.0f, 0.0f,  //
};
constexpr uint16_t kSurfaceQuadIndices[4] = {0, 1, 2, 3};

}  // namespace

SurfaceTable::SurfaceTable()
{
    // Zero is a valid slot, so unmapped entries need -1.
    for (int32_t& slot : slotOfSurface_) slot = -1;
}

SurfaceTable::~SurfaceTable()
{
    // Slots in use start their release and one pass runs, so keyed targets
    // go back to their pools before everything is let go.
    for (Slot& slot : slots_)
        if (slot.free == 0) slot.countdown = 1;
    // A countdown of 1 reaches 0 in this one pass, which is what triggers the release.
    Housekeeping();
    program_.Release();
    fogProgram_.Release();
    quadVertices_.Release();
    quadIndices_.Release();
    // Cleared after the pass above, which may still put targets into the pools.
    pools_.clear();
    for (Slot& slot : slots_) slot.target.Release();
}

bool SurfaceTable::IndexOf(int32_t id, int32_t& index) const
{
    // With a base of 100, id 103 is index 3. Ids from before the base moved give a negative
    // position and are refused. The subtraction is in 64 bits so that it cannot overflow.
    const int64_t position = static_cast<int64_t>(id) - idBase_;
    if (position < 0 || position >= kSlotCount) return false;
    index = static_cast<int32_t>(position);
    return true;
}

int32_t SurfaceTable::SlotOf(int32_t id) const
{
    int32_t index = 0;
    // The result is -1 both for an id outside the table and for one that has no slot at present.
    return IndexOf(id, index) ? slotOfSurface_[index] : -1;
}

TxPointer<TxTexture2d> SurfaceTable::GetSlotTarget(int32_t id) const
{
    const int32_t slot = SlotOf(id);
    return slot >= 0 ? slots_[slot].target : TxPointer<TxTexture2d>();
}

int32_t SurfaceTable::SpareCount(int32_t key) const
{
    // Looked up with find, as indexing would add an empty pool for an unknown key.
    const auto found = pools_.find(key);
    return found == pools_.end() ? 0 : static_cast<int32_t>(found->second.spares.size());
}

// --- game thread --------------------------------------------------------------------------

void SurfaceTable::ReleaseAllSurfaces()
{
    for (int32_t& mapped : slotOfSurface_) {
        // The mapping goes at once, while the target stays for kReleaseTicks passes of
        // Housekeeping.
        if (mapped >= 0 && slots_[mapped].free == 0) slots_[mapped].countdown = kReleaseTicks;
        mapped = -1;
    }
    if (HandleRegistry* registry = HandleRegistry::Instance()) {
        HandlePool<SurfaceRecord>& surfaces = registry->Surfaces();
        for (int32_t position = 0; position < surfaces.Size(); ++position) {
            // The texture records go first, because their ids are read from the surface records
            // that are cleared below.
            const SurfaceRecord* record = surfaces.Get(surfaces.Base() + position);
            if (record != nullptr && record->texture >= 0) registry->Textures().Free(record->texture);
        }
        surfaces.ClearAndAdvanceBase();
        // Must follow the pool's base: IndexOf subtracts it, so with an old base new ids would
        // land on the wrong index or outside the table.
        idBase_ = surfaces.Base();
    }
}

void SurfaceTable::ReserveTarget(int32_t key, int32_t width, int32_t height)
{
    ++reserved_;
    TargetPool& pool = pools_[key];
    // The size is kept even when no target can be made now, so that AcquireTarget can make one of
    // this size later. A later call with another size changes what is made from then on, not the
    // spares already there.
    pool.width = width;
    pool.height = height;
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) {
        TxPointer<TxTexture2d> target = renderer->CreateRenderTarget(width, height);
        if (target) pool.spares.push_back(target);
    }
}

void SurfaceTable::Housekeeping()
{
    for (Slot& slot : slots_) {
        if (slot.countdown <= 0) continue;
        // A countdown of 2 becomes 1 on the first pass and releases the slot on the second. Zero
        // means that no release is running.
        if (--slot.countdown != 0 || slot.free != 0) continue;
        // The pool takes its handle before the slot lets go of its own. Spares join at the back
        // and are taken from the front, so the one that has waited longest is used first.
        if (slot.key >= 0 && slot.target) pools_[slot.key].spares.push_back(slot.target);
        slot.target.Release();
        slot.free = 1;
        slot.surfaceIndex = -1;
    }
}

// --- graphics command thread ------------------------------------------------------------------

TxPointer<TxTexture2d> SurfaceTable::AcquireTarget(int32_t key, int32_t width, int32_t height)
{
    TxPointer<TxTexture2d> target;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    // Tried in order: a spare, a new target of the pool's size, then one of the size asked for.
    // With a key reserved at 256 by 256, a 200 by 100 surface gets a 256 by 256 target, so the
    // target may be larger than its surface. A pool without a size falls through to the last
    // choice.
    if (key >= 0) {
        TargetPool& pool = pools_[key];
        if (!pool.spares.empty()) {
            target = pool.spares.front();
            pool.spares.pop_front();
        } else if (pool.width != 0 && pool.height != 0 && renderer != nullptr) {
            target = renderer->CreateRenderTarget(pool.width, pool.height);
        }
    }
    if (!target && renderer != nullptr) target = renderer->CreateRenderTarget(width, height);
    return target;
}

int32_t SurfaceTable::CreateSurfaceTarget(int32_t id, int32_t width, int32_t height, int32_t key)
{
    // An index outside the table could never be looked up again: such a
    // surface gets no slot, and no slot is taken for it.
    int32_t index = 0;
    if (!IndexOf(id, index)) return -1;
    auto firstFree = [this] {
        for (int32_t i = 0; i < kSlotCount; ++i)
            if (slots_[i].free != 0) return i;
        return -1;
    };
    int32_t found = firstFree();
    if (found < 0) {
        // One early pass may free slots that are on their last tick. It also brings every other
        // running countdown one tick closer to its end.
        Housekeeping();
        found = firstFree();
    }
    if (found < 0) return -1;
    Slot& slot = slots_[found];
    slot.surfaceIndex = index;
    // Marked as taken before the target is made; if no target can be had, the slot stays in use
    // with an empty one.
    slot.free = 0;
    slot.key = key;
    slot.width = width;
    slot.height = height;
    // Housekeeping passes over a countdown of 0, so the slot stays until a release is started.
    slot.countdown = 0;
    slot.target = AcquireTarget(key, width, height);
    // A pooled target still holds what its last surface drew.
    drawnAreas_.Forget(found);
    slotOfSurface_[index] = found;
    return found;
}

void SurfaceTable::FreeSurface(int32_t id)
{
    const int32_t found = SlotOf(id);
    // A second free of the same id ends here, because the first one unmapped it.
    if (found < 0 || slots_[found].free != 0) return;
    Slot& slot = slots_[found];
    // The slot stays taken while it counts down, so its target cannot pass to another surface
    // meanwhile.
    slot.countdown = kReleaseTicks;
    slotOfSurface_[slot.surfaceIndex] = -1;
}

void SurfaceTable::SetTarget(int32_t id)
{
    // What is queued belongs to the target in use so far and must be drawn before the switch, even
    // when the id turns out to have no slot.
    RunekilnGraphics::FlushSpriteBatch();
    const int32_t found = SlotOf(id);
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (found < 0 || graphics == nullptr) return;
    const Slot& slot = slots_[found];
    const int32_t textureWidth = GetLoadedTextureWidth(slot.target);
    const int32_t textureHeight = GetLoadedTextureHeight(slot.target);
    // A 100 by 50 surface in a 128 by 64 target gets a projection of 128 by 64, matching the
    // viewport pushed below, so that one drawing unit is one texel. PlainlyBoundSlot builds the
    // same matrix to recognise this state, so the two must change together.
    const float w = static_cast<float>(std::max(slot.width, textureWidth));
    const float h = static_cast<float>(std::max(slot.height, textureHeight));
    float matrix[16];
    RunekilnGraphics::TargetProjection(w, h, matrix);
    graphics->PushTargetState(0, 0, textureWidth, textureHeight, slot.target, matrix, 0,
                              TxVector4{0.0f, 0.0f, 0.0f, 1.0f});
    // Recorded only after a push, so that this list and the graphics target stack stay equally
    // deep.
    targets_.emplace_back(found, id);
}

void SurfaceTable::ResetTarget()
{
    // Each reset undoes one set: nested targets come off one by one, and
    // the default target is current again after the last.
    if (targets_.empty()) return;
    targets_.pop_back();
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->PopTargetState();
}

bool SurfaceTable::IsDrawnInto(int32_t slot) const
{
    const RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (slot < 0 || graphics == nullptr) return false;
    const TxPointer<TxTexture2d>& target = slots_[slot].target;
    // Compares the textures themselves. An empty target does not match, even when the top target
    // is empty too.
    return target && graphics->GetTopTarget().Get() == target.Get();
}

void SurfaceTable::DrawSurface(int32_t id, float x, float y)
{
    const int32_t found = SlotOf(id);
    if (found < 0) return;
    DrawWholeSurface(found, x, y, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void SurfaceTable::DrawSurfaceExt(int32_t id, float x, float y, float xscale, float yscale, const GMLColor& colour,
                                  float alpha)
{
    const int32_t found = SlotOf(id);
    if (found < 0) return;
    DrawWholeSurface(found, x, y, xscale, yscale, static_cast<float>(colour.red), static_cast<float>(colour.green),
                     static_cast<float>(colour.blue), alpha);
}

void SurfaceTable::DrawWholeSurface(int32_t found, float x, float y, float xscale, float yscale, float red, float green,
                                    float blue, float alpha)
{
    // The cheapest way that still looks the same is picked: nothing at all, one quad for each
    // drawn part, the whole quad limited to some pixels, or the plain whole quad.
    const Slot& slot = slots_[found];
    // Cleared to transparent black and nothing drawn since: nothing shows.
    if (!IsDrawnInto(found) && DrawsNothing(found)) return;
    SurfaceDrawnAreas::Area parts[SurfaceDrawnAreas::kParts];
    // A surface that is the current target gets no parts and ends at the plain quad below, which
    // DrawSurfaceQuad refuses.
    const int32_t count = IsDrawnInto(found) ? 0 : DrawnParts(found, parts);
    if (count > 0 && TexelsMeetPixels(x, y, static_cast<float>(slot.width) * xscale,
                                      static_cast<float>(slot.height) * yscale, slot.width, slot.height)) {
        // Only the drawn parts, each at the place it has in the whole: the
        // rest of the surface is transparent black, which the blend keeps
        // out, and the parts do not overlap.
        const float sw = static_cast<float>(slot.width);
        const float sh = static_cast<float>(slot.height);
        for (int32_t i = 0; i < count; ++i) {
            const SurfaceDrawnAreas::Area& part = parts[i];
            const float left = static_cast<float>(part.left);
            const float top = static_cast<float>(part.top);
            const float width = static_cast<float>(part.right - part.left);
            const float height = static_cast<float>(part.bottom - part.top);
            // For a 100 by 200 surface drawn unscaled at (5, 5), a part from (10, 20) to (30, 60)
            // becomes a 20 by 40 quad at (15, 25), with texture place 0.1, 0.1 and extent 0.2,
            // 0.2.
            DrawSurfaceQuad(found, x + left * xscale, y + top * yscale, width * xscale, height * yscale, left / sw,
                            top / sh, width / sw, height / sh, red, green, blue, alpha);
        }
        return;
    }
    const float w = static_cast<float>(slot.width) * xscale;
    const float h = static_cast<float>(slot.height) * yscale;
    if (count > 0) {
        // Scaled, turned or at a fraction of a pixel: the whole quad, with
        // the same corners and so the same samples at every pixel, but only
        // the pixels over the parts are shaded. A pixel outside a part's
        // box samples texels at least a texel away from anything drawn in
        // it (the parts keep a margin), so a pixel outside every box
        // samples transparent black, which the blend keeps out. The parts'
        // boxes are taken one by one when no two of them share a pixel (no
        // pixel is then drawn twice); otherwise the box around them all.
        PixelBox boxes[SurfaceDrawnAreas::kParts];
        // A single part is turned down here too, and is handled by the surrounding box below.
        if (PartBoxes(x, y, xscale, yscale, parts, count, boxes)) {
            for (int32_t i = 0; i < count; ++i)
                if (boxes[i].width > 0 && boxes[i].height > 0)
                    DrawSurfaceQuad(found, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, red, green, blue, alpha, &boxes[i]);
            return;
        }
        SurfaceDrawnAreas::Area around = parts[0];
        for (int32_t i = 1; i < count; ++i) {
            around.left = std::min(around.left, parts[i].left);
            around.top = std::min(around.top, parts[i].top);
            around.right = std::max(around.right, parts[i].right);
            around.bottom = std::max(around.bottom, parts[i].bottom);
        }
        PixelBox box;
        // When the covered pixels cannot be worked out, the whole quad below is drawn instead.
        if (PixelsCovered(x + static_cast<float>(around.left) * xscale, y + static_cast<float>(around.top) * yscale,
                          x + static_cast<float>(around.right) * xscale, y + static_cast<float>(around.bottom) * yscale,
                          box)) {
            if (box.width > 0 && box.height > 0)
                DrawSurfaceQuad(found, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, red, green, blue, alpha, &box);
            // Returns for an empty box as well: there is nothing to shade then, and going on would
            // draw the whole quad.
            return;
        }
    }
    DrawSurfaceQuad(found, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, red, green, blue, alpha);
}

void SurfaceTable::DrawSurfacePart(int32_t id, float left, float top, float width, float height, float x, float y,
                                   float xscale, float yscale, const GMLColor& colour, float alpha)
{
    const int32_t found = SlotOf(id);
    if (found < 0) return;
    const Slot& slot = slots_[found];
    // Guards the divisions below.
    if (slot.width <= 0 || slot.height <= 0) return;
    const float sw = static_cast<float>(slot.width);
    const float sh = static_cast<float>(slot.height);
    // The part is given in texels and turned into fractions of the surface: 25 texels from 50 on a
    // surface 100 wide gives place 0.5 and extent 0.25.
    DrawSurfaceQuad(found, x, y, width * xscale, height * yscale, left / sw, top / sh, width / sw, height / sh,
                    static_cast<float>(colour.red), static_cast<float>(colour.green), static_cast<float>(colour.blue),
                    alpha);
}

// Draws the sprite manager's current entry only over the pixels where the surface holds something.
// True means the entry is dealt with, including when nothing needed drawing; false means nothing
// was flushed or closed, and the caller closes the entry in the usual way.
bool SurfaceTable::DrawEntryOverDrawnParts(int32_t slot, float left, float top, float xscale, float yscale)
{
    SpriteManager* sprites = SpriteManager::Instance();
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (sprites == nullptr || renderer == nullptr || slot < 0 || IsDrawnInto(slot)) return false;
    // Nothing but transparent black, which the blend keeps out.
    if (DrawsNothing(slot)) return true;
    SurfaceDrawnAreas::Area parts[SurfaceDrawnAreas::kParts];
    const int32_t count = DrawnParts(slot, parts);
    // No parts means the area is unknown, the blend does not allow the shortcut, or the parts save
    // nothing.
    if (count == 0) return false;
    // Where the entry puts a texel of the surface, in drawing coordinates
    // (its corners' own mapping: turned about its position).
    const SpriteBatchEntry entry = sprites->CurrentEntry();
    const float* w = entry.words;
    const auto place = [&](float u, float v, float& px, float& py) {
        // The texel is scaled from the part's corner, moved by the entry's origin and then turned
        // about its position. With word 20 at 0 and word 21 at 1 this is a plain shift; with 1 and
        // 0, an offset (dx, dy) lands at (dy, -dx).
        const float dx = (u - left) * xscale - w[16];
        const float dy = (v - top) * yscale - w[17];
        px = w[18] + dx * w[21] + dy * w[20];
        py = w[19] - dx * w[20] + dy * w[21];
    };
    // The drawing-coordinate box around each part and around them all.
    const auto around = [&](const SurfaceDrawnAreas::Area& part, float box[4]) {
        // All four corners are needed, because after a turn any of them can be the outermost on a
        // side.
        const float corners[4][2] = {{static_cast<float>(part.left), static_cast<float>(part.top)},
                                     {static_cast<float>(part.right), static_cast<float>(part.top)},
                                     {static_cast<float>(part.left), static_cast<float>(part.bottom)},
                                     {static_cast<float>(part.right), static_cast<float>(part.bottom)}};
        for (int i = 0; i < 4; ++i) {
            float px = 0.0f, py = 0.0f;
            place(corners[i][0], corners[i][1], px, py);
            box[0] = i == 0 ? px : std::min(box[0], px);
            box[1] = i == 0 ? py : std::min(box[1], py);
            box[2] = i == 0 ? px : std::max(box[2], px);
            box[3] = i == 0 ? py : std::max(box[3], py);
        }
    };
    PixelBox boxes[SurfaceDrawnAreas::kParts];
    for (int32_t i = 0; i < count; ++i) {
        float box[4];
        around(parts[i], box);
        // Giving up is still possible here, as neither the batch nor the entry has been touched
        // yet.
        if (!PixelsCovered(box[0], box[1], box[2], box[3], boxes[i])) return false;
    }
    // Boxes that share a pixel would draw it twice: each such pair becomes
    // the box around both, until no two share one.
    const auto empty = [](const PixelBox& b) { return b.width <= 0 || b.height <= 0; };
    const auto apart = [](const PixelBox& a, const PixelBox& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    // Empty boxes are squeezed out in place; the write position cannot pass the read position.
    int32_t boxCount = 0;
    for (int32_t i = 0; i < count; ++i)
        if (!empty(boxes[i])) boxes[boxCount++] = boxes[i];
    // The search starts over after each join, since a larger box may now overlap one that was
    // apart before. Every join removes a box, so it ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (int32_t i = 0; i < boxCount && !joined; ++i)
            for (int32_t j = i + 1; j < boxCount && !joined; ++j) {
                if (apart(boxes[i], boxes[j])) continue;
                const PixelBox& a = boxes[i];
                const PixelBox& b = boxes[j];
                // The bounds are read out before the entry is overwritten, because a and b refer
                // into the array. Boxes of 10 by 10 at (0, 0) and (8, 8) become one of 18 by 18 at
                // (0, 0).
                const int32_t x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
                const int32_t x1 = std::max(a.x + a.width, b.x + b.width);
                const int32_t y1 = std::max(a.y + a.height, b.y + b.height);
                boxes[i] = PixelBox{x0, y0, x1 - x0, y1 - y0};
                boxes[j] = boxes[--boxCount];
                joined = true;
            }
    }

    // What the batch holds goes first; then the entry alone under each box.
    RunekilnGraphics::FlushSpriteBatch();
    const int32_t wasTesting = renderer->GetScissorTest();
    const StackViewport viewport = RunekilnGraphics::Instance()->GetTopViewport();
    for (int32_t i = 0; i < boxCount; ++i) {
        // Put back from the copy for each box, because every pass closes and flushes the entry.
        sprites->CurrentEntry() = entry;
        sprites->CloseBatchEntry();
        renderer->SetScissorRect(boxes[i].x, boxes[i].y, boxes[i].width, boxes[i].height);
        if (wasTesting == 0) renderer->SetScissorTest(1);
        // Flushed inside the loop, so that the entry is drawn while its own scissor rectangle is
        // in force.
        RunekilnGraphics::FlushSpriteBatch();
    }
    // The rectangle goes back to the viewport's and the test to what it was, or later draws would
    // be cut to the last box.
    renderer->SetScissorRect(viewport.x, viewport.y, viewport.width, viewport.height);
    if (wasTesting == 0) renderer->SetScissorTest(0);
    return true;
}

// Charges pixel commands not yet accounted for to the slot bound now, so it has to run before the
// binding changes or the records are read.
void SurfaceTable::SettleDrawing() { drawnAreas_.Settle(BoundSlot()); }

void SurfaceTable::NoteClear(float red, float green, float blue, float alpha)
{
    const int32_t bound = BoundSlot();
    // Only a target bound the way SetTarget does it counts as cleared whole; otherwise the slot
    // becomes unknown.
    const bool whole = bound >= 0 && PlainlyBoundSlot() == bound;
    drawnAreas_.Cleared(bound, whole, red == 0.0f && green == 0.0f && blue == 0.0f && alpha == 0.0f);
}

// Takes bounds in drawing coordinates and passes them on as texels, which is right only while the
// two agree; PlainlyBoundSlot checks that.
void SurfaceTable::NoteDrawn(float left, float top, float right, float bottom, bool opaque)
{
    const int32_t plain = PlainlyBoundSlot();
    if (plain < 0) {
        // Drawn some other way: the bound surface's area is unknown now.
        SettleDrawing();
        return;
    }
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    // The scissor matters only for opaque draws: bounds that are too large do no harm to a drawn
    // area, but would claim opaque texels that were not written.
    if (opaque && renderer != nullptr && renderer->GetScissorTest() != 0) {
        // Drawn into its own texels, the scissor rectangle's rows are the
        // surface's: only the part inside it was drawn.
        TxPixelRect scissor;
        if (renderer->GetScissorRect(scissor)) {
            const float x0 = std::max(left, static_cast<float>(scissor.x));
            const float y0 = std::max(top, static_cast<float>(scissor.y));
            const float x1 = std::min(right, static_cast<float>(scissor.x + scissor.width));
            const float y1 = std::min(bottom, static_cast<float>(scissor.y + scissor.height));
            // An opaque draw over 0 to 100 under a scissor from 20 to 60 is noted as 20 to 60.
            if (x0 < x1 && y0 < y1) {
                drawnAreas_.Drew(plain, x0, y0, x1, y1, true);
                return;
            }
        }
        // When nothing is left inside, or the rectangle cannot be read, the full bounds are noted
        // as an ordinary draw. This can only overstate what is drawn and understate what is
        // opaque.
        opaque = false;
    }
    drawnAreas_.Drew(plain, left, top, right, bottom, opaque);
}

int32_t SurfaceTable::BoundSlot() const
{
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer == nullptr) return -1;
    const TxTexture2d* bound = renderer->GetBoundTarget().Get();
    if (bound == nullptr) return -1;
    // A slot counting down to its release still has free at 0, so drawing that goes on into its
    // target is still accounted to it.
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (slots_[i].free == 0 && slots_[i].target.Get() == bound) return i;
    return -1;
}

int32_t SurfaceTable::PlainlyBoundSlot() const
{
    const int32_t found = BoundSlot();
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (found < 0 || renderer == nullptr || graphics == nullptr) return -1;
    const Slot& slot = slots_[found];
    // The renderer's bound target and the top of the target stack must both be this slot's, or the
    // viewport read below would belong to another target.
    if (graphics->GetTopTarget().Get() != slot.target.Get()) return -1;
    const int32_t textureWidth = GetLoadedTextureWidth(slot.target);
    const int32_t textureHeight = GetLoadedTextureHeight(slot.target);
    const StackViewport viewport = graphics->GetTopViewport();
    if (viewport.x != 0 || viewport.y != 0 || viewport.width != textureWidth || viewport.height != textureHeight)
        return -1;
    // SetTarget's projection: drawing coordinates are the target's texels.
    float own[16];
    RunekilnGraphics::TargetProjection(static_cast<float>(std::max(slot.width, textureWidth)),
                                       static_cast<float>(std::max(slot.height, textureHeight)), own);
    // Compared byte for byte. A matrix that is merely close counts as different, which costs only
    // the shortcut and gives no wrong bounds.
    if (std::memcmp(own, renderer->GetProjectionMatrix(), sizeof own) != 0) return -1;
    if (std::memcmp(kIdentityMatrix, renderer->GetTransformMatrix(), sizeof own) != 0) return -1;
    return found;
}

// Tells whether the quad lands with one texel on one pixel, unturned and on whole pixels. Only
// then can it be split into smaller quads without changing which texel a pixel samples.
bool SurfaceTable::TexelsMeetPixels(float x, float y, float width, float height, int32_t texelsAcross,
                                    int32_t texelsDown) const
{
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (renderer == nullptr || graphics == nullptr) return false;
    const StackViewport viewport = graphics->GetTopViewport();
    if (viewport.width <= 0 || viewport.height <= 0) return false;
    const float* t = renderer->GetTransformMatrix();
    const float* p = renderer->GetProjectionMatrix();
    // A point of drawing coordinates through the transform and the
    // projection (row vectors) onto the viewport's pixels; which way rows
    // are counted does not matter for what is checked.
    const auto onto = [&](float px, float py, float& outX, float& outY) {
        float a[4];
        float b[4];
        // The point has z 0 and w 1, so the third row drops out and the fourth is added as it is.
        for (int c = 0; c < 4; ++c) a[c] = px * t[c] + py * t[4 + c] + t[12 + c];
        for (int c = 0; c < 4; ++c) b[c] = a[0] * p[c] + a[1] * p[4 + c] + a[2] * p[8 + c] + a[3] * p[12 + c];
        if (b[3] == 0.0f) return false;
        // From the range -1 to 1 onto the viewport: 0 in a viewport 640 wide starting at 0 gives
        // 320.
        outX = static_cast<float>(viewport.x) + (b[0] / b[3] + 1.0f) * 0.5f * static_cast<float>(viewport.width);
        outY = static_cast<float>(viewport.y) + (b[1] / b[3] + 1.0f) * 0.5f * static_cast<float>(viewport.height);
        return true;
    };
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f, cx = 0.0f, cy = 0.0f;
    // One corner and its neighbours along the width and the height are enough to show position,
    // size and turning.
    if (!onto(x, y, ax, ay) || !onto(x + width, y, bx, by) || !onto(x, y + height, cx, cy)) return false;
    constexpr float kSurfacePixelSlack = 1e-3f;
    const auto within = [](float value, float wanted) { return std::fabs(value - wanted) < kSurfacePixelSlack; };
    // The absolute differences let mirrored quads pass, while the comparisons of by with ay and cx
    // with ax reject turned ones. A surface 64 texels wide running from pixel 10 to 74 fits; at
    // double scale under the same view it spans 128 and does not.
    return within(ax, std::round(ax)) && within(ay, std::round(ay)) &&
           within(std::fabs(bx - ax), static_cast<float>(texelsAcross)) && within(by, ay) && within(cx, ax) &&
           within(std::fabs(cy - ay), static_cast<float>(texelsDown));
}

bool SurfaceTable::PartBoxes(float x, float y, float xscale, float yscale, const SurfaceDrawnAreas::Area parts[],
                             int32_t count, PixelBox boxes[]) const
{
    // A single part has no other to overlap, and the caller's surrounding box is then that same
    // part.
    if (count < 2) return false;
    for (int32_t i = 0; i < count; ++i) {
        const SurfaceDrawnAreas::Area& part = parts[i];
        if (!PixelsCovered(x + static_cast<float>(part.left) * xscale, y + static_cast<float>(part.top) * yscale,
                           x + static_cast<float>(part.right) * xscale, y + static_cast<float>(part.bottom) * yscale,
                           boxes[i]))
            return false;
    }
    const auto empty = [](const PixelBox& b) { return b.width <= 0 || b.height <= 0; };
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j) {
            const PixelBox& a = boxes[i];
            const PixelBox& b = boxes[j];
            // An empty box shares no pixel, and the caller leaves it out of the drawing.
            if (empty(a) || empty(b)) continue;
            // Boxes that only touch count as apart: one from 0 with width 10 and one from 10 have
            // no pixel in common.
            const bool apart =
                a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            if (!apart) return false;
        }
    return true;
}

bool SurfaceTable::PixelsCovered(float left, float top, float right, float bottom, PixelBox& box) const
{
    TxPixelRect covered;
    // On failure the caller's box is left untouched, so it must not be read then.
    if (!target_pixels_covered(left, top, right, bottom, covered)) return false;
    box = PixelBox{covered.x, covered.y, covered.width, covered.height};
    return true;
}

bool SurfaceTable::TransparentTexelsKeepTarget() const
{
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    // Fog rules the shortcut out whatever the blend is.
    if (renderer == nullptr || fogEnabled_ != 0) return false;
    // Depth writes, wrapped sampling and other blends see the transparent
    // texels too.
    return renderer->TransparentSourceKeeps() && renderer->GetDepthFlag() == 0 && renderer->GetRepeat() == 0;
}

bool SurfaceTable::DrawsNothing(int32_t slot)
{
    // Commands still unaccounted may have gone into this very target.
    SettleDrawing();
    // Being empty is not enough. Under a copying blend such as one and zero, transparent texels
    // overwrite what is there, so an empty surface still has to be drawn.
    return drawnAreas_.Empty(slot) && TransparentTexelsKeepTarget();
}

// Fills in the widened parts cut to the surface and returns their count. Zero tells callers to
// draw the surface in the ordinary way, not that it is empty; they ask DrawsNothing first for
// that.
int32_t SurfaceTable::DrawnParts(int32_t slot, SurfaceDrawnAreas::Area parts[SurfaceDrawnAreas::kParts])
{
    // Commands still unaccounted may have gone into this very target.
    SettleDrawing();
    const Slot& s = slots_[slot];
    if (s.width <= 0 || s.height <= 0 || !TransparentTexelsKeepTarget()) return 0;
    const int32_t count = drawnAreas_.Parts(slot, parts);
    // Half the gap between parts more on each side: a filtered sample just
    // outside a part reads only texels that nothing was drawn into, and the
    // widened parts still do not overlap.
    // A part drawn wholly outside the surface (a picture moving in or out
    // past its edge) holds nothing of it: it is left out.
    constexpr int32_t margin = SurfaceDrawnAreas::kPartGap / 2;
    int64_t covered = 0;
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        SurfaceDrawnAreas::Area part = parts[i];
        // With a margin of 2, a part from 10 to 20 becomes 8 to 22. Its nearest neighbour may
        // start at 24 and widen to 22, so the two touch without overlapping.
        part.left = std::max(0, part.left - margin);
        part.top = std::max(0, part.top - margin);
        part.right = std::min(s.width, part.right + margin);
        part.bottom = std::min(s.height, part.bottom + margin);
        if (part.left >= part.right || part.top >= part.bottom) continue;
        covered += static_cast<int64_t>(part.right - part.left) * (part.bottom - part.top);
        // Written back into the same array, which works because kept does not run ahead of i.
        parts[kept++] = part;
    }
    // Parts that together cover the whole surface save no pixels, so the ordinary draw is taken.
    return covered < static_cast<int64_t>(s.width) * s.height ? kept : 0;
}

bool SurfaceTable::EnsureDrawResources()
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer == nullptr) return false;
    // Made on the first draw. The vertex buffer's handle stands for all four resources, which are
    // set together here and released together in the destructor.
    if (!quadVertices_) {
        VertexFormat format;
        // Two floats of position and two of texture coordinate, matching the rows of four in
        // kSurfaceQuadVertices.
        format.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
        format.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
        quadVertices_ = renderer->CreateStaticVertexBuffer(kSurfaceQuadVertices, 4, format);
        quadIndices_ = renderer->CreateStaticIndexBuffer(kSurfaceQuadIndices, 4, true);
        program_ = renderer->GetShaderProgram(kProgramSurface);
        fogProgram_ = renderer->GetShaderProgram(kProgramSurfaceFog);
    }
    return true;
}

void SurfaceTable::DrawSurfaceQuad(int32_t slot, float x, float y, float w, float h, float uL, float vT, float uW,
                                   float vH, float red, float green, float blue, float alpha, const PixelBox* only)
{
    // A target is not sampled while it is being drawn into. This is checked here because all quads
    // drawn by this class pass through.
    if (IsDrawnInto(slot) || !EnsureDrawResources()) return;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const Slot& s = slots_[slot];
    // Kept before the scaling below, because NoteSurfaceQuad works in units of the surface, not of
    // the texture.
    const float shown[4] = {uL, vT, uW, vH};
    // A pooled target may be larger than its surface: only the surface's
    // part of it is shown, so the part's place and extent, given in units
    // of the surface, are scaled alike.
    const int32_t textureWidth = GetLoadedTextureWidth(s.target);
    const int32_t textureHeight = GetLoadedTextureHeight(s.target);
    if (s.width < textureWidth) {
        // A surface 100 wide in a texture 128 wide scales by 0.78125, so a full extent of 1 stops
        // at the surface's own edge and the unused rest stays out.
        const float scale = static_cast<float>(s.width) / static_cast<float>(textureWidth);
        uL *= scale;
        uW *= scale;
    }
    if (s.height < textureHeight) {
        const float scale = static_cast<float>(s.height) / static_cast<float>(textureHeight);
        vT *= scale;
        vH *= scale;
    }

    // Sprites queued earlier must land below this surface, and be drawn before the program and
    // texture change.
    RunekilnGraphics::FlushSpriteBatch();
    renderer->EnsureListRoom();
    if (fogEnabled_ != 0) {
        renderer->SetShaderProgram(fogProgram_);
        renderer->SetUniform4(kUniformFog, fog_[0], fog_[1], fog_[2], static_cast<float>(fogEnabled_));
    } else {
        renderer->SetShaderProgram(program_);
    }
    renderer->SetUniform4(kUniformTextureCoords, uL, vT, uW, vH);
    renderer->SetUniform4(kUniformPositionSize, x, y, w, h);
    renderer->SetUniform4(kUniformColor, red, green, blue, alpha);
    renderer->SetTexture(s.target);
    renderer->ApplyState();
    renderer->ApplyTarget();
    renderer->BindVertexBuffer(quadVertices_);
    renderer->BindIndexBuffer(quadIndices_);
    if (only == nullptr) {
        renderer->List().DrawIndexed(kTxPrimitiveTriangleFan, 0, 4, 4);
        // Comes after the draw, as the calls in it refer to the last draw recorded.
        NoteSurfaceQuad(slot, x, y, w, h, shown, alpha);
        return;
    }
    // The scissor rectangle is the viewport's again afterwards, as the
    // viewport stacks keep it, and the test as it was.
    const int32_t wasTesting = renderer->GetScissorTest();
    const StackViewport viewport = RunekilnGraphics::Instance()->GetTopViewport();
    renderer->SetScissorRect(only->x, only->y, only->width, only->height);
    if (wasTesting == 0) renderer->SetScissorTest(1);
    renderer->List().DrawIndexed(kTxPrimitiveTriangleFan, 0, 4, 4);
    // Noted before the restore below, while the scissor rectangle of this draw is still set.
    NoteSurfaceQuad(slot, x, y, w, h, shown, alpha);
    renderer->SetScissorRect(viewport.x, viewport.y, viewport.width, viewport.height);
    if (wasTesting == 0) renderer->SetScissorTest(0);
}

// Tells the renderer which pixels the quad just drawn replaces outright and which pixels it
// reaches at all. The first set is rounded inwards and the second outwards, so that neither claims
// too much hiding.
void SurfaceTable::NoteSurfaceQuad(int32_t slot, float x, float y, float w, float h, const float shown[4], float alpha)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const Slot& s = slots_[slot];
    // The surface's opaque boxes replace the pixels under them when it is
    // drawn at alpha 1 under a blend that lets an opaque source replace the
    // pixel: less a texel on each side (a filtered sample near a box's edge
    // reads the texels around it), cut to the part shown, on the pixels
    // wholly inside.
    const float shownLeft = shown[0] * static_cast<float>(s.width);
    const float shownTop = shown[1] * static_cast<float>(s.height);
    const float shownWidth = shown[2] * static_cast<float>(s.width);
    const float shownHeight = shown[3] * static_cast<float>(s.height);
    // The positive extents guard the divisions for sx and sy below. Alpha must be exactly 1, since
    // anything less lets what lies beneath show through.
    if (alpha == 1.0f && fogEnabled_ == 0 && renderer->OpaqueSourceReplaces() && renderer->GetRepeat() == 0 &&
        shownWidth > 0.0f && shownHeight > 0.0f) {
        SurfaceDrawnAreas::Area opaque[SurfaceDrawnAreas::kOpaqueParts];
        const int32_t count = drawnAreas_.OpaqueParts(slot, opaque);
        // Drawing units for each texel shown: 100 texels over a width of 200 give 2.
        const float sx = w / shownWidth;
        const float sy = h / shownHeight;
        for (int32_t i = 0; i < count; ++i) {
            const SurfaceDrawnAreas::Area& o = opaque[i];
            // An opaque box from 10 to 30 shrinks to 11 to 29; drawn at x 50 with a scale of 2, it
            // hides 72 to 108.
            const float left = std::max(static_cast<float>(std::max(o.left, 0) + 1), shownLeft);
            const float top = std::max(static_cast<float>(std::max(o.top, 0) + 1), shownTop);
            const float right = std::min(static_cast<float>(std::min(o.right, s.width) - 1), shownLeft + shownWidth);
            const float bottom = std::min(static_cast<float>(std::min(o.bottom, s.height) - 1), shownTop + shownHeight);
            // Boxes of two texels or less on either axis vanish through the shrinking and are
            // passed over here.
            if (!(left < right && top < bottom)) continue;
            const float x0 = x + (left - shownLeft) * sx, x1 = x + (right - shownLeft) * sx;
            const float y0 = y + (top - shownTop) * sy, y1 = y + (bottom - shownTop) * sy;
            TxPixelRect inside;
            // A negative scale swaps the ends, so they are put in order first.
            if (target_pixels_inside(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), inside))
                renderer->CoverWithLastDraw(inside);
        }
    }
    TxPixelRect box;
    // Done for every quad, whatever its alpha or blend, as the box it reaches does not depend on
    // them.
    if (target_pixels_covered(std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h), box))
        renderer->OpenLastDraw(box);
}

void SurfaceTable::SetFog(int32_t enable, float red, float green, float blue)
{
    // Takes effect from the next surface quad. A nonzero value also turns off the drawn-part
    // shortcut and the noting of opaque boxes, as both require it to be 0.
    fogEnabled_ = enable;
    fog_[0] = red;
    fog_[1] = green;
    fog_[2] = blue;
}

// --- executors ------------------------------------------------------------------------------

void surface_create_exec(int32_t id, int32_t width, int32_t height, int32_t key)
{
    // The slot is not reported back. If none was free, later commands for this id find -1 and do
    // nothing.
    if (SurfaceTable* table = SurfaceTable::Instance()) table->CreateSurfaceTarget(id, width, height, key);
}

void surface_free_exec(int32_t surface)
{
    // A negative id names no surface and is dropped before the table is asked.
    if (surface < 0) return;
    if (SurfaceTable* table = SurfaceTable::Instance()) table->FreeSurface(surface);
}

void surface_set_target_exec(int32_t surface)
{
    if (surface < 0) return;
    if (SurfaceTable* table = SurfaceTable::Instance()) table->SetTarget(surface);
}

void surface_reset_target_exec()
{
    if (SurfaceTable* table = SurfaceTable::Instance()) table->ResetTarget();
}

void draw_surface_exec(int32_t surface, float x, float y)
{
    if (surface < 0) return;
    if (SurfaceTable* table = SurfaceTable::Instance()) table->DrawSurface(surface, x, y);
}

void draw_surface_ext_exec(int32_t surface, float x, float y, float xscale, float yscale, float, const GMLColor& colour,
                           float alpha)
{
    if (surface < 0) return;
    if (SurfaceTable* table = SurfaceTable::Instance())
        table->DrawSurfaceExt(surface, x, y, xscale, yscale, colour, alpha);
}

void draw_surface_general_exec(int32_t surface, int32_t left, int32_t top, int32_t width, int32_t height, float x,
                               float y, float xscale, float yscale, float angle, const GMLColor& c1, const GMLColor& c2,
                               const GMLColor& c3, const GMLColor& c4, float alpha)
{
    if (surface < 0) return;
    SurfaceTable* table = SurfaceTable::Instance();
    SpriteManager* sprites = SpriteManager::Instance();
    if (table == nullptr || sprites == nullptr) return;
    const int32_t slot = table->SlotOf(surface);
    // Drawing through the sprite batch bypasses DrawSurfaceQuad and its check, so the test against
    // the current target is repeated here.
    if (slot < 0 || table->IsDrawnInto(slot)) return;
    const SurfaceTable::Slot& entry = table->GetSlot(slot);
    // The part is cut at the surface's right and bottom edges; a part that
    // lies wholly outside (or a negative size) takes the whole surface.
    int64_t partWidth = std::min<int64_t>(width, static_cast<int64_t>(entry.width) - left);
    // On a surface 100 high, a part of height 50 from 80 is cut to 20; from 120 it comes out as
    // -20 and takes the full 100. From exactly 100 it is 0 and stays empty.
    int64_t partHeight = std::min<int64_t>(height, static_cast<int64_t>(entry.height) - top);
    if (partWidth < 0) partWidth = entry.width;
    if (partHeight < 0) partHeight = entry.height;
    if (!sprites->SetBatchSurfaceRect(surface)) return;
    sprites->SetBatchPosition(x, y);
    sprites->SetBatchRotation(angle);
    // Uses the cut size, so that a part shortened at the edge is not stretched over the area asked
    // for.
    sprites->SetBatchSize(static_cast<float>(partWidth) * xscale, static_cast<float>(partHeight) * yscale);
    sprites->SetBatchSurfacePartUV(surface, static_cast<float>(left), static_cast<float>(top),
                                   static_cast<float>(partWidth), static_cast<float>(partHeight));
    sprites->SetBatchCornerColours(c1, c2, c3, c4, alpha);
    // Otherwise the entry is closed in the usual way and stays in the batch.
    if (table->DrawEntryOverDrawnParts(slot, static_cast<float>(left), static_cast<float>(top), xscale, yscale)) return;
    sprites->CloseSurfaceEntry();
}

}  // namespace gml
