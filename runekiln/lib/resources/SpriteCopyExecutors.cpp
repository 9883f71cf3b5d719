#include "runekiln/lib/resources/SpriteCopyExecutors.h"

#include <cstring>

#include "engine/core/TxMatrix.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxVector.h"
#include "engine/render/TxTexture2d.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// The render target of a live dynamic sprite; empty for any other index.
TxPointer<TxTexture2d> dynamic_sprite_target(SpriteManager& sprites, int32_t sprite)
{
    if (!sprites.DynamicSpriteExists(sprite)) return TxPointer<TxTexture2d>();
    return sprites.GetSlotTexture(sprite);
}

// Makes the sprite's target current over width x height pixels, cleared to
// black of the given alpha.
void push_sprite_target(RunekilnGraphics& graphics, const TxPointer<TxTexture2d>& target, int32_t width, int32_t height,
                        float alpha)
{
    float matrix[16];
    RunekilnGraphics::TargetProjection(static_cast<float>(width), static_cast<float>(height), matrix);
    graphics.PushTargetState(0, 0, width, height, target, matrix, 1, TxVector4{0.0f, 0.0f, 0.0f, alpha});
}

}  // namespace

void sprite_from_screen_exec(int32_t sprite, int32_t width, int32_t height)
{
    SpriteManager* sprites = SpriteManager::Instance();
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (sprites == nullptr || graphics == nullptr || width <= 0 || height <= 0) return;
    const TxPointer<TxTexture2d> target = dynamic_sprite_target(*sprites, sprite);
    if (target && graphics->DrawsIntoWindow()) {
        // The screen is the window itself: its pixels are copied.
        push_sprite_target(*graphics, target, width, height, 1.0f);
        if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) {
            renderer->Covered().Read(nullptr);
            renderer->List().CopyFromWindow(target, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
        }
        graphics->PopTargetState();
        return;
    }
    const TxPointer<TxTexture2d> screen = graphics->GetDefaultTarget();
    if (!target || !screen) return;
    // The capture's blend mode takes the colour alone and keeps the target's
    // alpha: the screen is opaque.
    push_sprite_target(*graphics, target, width, height, 1.0f);
    if (sprites->SetBatchTextureRect(screen)) {
        sprites->SetBatchPosition(0.0f, 0.0f);
        sprites->SetBatchSize(static_cast<float>(width), static_cast<float>(height));
        sprites->SetBatchColour(GMLColor(1.0, 1.0, 1.0), 1.0f);
        sprites->CloseBatchEntry();
    }
    graphics->PopTargetState();
}

void sprite_create_from_surface_exec(int32_t surface, int32_t sprite, float x, float y, int32_t width, int32_t height,
                                     bool, bool, bool, bool, float originX, float originY, int32_t)
{
    SpriteManager& sprites = SpriteManager::Get();
    sprites.SetDynamicSpriteOrigin(sprite, truncate_to_int32(originX), truncate_to_int32(originY));
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    SurfaceTable* surfaces = SurfaceTable::Instance();
    if (graphics == nullptr || surfaces == nullptr || width <= 0 || height <= 0) return;
    const TxPointer<TxTexture2d> target = dynamic_sprite_target(sprites, sprite);
    if (!target) return;
    // The area lands at the sprite's top-left corner whatever its place on
    // the surface.
    push_sprite_target(*graphics, target, width, height, 0.0f);
    surfaces->DrawSurfacePart(surface, x, y, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, 1.0f,
                              1.0f, GMLColor(1.0, 1.0, 1.0), 1.0f);
    graphics->PopTargetState();
}

}  // namespace gml
