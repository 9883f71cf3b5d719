// The run-time form of one font: its description (and an international
// one for the languages beyond the first two), its page texture and a cache
// of the texts recently drawn or measured with it. A text is laid out once,
// turned into glyph and picture quads and kept while it is used at least
// every other frame; a font with no cached text that is not pinned gives
// its page texture back.
//
// Measurements come from the game thread and draws from the graphics
// command thread; the font's lock guards the cache, the current description
// and the page texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/core/TxStringView.h"
#include "engine/render/TxVertexBuffer.h"
#include "engine/render/VertexFormat.h"
#include "runekiln/lib/resources/BitmapFontFile.h"
#include "runekiln/lib/resources/TextLayout.h"

class TxTexture2d;

namespace gml {

class SurfaceTable;

// Corners of a quad are written right-top, right-bottom, left-top,
// left-bottom. Block coordinates run from 0 at the line start (block top)
// to 1 at the line end (block bottom).
struct GlyphVertex {
    float x, y, u, v, blockX, blockY;
};
struct PictureVertex {
    float x, y, u, v;
};

struct CachedText {
    std::string text;  // the string, compared on look-up: hashes can collide
    std::vector<GlyphVertex> glyphVertices;
    std::vector<PictureVertex> pictureVertices;
    // The vertices as the render side draws them, made at the first draw
    // (a text that is only measured never makes them).
    TxPointer<TxVertexBuffer> glyphBuffer;
    TxPointer<TxVertexBuffer> pictureBuffer;
    uint16_t glyphIndexCount = 0;  // 6 per quad
    uint16_t pictureIndexCount = 0;
    int32_t framesToLive = 0;
    int32_t valid = 0;
    TextLayout layout;
};

class BitmapFont {
public:
    static constexpr const char* kFolder = "archive:Fonts/";
    static constexpr int32_t kFramesToLive = 2;

    BitmapFont();
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // Loader: reads "<name>.fnt" and, when it is there, "<name>_INT.fnt".
    void Load(int32_t fontIndex, const TxString& name);
    // Descriptions given directly (tools and tests); the page path stays
    // empty, so no page texture is loaded.
    void SetDescriptions(int32_t fontIndex, std::unique_ptr<BitmapFontFile> normal,
                         std::unique_ptr<BitmapFontFile> international);
    // Loads the page of the current description ("_0.png" or "_INT_0.png").
    void LoadTexture();

    // The cached text of the string in the alignment and line height, built
    // on first use; an invalid entry when nothing could be built. Either
    // way the entry stays live for two more frames.
    const CachedText& GetCachedText(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);
    // Widest line and block height of the text; 0 when it cannot be built.
    int32_t GetWidth(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);
    int32_t GetHeight(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);

    // Graphics command thread. Draw and DrawTransformed tint the glyphs
    // with the primitive renderer's render-side colour; DrawColoured takes
    // four colours (red, green, blue, alpha each: top left, top right,
    // bottom right, bottom left), blended across the text's block. The
    // text is turned by `angle` degrees (counter-clockwise on screen) and
    // scaled about (x, y). Inline pictures are drawn untinted.
    void Draw(float x, float y, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);
    void DrawTransformed(float x, float y, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight,
                         float xscale, float yscale, float angle);
    void DrawColoured(float x, float y, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight,
                      float xscale, float yscale, float angle, const float colours[16]);

    // Once per frame: texts not used for two frames are evicted; an empty
    // cache gives the page texture back unless the font is pinned.
    void Update();
    // Keeps the page texture for good and loads it now.
    void Pin();
    // Switches to the international description (when the font has one) or
    // back; the page texture of the other description is given back.
    void SetInternational(bool international);

    static uint64_t CacheKey(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);

    int32_t FontIndex() const { return fontIndex_; }
    bool IsPinned() const { return pinned_; }
    bool HasInternational() const { return international_ != nullptr; }
    const BitmapFontFile* CurrentDescription() const;
    TxPointer<TxTexture2d> PageTexture() const;
    int32_t CachedTextCount() const;

    // The world matrix of a draw: scaled, turned by -angle degrees about z,
    // then moved to (x, y); rows as the renderer records matrices.
    static void WorldMatrix(float x, float y, float xscale, float yscale, float angle, float out[16]);

private:
    CachedText* FindOrBuildLocked(TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);
    void DrawCachedLocked(CachedText& entry, const float world[16], const float colours[16]);
    // Tells the surfaces where the text's quads went (their bounds through
    // the world matrix).
    static void NoteCachedTextDrawn(SurfaceTable& surfaces, const CachedText& entry, const float world[16]);
    bool BuildText(CachedText& entry, TxStringView text, int32_t halign, int32_t valign, int32_t lineHeight);
    void LoadTextureLocked();
    static std::unique_ptr<BitmapFontFile> ReadDescription(const TxString& path, bool emptyWhenMissing);

    mutable std::mutex lock_;
    int32_t fontIndex_ = -1;
    std::multimap<uint64_t, CachedText> cache_;
    CachedText invalid_;
    std::unique_ptr<BitmapFontFile> normal_;
    std::unique_ptr<BitmapFontFile> international_;
    const BitmapFontFile* current_ = nullptr;
    TxString pathBase_;
    TxPointer<TxTexture2d> texture_;
    // Glyph vertices: position, page coordinate, block coordinate; picture
    // vertices: position, page coordinate.
    VertexFormat glyphFormat_;
    VertexFormat pictureFormat_;
    bool pinned_ = false;
};

}  // namespace gml
