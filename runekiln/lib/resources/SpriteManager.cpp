/*
 * Keeps the table of sprite slots, database sprites first and dynamic ones behind them, and turns
 * sprite, background and surface draws into batches of textured quads. Slots go in two steps: a
 * release queues the index, and a later pass over the queue frees the slot and gives its global
 * page use back. To draw, a rect setter first chooses the texture, which may flush, then the other
 * setters fill the entry at the batch's end and CloseBatchEntry makes it count. DrawBatch converts
 * the closed entries to vertices in a staging stream, records one indexed draw and leaves a
 * callback that hands the stream back. Where both locks are needed, the manager's own is taken
 * before the atlas manager's.
 */
#include "runekiln/lib/resources/SpriteManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/render/TxFrameBufferStream.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SharedBatchQueue.h"
#include "runekiln/lib/graphics/StreamingGeometryBuffer.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

using SpriteGuard = std::lock_guard<std::recursive_mutex>;

// 0x4000 is 16384 vertices, the four corners of 4096 quads, which is one full batch.
constexpr uint32_t kFirstVertexCapacity = 0x4000;
constexpr uint32_t kVertexGrowthPercent = 100;
constexpr uint32_t kTrianglePrimitive = 0;
constexpr double kSpriteTwoPi = 6.283185307179586;
constexpr float kDegreesToRadians = 0.017453292f;

// Words of a corner colour in the entry, from a script colour and alpha.
void put_corner(float* words, double red, double green, double blue, float alpha)
{
    words[0] = static_cast<float>(red);
    words[1] = static_cast<float>(green);
    words[2] = static_cast<float>(blue);
    words[3] = alpha;
}

}  // namespace

// A negative count is taken as 0, which leaves a table of the 32 dynamic slots alone. slots_ is
// sized from the clamped member, so spriteCount_ has to stay declared before it.
SpriteManager::SpriteManager(int32_t spriteCount)
    : spriteCount_(spriteCount < 0 ? 0 : spriteCount),
      slots_(static_cast<size_t>(spriteCount_) + kDynamicSprites),
      entries_(kBatchEntries)
{
    // GetCurrentDepth() reads the back of this deque, so it must hold at least one value before
    // the first entry is opened.
    depth_.push_back(kInitialDepth);
    // Nine floats a vertex: three for position, two for texture coordinates, four for colour.
    // DrawBatch copies SpriteVertex records byte for byte, so the two layouts have to change
    // together.
    format_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 3);
    format_.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
    format_.AddElement(2, kTxVertexColour, kTxComponentFloats, 4);
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    staging_ = std::make_unique<SharedBatchQueue>(graphics ? graphics->RenderAllocator() : nullptr);
    // Without a renderer the programs and the vertex buffer stay null, and DrawBatch then drops
    // its entries instead of drawing them.
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) {
        spriteProgram_ = renderer->GetShaderProgram(kProgramSprite);
        fogProgram_ = renderer->GetShaderProgram(kProgramSpriteFog);
        vertices_ =
            std::make_unique<StreamingGeometryBuffer>(format_, kFirstVertexCapacity, -1, 0, kVertexGrowthPercent);
    }
}

SpriteManager::~SpriteManager()
{
    // Lists already submitted may still hand staging memory back.
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    // The callbacks DrawBatch records carry a raw pointer to this object, so the wait comes before
    // the staging queue and the object go.
    if (context) context->WaitIdle();
    if (staging_) staging_->Clear();
    SpriteGuard guard(lock_);
    for (int32_t i = 0; i < static_cast<int32_t>(slots_.size()); ++i) {
        if (!slots_[static_cast<size_t>(i)]) continue;
        // A count of 0 gets a database slot past the reference test in FreeSlotIfUnused. Slots on
        // the level atlas are still passed over there and go with the table itself.
        slots_[static_cast<size_t>(i)]->referenceCount = 0;
        FreeSlotIfUnused(i);
    }
}

// --- slots ------------------------------------------------------------------------

std::unique_ptr<SpriteSlot>* SpriteManager::Position(int32_t index)
{
    // Null means an index outside the table. An empty slot gives a valid pointer to a null
    // unique_ptr, so callers test both; the double pointer lets them fill or reset the slot in
    // place.
    if (index < 0 || index >= static_cast<int32_t>(slots_.size())) return nullptr;
    return &slots_[static_cast<size_t>(index)];
}

// Looks in the level atlas first and among the global pages second. Which of the two was counted
// is remembered in levelAtlas or globalPage, since each use is given back in a different way. If
// neither has the sprite, the slot keeps its null page.
void SpriteManager::FindPage(SpriteSlot& slot, int32_t sprite)
{
    AtlasManager* atlases = AtlasManager::Instance();
    if (!atlases) return;
    std::lock_guard<std::recursive_mutex> atlasGuard(atlases->Lock());
    if (atlases->LevelHasSprite(sprite)) {
        AtlasPageSlot* level = atlases->GetLevelSlot();
        if (level && level->page) {
            // Counted directly on the level slot, with globalPage left at -1.
            // ReleaseLevelAtlasSprites takes this use away again.
            ++level->userCount;
            slot.levelAtlas = true;
            slot.page = level->page.get();
            slot.entry = atlases->GetLevelSpriteEntry(sprite);
            slot.texture = level->page->texture;
            return;
        }
    }
    const int32_t pageIndex = atlases->GetSpritePage(sprite);
    AtlasPageSlot* page = atlases->GetPage(pageIndex, true);
    // Leaves before a use is added, so globalPage is still -1 and freeing the slot later takes no
    // use from a page.
    if (!page || !page->page) return;
    // A page whose files could not be read keeps its use, so it is not
    // loaded again on every draw; without a texture the sprite draws
    // nothing.
    atlases->AddPageUser(pageIndex);
    slot.globalPage = pageIndex;
    slot.page = page->page.get();
    slot.entry = atlases->GetSpriteEntry(sprite);
    slot.texture = page->page->texture;
}

