/*
 * Turns strings into textured quads, keeps them for a few frames and draws them. Measuring and
 * drawing both go through FindOrBuildLocked, which looks the string up by key and text and calls
 * BuildText on a miss; the quads are stored relative to the text's origin, so one entry serves any
 * position, scale, angle or colour. Methods whose names end in Locked expect the caller to hold
 * the font's mutex, which is not recursive, so they must not call the public methods that take it.
 * Update ages the entries and releases the page texture when none are left.
 */
#include "runekiln/lib/resources/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include <cstring>

#include "engine/core/TxMatrix.h"
#include "engine/core/TxSuperFastHash.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/ControlImageLookup.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {
namespace {

using FontGuard = std::lock_guard<std::mutex>;

constexpr uint32_t kFontTriangles = 0;
// Pi divided by 180, so 90 degrees become about 1.5708 radians.
constexpr float kFontDegreesToRadians = 0.017453292f;

// The alignment values 0 to 5 as the key's letters.
uint64_t alignment_letter(int32_t value)
{
    constexpr char kLetters[] = {'L', 'C', 'R', 'T', 'M', 'B'};
    // Values outside 0 to 5 give 0, which no letter uses, so they still form a key of their own
    // kind.
    return value >= 0 && value < 6 ? static_cast<uint8_t>(kLetters[value]) : 0;
}

// Where a line starts and where the block's top lies, from the alignment.
float text_line_start(int32_t halign, int32_t width)
{
    // Centring truncates toward zero to keep the start on a whole unit: a width of 15 gives -7.5
    // and so -7. Values other than 1, 4 and 2 start at 0.
    if (halign == 1 || halign == 4) return std::trunc(-0.5f * static_cast<float>(width));
    if (halign == 2) return static_cast<float>(-width);
    return 0.0f;
}

float text_block_top(int32_t valign, int32_t height)
{
    // The same rule vertically, except that 5 puts the whole block above the origin: a height of
    // 40 gives a top of -40.
    if (valign == 1 || valign == 4) return std::trunc(-0.5f * static_cast<float>(height));
    if (valign == 5) return static_cast<float>(-height);
    return 0.0f;
}

// A line or block without extent yields 0 instead of a division by zero.
float text_fraction(float offset, int32_t extent) { return extent != 0 ? offset / static_cast<float>(extent) : 0.0f; }

}  // namespace

BitmapFont::BitmapFont()
{
    // The element order and float counts must match the members of GlyphVertex, since its array is
    // uploaded as it stands. The block coordinate travels in the colour element.
    glyphFormat_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    glyphFormat_.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
    glyphFormat_.AddElement(2, kTxVertexColour, kTxComponentFloats, 2);
    pictureFormat_.AddElement(0, kTxVertexPosition, kTxComponentFloats, 2);
    pictureFormat_.AddElement(1, kTxVertexTexCoord, kTxComponentFloats, 2);
}

BitmapFont::~BitmapFont() = default;

std::unique_ptr<BitmapFontFile> BitmapFont::ReadDescription(const TxString& path, bool emptyWhenMissing)
{
    BinaryFileReader file;
    file.Open(path);
    const uint64_t size = file.GetSize();
    // A missing and an empty file look alike here. The normal description then becomes an empty
    // one, while null for the international one means that the font has none.
    if (size == 0) return emptyWhenMissing ? BitmapFontFile::Create("") : nullptr;
    std::string text(static_cast<size_t>(size), '\0');
    const uint32_t read = file.Read(text.data(), static_cast<uint32_t>(size));
    text.resize(read);
    return BitmapFontFile::Create(text.c_str());
}

void BitmapFont::Load(int32_t fontIndex, const TxString& name)
{
    const TxString base = TxString(kFolder) + name;
    std::unique_ptr<BitmapFontFile> normal = ReadDescription(base + ".fnt", true);
    std::unique_ptr<BitmapFontFile> international = ReadDescription(base + "_INT.fnt", false);
    // Called before the guard below is taken, because SetDescriptions locks the same mutex. The
    // files are also read without the lock, so a slow read does not hold up the other thread.
    SetDescriptions(fontIndex, std::move(normal), std::move(international));
    FontGuard guard(lock_);
    pathBase_ = base;
}

