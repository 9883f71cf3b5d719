#include "runekiln/lib/graphics/SpriteDrawExecutors.h"

#include <cmath>

#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/TiledPlane.h"
#include "runekiln/lib/resources/ResourceRecords.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// The slot to draw and the frame it draws (subimage -1, or one that rounds
// to -1, draws the slot's last frame; any other becomes the last frame).
// Null when the sprite has no slot or nothing of it can be shown.
SpriteSlot* slot_to_draw(SpriteManager*& sprites, int32_t sprite, float subimage, int32_t& frame)
{
    sprites = SpriteManager::Instance();
    if (sprite < 0 || sprites == nullptr) return nullptr;
    SpriteSlot* slot = sprites->AcquireSprite(sprite, false);
    if (slot == nullptr || !SpriteManager::SlotDrawable(*slot)) return nullptr;
    const double rounded = std::isfinite(subimage) ? std::trunc(static_cast<double>(subimage) + 0.5) : 0.0;
    const int32_t wanted = rounded > 2147483647.0 || rounded < -2147483648.0 ? 0 : static_cast<int32_t>(rounded);
    if (subimage == -1.0f || wanted == -1) {
        frame = slot->lastFrame;
    } else {
        frame = wanted;
        slot->lastFrame = wanted;
    }
    return slot;
}

float slot_draw_width(const SpriteSlot& slot) { return slot.record ? static_cast<float>(slot.record->width) : 0.0f; }
float slot_draw_height(const SpriteSlot& slot) { return slot.record ? static_cast<float>(slot.record->height) : 0.0f; }

const GMLColor kOpaqueWhite(1.0, 1.0, 1.0);
constexpr double kMostTiles = 1 << 20;

// Tiles at the frame's own size from (firstX, firstY), columns x rows of
// them, drawn as one quad over the tiled picture; false when there is none.
bool draw_tiles_as_one(SpriteManager& sprites, const SpriteSlot& slot, int32_t frame, float firstX, float firstY,
                       int32_t columns, int32_t rows, const GMLColor& colour, float alpha)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    // Fog replaces the texels' colour: the picture would hold it once and
    // the quad add it again.
    if (graphics == nullptr || sprites.GetFog()[3] > 0.0f) return false;
    TiledPlane& plane = graphics->GetTiledPlane();
    if (!plane.Hold(sprites, slot, frame, columns, rows)) return false;
    const float width = static_cast<float>(columns * slot.record->width);
    const float height = static_cast<float>(rows * slot.record->height);
    // A repeated frame is sampled with wrapping for this quad alone: what
    // the batch holds goes first under the addressing it was drawn with,
    // and the quad is drawn alone (with the next draw, when that draw can
    // take it in).
    const bool repeats = plane.Repeats() && BrasswingRenderer::Instance() != nullptr;
    if (repeats) RunekilnGraphics::FlushSpriteBatch();
    if (!sprites.SetBatchTextureRect(plane.Picture())) return false;
    sprites.SetBatchUV(0.0f, 0.0f, width / static_cast<float>(plane.Width()),
                       height / static_cast<float>(plane.Height()));
    // The tiles take the sprite's origin off their places; the quad has none.
    sprites.SetBatchPosition(firstX - static_cast<float>(slot.record->xOrigin),
                             firstY - static_cast<float>(slot.record->yOrigin));
    sprites.SetBatchSize(width, height);
    sprites.SetBatchColour(colour, alpha);
    sprites.CloseBatchEntry();
    if (repeats) sprites.MarkBatchWrapping();
    return true;
}

// How many steps of `step` from `first` stay below `end`, counted as the
// tile loop steps.
int32_t tile_steps(float first, float step, float end)
{
    int32_t count = 0;
    for (float at = first; at < end; at += step) ++count;
    return count;
}

}  // namespace

void draw_sprite_exec(int32_t sprite, float subimage, float x, float y)
{
    SpriteManager* sprites = nullptr;
    int32_t frame = 0;
    SpriteSlot* slot = slot_to_draw(sprites, sprite, subimage, frame);
    if (slot == nullptr) return;
    sprites->SetBatchSpriteRect(*slot);
    sprites->SetBatchPosition(x, y);
    sprites->SetBatchFrameUV(*slot, frame);
    sprites->SetBatchSize(slot_draw_width(*slot), slot_draw_height(*slot));
    sprites->SetBatchColour(kOpaqueWhite, 1.0f);
    sprites->CloseBatchEntry();
}