// The result is a raw pointer used after the lock is let go. A reference keeps a database slot
// from the ordinary release pass, but ReleaseLevelAtlasSprites frees slots whatever their count,
// so longer-lived holders must watch LevelGeneration().
SpriteSlot* SpriteManager::AcquireSprite(int32_t index, bool addReference)
{
    SpriteGuard guard(lock_);
    std::unique_ptr<SpriteSlot>* position = Position(index);
    if (!position) return nullptr;
    if (!*position) {
        if (index >= spriteCount_) return nullptr;
        const ResourceDatabase* database = ResourceDatabase::Instance();
        const SpriteRecord* record = database ? database->GetSpriteRecord(index) : nullptr;
        // Checked before FindPage, so an index without a record leaves neither a slot nor a
        // counted page use.
        if (!record) return nullptr;
        auto slot = std::make_unique<SpriteSlot>();
        // This first reference is the manager's own. A first call with addReference ends at 2, one
        // without it at 1, and ReleaseUnreferenced reads 1 as held by nobody else.
        slot->referenceCount = 1;
        FindPage(*slot, index);
        slot->spriteIndex = index;
        slot->record = record;
        *position = std::move(slot);
    }
    if (addReference) ++(*position)->referenceCount;
    return position->get();
}

void SpriteManager::ReleaseSprite(int32_t index)
{
    SpriteGuard guard(lock_);
    std::unique_ptr<SpriteSlot>* position = Position(index);
    if (!position || !*position) return;
    SpriteSlot& slot = **position;
    // The count stops at 0, so a surplus release cannot make it negative and spoil the tests for 0
    // and 1.
    if (slot.referenceCount > 0) --slot.referenceCount;
    // The slot stays usable until the pending releases are processed. If a database sprite is
    // acquired with a reference before then, its count is above 0 again and FreeSlotIfUnused keeps
    // it.
    if (slot.referenceCount == 0) ScheduleRelease(index);
}

// ReleaseSprite and AddNamedSprite come here with the lock already held, which works only because
// the mutex is recursive.
void SpriteManager::ScheduleRelease(int32_t index)
{
    // Called from the game thread and from the graphics command thread
    // (sprite_delete), so it takes the lock itself.
    SpriteGuard guard(lock_);
    if (std::find(pending_.begin(), pending_.end(), index) == pending_.end()) pending_.push_back(index);
}

void SpriteManager::ProcessPendingReleases()
{
    SpriteGuard guard(lock_);
    std::vector<int32_t> pending;
    // The list is taken whole before anything is freed, so the loop runs over a vector that a
    // further ScheduleRelease cannot grow under it.
    pending.swap(pending_);
    for (int32_t index : pending) FreeSlotIfUnused(index);
}

// Expects the lock to be held. The two kinds of sprite follow different rules: a database slot
// must still be unreferenced, a dynamic one goes whatever its count.
void SpriteManager::FreeSlotIfUnused(int32_t index)
{
    std::unique_ptr<SpriteSlot>* position = Position(index);
    if (!position || !*position) return;
    SpriteSlot& slot = **position;
    if (index < spriteCount_) {
        // Tested again because the sprite may have been acquired between being scheduled and being
        // processed.
        if (slot.referenceCount > 0) return;
        // A sprite of the loaded level atlas stays until the atlas changes.
        if (slot.levelAtlas) return;
        if (slot.globalPage >= 0)
            if (AtlasManager* atlases = AtlasManager::Instance()) atlases->RemovePageUser(slot.globalPage);
        position->reset();
        return;
    }
    // No look at the count here: AddNamedSprite and ReleaseAllDynamicSprites schedule a dynamic
    // sprite without lowering it, so it may well stand at 2.
    position->reset();
    // An index stands under one name at most, so the search can stop at the first match. If a name
    // moved from index 100 to 101, freeing 100 finds no entry and the name still leads to 101.
    for (auto it = names_.begin(); it != names_.end(); ++it) {
        if (it->second == index) {
            names_.erase(it);
            break;
        }
    }
}

void SpriteManager::ReleaseUnreferenced()
{
    SpriteGuard guard(lock_);
    for (int32_t i = 0; i < static_cast<int32_t>(slots_.size()); ++i) {
        const std::unique_ptr<SpriteSlot>& slot = slots_[static_cast<size_t>(i)];
        // ReleaseSprite only lowers the count and queues the index, so the table does not change
        // under this loop. A new dynamic sprite has 2 references and is passed over until one of
        // them is released.
        if (slot && slot->referenceCount == 1) ReleaseSprite(i);
    }
    // Frees at once what the loop queued, together with whatever had been scheduled earlier.
    ProcessPendingReleases();
}

void SpriteManager::ReleaseAllDynamicSprites()
{
    SpriteGuard guard(lock_);
    // Only scheduled here: the sprites exist and can be drawn until ProcessPendingReleases runs,
    // and their slots are not free for new sprites before that.
    for (int32_t i = spriteCount_; i < static_cast<int32_t>(slots_.size()); ++i)
        if (slots_[static_cast<size_t>(i)]) ScheduleRelease(i);
}