void BitmapFont::SetDescriptions(int32_t fontIndex, std::unique_ptr<BitmapFontFile> normal,
                                 std::unique_ptr<BitmapFontFile> international)
{
    FontGuard guard(lock_);
    fontIndex_ = fontIndex;
    normal_ = normal ? std::move(normal) : BitmapFontFile::Create("");
    international_ = std::move(international);
    // current_ owns nothing and points into one of the two descriptions, so it has to be set anew
    // whenever they are replaced. It starts on the normal one even if the international one was in
    // use.
    current_ = normal_.get();
    // Cached layouts were made from the replaced descriptions and must not outlive them.
    cache_.clear();
}

void BitmapFont::LoadTexture()
{
    FontGuard guard(lock_);
    LoadTextureLocked();
}

void BitmapFont::LoadTextureLocked()
{
    // Without a base path there is no image to load; BuildText then works from the page size in
    // the description.
    if (pathBase_.Length() == 0) return;
    const bool international = international_ && current_ == international_.get();
    texture_ = CreateTextureFromFile(pathBase_ + (international ? "_INT_0.png" : "_0.png"), 0, 0, 0, 0);
    if (texture_) texture_->SetLabel("font");
}

uint64_t BitmapFont::CacheKey(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    // The low 32 bits hold the text's hash, the high 32 bits the two letters and the line height.
    // Centre (1), middle (4) and height 20 give 0x14 << 16 | 'M' << 8 | 'C', that is 0x00144D43,
    // as the high half.
    const uint32_t hash = SuperFastHash(text.Data(), text.Length());
    const uint64_t height = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(lineHeight)));
    const uint64_t high = alignment_letter(halign) | alignment_letter(valign) << 8 | height << 16;
    return high << 32 | hash;
}

CachedText* BitmapFont::FindOrBuildLocked(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    const uint64_t key = CacheKey(text, halign, valign, lineHeight);
    const std::string_view wanted(text.Data(), text.Length() > 0 ? static_cast<size_t>(text.Length()) : 0);
    // Different texts can share a key, so the map keeps duplicates and the full string decides. A
    // hit renews the entry's life without laying the text out again.
    auto [first, last] = cache_.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second.text == wanted) {
            it->second.framesToLive = kFramesToLive;
            return &it->second;
        }
    CachedText entry;
    // The entry is filled as a local and enters the cache only on success. A text that yields no
    // quads is therefore not remembered and is laid out again at each request.
    if (!BuildText(entry, text, halign, valign, lineHeight)) return nullptr;
    entry.valid = 1;
    entry.text.assign(wanted);
    entry.framesToLive = kFramesToLive;
    // Map nodes do not move when others are added or removed, so the pointer stays good until this
    // entry is erased.
    return &cache_.emplace(key, std::move(entry))->second;
}

const CachedText& BitmapFont::GetCachedText(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    FontGuard guard(lock_);
    const CachedText* entry = FindOrBuildLocked(text, halign, valign, lineHeight);
    // The reference outlives the lock: it is good only until Update or SetDescriptions removes the
    // entry. The shared invalid entry is never put in the cache.
    return entry ? *entry : invalid_;
}

int32_t BitmapFont::GetWidth(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    // Measuring leaves behind the same entry that a draw with equal arguments will find, so the
    // layout work is done once for both.
    return GetCachedText(text, halign, valign, lineHeight).layout.widestLine;
}

int32_t BitmapFont::GetHeight(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    return GetCachedText(text, halign, valign, lineHeight).layout.totalHeight;
}

