/*
 * Turns each recorded drawing call into calls on the renderer singletons, which are looked up anew
 * for each command; a missing one is skipped rather than treated as an error. Shapes that name
 * their colours get their alpha from the render-side colour through WithAlpha, while shapes
 * without colours use that render-side colour whole. Textured primitives span several calls: the
 * begin resolves a texture and a rectangle, the vertex calls add to the batch opened there, and
 * the end flushes it. Clear and reset flush the sprite batch first, because they change what later
 * drawing lands on.
 */
#include "runekiln/lib/graphics/DrawExecutors.h"

#include <cmath>
#include <cstring>

#include "engine/core/TxPointer.h"
#include "engine/render/TxRenderStates.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/resources/AtlasPage.h"

namespace gml {

namespace {

// The primitive type of each textured-primitive kind (-1: none).
constexpr int32_t kTexturedKinds[6] = {
    -1, -1, -1, kTxPrimitiveTriangleFan, kTxPrimitiveTriangleList, kTxPrimitiveTriangleStrip};

// Reads the render-side colour, not the draw-side one that PrimitiveRenderer keeps apart, so an
// alpha command affects just the shapes executed after it.
float RenderAlpha(const PrimitiveRenderer& primitives) { return primitives.GetRenderColour().alpha; }

// The channels are narrowed to float but not rescaled, so GMLColor and PrimitiveColour must share
// one range; draw_get_colour converts back on the same terms.
PrimitiveColour WithAlpha(const GMLColor& c, float alpha)
{
    return PrimitiveColour{static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue), alpha};
}

}  // namespace

int32_t textured_primitive_type(int32_t kind)
{
    // The range is checked before the table is read, so kinds 6 and -2 give -1 just as kinds 0 to
    // 2 do, while kind 4 gives the triangle list.
    if (kind < 0 || kind >= 6) return -1;
    return kTexturedKinds[kind];
}

void draw_set_colour_exec(const GMLColor& colour)
{
    // The alpha is left alone: colour and alpha are set by separate commands and meet again in
    // GetRenderColour.
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance())
        primitives->SetRenderColour(static_cast<float>(colour.red), static_cast<float>(colour.green),
                                    static_cast<float>(colour.blue));
}

void draw_set_alpha_exec(float alpha)
{
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) primitives->SetRenderAlpha(alpha);
}

void draw_clear_exec(const GMLColor& colour) { draw_clear_alpha_exec(colour, 1.0f); }

void draw_clear_alpha_exec(const GMLColor& colour, float alpha)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer == nullptr) return;
    const TxVector4 value{static_cast<float>(colour.red), static_cast<float>(colour.green),
                          static_cast<float>(colour.blue), alpha};
    // What was drawn before the clear goes into the list before it: the
    // sprite batch's open quads and a rectangle held back for the next draw.
    RunekilnGraphics::FlushSpriteBatch();
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) primitives->DrawHeldRectangle();
    renderer->Clear(kTxClearColour, value);
    // NoteClear is given the very values that went to the renderer, so the surface table and the
    // clear must stay in step if the conversion above changes.
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->NoteClear(value.x, value.y, value.z, value.w);
}

void draw_line_exec(float x1, float y1, float x2, float y2) { draw_line_width_exec(x1, y1, x2, y2, 1.0f); }

void draw_line_width_exec(float x1, float y1, float x2, float y2, float width)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    // Taken whole, alpha included, and used for both ends, so the line has one uniform colour.
    const PrimitiveColour c = primitives->GetRenderColour();
    primitives->DrawLineWidth(x1, y1, x2, y2, width, c, c);
}

void draw_line_colour_exec(float x1, float y1, float x2, float y2, const GMLColor& c1, const GMLColor& c2)
{
    draw_line_width_colour_exec(x1, y1, x2, y2, 1.0f, c1, c2);
}

// The two colours bring no alpha of their own: both ends share the render-side alpha, and just
// red, green and blue vary along the line.
void draw_line_width_colour_exec(float x1, float y1, float x2, float y2, float width, const GMLColor& c1,
                                 const GMLColor& c2)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    const float alpha = RenderAlpha(*primitives);
    primitives->DrawLineWidth(x1, y1, x2, y2, width, WithAlpha(c1, alpha), WithAlpha(c2, alpha));
}

void draw_rectangle_exec(float x1, float y1, float x2, float y2, bool outline)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    // The corners may come in any order: (30, 5) and (10, 25) become x 10, y 5, width 20, height
    // 20. The size is the plain difference, with no extra pixel for the far edge.
    primitives->DrawRectangleCurrentColour(std::fmin(x1, x2), std::fmin(y1, y2), std::fabs(x1 - x2), std::fabs(y1 - y2),
                                           outline);
}

void draw_rectangle_colour_exec(float x1, float y1, float x2, float y2, const GMLColor& c1, const GMLColor& c2,
                                const GMLColor& c3, const GMLColor& c4, bool outline)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    const float alpha = RenderAlpha(*primitives);
    // The colours are not swapped along with the corners: c1 stays at the top-left of the sorted
    // box even when x1 is greater than x2.
    primitives->DrawRectangle(std::fmin(x1, x2), std::fmin(y1, y2), std::fabs(x1 - x2), std::fabs(y1 - y2),
                              WithAlpha(c1, alpha), WithAlpha(c2, alpha), WithAlpha(c3, alpha), WithAlpha(c4, alpha),
                              outline);
}