void SpriteManager::ReleaseLevelAtlasSprites()
{
    SpriteGuard guard(lock_);
    AtlasManager* atlases = AtlasManager::Instance();
    if (!atlases) return;
    std::lock_guard<std::recursive_mutex> atlasGuard(atlases->Lock());
    AtlasPageSlot* level = atlases->GetLevelSlot();
    // Raised before the first slot goes, and raised even if no slot turns out to be on the level
    // atlas. LevelGeneration() reads it without the lock, hence the atomic.
    levelGeneration_.fetch_add(1, std::memory_order_acq_rel);
    for (int32_t i = 0; i < spriteCount_; ++i) {
        std::unique_ptr<SpriteSlot>& slot = slots_[static_cast<size_t>(i)];
        if (!slot || !slot->levelAtlas) continue;
        // References are ignored on purpose of the rule that the page is going: a pointer got from
        // AcquireSprite for such a sprite is dangling after this line.
        slot.reset();
        // One use less for each slot freed, matching the single increment FindPage made for it.
        if (level) --level->userCount;
    }
}

// Hands out a copy, so the caller can walk it without the lock while other threads go on
// scheduling.
std::vector<int32_t> SpriteManager::PendingReleases() const
{
    SpriteGuard guard(lock_);
    return pending_;
}

int32_t SpriteManager::CreateDynamicSprite(int32_t width, int32_t height, uint8_t flags)
{
    SpriteGuard guard(lock_);
    for (int32_t index = spriteCount_; index < static_cast<int32_t>(slots_.size()); ++index) {
        std::unique_ptr<SpriteSlot>& position = slots_[static_cast<size_t>(index)];
        // A sprite that is scheduled but not yet processed still fills its place, so a slot can be
        // reused only after ProcessPendingReleases.
        if (position) continue;
        auto slot = std::make_unique<SpriteSlot>();
        // Starting at 2 keeps the sprite out of ReleaseUnreferenced. One ReleaseSprite brings it
        // to 1, and the next ReleaseUnreferenced then frees it.
        slot->referenceCount = 2;
        slot->spriteIndex = index;
        slot->ownRecord = std::make_unique<SpriteRecord>();
        slot->ownRecord->spriteIndex = index;
        slot->ownRecord->width = width;
        slot->ownRecord->height = height;
        slot->ownRecord->flags = flags;
        slot->ownRecord->nameOffset = -1;
        slot->ownRecord->tail = 2;
        // Readers go through record for both kinds of sprite. The own record lives on the heap, so
        // this pointer stays right when the slot is moved into the table.
        slot->record = slot->ownRecord.get();
        // Without a renderer, or with a width or height of 0 or less, the texture stays empty. The
        // slot is taken and its index returned all the same, but SlotDrawable answers false for
        // it.
        if (BrasswingRenderer* renderer = BrasswingRenderer::Instance())
            if (width > 0 && height > 0) slot->texture = renderer->CreateRenderTarget(width, height);
        position = std::move(slot);
        return index;
    }
    return -1;
}

int32_t SpriteManager::AddNamedSprite(const TxString& name, int32_t width, int32_t height, uint8_t flags)
{
    SpriteGuard guard(lock_);
    // The new sprite is made before the old one is given up, so replacing a name needs a free slot
    // too. With all 32 in use the call fails and the name keeps its old sprite.
    const int32_t index = CreateDynamicSprite(width, height, flags);
    if (index < 0) return -1;
    auto it = names_.find(name);
    if (it != names_.end()) {
        // The old index has to be queued before the next line overwrites it in the map.
        ScheduleRelease(it->second);
        it->second = index;
    } else {
        names_.emplace(name, index);
    }
    return index;
}

int32_t SpriteManager::FindNamedSprite(const TxString& name) const
{
    SpriteGuard guard(lock_);
    auto it = names_.find(name);
    return it == names_.end() ? -1 : it->second;
}

bool SpriteManager::DynamicSpriteExists(int32_t index) const
{
    SpriteGuard guard(lock_);
    return index >= spriteCount_ && index < static_cast<int32_t>(slots_.size()) &&
           slots_[static_cast<size_t>(index)] != nullptr;
}

bool SpriteManager::SpriteExists(int32_t index) const
{
    if (index < 0) return false;
    if (index < spriteCount_) {
        // Answered from the database alone: asking whether a sprite exists makes no slot and loads
        // no page.
        const ResourceDatabase* database = ResourceDatabase::Instance();
        return database && database->HasSprite(index);
    }
    return DynamicSpriteExists(index);
}

bool SpriteManager::DynamicSpriteSize(int32_t index, int32_t& width, int32_t& height) const
{
    SpriteGuard guard(lock_);
    // On false the caller's width and height are left untouched.
    if (!DynamicSpriteExists(index)) return false;
    const SpriteRecord* record = slots_[static_cast<size_t>(index)]->record;
    width = record->width;
    height = record->height;
    return true;
}

bool SpriteManager::CopyDynamicSpriteRecord(int32_t index, SpriteRecord& out) const
{
    SpriteGuard guard(lock_);
    if (!DynamicSpriteExists(index)) return false;
    // Copied under the lock because the record belongs to the slot and dies with it.
    out = *slots_[static_cast<size_t>(index)]->record;
    return true;
}

