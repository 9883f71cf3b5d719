// The sprite manager: one slot per sprite in use, tying the sprite's record
// to the atlas page that holds its frames (and keeping that page in use),
// the 32 run-time ("dynamic") sprites that follow the database sprites, each
// on its own render target, and the sprite batch, which collects sprite,
// background and surface quads and draws them with one indexed draw per
// texture.
//
// The slot table, the name map and the pending releases are used from the
// game thread (built-ins, room changes) and the graphics command thread
// (executors) and are guarded by one lock. The batch is the graphics
// command thread's alone.
#pragma once

#include <atomic>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/render/TxIndexBuffer.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxTexture2d.h"
#include "engine/render/VertexFormat.h"
#include "engine/system/TxSingleton.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/resources/ResourceRecords.h"
#include "runekiln/lib/resources/SpriteBatch.h"

namespace gml {

class AtlasPage;
struct AtlasFrame;
class SharedBatchQueue;
class StreamingGeometryBuffer;
class RunekilnShaderProgram;

struct SpriteSlot {
    // 1 when made by AcquireSprite, 2 for a new dynamic sprite; at 0 the
    // slot is freed when the pending releases are processed.
    int32_t referenceCount = 0;
    int32_t spriteIndex = -1;
    const SpriteRecord* record = nullptr;
    // The page holding the frames; null when no atlas holds the sprite.
    AtlasPage* page = nullptr;
    int32_t entry = -1;
    // The page's texture, or the dynamic sprite's render target.
    TxPointer<TxTexture2d> texture;
    // The frame drawn last (subimage -1 draws it again).
    int32_t lastFrame = 0;
    // Where the slot's page use is counted: a global page index, or -1.
    int32_t globalPage = -1;
    bool levelAtlas = false;
    // A dynamic sprite's own record.
    std::unique_ptr<SpriteRecord> ownRecord;
};

class SpriteManager : public TxSingleton<SpriteManager> {
public:
    static constexpr int32_t kDynamicSprites = 32;
    static constexpr int32_t kBatchEntries = 4096;
    static constexpr float kInitialDepth = -4.0f;
    static constexpr int32_t kFogUniform = 13;

    explicit SpriteManager(int32_t spriteCount = 0);
    ~SpriteManager() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    int32_t SpriteCount() const { return spriteCount_; }

    // --- slots (under the lock) ------------------------------------------------

    // The slot of a database sprite (made on first use with one reference,
    // its page found and put in use) or of a live dynamic sprite; with
    // addReference one reference is added. Null for an index outside the
    // table, a database sprite without a record, or a dynamic sprite
    // without a slot.
    SpriteSlot* AcquireSprite(int32_t index, bool addReference);
    // One reference less; at 0 the slot is scheduled for release.
    void ReleaseSprite(int32_t index);
    // Appends the slot to the pending releases unless it is already there.
    void ScheduleRelease(int32_t index);
    void ProcessPendingReleases();
    // Room changes: slots only the manager holds are released and freed.
    void ReleaseUnreferenced();
    // Schedules every live dynamic sprite, keeping what was already pending.
    void ReleaseAllDynamicSprites();
    // When the level atlas changes: slots of sprites taken from it are
    // freed and their page use given up, even while instances still hold
    // them; the level generation counts these releases, so a holder can tell
    // that its slot is gone (GMLInstanceCore forgets it then).
    void ReleaseLevelAtlasSprites();
    uint32_t LevelGeneration() const { return levelGeneration_.load(std::memory_order_acquire); }
    std::vector<int32_t> PendingReleases() const;

    // Takes the first free dynamic slot (its render target made by the
    // renderer when there is one); its index, or -1 when all 32 are in use.
    int32_t CreateDynamicSprite(int32_t width, int32_t height, uint8_t flags);
    // Creates a dynamic sprite, schedules the sprite the name held before
    // (if any) for release and maps the name to the new index. -1 (and the
    // name map unchanged) when no slot is free.
    int32_t AddNamedSprite(const TxString& name, int32_t width, int32_t height, uint8_t flags);
    int32_t FindNamedSprite(const TxString& name) const;

    bool DynamicSpriteExists(int32_t index) const;
    // A database sprite with a record, or a dynamic sprite with a slot.
    bool SpriteExists(int32_t index) const;
    bool DynamicSpriteSize(int32_t index, int32_t& width, int32_t& height) const;
    // A copy of a live dynamic sprite's record (its size, origin and frame
    // count); false for any other index.
    bool CopyDynamicSpriteRecord(int32_t index, SpriteRecord& out) const;
    TxPointer<TxTexture2d> GetSlotTexture(int32_t index) const;
    // Sets a live dynamic sprite's origin; false (nothing changed) for any
    // other index.
    bool SetDynamicSpriteOrigin(int32_t index, int32_t x, int32_t y);

    // The frame a slot draws for `frame`: |frame| wrapped by the entry's
    // frame count. Null when the slot has no page, or its entry is not on
    // the page or has no frames.
    static const AtlasFrame* SlotFrame(const SpriteSlot& slot, int32_t frame);
    // Whether drawing the slot can show anything: it has a texture, and
    // when it has a page, its entry is on the page with frames.
    static bool SlotDrawable(const SpriteSlot& slot);

    // --- the batch (graphics command thread) --------------------------------

    using BatchEntry = SpriteBatchEntry;