bool BitmapFont::BuildText(CachedText& entry, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    if (!current_) return false;
    // Even a measurement can load the page, because the quads' texture coordinates depend on its
    // real size.
    if (!texture_) LoadTextureLocked();
    entry.layout = TextLayout(text, current_, lineHeight, fontIndex_, LookupControlImage);
    const TextLayout& layout = entry.layout;
    int32_t glyphs = 0;
    int32_t pictures = 0;
    for (const TextLine& line : layout.lines)
        for (const TextItem& item : line.items) {
            // The first pass only counts, so that the vectors can be reserved exactly and a text
            // with nothing to show is turned down before any quad is made.
            if (item.kind == TextItem::kGlyph) ++glyphs;
            else if (item.picture) ++pictures;
        }
    if (layout.lines.empty() || (glyphs == 0 && pictures == 0)) return false;
    // Each quad is two triangles: 10 glyphs need 60 indices but only 40 vertices.
    entry.glyphIndexCount = static_cast<uint16_t>(6 * glyphs);
    entry.pictureIndexCount = static_cast<uint16_t>(6 * pictures);
    entry.glyphVertices.reserve(static_cast<size_t>(4 * glyphs));
    entry.pictureVertices.reserve(static_cast<size_t>(4 * pictures));

    // The page's size gives the texture coordinates; while the page image
    // is missing, the size the description gives.
    int32_t pageWidth = current_->scaleW;
    int32_t pageHeight = current_->scaleH;
    // This may block until the image has loaded, with the font's lock held.
    if (texture_ && texture_->WaitUntilLoaded() && texture_->GetTextureWidth() > 0) {
        pageWidth = texture_->GetTextureWidth();
        pageHeight = texture_->GetTextureHeight();
    }
    // The factor turns page pixels into 0 to 1 coordinates: on a page 256 wide, a glyph at x 64
    // with width 16 spans 0.25 to 0.3125. An unknown size gives 0 for all of them.
    const float perU = pageWidth > 0 ? 1.0f / static_cast<float>(pageWidth) : 0.0f;
    const float perV = pageHeight > 0 ? 1.0f / static_cast<float>(pageHeight) : 0.0f;

    const float blockTop = text_block_top(valign, layout.totalHeight);
    float lineTop = blockTop;
    for (const TextLine& line : layout.lines) {
        // Each line is aligned by its own width, so short and long lines of one block are centred
        // or right-aligned independently.
        const float lineStart = text_line_start(halign, line.width);
        float pen = lineStart;
        for (const TextItem& item : line.items) {
            // Kerning shifts the item itself and so comes before its quad; the advance is added
            // after it, for the next item.
            pen += static_cast<float>(item.kerning);
            if (item.kind == TextItem::kGlyph) {
                const FontGlyph& g = *item.glyph;
                const float left = pen + static_cast<float>(g.xoffset);
                const float top = lineTop + static_cast<float>(g.yoffset);
                const float right = left + static_cast<float>(g.width);
                const float bottom = top + static_cast<float>(g.height);
                const float leftU = static_cast<float>(g.x) * perU;
                const float rightU = static_cast<float>(g.x + g.width) * perU;
                const float topV = static_cast<float>(g.y) * perV;
                const float bottomV = static_cast<float>(g.y + g.height) * perV;
                const float bxLeft = text_fraction(left - lineStart, line.width);
                const float bxRight = text_fraction(right - lineStart, line.width);
                const float byTop = text_fraction(top - blockTop, layout.totalHeight);
                const float byBottom = text_fraction(bottom - blockTop, layout.totalHeight);
                // The indices come from the sprite manager's quad buffer, so this corner order has
                // to stay the same for glyphs and pictures.
                entry.glyphVertices.push_back({right, top, rightU, topV, bxRight, byTop});
                entry.glyphVertices.push_back({right, bottom, rightU, bottomV, bxRight, byBottom});
                entry.glyphVertices.push_back({left, top, leftU, topV, bxLeft, byTop});
                entry.glyphVertices.push_back({left, bottom, leftU, bottomV, bxLeft, byBottom});
            } else if (item.picture) {
                const AtlasFrame& f = *item.picture;
                const float left = pen;
                const float right = pen + static_cast<float>(f.width);
                // Pictures are centred in the line's height: 24 in a line of 32 starts 4 down, and
                // 40 sticks out by 4 above and below.
                const float top = lineTop + (static_cast<float>(line.height) - static_cast<float>(f.height)) * 0.5f;
                const float bottom = top + static_cast<float>(f.height);
                entry.pictureVertices.push_back({right, top, f.rightU, f.topV});
                entry.pictureVertices.push_back({right, bottom, f.rightU, f.bottomV});
                entry.pictureVertices.push_back({left, top, f.leftU, f.topV});
                entry.pictureVertices.push_back({left, bottom, f.leftU, f.bottomV});
            }
            // An item without a picture adds no quad but still moves the pen by its advance.
            pen += static_cast<float>(item.Advance());
        }
        lineTop += static_cast<float>(line.height);
    }
    return true;
}

// --- drawing (graphics command thread) ----------------------------------------------

void BitmapFont::WorldMatrix(float x, float y, float xscale, float yscale, float angle, float out[16])
{
    // Scaling and turning act about the text's own origin and the move comes last, so x and y are
    // not scaled themselves. With scale 2, angle 0 and position (100, 50), the vertex (10, 5)
    // lands on (120, 60).
    const TxMatrix4 scaling = TxMatrix4::Scaling({xscale, yscale, 1.0f});
    TxMatrix4 turned;
    TxMatrix4::RotationZ(-angle * kFontDegreesToRadians).Multiply(turned, scaling);
    TxMatrix4 world;
    TxMatrix4::Translation({x, y, 0.0f}).Multiply(world, turned);
    std::memcpy(out, world.rows, 16 * sizeof(float));
}