TxPointer<TxTexture2d> SpriteManager::GetSlotTexture(int32_t index) const
{
    SpriteGuard guard(lock_);
    if (index < 0 || index >= static_cast<int32_t>(slots_.size()) || !slots_[static_cast<size_t>(index)])
        return TxPointer<TxTexture2d>();
    // Does not make a slot for a database sprite that has none yet. An empty result can therefore
    // mean a bad index, an empty slot or a slot without a texture.
    return slots_[static_cast<size_t>(index)]->texture;
}

bool SpriteManager::SetDynamicSpriteOrigin(int32_t index, int32_t x, int32_t y)
{
    SpriteGuard guard(lock_);
    if (!DynamicSpriteExists(index)) return false;
    SpriteSlot& slot = *slots_[static_cast<size_t>(index)];
    if (!slot.ownRecord) return false;
    slot.ownRecord->xOrigin = x;
    slot.ownRecord->yOrigin = y;
    return true;
}

const AtlasFrame* SpriteManager::SlotFrame(const SpriteSlot& slot, int32_t frame)
{
    if (!slot.page) return nullptr;
    const AtlasEntry* entry = slot.page->GetEntry(slot.entry);
    if (!entry || entry->frames.empty()) return nullptr;
    // |frame| taken in 64 bits: the magnitude of INT32_MIN does not fit 32.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(frame));
    // With 4 frames, frame 6 gives 2 and frame -5 gives 1: negative numbers are mirrored, not
    // wrapped back from the end. The modulo needs the test above that the entry has frames.
    return &entry->frames[static_cast<size_t>(magnitude % static_cast<int64_t>(entry->frames.size()))];
}

bool SpriteManager::SlotDrawable(const SpriteSlot& slot)
{
    if (!slot.texture) return false;
    // Frame 0 can stand for any frame, since SlotFrame fails on the page or the entry and never on
    // the frame number. A slot without a page draws its whole texture.
    return !slot.page || SlotFrame(slot, 0) != nullptr;
}

// --- the batch ------------------------------------------------------------------

void SpriteManager::UseBatchTexture(const TxPointer<TxTexture2d>& texture)
{
    // A rectangle held back for the next draw was drawn before this entry.
    DrawHeldShape();
    // One batch has one texture, and a wrapping batch must stay alone, so either case draws what
    // is there. The flush comes before the new texture is stored because DrawBatch still reads the
    // old one. It also sets the entry count to 0, so callers take CurrentEntry() only after this
    // call.
    if (texture.Get() != batchTexture_.Get() || wraps_) {
        FlushBatch();
        batchTexture_ = texture;
    }
}

void SpriteManager::SetBatchSpriteRect(const SpriteSlot& slot)
{
    UseBatchTexture(slot.texture);
    // Words as the setters use them: 0 to 15 the corner colours, 16 and 17 origin, 18 and 19
    // position, 20 and 21 sine and cosine, 22 to 25 texture left, top, width and height, 26 and 27
    // size, 28 depth, 29 the angle in radians. The cuts follow from kCutLeft as left, top, right,
    // bottom.
    float* w = CurrentEntry().words;
    w[16] = slot.record ? static_cast<float>(slot.record->xOrigin) : 0.0f;
    w[17] = slot.record ? static_cast<float>(slot.record->yOrigin) : 0.0f;
    // Sine 0 and cosine 1 mean unturned. Entries are reused from batch to batch, so rotation and
    // cuts are reset here. Position, size, colours and texture rectangle are not, and the caller
    // has to set them before closing the entry.
    w[20] = 0.0f;
    w[21] = 1.0f;
    w[29] = 0.0f;
    w[28] = GetCurrentDepth();
    std::fill(w + BatchEntry::kCutLeft, w + BatchEntry::kCutLeft + 4, 0.0f);
    CurrentEntry().opaqueTexels = false;
}

bool SpriteManager::SetBatchBackgroundRect(int32_t background)
{
    AtlasManager* atlases = AtlasManager::Instance();
    if (!atlases) return false;
    TxPointer<TxTexture2d> texture;
    {
        std::lock_guard<std::recursive_mutex> atlasGuard(atlases->Lock());
        const BackgroundFrame* frame = atlases->GetBackgroundFrame(background, true);
        if (!frame || !frame->slot || !frame->slot->page || !frame->slot->page->texture) return false;
        // The texture is taken out of the locked block because BeginRectEntry may flush, and so no
        // draw runs under the atlas lock.
        texture = frame->slot->page->texture;
    }
    BeginRectEntry(texture);
    // Has to follow BeginRectEntry, which may move to another entry and which clears the opaque
    // mark this call sets.
    SetBatchBackgroundPartUV(background, 0, 0, 0, 0);
    return true;
}

float* SpriteManager::BeginRectEntry(const TxPointer<TxTexture2d>& texture)
{
    UseBatchTexture(texture);
    float* w = CurrentEntry().words;
    w[16] = 0.0f;
    w[17] = 0.0f;
    w[20] = 0.0f;
    w[21] = 1.0f;
    w[29] = 0.0f;
    w[28] = GetCurrentDepth();
    std::fill(w + BatchEntry::kCutLeft, w + BatchEntry::kCutLeft + 4, 0.0f);
    CurrentEntry().opaqueTexels = false;
    return w;
}

bool SpriteManager::SetBatchSurfaceRect(int32_t surface)
{
    if (surface < 0) return false;
    SurfaceTable* surfaces = SurfaceTable::Instance();
    // With no surface table an empty pointer is passed on, and SetBatchTextureRect refuses it.
    return SetBatchTextureRect(surfaces ? surfaces->GetSlotTarget(surface) : TxPointer<TxTexture2d>());
}