void draw_sprite_ext_exec(int32_t sprite, float subimage, float x, float y, float xscale, float yscale, float angle,
                          const GMLColor& colour, float alpha)
{
    SpriteManager* sprites = nullptr;
    int32_t frame = 0;
    SpriteSlot* slot = slot_to_draw(sprites, sprite, subimage, frame);
    if (slot == nullptr) return;
    sprites->SetBatchSpriteRect(*slot);
    sprites->SetBatchPosition(x, y);
    sprites->SetBatchFrameUV(*slot, frame);
    sprites->SetBatchSize(slot_draw_width(*slot) * xscale, slot_draw_height(*slot) * yscale);
    const float ox = slot->record ? static_cast<float>(slot->record->xOrigin) : 0.0f;
    const float oy = slot->record ? static_cast<float>(slot->record->yOrigin) : 0.0f;
    sprites->SetBatchOrigin(ox * xscale, oy * yscale);
    sprites->SetBatchRotation(angle);
    sprites->SetBatchColour(colour, alpha);
    sprites->CloseBatchEntry();
}

void draw_sprite_general_exec(int32_t sprite, float subimage, float left, float top, float width, float height, float x,
                              float y, float xscale, float yscale, float angle, const GMLColor& c1, const GMLColor& c2,
                              const GMLColor& c3, const GMLColor& c4, float alpha)
{
    SpriteManager* sprites = nullptr;
    int32_t frame = 0;
    SpriteSlot* slot = slot_to_draw(sprites, sprite, subimage, frame);
    if (slot == nullptr) return;
    float partWidth = std::isfinite(width) ? std::trunc(width) : 0.0f;
    float partHeight = std::isfinite(height) ? std::trunc(height) : 0.0f;
    if (partWidth < 0.0f) partWidth = slot_draw_width(*slot);
    if (partHeight < 0.0f) partHeight = slot_draw_height(*slot);
    sprites->SetBatchSpriteRect(*slot);
    sprites->SetBatchPosition(x, y);
    sprites->SetBatchPartUV(*slot, frame, left, top, partWidth, partHeight);
    sprites->SetBatchSize(partWidth * xscale, partHeight * yscale);
    sprites->SetBatchOrigin(0.0f, 0.0f);
    sprites->SetBatchRotation(angle);
    sprites->SetBatchCornerColours(c1, c2, c3, c4, alpha);
    sprites->CloseBatchEntry();
}

void draw_sprite_part_ext_exec(int32_t sprite, float subimage, float left, float top, float width, float height,
                               float x, float y, float xscale, float yscale, const GMLColor& colour, float alpha)
{
    draw_sprite_general_exec(sprite, subimage, left, top, width, height, x, y, xscale, yscale, 0.0f, colour, colour,
                             colour, colour, alpha);
}

void draw_sprite_tiled_exec(int32_t sprite, float subimage, float x, float y, float xscale, float yscale,
                            const GMLColor& colour, float alpha, float areaWidth, float areaHeight)
{
    SpriteManager* sprites = nullptr;
    int32_t frame = 0;
    SpriteSlot* slot = slot_to_draw(sprites, sprite, subimage, frame);
    if (slot == nullptr) return;
    const float tileWidth = slot_draw_width(*slot) * xscale;
    const float tileHeight = slot_draw_height(*slot) * yscale;
    // A tile without size, or an area no finite loop covers, draws nothing.
    if (!(tileWidth > 0.0f) || !(tileHeight > 0.0f) || !std::isfinite(areaWidth) || !std::isfinite(areaHeight) ||
        !std::isfinite(x) || !std::isfinite(y))
        return;
    const float firstX = x == 0.0f ? 0.0f : std::floor(std::fmod(x, tileWidth)) - tileWidth;
    const float firstY = y == 0.0f ? 0.0f : std::floor(std::fmod(y, tileHeight)) - tileHeight;
    // Tiles so small that the steps would not advance the position, or so
    // many that no screen shows them, are not drawn.
    const double columns = (static_cast<double>(tileWidth) + areaWidth - firstX) / tileWidth;
    const double rows = (static_cast<double>(tileHeight) + areaHeight - firstY) / tileHeight;
    if (columns * rows > kMostTiles || firstX + tileWidth == firstX || firstY + tileHeight == firstY) return;
    // At the frame's own size the tiles are one picture.
    if (xscale == 1.0f && yscale == 1.0f &&
        draw_tiles_as_one(*sprites, *slot, frame, firstX, firstY, tile_steps(firstX, tileWidth, tileWidth + areaWidth),
                          tile_steps(firstY, tileHeight, tileHeight + areaHeight), colour, alpha))
        return;
    for (float row = firstY; row < tileHeight + areaHeight; row += tileHeight) {
        for (float column = firstX; column < tileWidth + areaWidth; column += tileWidth) {
            sprites->SetBatchSpriteRect(*slot);
            sprites->SetBatchPosition(column, row);
            sprites->SetBatchFrameUV(*slot, frame);
            sprites->SetBatchSize(tileWidth, tileHeight);
            sprites->SetBatchColour(colour, alpha);
            sprites->CloseBatchEntry();
        }
    }
}

}  // namespace gml