void BitmapFont::Draw(float x, float y, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight)
{
    DrawTransformed(x, y, text, halign, valign, lineHeight, 1.0f, 1.0f, 0.0f);
}

void BitmapFont::DrawTransformed(float x, float y, TxStringView text, int32_t halign, int32_t valign,
                                 int32_t lineHeight, float xscale, float yscale, float angle)
{
    // White stands in while there is no primitive renderer.
    PrimitiveColour colour{1.0f, 1.0f, 1.0f, 1.0f};
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) colour = primitives->GetRenderColour();
    float colours[16];
    // The same colour in all four corners makes the blend across the block flat.
    for (int corner = 0; corner < 4; ++corner) {
        colours[4 * corner + 0] = colour.red;
        colours[4 * corner + 1] = colour.green;
        colours[4 * corner + 2] = colour.blue;
        colours[4 * corner + 3] = colour.alpha;
    }
    DrawColoured(x, y, text, halign, valign, lineHeight, xscale, yscale, angle, colours);
}

void BitmapFont::DrawColoured(float x, float y, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight,
                              float xscale, float yscale, float angle, const float colours[16])
{
    // Sprites recorded before the text stay beneath it.
    RunekilnGraphics::FlushSpriteBatch();
    float world[16];
    WorldMatrix(x, y, xscale, yscale, angle, world);
    // The entry is drawn under the lock: the game thread's frame update
    // may otherwise evict it while its buffers are being recorded.
    FontGuard guard(lock_);
    CachedText* entry = FindOrBuildLocked(text, halign, valign, lineHeight);
    // Null means that the text has no quads, for instance an empty string, and there is nothing to
    // record.
    if (!entry) return;
    DrawCachedLocked(*entry, world, colours);
    entry->framesToLive = kFramesToLive;
}

void BitmapFont::DrawCachedLocked(CachedText& entry, const float world[16], const float colours[16])
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    SpriteManager* sprites = SpriteManager::Instance();
    if (!renderer || !sprites) return;
    // The text's draws are accounted to the surface they go into, with the
    // bounds of its quads.
    SurfaceTable* surfaces = SurfaceTable::Instance();
    if (surfaces) surfaces->SettleDrawing();

    if (entry.glyphIndexCount > 0) {
        const int32_t vertices = static_cast<int32_t>(entry.glyphVertices.size());
        // The buffer is made once per entry and reused by later draws, as only the matrix and
        // colours change. The vertex vectors are kept as well, since NoteCachedTextDrawn reads
        // them at each draw.
        if (!entry.glyphBuffer)
            entry.glyphBuffer = renderer->CreateStaticVertexBuffer(entry.glyphVertices.data(), vertices, glyphFormat_);
        const TxPointer<TxIndexBuffer> indices = sprites->GetQuadIndexBuffer(entry.glyphIndexCount);
        const TxPointer<RunekilnShaderProgram> program = renderer->GetShaderProgram(kProgramFont);
        // If something is not available the glyphs are skipped for this draw only; the entry
        // stays, and the next draw asks for it again.
        if (program && indices && entry.glyphBuffer) {
            renderer->EnsureListRoom();
            renderer->SetTexture(texture_);
            renderer->SetShaderProgram(program);
            RecordShaderUniform(*program, kUniformColorMatrix, colours, 16, renderer->List());
            RecordShaderUniform(*program, kUniformFontTransform, world, 16, renderer->List());
            renderer->ApplyState();
            renderer->DrawStaticIndexed(entry.glyphBuffer, indices, kFontTriangles, 0, entry.glyphIndexCount,
                                        static_cast<uint32_t>(vertices));
        }
    }

    // Pictures need a second draw because they use another texture, another vertex format and
    // other programs. It follows the glyphs, so pictures lie on top where they overlap.
    if (entry.pictureIndexCount > 0) {
        const int32_t vertices = static_cast<int32_t>(entry.pictureVertices.size());
        if (!entry.pictureBuffer)
            entry.pictureBuffer =
                renderer->CreateStaticVertexBuffer(entry.pictureVertices.data(), vertices, pictureFormat_);
        const TxPointer<TxIndexBuffer> indices = sprites->GetQuadIndexBuffer(entry.pictureIndexCount);
        FontManager* fonts = FontManager::Instance();
        const float* fog = fonts ? fonts->GetFog() : nullptr;
        // Fog counts only when its fourth value is above 0. It picks the program here and decides
        // below whether the fog uniform is recorded, so the two stay in step.
        const bool fogged = fog && fog[3] > 0.0f;
        const TxPointer<RunekilnShaderProgram> program =
            renderer->GetShaderProgram(fogged ? kProgramIconFontFog : kProgramIconFont);
        ButtonImages* buttons = ButtonImages::Instance();
        if (program && indices && entry.pictureBuffer) {
            renderer->EnsureListRoom();
            renderer->SetTexture(buttons ? buttons->GetTexture() : TxPointer<TxTexture2d>());
            renderer->SetShaderProgram(program);
            if (fogged) RecordShaderUniform(*program, kUniformFog, fog, 4, renderer->List());
            RecordShaderUniform(*program, kUniformFontTransform, world, 16, renderer->List());
            renderer->ApplyState();
            renderer->DrawStaticIndexed(entry.pictureBuffer, indices, kFontTriangles, 0, entry.pictureIndexCount,
                                        static_cast<uint32_t>(vertices));
        }
    }
    if (surfaces) NoteCachedTextDrawn(*surfaces, entry, world);
}