bool SpriteManager::SetBatchTextureRect(const TxPointer<TxTexture2d>& texture)
{
    // Tested before BeginRectEntry, so a refused texture neither flushes the batch nor changes it.
    if (!texture) return false;
    float* w = BeginRectEntry(texture);
    w[22] = 0.0f;
    w[23] = 0.0f;
    w[24] = 1.0f;
    w[25] = 1.0f;
    return true;
}

void SpriteManager::SetBatchUV(float left, float top, float width, float height)
{
    // What this rectangle shows is not known here, so the entry cannot count as opaque. Cuts
    // already in the entry stay as they are.
    CurrentEntry().opaqueTexels = false;
    float* w = CurrentEntry().words;
    w[22] = left;
    w[23] = top;
    w[24] = width;
    w[25] = height;
}

void SpriteManager::SetBatchPosition(float x, float y)
{
    float* w = CurrentEntry().words;
    w[18] = x;
    w[19] = y;
}

void SpriteManager::SetBatchRotation(float degrees)
{
    float* w = CurrentEntry().words;
    // Whole turns are taken off first, so 750 degrees becomes 30, and infinities and NaN become 0.
    // Without that the conversion to an integer below could go out of range.
    const double turned = std::isfinite(degrees) ? std::fmod(static_cast<double>(degrees), 360.0) : 0.0;
    const float radians = static_cast<float>(turned) * kDegreesToRadians;
    // Truncated to a table step, then masked so that negative angles wrap; the mask needs a power
    // of two. With 4096 entries 100 degrees gives 1137, and -100 gives -1137, masked to 2959.
    const int32_t index =
        static_cast<int32_t>(static_cast<double>(radians) * kSineTableSize / kSpriteTwoPi) & (kSineTableSize - 1);
    // The cosine is the sine a quarter turn further on, and 1024 entries are a quarter turn only
    // if the table has 4096.
    const int32_t cosIndex = (index + 1024) & (kSineTableSize - 1);
    if (SineTableExists()) {
        w[20] = static_cast<float>(sine_table_entry(index));
        w[21] = static_cast<float>(sine_table_entry(cosIndex));
    } else {
        // Computed from the same truncated index, so the angle falls on the same steps whether or
        // not the table exists.
        w[20] = static_cast<float>(std::sin(index * kSpriteTwoPi / kSineTableSize));
        w[21] = static_cast<float>(std::sin(cosIndex * kSpriteTwoPi / kSineTableSize));
    }
    w[29] = radians;
}

void SpriteManager::SetBatchSize(float width, float height)
{
    float* w = CurrentEntry().words;
    w[26] = width;
    w[27] = height;
}

void SpriteManager::SetBatchOrigin(float x, float y)
{
    float* w = CurrentEntry().words;
    w[16] = x;
    w[17] = y;
}

void SpriteManager::SetBatchFrameUV(const SpriteSlot& slot, int32_t frame)
{
    // Only a rectangle of a frame known opaque is (SetBatchCuts).
    CurrentEntry().opaqueTexels = false;
    float* w = CurrentEntry().words;
    // No page means the texture holds just this sprite, so the whole of it is shown and the frame
    // number plays no part.
    if (!slot.page) {
        w[22] = 0.0f;
        w[23] = 0.0f;
        w[24] = 1.0f;
        w[25] = 1.0f;
        return;
    }
    const AtlasFrame* f = SlotFrame(slot, frame);
    if (!f) {
        // The table names an entry the page lacks: an empty rectangle.
        std::fill(w + 22, w + 26, 0.0f);
        return;
    }
    w[22] = f->leftU;
    w[23] = f->topV;
    w[24] = f->rightU - f->leftU;
    w[25] = f->bottomV - f->topV;
    // The whole frame is passed as a part that starts at its corner, so one routine works out the
    // cuts for both cases.
    SetBatchCuts(*f, 0.0f, 0.0f, static_cast<float>(f->width), static_cast<float>(f->height));
}

void SpriteManager::SetBatchCuts(const AtlasFrame& frame, float left, float top, float width, float height)
{
    float* cut = CurrentEntry().words + BatchEntry::kCutLeft;
    std::fill(cut, cut + 4, 0.0f);
    CurrentEntry().opaqueTexels = false;
    // An untrimmed frame leaves at the test below, uncut and not marked opaque. The comparisons
    // there are negated so that a NaN also leaves.
    const float frameWidth = static_cast<float>(frame.width);
    const float frameHeight = static_cast<float>(frame.height);
    // Only a part within the frame: outside it the page holds other frames.
    if (!frame.trimmed || !(width > 0.0f) || !(height > 0.0f) || !(left >= 0.0f) || !(top >= 0.0f) ||
        !(left + width <= frameWidth) || !(top + height <= frameHeight))
        return;
    // A part within an opaque frame samples only the frame's texels and
    // the ring around it.
    CurrentEntry().opaqueTexels = frame.opaque;
    // The trimmed part's edges as shares of the part drawn; a part with
    // nothing of it inside is cut to nothing.
    const auto shares = [](float low, float high, float from, float extent, float& cutLow, float& cutHigh) {
        // In a frame 64 wide whose trimmed part runs from 16 to 48, drawing it whole gives 0.25
        // and 0.75, so a quarter is cut from each side. The part from 32 to 64 gives 0 and 0.5,
        // cutting only its right half. The max keeps the upper share from falling below the lower.
        const float a = std::clamp((low - from) / extent, 0.0f, 1.0f);
        const float b = std::max(a, std::clamp((high - from) / extent, 0.0f, 1.0f));
        cutLow = a;
        cutHigh = 1.0f - b;
    };
    // trimRight and trimBottom are edges measured from the frame's left and top, not margins from
    // the far side.
    shares(static_cast<float>(frame.trimLeft), static_cast<float>(frame.trimRight), left, width, cut[0], cut[2]);
    shares(static_cast<float>(frame.trimTop), static_cast<float>(frame.trimBottom), top, height, cut[1], cut[3]);
}