    void SetBatchSpriteRect(const SpriteSlot& slot);
    // False (nothing written) for an unknown background or one without an
    // image on a page.
    bool SetBatchBackgroundRect(int32_t background);
    // False (nothing written) for a surface without a target.
    bool SetBatchSurfaceRect(int32_t surface);
    // A quad of the whole texture, origin 0, 0, unturned; false (nothing
    // written) for an empty texture.
    bool SetBatchTextureRect(const TxPointer<TxTexture2d>& texture);
    // The entry's texture rectangle (0 to 1 over the texture).
    void SetBatchUV(float left, float top, float width, float height);
    void SetBatchPosition(float x, float y);
    void SetBatchRotation(float degrees);
    void SetBatchSize(float width, float height);
    void SetBatchOrigin(float x, float y);
    // The frame's texture rectangle; the entry is cut to the frame's
    // trimmed part (drawn so where transparent texels keep the target).
    void SetBatchFrameUV(const SpriteSlot& slot, int32_t frame);
    // A part of the frame (texels from its corner); cut as the frame is
    // when the part lies within it.
    void SetBatchPartUV(const SpriteSlot& slot, int32_t frame, float left, float top, float width, float height);
    void SetBatchBackgroundPartUV(int32_t background, int32_t left, int32_t top, int32_t width, int32_t height);
    void SetBatchSurfacePartUV(int32_t surface, float left, float top, float width, float height);
    // Packed colours 0xBBGGRR given as c1 top-left, c2 top-right, c3
    // bottom-right, c4 bottom-left, each with the alpha.
    void SetBatchCornerColours(const int32_t colours[4], float alpha);
    void SetBatchCornerColours(const GMLColor& c1, const GMLColor& c2, const GMLColor& c3, const GMLColor& c4,
                               float alpha);
    void SetBatchColour(const GMLColor& colour, float alpha);
    // Completes the entry with the current depth; a full batch is drawn.
    void CloseBatchEntry();
    void CloseSurfaceEntry() { CloseBatchEntry(); }
    void SetFog(bool on, float red, float green, float blue);
    void Flush() { FlushBatch(); }
    // Draws the entries (sampling with wrapping when the batch wraps, the
    // addressing kept as it was after).
    void FlushBatch();
    // The batch's one entry samples its texture with wrapping (a tiled
    // picture repeated by the sampler): it is drawn so, and alone, the next
    // entry opening a new batch.
    void MarkBatchWrapping() { wraps_ = entryCount_ > 0; }
    bool BatchWraps() const { return wraps_; }
    // The entries are taken away undrawn, by a caller that draws what they
    // show in another way.
    void DropBatch()
    {
        entryCount_ = 0;
        wraps_ = false;
    }
    // Game thread, once per frame: the batch texture is dropped.
    void BeginFrame();

    BatchEntry& CurrentEntry() { return entries_[static_cast<size_t>(entryCount_)]; }
    const BatchEntry& LastClosedEntry() const
    {
        return entries_[static_cast<size_t>(entryCount_ > 0 ? entryCount_ - 1 : 0)];
    }
    int32_t BatchEntryCount() const { return entryCount_; }
    const TxPointer<TxTexture2d>& BatchTexture() const { return batchTexture_; }
    float GetCurrentDepth() const { return depth_.back(); }
    const float* GetFog() const { return fog_; }
    // Batches drawn so far (flushes that had entries and a texture).
    uint64_t DrawsRecorded() const { return draws_; }
    // The index buffer shared by the flushes, holding at least `indices`.
    const TxPointer<TxIndexBuffer>& GetQuadIndexBuffer(uint32_t indices);

    static void ReturnStream(void* target, const TxPointer<TxRenderContext>& context, uint32_t poolIndex,
                             uint32_t poolWord);

private:
    std::unique_ptr<SpriteSlot>* Position(int32_t index);
    void FindPage(SpriteSlot& slot, int32_t sprite);
    void FreeSlotIfUnused(int32_t index);
    void UseBatchTexture(const TxPointer<TxTexture2d>& texture);
    // FlushBatch under the addressing as it is.
    void DrawBatch();
    // The rectangle the primitives hold back for the next draw, drawn now.
    static void DrawHeldShape();
    // The entry's cuts for a part of the frame (texels from its corner):
    // none unless the frame is trimmed and the part lies within it.
    void SetBatchCuts(const AtlasFrame& frame, float left, float top, float width, float height);
    // Makes `texture` the batch's and opens an entry for a whole-rectangle
    // quad: no rotation, full alpha, the current depth. Returns its words.
    float* BeginRectEntry(const TxPointer<TxTexture2d>& texture);

    int32_t spriteCount_;
    mutable std::recursive_mutex lock_;
    std::vector<std::unique_ptr<SpriteSlot>> slots_;
    std::deque<float> depth_;
    std::map<TxString, int32_t> names_;
    std::vector<int32_t> pending_;
    std::atomic<uint32_t> levelGeneration_{0};

    std::vector<BatchEntry> entries_;
    int32_t entryCount_ = 0;
    bool wraps_ = false;
    TxPointer<TxTexture2d> batchTexture_;
    TxPointer<RunekilnShaderProgram> spriteProgram_;
    TxPointer<RunekilnShaderProgram> fogProgram_;
    std::unique_ptr<StreamingGeometryBuffer> vertices_;
    TxPointer<TxIndexBuffer> quadIndices_;
    uint32_t quadIndexCount_ = 0;
    VertexFormat format_;
    std::unique_ptr<SharedBatchQueue> staging_;
    float fog_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    uint64_t draws_ = 0;
    // The bounds (left, top, right, bottom) of the quads of the batch being
    // drawn, kept between flushes so that a flush allocates nothing.
    std::vector<float> drawnBounds_;
    // Per quad of the batch drawn into a surface: whether it left its box opaque.
    std::vector<uint8_t> drawnOpaque_;
};

}  // namespace gml