void draw_triangle_colour_exec(float x1, float y1, float x2, float y2, float x3, float y3, const GMLColor& c1,
                               const GMLColor& c2, const GMLColor& c3, bool)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    const float alpha = RenderAlpha(*primitives);
    // The points keep their order, since each is paired with its own colour; the unnamed flag has
    // no influence on the shape.
    primitives->DrawTriangle(x1, y1, x2, y2, x3, y3, WithAlpha(c1, alpha), WithAlpha(c2, alpha), WithAlpha(c3, alpha));
}

void draw_circle_colour_exec(float x, float y, float radius, const GMLColor& centre, const GMLColor& edge, bool)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    const float alpha = RenderAlpha(*primitives);
    primitives->DrawCircle(x, y, radius, WithAlpha(centre, alpha), WithAlpha(edge, alpha));
}

void draw_ellipse_colour_exec(float x1, float y1, float x2, float y2, const GMLColor& centre, const GMLColor& edge,
                              bool)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    const float alpha = RenderAlpha(*primitives);
    // The box corners may come in either order, because the centre is a mean and the radii use
    // absolute differences: x1 50 and x2 10 give centre 30 and radius 20.
    primitives->DrawEllipse((x1 + x2) / 2.0f, (y1 + y2) / 2.0f, std::fabs(x2 - x1) / 2.0f, std::fabs(y2 - y1) / 2.0f,
                            WithAlpha(centre, alpha), WithAlpha(edge, alpha));
}

// Resolves the record to a texture and to the part of it that u and v run over, then hands both to
// BeginTexturedBatch. An unknown kind, a missing manager or a sprite that cannot be acquired
// leaves the texture null, so no batch opens and the vertices that follow are dropped.
void draw_primitive_begin_texture_exec(int32_t kind, const TextureRecord& record)
{
    PrimitiveRenderer* primitives = PrimitiveRenderer::Instance();
    if (primitives == nullptr) return;
    const int32_t type = textured_primitive_type(kind);
    TxPointer<TxTexture2d> texture;
    TextureRect rect;
    // Tells a rectangle taken from an atlas frame from one that still has to become the whole
    // texture.
    bool framed = false;
    if (type >= 0) {
        // A surface has no atlas frame, so its whole target is used through the fallback below.
        if (record.kind == TextureRecord::kSurface) {
            if (SurfaceTable* surfaces = SurfaceTable::Instance()) texture = surfaces->GetSlotTarget(record.source);
        } else if (SpriteManager* sprites = SpriteManager::Instance()) {
            if (const SpriteSlot* slot = sprites->AcquireSprite(record.source, false)) {
                texture = slot->texture;
                // A sprite without a frame record keeps its texture and is treated like a surface,
                // over the full size.
                if (const AtlasFrame* frame = SpriteManager::SlotFrame(*slot, record.frame)) {
                    rect.x = static_cast<float>(frame->x);
                    rect.y = static_cast<float>(frame->y);
                    rect.width = static_cast<float>(frame->width);
                    rect.height = static_cast<float>(frame->height);
                    framed = true;
                }
            }
        }
    }
    // Width and height are all that is filled in here; the origin relies on the defaults of
    // TextureRect.
    if (texture && !framed) {
        rect.width = static_cast<float>(GetLoadedTextureWidth(texture));
        rect.height = static_cast<float>(GetLoadedTextureHeight(texture));
    }
    // A kind that draws nothing still ends an open batch, so the vertices
    // that follow it are ignored.
    primitives->BeginTexturedBatch(type >= 0 ? static_cast<uint32_t>(type) : 0u,
                                   type >= 0 ? texture : TxPointer<TxTexture2d>(), rect);
}

// Here u and v are fractions of the rectangle chosen at the begin, not of the whole texture. The
// render-side colour is read for each vertex, so a colour command between two vertices changes the
// later one.
void draw_vertex_texture_exec(float x, float y, float u, float v)
{
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance())
        primitives->AddTexturedVertexCurrentColour(x, y, u, v);
}

// Unlike the shape executors, the vertex brings its own alpha and the render-side alpha plays no
// part.
void draw_vertex_texture_colour_exec(float x, float y, float u, float v, const GMLColor& colour, float alpha)
{
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance())
        primitives->AddTexturedVertex(x, y, u, v, WithAlpha(colour, alpha));
}

void draw_primitive_end_exec()
{
    // An end without a begin, or a second end, has no effect, because the flush returns when no
    // batch is open.
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) primitives->FlushTexturedBatch();
}

void graphics_reset_exec(int32_t)
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr) return;
    // Flushed ahead of the override check, so the batched sprites are handed over even when the
    // target is overridden and the rest is skipped.
    RunekilnGraphics::FlushSpriteBatch();
    if (graphics->IsTargetOverridden()) return;
    // GetTopProjection gives a pointer to a matrix that the pop below may remove, so its sixteen
    // floats are copied out first.
    float kept[16];
    std::memcpy(kept, graphics->GetTopProjection(), sizeof kept);
    // The default target state starts again; the frame itself goes on (it
    // is presented by the next present, not ended here).
    graphics->PopTargetState();
    graphics->StartRenderContext();
    graphics->SetDefaultProjection(0);
    // Must come after SetDefaultProjection, which would otherwise replace the projection that was
    // in force before the reset.
    graphics->SetProjection(kept);
}

}  // namespace gml