void SpriteManager::SetBatchPartUV(const SpriteSlot& slot, int32_t frame, float left, float top, float width,
                                   float height)
{
    CurrentEntry().opaqueTexels = false;
    float* w = CurrentEntry().words;
    if (!slot.page) {
        // The texture rectangle is a share of the recorded size: 50 texels into a sprite 200 wide
        // is 0.25. A missing or non-positive size counts as 1 so that the division holds.
        const float sw = slot.record && slot.record->width > 0 ? static_cast<float>(slot.record->width) : 1.0f;
        const float sh = slot.record && slot.record->height > 0 ? static_cast<float>(slot.record->height) : 1.0f;
        w[22] = left / sw;
        w[23] = top / sh;
        w[24] = width / sw;
        w[25] = height / sh;
        return;
    }
    const AtlasFrame* f = SlotFrame(slot, frame);
    if (!f || slot.page->width == 0 || slot.page->height == 0) {
        std::fill(w + 22, w + 26, 0.0f);
        return;
    }
    const float pw = static_cast<float>(slot.page->width);
    const float ph = static_cast<float>(slot.page->height);
    // The part is given in texels and the page in texture shares, so it is divided by the page's
    // size and not the frame's. On a page 2048 wide, 32 texels add 0.015625 to the frame's left
    // edge.
    w[22] = f->leftU + left / pw;
    w[23] = f->topV + top / ph;
    w[24] = width / pw;
    w[25] = height / ph;
    SetBatchCuts(*f, left, top, width, height);
}

void SpriteManager::SetBatchBackgroundPartUV(int32_t background, int32_t left, int32_t top, int32_t width,
                                             int32_t height)
{
    // Cleared ahead of the early returns, so a background that cannot be found leaves no opaque
    // mark from an earlier setter.
    CurrentEntry().opaqueTexels = false;
    AtlasManager* atlases = AtlasManager::Instance();
    if (!atlases) return;
    std::lock_guard<std::recursive_mutex> atlasGuard(atlases->Lock());
    const BackgroundFrame* frame = atlases->GetBackgroundFrame(background, false);
    if (!frame) return;
    float* w = CurrentEntry().words;
    w[22] = frame->leftU + static_cast<float>(left) * frame->uPerPixel;
    w[23] = frame->topV + static_cast<float>(top) * frame->vPerPixel;
    // A zero-sized part asks for the whole image.
    w[24] = width == 0 && height == 0 ? frame->uExtent : static_cast<float>(width) * frame->uPerPixel;
    w[25] = width == 0 && height == 0 ? frame->vExtent : static_cast<float>(height) * frame->vPerPixel;
    // A part within an opaque picture samples only its texels and the ring
    // around it.
    const bool whole = width == 0 && height == 0;
    const bool within = left >= 0 && top >= 0 && width > 0 && height > 0 && left + width <= frame->width &&
                        top + height <= frame->height;
    // Without filtering a pixel of the part reads the nearest texel of the
    // part: the picture's own texels are enough then. (A change of the
    // filtering draws the batch first.)
    const BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    const bool unfiltered = renderer != nullptr && renderer->GetFiltering() == 0;
    CurrentEntry().opaqueTexels = (frame->opaque || (frame->opaqueInside && unfiltered)) && (whole || within);
}

void SpriteManager::SetBatchSurfacePartUV(int32_t surface, float left, float top, float width, float height)
{
    CurrentEntry().opaqueTexels = false;
    SurfaceTable* surfaces = SurfaceTable::Instance();
    TxPointer<TxTexture2d> texture = surfaces ? surfaces->GetSlotTarget(surface) : TxPointer<TxTexture2d>();
    const int32_t tw = GetLoadedTextureWidth(texture);
    const int32_t th = GetLoadedTextureHeight(texture);
    // A target without a size leaves the entry's texture rectangle as it was and avoids a division
    // by zero.
    if (tw <= 0 || th <= 0) return;
    float* w = CurrentEntry().words;
    w[22] = left / static_cast<float>(tw);
    w[23] = top / static_cast<float>(th);
    w[24] = width / static_cast<float>(tw);
    w[25] = height / static_cast<float>(th);
}

void SpriteManager::SetBatchCornerColours(const int32_t colours[4], float alpha)
{
    const GMLColor c1(colours[0]), c2(colours[1]), c3(colours[2]), c4(colours[3]);
    SetBatchCornerColours(c1, c2, c3, c4, alpha);
}