void BitmapFont::NoteCachedTextDrawn(SurfaceTable& surfaces, const CachedText& entry, const float world[16])
{
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool any = false;
    const auto take = [&](float x, float y) {
        // The first point seeds the box. Starting from zeros would pull the origin in:
        // right-aligned text from -80 to -10 would seem to reach 0.
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    };
    for (const GlyphVertex& v : entry.glyphVertices) take(v.x, v.y);
    for (const PictureVertex& v : entry.pictureVertices) take(v.x, v.y);
    if (!any) {
        surfaces.SettleDrawing();
        return;
    }
    // The corners through the world matrix (a point is a row vector).
    const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // The translation sits in elements 12 and 13, and z is left out because the quads are flat
        // at 0.
        const float x = corners[i][0] * world[0] + corners[i][1] * world[4] + world[12];
        const float y = corners[i][0] * world[1] + corners[i][1] * world[5] + world[13];
        // After a turn any corner can be the outermost, so all four are compared. A box 100 by 20
        // turned by 90 degrees is reported as 20 by 100.
        minX = i == 0 ? x : std::min(minX, x);
        maxX = i == 0 ? x : std::max(maxX, x);
        minY = i == 0 ? y : std::min(minY, y);
        maxY = i == 0 ? y : std::max(maxY, y);
    }
    surfaces.NoteDrawn(minX, minY, maxX, maxY);
}

void BitmapFont::Update()
{
    FontGuard guard(lock_);
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Evicting frees the text's vertices, also for a text that was
        // measured and never drawn.
        if (--it->second.framesToLive < 1) it = cache_.erase(it);
        else ++it;
    }
    // The page has to stay while entries remain, because a cache hit draws with texture_ without
    // loading it. After a release, the next BuildText loads it again.
    if (cache_.empty() && !pinned_) texture_.Release();
}

void BitmapFont::Pin()
{
    FontGuard guard(lock_);
    pinned_ = true;
    LoadTextureLocked();
}

void BitmapFont::SetInternational(bool international)
{
    {
        FontGuard guard(lock_);
        // Remembered before current_ changes, so that asking for the normal description while it
        // is already in use keeps its page.
        const bool wasInternational = international_ && current_ == international_.get();
        // A font without an international description falls through to the normal one, whatever
        // was asked for.
        if (international && international_) {
            current_ = international_.get();
            texture_.Release();
        } else {
            current_ = normal_.get();
            if (wasInternational) texture_.Release();
        }
    }
    // The inner block has ended the lock by now; Update takes it again and would deadlock inside.
    // The call also ages the cache by one frame, so entries with one frame left go here.
    Update();
}

const BitmapFontFile* BitmapFont::CurrentDescription() const
{
    FontGuard guard(lock_);
    // The pointer is not owned by the caller and is good only until SetDescriptions replaces the
    // descriptions.
    return current_;
}

TxPointer<TxTexture2d> BitmapFont::PageTexture() const
{
    FontGuard guard(lock_);
    // The handle is copied under the lock, as the other thread may release the member. It is null
    // while no page is loaded.
    return texture_;
}

int32_t BitmapFont::CachedTextCount() const
{
    FontGuard guard(lock_);
    // Texts that were only measured count too, and so do different texts that share a key.
    return static_cast<int32_t>(cache_.size());
}

}  // namespace gml