void SpriteManager::SetBatchCornerColours(const GMLColor& c1, const GMLColor& c2, const GMLColor& c3,
                                          const GMLColor& c4, float alpha)
{
    // Entry corners: bottom-left, top-left, bottom-right, top-right.
    float* w = CurrentEntry().words;
    // c1 to c4 run clockwise from the top left while the entry goes up the left side and then up
    // the right, hence the order 4, 1, 3, 2.
    put_corner(w + 0, c4.red, c4.green, c4.blue, alpha);
    put_corner(w + 4, c1.red, c1.green, c1.blue, alpha);
    put_corner(w + 8, c3.red, c3.green, c3.blue, alpha);
    put_corner(w + 12, c2.red, c2.green, c2.blue, alpha);
}

void SpriteManager::SetBatchColour(const GMLColor& colour, float alpha)
{
    float* w = CurrentEntry().words;
    for (int corner = 0; corner < 4; ++corner) put_corner(w + corner * 4, colour.red, colour.green, colour.blue, alpha);
}

void SpriteManager::CloseBatchEntry()
{
    CurrentEntry().words[28] = GetCurrentDepth();
    // Until this step the entry is only being written and a flush would not draw it.
    // CurrentEntry() indexes with this count and entries_ has exactly 4096 places, so the count
    // may not stay at 4096.
    ++entryCount_;
    // The batch holds 4096 quads: a full batch is drawn before the next
    // entry is written.
    if (entryCount_ >= kBatchEntries) FlushBatch();
}

void SpriteManager::SetFog(bool on, float red, float green, float blue)
{
    // Fog is read once for a whole batch when it is drawn, so entries closed under the old fog
    // must go out before it changes.
    FlushBatch();
    fog_[0] = red;
    fog_[1] = green;
    fog_[2] = blue;
    fog_[3] = on ? 1.0f : 0.0f;
}

// DrawBatch drops entries that have no texture, so anything still in the batch has to be flushed
// before this call.
void SpriteManager::BeginFrame() { batchTexture_.Release(); }

const TxPointer<TxIndexBuffer>& SpriteManager::GetQuadIndexBuffer(uint32_t indices)
{
    // The buffer is replaced only by a larger one. The index pattern is the same for each quad, so
    // one buffer serves batches of different sizes.
    if (quadIndexCount_ >= indices && quadIndices_) return quadIndices_;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (!renderer) return quadIndices_;
    // Rounded up to whole quads of six indices: a request for 7 makes 2 quads, 12 indices.
    const uint32_t quads = (indices + 5) / 6;
    const std::vector<uint16_t> data = build_quad_indices(quads);
    quadIndices_ = renderer->CreateStaticIndexBuffer(data.data(), static_cast<int32_t>(data.size()), true);
    quadIndexCount_ = static_cast<uint32_t>(data.size());
    return quadIndices_;
}

namespace {

// The quad's corners are the four corners of its box: it is the box itself
// (not turned but by quarter turns), so it covers every pixel inside it.
bool quad_fills_box(const SpriteVertex corners[4], const float box[4])
{
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        // Exact comparison is right here because the box was built as the minimum and maximum of
        // these same corner values.
        const bool left = corners[i].x == box[0], right = corners[i].x == box[2];
        const bool top = corners[i].y == box[1], bottom = corners[i].y == box[3];
        if (!(left || right) || !(top || bottom)) return false;
        // Bit 0 is right and bit 1 is bottom, so a true rectangle fills places 0 to 3 once each. A
        // box of no width has each corner on the right as well, places 0 and 2 stay empty, and the
        // quad is refused.
        seen[(right ? 1 : 0) + (bottom ? 2 : 0)] = true;
    }
    return seen[0] && seen[1] && seen[2] && seen[3];
}

}  // namespace

void SpriteManager::FlushBatch()
{
    const bool wraps = wraps_;
    // The mark holds for one batch only, so it is cleared here and the next batch starts
    // unwrapped.
    wraps_ = false;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (!wraps || renderer == nullptr) {
        DrawBatch();
        return;
    }
    const int32_t keptRepeat = renderer->GetRepeat();
    renderer->SetRepeat(1);
    DrawBatch();
    renderer->SetRepeat(keptRepeat);
}

void SpriteManager::DrawHeldShape()
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives != nullptr && primitives->HoldsRectangle()) primitives->DrawHeldRectangle();
}

void SpriteManager::DrawBatch()
{
    // Whatever flushes the batch draws next: a rectangle held back goes
    // first (the batch is empty while one is held).
    DrawHeldShape();
    const int32_t n = entryCount_;
    if (n == 0) return;
    // Reset ahead of the returns below, so a draw that fails loses its entries but leaves room for
    // new ones.
    entryCount_ = 0;
    if (!batchTexture_) return;  // the entries are dropped
    ++draws_;
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (!renderer || !vertices_ || !staging_) return;
    staging_->FlushPending();
    const uint32_t vertexCount = static_cast<uint32_t>(n) * 4;
    BatchStream batch = staging_->Acquire(vertexCount * sizeof(SpriteVertex));
    if (!batch.stream) return;
    TxFrameBufferStream& stream = *batch.stream;
    // Quads are cut to their frames' trimmed parts only where the texels
    // cut away could not change the target: a blend that keeps it under a
    // texel of alpha zero, whatever its colour, no fog (a program of the
    // content's may treat it otherwise), no depth writes, clamped sampling.
    const bool trims = renderer->TransparentTexelKeeps() && fog_[3] <= 0.0f && renderer->GetDepthFlag() == 0 &&
                       renderer->GetRepeat() == 0;
    // Into a surface each quad's bounds are accounted to it; into the window
    // (no target bound) there is nothing to account.
    SurfaceTable* surfaces = renderer->GetRequestedTarget() ? SurfaceTable::Instance() : nullptr;
    // Under a blend that lets an opaque source replace the pixel, quads
    // that show only opaque texels at alpha 1 give the same pixels (colour
    // and alpha) with blending off, which spares a software rasteriser the
    // target's read; fog's program and wrapped sampling are left blended.
    bool opaque = renderer->OpaqueDrawNeedsNoBlend() && fog_[3] <= 0.0f && renderer->GetRepeat() == 0;
    // Into a surface, a quad of opaque texels at alpha 1 under such a blend
    // (or none) leaves its pixels opaque, which the surface keeps a record
    // of when the quad is not turned.
    const bool opaqueInto = surfaces != nullptr && renderer->OpaqueSourceReplaces() && fog_[3] <= 0.0f &&
                            renderer->GetRepeat() == 0 && renderer->GetDepthFlag() == 0;
    std::vector<float>& bounds = drawnBounds_;
    std::vector<uint8_t>& opaqueQuads = drawnOpaque_;
    bounds.clear();
    opaqueQuads.clear();
    for (int32_t i = 0; i < n; ++i) {
        const bool entryOpaque = sprite_entry_opaque(entries_[static_cast<size_t>(i)]);
        // Blending is switched for the whole draw, so a single quad that is not opaque keeps it on
        // for the others too.
        opaque = opaque && entryOpaque;
        SpriteVertex corners[4];
        if (trims) convert_trimmed_sprite_entry(entries_[static_cast<size_t>(i)], corners);
        else convert_sprite_entry(entries_[static_cast<size_t>(i)], corners);
        if (surfaces != nullptr) {
            // Taken from the converted corners, after any trimming, so the surface is told of the
            // area drawn and not of the uncut quad.
            float box[4] = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
            for (const SpriteVertex& corner : corners) {
                box[0] = std::min(box[0], corner.x);
                box[1] = std::min(box[1], corner.y);
                box[2] = std::max(box[2], corner.x);
                box[3] = std::max(box[3], corner.y);
            }
            bounds.insert(bounds.end(), box, box + 4);
            // Judged quad by quad, unlike the blending switch: an opaque quad is still recorded as
            // such when its neighbours are not.
            opaqueQuads.push_back(opaqueInto && entryOpaque && quad_fills_box(corners, box) ? 1 : 0);
        }
        uint8_t* place = stream.WriteSpace(sizeof corners);
        if (place == nullptr) {
            // Given back by hand, since the callback that normally does so is added only after the
            // draw is recorded.
            staging_->Return(batch.poolIndex, batch.poolWord);
            return;
        }
        std::memcpy(place, corners, sizeof corners);
        stream.Skip(sizeof corners);
    }
    // Back to the start, as writing left the position at the end and the draw is to read from the
    // first vertex.
    stream.Seek(0);

    renderer->EnsureListRoom();
    renderer->SetTexture(batchTexture_);
    if (fog_[3] > 0.0f) {
        renderer->SetShaderProgram(fogProgram_);
        renderer->SetUniform4(kFogUniform, fog_[0], fog_[1], fog_[2], fog_[3]);
    } else {
        renderer->SetShaderProgram(spriteProgram_);
    }
    renderer->ApplyState();
    vertices_->Reserve(vertexCount, 0);
    // Each quad has 4 vertices and 6 indices, so 400 vertices already in the buffer put the first
    // index at 600. The division is exact because only whole quads go into this buffer. The count
    // is read after Reserve so that it is the one this draw starts from.
    const uint32_t first = vertices_->UsedVertices() * 6 / 4;
    const uint32_t indexCount = static_cast<uint32_t>(n) * 6;
    // The index buffer must reach past the quads already in the vertex buffer, not just cover this
    // batch.
    const TxPointer<TxIndexBuffer>& indices = GetQuadIndexBuffer(first + indexCount);
    if (surfaces != nullptr) surfaces->SettleDrawing();
    if (opaque) renderer->SetBlendEnable(0);
    renderer->DrawIndexedStream(*vertices_, kTrianglePrimitive, TxPointer<TxStream>(batch.stream), vertexCount, indices,
                                first, indexCount);
    // Switched back on straight after the draw, so the opaque shortcut does not reach later draws.
    if (opaque) renderer->SetBlendEnable(1);
    // The draw has only been recorded so far and still needs the stream, so its return is put in
    // the list behind the draw.
    renderer->List().AddCallback(this, &SpriteManager::ReturnStream, static_cast<uint32_t>(batch.poolIndex),
                                 static_cast<uint32_t>(batch.poolWord));
    // Four floats a quad, so the bounds at 8 belong to quad 2. Batches that returned early above
    // never get here and are not accounted.
    if (surfaces != nullptr)
        for (size_t b = 0; b < bounds.size(); b += 4)
            surfaces->NoteDrawn(bounds[b], bounds[b + 1], bounds[b + 2], bounds[b + 3], opaqueQuads[b / 4] != 0);
}

void SpriteManager::ReturnStream(void* target, const TxPointer<TxRenderContext>&, uint32_t poolIndex, uint32_t poolWord)
{
    // The target is the pointer DrawBatch passed in. The pool numbers went through the list as
    // unsigned and are turned back to the signed values Acquire gave.
    auto* self = static_cast<SpriteManager*>(target);
    if (self->staging_) self->staging_->Return(static_cast<int32_t>(poolIndex), static_cast<int32_t>(poolWord));
}

}  // namespace gml
